// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/draw.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// The draw as the Bout window lists it: one row per bout with its number,
// category, both competitors and result, the bout on the mat in bold on
// yellow. The view is handed the rows in batches as it scrolls towards
// them, and every cell's text is made only when the view asks for it, so
// that a draw of thousands of bouts shows at once.
class DrawListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { BoutColumn, CategoryColumn, AkaColumn, AoColumn, ResultColumn, ColumnCount };
    // Rows handed to the view in one step; a screenful is a few dozen.
    static constexpr int batchRows = 200;

    explicit DrawListModel(QObject *parent = nullptr);

    // A draw, the results of its bouts and the bout on the mat (-1 for
    // none). The same draw again only refreshes the results and the mark.
    void show(const QList<DrawRow> &rows, const QStringList &results, int current);
    // The result the bout on the mat shows while it has none of its own.
    void setCurrentResult(const QString &result);
    // Hands the view every row up to this one, so that it can be selected.
    void fetchUpTo(int row);

    int drawSize() const { return static_cast<int>(rows_.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    QString result(int row) const;
    void refreshRows(int first, int last);

    QList<DrawRow> rows_;
    QStringList results_;
    int current_ = -1;
    QString currentResult_;
    int fetched_ = 0; // rows the view has been handed
};
