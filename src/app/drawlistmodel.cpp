// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drawlistmodel.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <algorithm>

namespace {

QString who(const Competitor &c)
{
    // A competitor without a club shows the name alone; with a club, name N and club C give "N
    // (C)".
    return c.club.isEmpty() ? c.name : c.name + QStringLiteral(" (") + c.club + u')';
}

} // namespace

DrawListModel::DrawListModel(QObject *parent) : QAbstractTableModel(parent) {}

void DrawListModel::show(const QList<DrawRow> &rows, const QStringList &results, int current)
{
    // The window's draw is shared, not copied, so that the comparison of an
    // unchanged draw ends at its first step.
    if (rows == rows_) {
        // The rows stay as the view already has them. The bout on the mat may lie past the handed
        // rows, so fetchUpTo hands rows through it first; then every handed row is repainted. With
        // no handed rows, fetched_ - 1 is -1 and refreshRows emits nothing.
        results_ = results;
        current_ = current;
        fetchUpTo(current_);
        refreshRows(0, fetched_ - 1);
        return;
    }
    // A different draw resets the model, and the mat's provisional result from the old draw is
    // dropped with it.
    beginResetModel();
    rows_ = rows;
    results_ = results;
    current_ = current;
    currentResult_.clear();
    // The first batch always reaches the current bout. Examples: 50 bouts and current 10 give
    // min(50, max(200, 11)) = 50; 1000 bouts and current 450 give 451; current -1 gives 200, or
    // fewer if the draw is smaller.
    fetched_ = std::min(drawSize(), std::max(batchRows, current_ + 1));
    endResetModel();
}

void DrawListModel::setCurrentResult(const QString &result)
{
    // The same text again causes no repaint.
    if (result == currentResult_)
        return;
    currentResult_ = result;
    // Only a row the view has been handed may be signalled; with no bout on the mat (-1), or one
    // past fetched_, nothing is emitted.
    if (current_ >= 0 && current_ < fetched_)
        emit dataChanged(index(current_, ResultColumn), index(current_, ResultColumn), {Qt::DisplayRole});
}

void DrawListModel::fetchUpTo(int row)
{
    // The target is clipped to the draw's last row. Example: with fetched_ 200, row 450 and 1000
    // bouts, rows 200 to 450 are inserted and fetched_ becomes 451. A row already handed, or an
    // empty draw, inserts nothing.
    const int last = std::min(row, drawSize() - 1);
    if (last < fetched_)
        return;
    beginInsertRows({}, fetched_, last);
    fetched_ = last + 1;
    endInsertRows();
}

void DrawListModel::refreshRows(int first, int last)
{
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

QString DrawListModel::result(int row) const
{
    // value() gives an empty string past the end, so a results list shorter than the draw reads as
    // no result for the remaining rows.
    const QString own = results_.value(row);
    // The bout on the mat shows its result as soon as it has one.
    return own.isEmpty() && row == current_ ? currentResult_ : own;
}

int DrawListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: no index has children.
    return parent.isValid() ? 0 : fetched_;
}

int DrawListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DrawListModel::data(const QModelIndex &index, int role) const
{
    // Rows not yet handed to the view have no data, even though they are present in rows_.
    if (!index.isValid() || index.row() >= fetched_)
        return {};
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole: {
        const BoutCard &c = rows_.at(r).card;
        switch (index.column()) {
        case BoutColumn:
            return c.number;
        case CategoryColumn:
            return c.category;
        case AkaColumn:
            return who(c.competitor(Side::Aka));
        case AoColumn:
            return who(c.competitor(Side::Ao));
        case ResultColumn:
            return result(r);
        }
        return {};
    }
    case Qt::FontRole:
        // The bold font and the yellow background mark only the current row; every other row keeps
        // the view's defaults.
        if (r == current_) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        return r == current_ ? QVariant(QColor(0xFF, 0xF0, 0xA0)) : QVariant();
    }
    return {};
}

QVariant DrawListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles use the base class defaults, which number the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    // The headings belong to the Bout window's texts.
    case BoutColumn:
        return QCoreApplication::translate("BoutWindow", "Bout");
    case CategoryColumn:
        return QCoreApplication::translate("BoutWindow", "Category");
    case AkaColumn:
        return QStringLiteral("Aka");
    case AoColumn:
        return QStringLiteral("Ao");
    case ResultColumn:
        return QCoreApplication::translate("BoutWindow", "Result");
    }
    return {};
}

bool DrawListModel::canFetchMore(const QModelIndex &parent) const
{
    // More rows exist only at the top level and only while fewer than the whole draw have been
    // handed.
    return !parent.isValid() && fetched_ < drawSize();
}

void DrawListModel::fetchMore(const QModelIndex &parent)
{
    // Each step hands one batch; for example, fetched_ 200 asks for rows up to 399, which is
    // clipped at the draw's end.
    if (canFetchMore(parent))
        fetchUpTo(fetched_ + batchRows - 1);
}
