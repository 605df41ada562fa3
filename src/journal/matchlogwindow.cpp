// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/matchlogwindow.h"

#include "journal/journal.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString sideName(const std::optional<Side> &s)
{
    if (!s)
        return {};
    return *s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

// For Undo and Redo the row shows both descriptions, the Undo or Redo itself and then the action
// it took back or again; a Restore gets a fixed text and no description.
QString actionText(const JournalRecord &r)
{
    if (r.kind == JournalRecord::Kind::Restore)
        return QCoreApplication::translate("MatchLogWindow", "Interrupted match restored");
    if (r.undone && (r.action.action == Action::Undo || r.action.action == Action::Redo))
        return describe(r.action) + u' ' + describe(*r.undone);
    return describe(r.action);
}

} // namespace

MatchLogWindow::MatchLogWindow(Journal &journal, QWidget *parent)
    : QWidget(parent, Qt::Window), journal_(journal), table_(new QTableWidget(0, 4, this))
{
    setObjectName(QStringLiteral("MatchLogWindow"));
    setWindowTitle(tr("Match log"));
    table_->setObjectName(QStringLiteral("MatchLogTable"));
    table_->setHorizontalHeaderLabels({tr("Match time"), tr("Action"), tr("Side"), tr("Score")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    resize(460, 420);
    // New records append rows as they come; a change of current match rebuilds the table from the
    // start.
    connect(&journal_, &Journal::recordAdded, this, &MatchLogWindow::add);
    connect(&journal_, &Journal::currentMatchChanged, this, &MatchLogWindow::reload);
    reload();
}

// Clears the rows and replays add for each record of the current match, so the same filter applies
// as for live records.
void MatchLogWindow::reload()
{
    table_->setRowCount(0);
    for (const JournalRecord &r : journal_.currentMatch())
        add(r);
}

void MatchLogWindow::add(const JournalRecord &r)
{
    // Start, Match, Clock and Close records get no row.
    if (r.kind != JournalRecord::Kind::Action && r.kind != JournalRecord::Kind::Restore)
        return;
    const int row = table_->rowCount();
    table_->insertRow(row);
    // The score is the one after the action, taken from the record's state.
    const QString score =
        QStringLiteral("Aka %1 : %2 Ao").arg(r.state.side(Side::Aka).score).arg(r.state.side(Side::Ao).score);
    const QString texts[4] = {r.clock, actionText(r), sideName(r.action.side), score};
    for (int c = 0; c < 4; ++c)
        table_->setItem(row, c, new QTableWidgetItem(texts[c]));
    table_->scrollToBottom();
}
