#include "journal/journal.h"

#include "journal/journalwriter.h"
#include "journal/results.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool underWay(const MatchState &s)
{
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
    return s.clock.text() != s.matchTime;
}

// A day of matches is a few megabytes; anything that is no plain file (a
// device would never end) or far larger is not read.
constexpr qint64 maxJournalBytes = 256 * 1024 * 1024;

QByteArray readAll(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxJournalBytes)
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(maxJournalBytes);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
    return {};
}

} // namespace

std::optional<InterruptedMatch> interruptedMatch(const QList<JournalRecord> &all, const QString &ownRun)
{
    QList<JournalRecord> records = all;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!ownRun.isEmpty() && records[i].kind == JournalRecord::Kind::Start && records[i].run == ownRun) {
            records.resize(i);
            break;
        }
    }
    qsizetype runStart = -1;
    for (qsizetype i = records.size() - 1; i >= 0 && runStart < 0; --i) {
        if (records[i].kind == JournalRecord::Kind::Start)
            runStart = i;
    }
    QString matchId;
    MatchState state;
    bool any = false;
    for (qsizetype i = std::max<qsizetype>(runStart, 0); i < records.size(); ++i) {
        const JournalRecord &r = records[i];
        if (r.kind == JournalRecord::Kind::Close)
            return std::nullopt;
        if (r.kind == JournalRecord::Kind::Start)
            continue;
        if (r.kind == JournalRecord::Kind::Clock && r.matchId == matchId) {
            state.clock = r.state.clock;
            continue;
        }
        matchId = r.matchId;
        state = r.state;
        any = true;
    }
    if (!any || !underWay(state))
        return std::nullopt;
    InterruptedMatch m;
    m.matchId = matchId;
    m.state = state;
    for (const JournalRecord &r : records) {
        if (r.matchId == matchId)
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
    writer_ = std::make_unique<JournalWriter>(
        [this](bool on, const QString &reason) {
            QMetaObject::invokeMethod(
                this, [this, on, reason] { onStatus(on, reason); }, Qt::QueuedConnection);
        },
        std::move(synced));
    scan_ = std::thread([this, folder, run = run_] {
        // The newest day file with a run before this one (this run may
        // already have started today's file).
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name | QDir::Reversed);
        std::optional<InterruptedMatch> found;
        for (const QString &name : files) {
            const QList<JournalRecord> records = readJournal(readAll(QDir(folder).filePath(name))).records;
            if (!records.isEmpty() &&
                !(records.first().kind == JournalRecord::Kind::Start && records.first().run == run)) {
                found = interruptedMatch(records, run);
                break;
            }
        }
        if (!found)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, m = *found] {
                interrupted_ = m;
                emit interruptedMatchFound(m);
            },
            Qt::QueuedConnection);
    });
    JournalRecord start;
    start.kind = JournalRecord::Kind::Start;
    start.run = run_;
    append(start);
}

Journal::~Journal()
{
    JournalRecord close;
    close.kind = JournalRecord::Kind::Close;
    append(close);
    scan_.join();
    writer_.reset();
}

void Journal::append(JournalRecord r)
{
    r.seq = ++seq_;
    r.wallMs = QDateTime::currentMSecsSinceEpoch();
    if (r.wallMs >= nextDayMs_) {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(r.wallMs);
        dayFile_ = QDir(folder_).filePath(fileName(now));
        nextDayMs_ = now.date().addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    writer_->append(dayFile_, r);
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
    if (currentMatchId_.isEmpty())
        startMatch(before);
    const bool backToEarlier =
        action.action == Action::Undo && undone && undone->action == Action::ResetMatch;
    if (action.action == Action::ResetMatch ||
        (action.action == Action::Redo && undone && undone->action == Action::ResetMatch)) {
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
    if (!currentMatchId_.isEmpty())
        earlierMatches_.append(currentMatchId_);
    currentMatchId_ = match.matchId;
    QList<JournalRecord> &known = matches_[match.matchId];
    if (known.isEmpty())
        known = match.records;
    interrupted_.reset();
    emit currentMatchChanged();
    JournalRecord r;
    r.kind = JournalRecord::Kind::Restore;
    r.matchId = match.matchId;
    r.clock = state.clock.text();
    r.state = state;
    append(r);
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
    writer_->post([this, dayFile, csvPath, jsonPath] {
        const QList<MatchResult> results = matchResults(readJournal(readAll(dayFile)).records);
        QString problem = writeFile(csvPath, resultsCsv(results));
        if (problem.isEmpty())
            problem = writeFile(jsonPath, resultsJson(results));
        const bool ok = problem.isEmpty();
        const QString message =
            ok ? QCoreApplication::translate("Journal", "Results written to %1 and %2 (matches: %3)")
                     .arg(QDir::toNativeSeparators(csvPath), QDir::toNativeSeparators(jsonPath),
                          QString::number(results.size()))
               : problem;
        QMetaObject::invokeMethod(
            this, [this, ok, message] { emit exportFinished(ok, message); }, Qt::QueuedConnection);
    });
}
