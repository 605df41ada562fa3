// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchaction.h"
#include "match/matchstate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <atomic>
#include <optional>

// One line of the journal. A run of the program starts with a Start record
// and, when the window closed cleanly, ends with a Close record; each match
// starts with a Match record (its header) that holds the field number and the
// match time; every operator action and every event of the match is an
// Action record; a Clock record notes each second of a running clock (its
// state holds the clock alone), so that an interrupted match comes back with
// the time it showed; Restore marks an interrupted match put back on the
// windows.
struct JournalRecord {
    enum class Kind { Start, Match, Action, Clock, Restore, Close };

    Kind kind = Kind::Action;
    qint64 seq = 0;    // within one run, from 1, without gaps
    qint64 wallMs = 0; // UTC, ms since the epoch
    QString run;       // the run's id (Start records only)
    QString matchId;
    // Match and Action records: the clock as shown, and the state after.
    QString clock;
    MatchAction action;                // Action records only
    std::optional<MatchAction> undone; // Undo and Redo: the action taken back or again
    MatchState state;
    QString fieldNumber, matchTime; // Match records only

    friend bool operator==(const JournalRecord &, const JournalRecord &) = default;
};

QString kindKey(JournalRecord::Kind k);

QJsonObject toJson(const JournalRecord &r);
// One line of the file: compact JSON and the line feed.
QByteArray toLine(const JournalRecord &r);
std::optional<JournalRecord> recordFromLine(QByteArrayView line);

// A whole journal file as read back: every line that holds a record, and the
// 1-based numbers of the lines that do not (a line torn by a crash, or one
// spoilt otherwise). Empty lines are neither.
struct JournalRead {
    QList<JournalRecord> records;
    QList<int> skippedLines;
    int lines = 0;
};
// Ends early, with what it has read, once `stop` becomes true.
JournalRead readJournal(QByteArrayView bytes, const std::atomic<bool> *stop = nullptr);
