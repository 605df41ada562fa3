// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal.h"

#include "files/closenotes.h"
#include "files/jsonlineswriter.h"
#include "files/plainfile.h"
#include "files/replacefile.h"
#include "files/threadend.h"
#include "journal/results.h"
#include "match/draw.h"
#include "match/statelimits.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps the match journal. Each record is numbered, timed and held per match on the journal's
// thread. It is then handed to a JsonLinesWriter, which writes it as a line of the day's file on
// its own thread. At construction a scan thread finds the file whose newest earlier-run record is
// latest, replays that run with lastMatch, and queues any match under way back to the journal
// through a ThreadEnd report. Draw copies and exports ride the writer's queue behind the lines
// before them. Destruction queues Close, then waits a bounded time for both threads.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

bool matchUnderWay(const MatchState &s)
{
    // A team match is under way between its bouts too.
    if (s.team.active)
        return true;
    for (Side side : bothSides) {
        const SideState &st = s.side(side);
        if (st.score != 0 || st.senshu)
            return true;
        for (const auto &steps : st.penalties) {
            for (bool set : steps) {
                if (set)
                    return true;
            }
        }
    }
    // With no score, penalty, Senshu or team match, the match counts as begun only once the clock
    // text differs from the match time.
    return s.clock.text() != s.matchTime;
}

namespace {

// Why a record cannot be put back on the windows, or "" when it can: a
// value in it that no control could have made means the line was damaged.
QString damage(const JournalRecord &r)
{
    switch (r.kind) {
    case JournalRecord::Kind::Clock:
        // recordClock fills only the clock of a Clock record's state, so only the clock is
        // checked.
        return statelimits::clockProblem(r.state.clock);
    case JournalRecord::Kind::Match:
    case JournalRecord::Kind::Action:
    case JournalRecord::Kind::Restore:
        return statelimits::problem(r.state);
    case JournalRecord::Kind::Start:
    case JournalRecord::Kind::Close:
        break;
    }
    return {};
}

// A day of matches is a few megabytes; anything that is no plain file (a
// device would never end) or far larger is not read.
constexpr qint64 maxJournalBytes = 256 * 1024 * 1024;

QByteArray readAll(const QString &path, const std::atomic<bool> *stop = nullptr, QString *error = nullptr)
{
    plainfile::ReadResult r = plainfile::read(path, maxJournalBytes, stop);
    if (error)
        *error = r.error;
    return r.bytes;
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QString error;
    // Returns replaceFile's error text, empty on success, so callers can chain writes by testing
    // isEmpty.
    replaceFile(path, bytes, &error);
    return error;
}

// The time of the last record in a journal file that an earlier run wrote:
// one from before `beforeMs` (this run's start) and no Start of this run.
// Read from the file's end, in pieces, so that a long file costs no more
// than a short one; 0 when it holds none.
qint64 lastEarlierRecordMs(const QString &path, const QString &run, qint64 beforeMs,
                           const std::atomic<bool> &stop)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Checking the type before opening skips a FIFO or device in the folder. O_NONBLOCK keeps the
    // open itself from waiting if the name changed in between.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    qint64 found = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const qint64 end = st.st_size;
        const qint64 size = std::min(end, maxJournalBytes);
        // Pieces grow fourfold from 64 KiB and are read from the end. For a 200 KiB file, the
        // first read takes the last 64 KiB. If no earlier-run record is there, the next read takes
        // all 200 KiB, because the 256 KiB piece is capped at the size. A file over
        // maxJournalBytes is searched only in its last maxJournalBytes.
        for (qint64 piece = 64 * 1024; found == 0 && !stop; piece *= 4) {
            const qint64 length = std::min(piece, size);
            QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
            if (::pread(fd, bytes.data(), static_cast<size_t>(length), end - length) != length)
                break;
            const QList<QByteArray> lines = bytes.split('\n');
            // The first line of a piece may be cut, unless it starts the file.
            for (qsizetype i = lines.size() - 1; i >= (length == end ? 0 : 1) && found == 0; --i) {
                const std::optional<JournalRecord> r = recordFromLine(lines[i]);
                // A record counts when it has a time before this run started and is not this run's
                // own Start. Lines that do not parse are passed over.
                if (r && r->wallMs < beforeMs && r->wallMs > 0 &&
                    !(r->kind == JournalRecord::Kind::Start && r->run == run))
                    found = r->wallMs;
            }
            if (length == size)
                break;
        }
    }
    ::close(fd);
    return found;
}

