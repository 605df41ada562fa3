// SPDX-License-Identifier: GPL-3.0-or-later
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
    // "withdrawal" (the other's Kiken); under the WKF rules also "ippon",
    // "wazaari" (more of them on a level score), "S" and "KK"; "hikiwake"
    // when nobody did, and "decision" while a level match waits for one;
    // empty while undecided.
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

// Team matches: each from its start to its close, as its records show it.
struct TeamMatchResult {
    QString fieldNumber;
    qint64 startMs = 0, endMs = 0; // UTC, first and last record
    TeamState team;                // as the match stood at its last record
};

// The team matches in one day's records, in the order they started; one in
// which no bout was fought is left out.
QList<TeamMatchResult> teamMatchResults(const QList<JournalRecord> &records);
// The team matches below the matches in the CSV, after an empty line: a row
// per bout (the extra bout too) and one for the team result, with a header
// row of their own. Empty when there is none.
QByteArray teamResultsCsv(const QList<TeamMatchResult> &teams);
// The results JSON (as resultsJson writes it) with the team matches added
// under "teamMatches".
QByteArray withTeamMatches(const QByteArray &resultsJson, const QList<TeamMatchResult> &teams);
