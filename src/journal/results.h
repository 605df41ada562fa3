#pragma once

#include "journal/journalrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// How a match was decided, as its records show it.
struct MatchResult {
    QString matchId;
    QString fieldNumber;
    qint64 startMs = 0, endMs = 0; // UTC, first and last record
    MatchState final;
    std::optional<Side> winner;
    // How the winner won: "gap", "time", "senshu", "H", "KO", "hantei" or
    // "withdrawal" (the other's Kiken); "hikiwake" when nobody did, and
    // "decision" while a level match waits for one; empty while undecided.
    QString how;
    QList<JournalRecord> records;
};

// The matches in one day's records, in the order they started; each bout
// loaded from the draw is a match of its own. A match that holds nothing but
// its start (a reset that was taken back, or one followed by no action) is
// left out.
QList<MatchResult> matchResults(const QList<JournalRecord> &records);

// One row per match, for a spreadsheet: UTF-8 with a byte order mark, comma
// separated, times in local time.
QByteArray resultsCsv(const QList<MatchResult> &results);
// Every match with every one of its records.
QByteArray resultsJson(const QList<MatchResult> &results);

// The penalties of one side as "C K / H" (category 1 / category 2).
QString penaltyText(const SideState &side);
// The same under the match's rules: under the WKF's, the side's step on its
// one line ("2C", "HC") and "S" (Shikkaku), "KK" (Kiken).
QString penaltyText(const MatchState &state, Side side);