// The interrupted match of the last run before this one, if any.
std::optional<InterruptedMatch> findInterrupted(const QString &folder, const QString &run, qint64 startedMs,
                                                const std::atomic<bool> &stop)
{
    const QDir dir(folder);
    QString newest;
    qint64 newestMs = 0;
    // Every .jsonl file is scanned. Because of >=, a tie in time goes to the later name in the
    // sorted list.
    for (const QString &name : dir.entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name)) {
        if (stop)
            return std::nullopt;
        const qint64 ms = lastEarlierRecordMs(dir.filePath(name), run, startedMs, stop);
        if (ms > 0 && ms >= newestMs) {
            newest = dir.filePath(name);
            newestMs = ms;
        }
    }
    if (newest.isEmpty() || stop)
        return std::nullopt;
    const QByteArray bytes = readAll(newest, &stop);
    const QList<JournalRecord> records = readJournal(bytes, &stop).records;
    if (stop)
        return std::nullopt;
    // lastMatch rather than interruptedMatch, so a cleanly closed run with a match under way is
    // returned too. Its closed flag lets the journal's thread tell the two cases apart.
    std::optional<InterruptedMatch> m = lastMatch(records, run);
    if (m)
        m->keptDraw = plainfile::read(Journal::keptDrawFile(folder), draw::maxFileBytes * 2, &stop).bytes;
    return m;
}

} // namespace

std::optional<InterruptedMatch> interruptedMatch(const QList<JournalRecord> &records, const QString &ownRun)
{
    std::optional<InterruptedMatch> m = lastMatch(records, ownRun);
    if (m && m->closed)
        return std::nullopt;
    return m;
}

std::optional<InterruptedMatch> lastMatch(const QList<JournalRecord> &all, const QString &ownRun)
{
    QList<JournalRecord> records = all;
    // Everything from the own run's Start on is dropped, so a file read while this run appends to
    // it yields only earlier runs.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!ownRun.isEmpty() && records[i].kind == JournalRecord::Kind::Start && records[i].run == ownRun) {
            records.resize(i);
            break;
        }
    }
    qsizetype runStart = -1;
    // The last remaining Start marks the last run. With no Start, the replay begins at the first
    // record.
    for (qsizetype i = records.size() - 1; i >= 0 && runStart < 0; --i) {
        if (records[i].kind == JournalRecord::Kind::Start)
            runStart = i;
    }
    QString matchId;
    MatchState state;
    bool any = false;
    int skipped = 0;
    QString firstSkipped;
    bool closed = false;
    // A Match, Action or Restore record replaces the whole state and sets the current match id. A
    // Clock record replaces only the clock. A damaged record is counted and skipped, and any Close
    // after the run's Start sets closed.
    for (qsizetype i = std::max<qsizetype>(runStart, 0); i < records.size(); ++i) {
        const JournalRecord &r = records[i];
        if (r.kind == JournalRecord::Kind::Close) {
            closed = true;
            continue;
        }
        if (r.kind == JournalRecord::Kind::Start)
            continue;
        QString why = damage(r);
        // A second of the clock holds the clock alone: it cannot stand for
        // a match that no record before it gave whole.
        if (why.isEmpty() && r.kind == JournalRecord::Kind::Clock && r.matchId != matchId)
            why = Journal::tr("a second of the clock of a match not under way");
        if (!why.isEmpty()) {
            if (++skipped == 1)
                firstSkipped = Journal::tr("record %1: %2").arg(r.seq).arg(why);
            continue;
        }
        if (r.kind == JournalRecord::Kind::Clock) {
            state.clock = r.state.clock;
            continue;
        }
        matchId = r.matchId;
        state = r.state;
        any = true;
    }
    // Nothing is offered when no usable record set a state, or when the last state had not begun.
    if (!any || !matchUnderWay(state))
        return std::nullopt;
    InterruptedMatch m;
    m.matchId = matchId;
    m.state = state;
    m.skippedRecords = skipped;
    m.firstSkipped = firstSkipped;
    m.closed = closed;
    // Records are gathered from the whole list before the own run, not only from the last run.
    // Records with the same match id from earlier runs in this file are therefore included, while
    // damaged ones are left out.
    for (const JournalRecord &r : records) {
        if (r.matchId == matchId && damage(r).isEmpty())
            m.records.append(r);
    }
    return m;
}

QString Journal::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavor-vurodo/journal");
}

QString Journal::fileName(const QDateTime &when)
{
    return when.toLocalTime().date().toString(Qt::ISODate) + QStringLiteral(".jsonl");
}

