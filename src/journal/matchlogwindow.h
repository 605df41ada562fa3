// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalrecord.h"

#include <QWidget>

class Journal;
class QTableWidget;

// The current match's records as a table (match time, action, side, score
// after it), following the journal as records come in.
class MatchLogWindow : public QWidget {
    Q_OBJECT
public:
    MatchLogWindow(Journal &journal, QWidget *parent = nullptr);

    QTableWidget *table() const { return table_; }

private:
    void reload();
    void add(const JournalRecord &r);

    Journal &journal_;
    QTableWidget *table_;
};
