// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalrecord.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class JsonLinesWriter;
class ThreadEnd;

// A match that the program left without a clean close: the state it was in
// when the last record reached the disk.
struct InterruptedMatch {
    QString matchId;
    MatchState state;
    QList<JournalRecord> records; // the match's records up to then
    // Records of the run left out because they hold a value no control could
    // have made (a damaged line), and what was wrong with the first of them.
    int skippedRecords = 0;
    QString firstSkipped;
    // The run ended with a clean Close all the same (the match was under
    // way when the operator closed the program).
    bool closed = false;
    // The draw loaded then, with its results, as kept beside the journal
    // (draw::keptFromJson reads it); empty when none was kept.
    QByteArray keptDraw;
};

// The match a journal's last run left without a Close record, if it was
// under way (a score, a penalty, Senshu, the clock away from the match
// time, or a team match at any point).
// A record with a value beyond the controls' limits is skipped.
// Records from the Start of run `ownRun` on (the reader's own run, when the
// file is read while it grows) are not looked at.
std::optional<InterruptedMatch> interruptedMatch(const QList<JournalRecord> &records,
                                                 const QString &ownRun = {});
// The same whether or not that run ended with a Close: the last match of the
// run, if under way, with `closed` telling how the run ended.
std::optional<InterruptedMatch> lastMatch(const QList<JournalRecord> &records, const QString &ownRun = {});
// Whether a match has begun: a score, a penalty, Senshu, the clock away from
// the match time, or a team match at any point.
bool matchUnderWay(const MatchState &state);

// The journal of the matches on this mat: one record per operator action and
// per event of the match, appended to one JSON Lines file per day in its
// folder. Everything that touches the disk runs on the writer's thread; the
// results come back as signals on the journal's thread.
//
// At start-up the journal looks for a match the last run left under way. The
// last run is found by the records, not by the files' names: of all the
// .jsonl files in the folder, the one whose last record (before this run) is
// the latest holds it. That run's match is offered for restore when the run
// has no Close record and the match was under way.
class Journal : public QObject {
    Q_OBJECT
public:
    // The folder the program uses: tavor-vurodo/journal in the user's data
    // folder.
    static QString defaultFolder();
    // The day file for a moment, by the local date.
    static QString fileName(const QDateTime &when);

    // `synced` is told, on the writer's thread, the highest sequence number
    // that is on the disk (for measurements).
    explicit Journal(const QString &folder, std::function<void(qint64 seq)> synced = {},
                     QObject *parent = nullptr);
    // A clean close: the Close record, and everything queued written. A disk
    // that hangs is waited for a bounded time only; the next start then says
    // how many records were not written.
    ~Journal() override;

    QString folder() const { return folder_; }

    // One action or event with the states around it. `undone` names what an
    // Undo or Redo took back or did again.
    void record(const MatchAction &action, const MatchState &before, const MatchState &after,
                const std::optional<MatchAction> &undone = {});
    // A running clock showed a new second.
    void recordClock(const MatchState &state);
    // The interrupted match is back on the windows and goes on under its id.
    void recordRestore(const InterruptedMatch &match, const MatchState &state);

    // Whether records reach the disk, and why not.
    bool isOn() const { return on_; }
    QString runId() const { return run_; }
    QString offReason() const { return offReason_; }

    // The current match's records, oldest first.
    QList<JournalRecord> currentMatch() const { return matches_.value(currentMatchId_); }
    QString currentMatchId() const { return currentMatchId_; }
    std::optional<InterruptedMatch> interrupted() const { return interrupted_; }
    // The match under way when the last run was closed cleanly, if any.
    std::optional<InterruptedMatch> lastClosed() const { return lastClosed_; }

    // Writes the results of one day's matches, as CSV and as JSON, once every
    // record queued so far is on the disk; exportFinished tells how it went.
    void exportResults(const QDate &day, const QString &csvPath, const QString &jsonPath);

    qint64 lastSeq() const { return seq_; }

    // Keeps the draw and its results beside the journal (draw::toJson), so
    // that a restored match brings them back. Written by the writer, once the
    // last run's draw has been read at start-up.
    void keepDraw(const QByteArray &json);
    static QString keptDrawFile(const QString &folder);

signals:
    void statusChanged(bool on, const QString &reason);
    void recordAdded(const JournalRecord &record);
    // A new match started (Reset match), or an earlier one came back.
    void currentMatchChanged();
    // Found at start-up, once the last journal has been read.
    void interruptedMatchFound(const InterruptedMatch &match);
    // Found at start-up: the match under way when the last run was closed.
    void lastClosedMatchFound(const InterruptedMatch &match);
    void exportFinished(bool ok, const QString &message);

private:
    void append(JournalRecord r);
    void startMatch(const MatchState &state, const QString &id = {});
    void onStatus(bool on, const QString &reason);

    QString folder_;
    // The day file and the moment (UTC ms) the next day's begins.
    QString dayFile_;
    qint64 nextDayMs_ = 0;
    QString run_;
    qint64 seq_ = 0;
    bool on_ = true;
    QString offReason_;
    QString currentMatchId_;
    // Matches left by Reset match, most recent last, so that undoing the
    // reset returns to them.
    QStringList earlierMatches_;
    QHash<QString, QList<JournalRecord>> matches_;
    std::optional<InterruptedMatch> interrupted_;
    std::optional<InterruptedMatch> lastClosed_;
    // Until the last run's match and draw have been read, the draw to keep
    // waits here.
    bool scanned_ = false;
    std::optional<QByteArray> pendingDraw_;
    void writeDraw(const QByteArray &json);
    std::unique_ptr<JsonLinesWriter> writer_;
    // Reads the last journal at start-up beside the writer, so that the
    // first records never wait for it; the close stops it.
    std::thread scan_;
    std::shared_ptr<std::atomic<bool>> scanStop_;
    std::shared_ptr<ThreadEnd> scanEnd_;
};

Q_DECLARE_METATYPE(InterruptedMatch)