Journal::Journal(const QString &folder, std::function<void(qint64)> synced, QObject *parent)
    : QObject(parent), folder_(folder), run_(newId())
{
    qRegisterMetaType<InterruptedMatch>();
    qRegisterMetaType<JournalRecord>();
    // The writer reports status on its own thread. The queued call moves it to the journal's
    // thread, where on_ and offReason_ live.
    writer_ = std::make_unique<JsonLinesWriter>(
        JsonLinesWriter::Failed::Dropped,
        [this](bool on, const QString &reason) {
            QMetaObject::invokeMethod(
                this, [this, on, reason] { onStatus(on, reason); }, Qt::QueuedConnection);
        },
        std::move(synced));
    scanStop_ = std::make_shared<std::atomic<bool>>(false);
    scanEnd_ = std::make_shared<ThreadEnd>();
    // The scan gets copies of the folder, run id and start time, and shares only the stop flag and
    // the ThreadEnd. It touches the journal only inside report(), which abandon() excludes.
    scan_ = std::thread([this, folder, run = run_, startedMs = QDateTime::currentMSecsSinceEpoch(),
                         stop = scanStop_, end = scanEnd_] {
        const std::optional<InterruptedMatch> found = findInterrupted(folder, run, startedMs, *stop);
        end->report([this, &found] {
            QMetaObject::invokeMethod(
                this,
                [this, found] {
                    // Until now keepDraw held the draw back, so the scan read the last run's draw
                    // file before this run could overwrite it. The held draw is written only now.
                    scanned_ = true;
                    if (pendingDraw_) {
                        writeDraw(*pendingDraw_);
                        pendingDraw_.reset();
                    }
                    if (!found)
                        return;
                    if (found->closed) {
                        lastClosed_ = found;
                        emit lastClosedMatchFound(*found);
                    } else {
                        interrupted_ = found;
                        emit interruptedMatchFound(*found);
                    }
                },
                Qt::QueuedConnection);
        });
        // Marked done only after report returns, so the owner's wait ends once the thread no
        // longer touches the journal.
        end->markDone();
    });
    JournalRecord start;
    start.kind = JournalRecord::Kind::Start;
    start.run = run_;
    // The Start is queued after the scan's start time was taken, so the scan's time and run-id
    // checks both exclude it.
    append(start);
}

Journal::~Journal()
{
    // Close is queued before the writer's finish, so it is among the lines the bounded wait tries
    // to write.
    JournalRecord close;
    close.kind = JournalRecord::Kind::Close;
    append(close);
    *scanStop_ = true;
    // The scan is told to stop, then given closeWait. If it has not ended by then, it is abandoned
    // and detached, so its result no longer reaches the journal.
    ThreadEnd::finish(scanEnd_, scan_, std::chrono::steady_clock::now() + closeWait);
    const JsonLinesWriter::Unwritten unwritten = writer_->finish(closeWait);
    writer_.reset();
    if (unwritten.lines > 0) {
        QStringList files;
        for (const QString &f : unwritten.files)
            files << QDir::toNativeSeparators(f);
        closenotes::add(
            tr("Journal: records not written to %1 (%n)", nullptr, static_cast<int>(unwritten.lines))
                .arg(files.join(QStringLiteral(", "))));
    }
    if (unwritten.jobs > 0)
        closenotes::add(tr("Journal: the results export was not finished"));
}

void Journal::append(JournalRecord r)
{
    r.seq = ++seq_;
    r.wallMs = QDateTime::currentMSecsSinceEpoch();
    // nextDayMs_ starts at 0, so the first record picks the day file. After that the file changes
    // only when a record's time reaches the next local midnight: a record at 23:59:59 stays in the
    // old file, and one a second later opens the new one.
    if (r.wallMs >= nextDayMs_) {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(r.wallMs);
        dayFile_ = QDir(folder_).filePath(fileName(now));
        nextDayMs_ = now.date().addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    // The record is captured by value, and its line is built only when the writer runs the lambda.
    writer_->append(
        dayFile_, [r] { return toLine(r); }, r.seq);
    // Start and Close have no match id and are only written. Other records are kept per match, and
    // only the current match's records are signalled.
    if (!r.matchId.isEmpty()) {
        matches_[r.matchId].append(r);
        if (r.matchId == currentMatchId_)
            emit recordAdded(r);
    }
}

void Journal::startMatch(const MatchState &state, const QString &id)
{
    currentMatchId_ = id.isEmpty() ? newId() : id;
    JournalRecord header;
    header.kind = JournalRecord::Kind::Match;
    header.matchId = currentMatchId_;
    header.fieldNumber = state.fieldNumber;
    header.matchTime = state.matchTime;
    header.clock = state.clock.text();
    header.state = state;
    append(header);
    emit currentMatchChanged();
}

void Journal::record(const MatchAction &action, const MatchState &before, const MatchState &after,
                     const std::optional<MatchAction> &undone)
{
    // The first action with no match open starts one from the state before it, so every Action
    // record carries a match id.
    if (currentMatchId_.isEmpty())
        startMatch(before);
    // Each bout put on the mat is a match of its own in the journal (a reset,
    // a bout of the draw, each bout of a team match), so that the results
    // keep one row per bout; undoing it goes back to the bout before.
    const bool backToEarlier = action.action == Action::Undo && undone && startsBout(undone->action);
    // A bout-starting action, or a Redo of one, pushes the current match and opens a new one from
    // the after state. An Undo of one pops back to the previous match; with none left, the current
    // match goes on.
    if (startsBout(action.action) ||
        (action.action == Action::Redo && undone && startsBout(undone->action))) {
        earlierMatches_.append(currentMatchId_);
        startMatch(after);
    } else if (backToEarlier && !earlierMatches_.isEmpty()) {
        currentMatchId_ = earlierMatches_.takeLast();
        emit currentMatchChanged();
    }
    JournalRecord r;
    r.kind = JournalRecord::Kind::Action;
    r.matchId = currentMatchId_;
    r.clock = after.clock.text();
    r.action = action;
    r.undone = undone;
    r.state = after;
    append(r);
}

void Journal::recordClock(const MatchState &state)
{
    if (currentMatchId_.isEmpty())
        return;
    JournalRecord r;
    r.kind = JournalRecord::Kind::Clock;
    r.matchId = currentMatchId_;
    r.clock = state.clock.text();
    r.state.clock = state.clock;
    append(r);
}

void Journal::recordRestore(const InterruptedMatch &match, const MatchState &state)
{
    // The match on the windows before the restore is pushed, as one left by a reset would be.
    if (!currentMatchId_.isEmpty())
        earlierMatches_.append(currentMatchId_);
    currentMatchId_ = match.matchId;
    QList<JournalRecord> &known = matches_[match.matchId];
    // Records this run already holds for the match are kept; otherwise the restored ones seed the
    // log.
    if (known.isEmpty())
        known = match.records;
    interrupted_.reset();
    lastClosed_.reset();
    emit currentMatchChanged();
    JournalRecord r;
    r.kind = JournalRecord::Kind::Restore;
    r.matchId = match.matchId;
    r.clock = state.clock.text();
    r.state = state;
    append(r);
}

QString Journal::keptDrawFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("draw.json"));
}

void Journal::keepDraw(const QByteArray &json)
{
    // Before the scan has read the last run's draw file, only the newest draw is held, replacing
    // any earlier one.
    if (!scanned_) {
        pendingDraw_ = json;
        return;
    }
    writeDraw(json);
}

void Journal::writeDraw(const QByteArray &json)
{
    // Posted on the writer's queue, so the draw file is written in order with the journal lines.
    // The empty function means nothing runs afterwards.
    writer_->post([path = keptDrawFile(folder_), json]() -> std::function<void()> {
        writeFile(path, json);
        return {};
    });
}

void Journal::onStatus(bool on, const QString &reason)
{
    on_ = on;
    offReason_ = on ? QString() : reason;
    emit statusChanged(on, offReason_);
}

void Journal::exportResults(const QDate &day, const QString &csvPath, const QString &jsonPath)
{
    const QString dayFile = QDir(folder_).filePath(day.toString(Qt::ISODate) + QStringLiteral(".jsonl"));
    // Posted behind the queued lines, so the day file read here holds every record appended before
    // the export.
    writer_->post([this, dayFile, csvPath, jsonPath]() -> std::function<void()> {
        QString problem;
        const QByteArray bytes = readAll(dayFile, nullptr, &problem);
        const QList<JournalRecord> records = readJournal(bytes).records;
        const QList<MatchResult> results = matchResults(records);
        // The team matches follow the matches, in a part of their own.
        const QList<TeamMatchResult> teams = teamMatchResults(records);
        // The first error ends the chain: a failed read writes nothing, and a failed CSV write
        // skips the JSON.
        if (problem.isEmpty())
            problem = writeFile(csvPath, resultsCsv(results) + teamResultsCsv(teams));
        if (problem.isEmpty())
            problem = writeFile(jsonPath, withTeamMatches(resultsJson(results), teams));
        const bool ok = problem.isEmpty();
        const QString message =
            ok ? QCoreApplication::translate("Journal", "Results written to %1 and %2 (matches: %3)")
                     .arg(QDir::toNativeSeparators(csvPath), QDir::toNativeSeparators(jsonPath),
                          QString::number(results.size()))
               : problem;
        // Runs only while the journal is there.
        return [this, ok, message] {
            QMetaObject::invokeMethod(
                this, [this, ok, message] { emit exportFinished(ok, message); }, Qt::QueuedConnection);
        };
    });
}
