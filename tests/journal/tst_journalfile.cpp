// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal.h"
#include "journal/results.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The journal file: what the reader keeps and skips, the writer's repair of
// a torn line, the interrupted match found in it, and the day's results.
class tst_JournalFile : public QObject {
    Q_OBJECT
private slots:
    void record_roundTripsThroughALine_data();
    void record_roundTripsThroughALine();
    void read_skipsSpoiltLinesOnly_data();
    void read_skipsSpoiltLinesOnly();
    void append_afterTornLine_keepsNewRecordsWhole();
    void interrupted_data();
    void interrupted();
    void restore_choosesTheLastRunByItsRecords_data();
    void restore_choosesTheLastRunByItsRecords();
    void close_stopsTheStartUpScan();
    void results_tellWinnerAndHow_data();
    void results_tellWinnerAndHow();
    void resultsCsv_opensInASpreadsheet();
    void resultsCsv_guardsOnlyWhatASpreadsheetRuns_data();
    void resultsCsv_guardsOnlyWhatASpreadsheetRuns();
};

namespace {

// The starting state. Its field number "2" is what the result tests later expect in MatchResult
// and in the CSV's fourth column.
MatchState fresh()
{
    MatchState s;
    s.clock = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"), false, false};
    s.ko.count = QStringLiteral("00");
    s.matchTime = QStringLiteral("1:30");
    s.fieldNumber = QStringLiteral("2");
    return s;
}

// An action record holding the state after its action. The time is a fixed base plus one second
// per seq, so seq 3 gets base + 3000 and records stay ordered and repeatable.
JournalRecord actionRecord(qint64 seq, const MatchAction &a, const MatchState &after, const QString &match)
{
    JournalRecord r;
    r.kind = JournalRecord::Kind::Action;
    r.seq = seq;
    r.wallMs = 1'765'000'000'000 + seq * 1000;
    r.matchId = match;
    r.clock = after.clock.text();
    r.action = a;
    r.state = after;
    return r;
}

// A non-action record of the given kind, carrying the fresh state and its clock text. The match is
// empty by default, as Start and Close use it.
JournalRecord simple(JournalRecord::Kind kind, qint64 seq, const QString &match = {})
{
    JournalRecord r;
    r.kind = kind;
    r.seq = seq;
    r.wallMs = 1'765'000'000'000 + seq * 1000;
    r.matchId = match;
    r.state = fresh();
    r.clock = r.state.clock.text();
    return r;
}

// A match played from a script of steps on one state:
//   aka+3 ao+1       award (the step's points)
//   aka-win ao-win   the side's score starts blinking
//   ao-win:KK        ... and the match says how (WKF)
//   wkf hikiwake     the WKF rules; the bout called a draw
//   ao:H             Ao's category 1 H set (a penalty action)
//   timeup koend     the match's own events
QList<JournalRecord> played(const QString &script)
{
    // Every played script opens with Start (seq 1) and the Match header for "m" (seq 2); its
    // actions then number from 3.
    QList<JournalRecord> records{simple(JournalRecord::Kind::Start, 1),
                                 simple(JournalRecord::Kind::Match, 2, "m")};
    MatchState s = fresh();
    qint64 seq = 3;
    // SkipEmptyParts makes doubled blanks give no empty step.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        // Any step not starting with "aka" counts as Ao. For "wkf", "timeup" and the like the side
        // goes unused.
        const Side side = step.startsWith(u"aka") ? Side::Aka : Side::Ao;
        MatchAction a;
        // Winner, rules and decision steps only change the state and make no record. The next
        // action record carries the change, or, at the script's end, the last record does.
        if (step.contains(u"-win")) {
            s.side(side).winner = true;
            // The text after the colon, or empty for a plain "aka-win", in which case how stays
            // empty.
            s.side(side).how = step.section(u':', 1);
            continue;
        } else if (step == u"wkf") {
            s.rules = Rules::Wkf;
            continue;
        } else if (step == u"hikiwake") {
            s.decision = QStringLiteral("hikiwake");
            continue;
        } else if (step == u"timeup") {
            a = {Action::TimeUp};
        } else if (step == u"koend") {
            a = {Action::KoEnd};
        } else if (step.endsWith(u":H")) {
            // Sets the penalty the script calls Ao's category 1 H, and records a PenaltyOn whose
            // third value depends on the side as written.
            s.side(side).penalties[0][3] = true;
            a = {Action::PenaltyOn, side, side == Side::Aka ? 11 : 2};
        } else {
            // "aka+3" gives 3. A step with no '+' gives toInt of an empty string, which is 0, so
            // it awards nothing.
            const int points = step.section(u'+', 1).toInt();
            s.side(side).score += points;
            a = {Action::Award, side, points};
        }
        records.append(actionRecord(seq++, a, s, "m"));
    }
    // The winner shows in the state of the action that made it.
    records.last().state = s;
    return records;
}

// A run of the program as a journal file holds it: Start, a match with Aka
// at `akaScore`, and Close when it ended cleanly; its records end `agoMs`
// before now.
QByteArray runLines(int akaScore, bool closed, qint64 agoMs)
{
    using K = JournalRecord::Kind;
    MatchState scored = fresh();
    scored.side(Side::Aka).score = akaScore;
    QList<JournalRecord> run{simple(K::Start, 1), simple(K::Match, 2, "m"),
                             actionRecord(3, {Action::Award, Side::Aka, akaScore}, scored, "m")};
    if (closed)
        run.append(simple(K::Close, 4));
    // The last record's time is agoMs before now.
    const qint64 end = QDateTime::currentMSecsSinceEpoch() - agoMs;
    QByteArray bytes;
    for (qsizetype i = 0; i < run.size(); ++i) {
        // Records are one second apart and end at end; with four records, the first is end - 3000.
        run[i].wallMs = end - (run.size() - 1 - i) * 1000;
        if (run[i].kind == K::Start)
            run[i].run = QStringLiteral("run-%1").arg(agoMs);
        bytes += toLine(run[i]);
    }
    return bytes;
}

// A QVERIFY or QCOMPARE failure here returns only from this helper. The test is still marked
// failed, but the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

void tst_JournalFile::record_roundTripsThroughALine_data()
{
    QTest::addColumn<JournalRecord>("record");
    MatchState s = fresh();
    s.side(Side::Ao).score = 4;
    // Flags set on both sides, so more than the scores must pass through the line.
    s.side(Side::Aka).penalties[1][2] = true;
    s.side(Side::Aka).senshu = true;
    s.side(Side::Ao).winner = true;
    s.side(Side::Ao).digitsShown = false;
    JournalRecord undo = actionRecord(9, {Action::Undo, Side::Aka, 14}, s, "m1");
    // undone names the penalty the undo took back, which the line must also carry.
    undo.undone = MatchAction{Action::PenaltyOn, Side::Aka, 14};
    JournalRecord header = simple(JournalRecord::Kind::Match, 2, "m1");
    header.fieldNumber = QStringLiteral("3");
    header.matchTime = QStringLiteral("2:00");
    JournalRecord start = simple(JournalRecord::Kind::Start, 1);
    start.run = QStringLiteral("run-1");
    // A Start carries neither state nor clock. The test clears its expected state again because a
    // Start's state does not come back from the line.
    start.state = {};
    start.clock.clear();

    QTest::newRow("award with a full state") << actionRecord(5, {Action::Award, Side::Ao, 3}, s, "m1");
    QTest::newRow("undo naming the penalty it took back") << undo;
    QTest::newRow("match header") << header;
    QTest::newRow("start of a run") << start;
}

void tst_JournalFile::record_roundTripsThroughALine()
{
    QFETCH(JournalRecord, record);
    const QByteArray line = toLine(record);
    // Exactly one newline, at the end: no value may break the record over two lines.
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    JournalRecord expected = record;
    // Only the parts each kind of record carries come back.
    if (record.kind == JournalRecord::Kind::Start)
        expected.state = {};
    // chopped(1) drops the newline, so recordFromLine gets the line without its end.
    const std::optional<JournalRecord> back = recordFromLine(line.chopped(1));
    QVERIFY(back);
    QCOMPARE(*back, expected);
}

// Each row gives file bytes, the seqs read from them, and the 1-based numbers of the lines
// skipped.
void tst_JournalFile::read_skipsSpoiltLinesOnly_data()
{
    const QByteArray a = toLine(actionRecord(3, {Action::Award, Side::Aka, 1}, fresh(), "m"));
    const QByteArray b = toLine(actionRecord(4, {Action::Correction, Side::Aka}, fresh(), "m"));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("seqs");
    QTest::addColumn<QList<int>>("skipped");

    QTest::newRow("whole file") << a + b << QList<qint64>{3, 4} << QList<int>{};
    QTest::newRow("torn last line") << a + b.left(40) << QList<qint64>{3} << QList<int>{2};
    // A last line that is whole is read even without its line feed.
    QTest::newRow("last line whole but without line feed")
        << a + b.chopped(1) << QList<qint64>{3, 4} << QList<int>{};
    QTest::newRow("torn line repaired, then a new run")
        << a.left(25) + "\n" + b << QList<qint64>{4} << QList<int>{1};
    // Blank lines are neither read nor counted as skipped.
    QTest::newRow("blank lines") << "\n" + a + "\n\n" + b << QList<qint64>{3, 4} << QList<int>{};
    QTest::newRow("record without its number")
        << a + QByteArray(R"({"type":"action","time":5,"action":"award"})") + "\n" + b << QList<qint64>{3, 4}
        << QList<int>{2};
    QTest::newRow("unknown action") << QByteArray(R"({"type":"action","seq":1,"time":5,"action":"dance"})") +
                                           "\n" + b
                                    << QList<qint64>{4} << QList<int>{1};
    QTest::newRow("zero bytes in a line")
        << a + QByteArray(30, '\0') + "\n" + b << QList<qint64>{3, 4} << QList<int>{2};
}

void tst_JournalFile::read_skipsSpoiltLinesOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, seqs);
    QFETCH(QList<int>, skipped);
    const JournalRead read = readJournal(bytes);
    QList<qint64> got;
    for (const JournalRecord &r : read.records)
        got.append(r.seq);
    QCOMPARE(got, seqs);
    QCOMPARE(read.skippedLines, skipped);
}

// The file holds one whole line followed by the first 33 bytes of the same line, with no line end.
// A journal opened on the folder then records one action.
void tst_JournalFile::append_afterTornLine_keepsNewRecordsWhole()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(Journal::fileName(QDateTime::currentDateTime()));
    const QByteArray whole = toLine(actionRecord(7, {Action::Award, Side::Ao, 2}, fresh(), "old"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(whole + whole.left(33));
    }
    {
        Journal journal(dir.path());
        MatchState after = fresh();
        after.side(Side::Aka).score = 3;
        journal.record({Action::Award, Side::Aka, 3}, fresh(), after);
        QVERIFY(journal.isOn());
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const JournalRead read = readJournal(f.readAll());
    // Only the torn piece is lost, so the journal must have begun its own records on a new line.
    QCOMPARE(read.skippedLines, QList<int>{2});
    QList<JournalRecord::Kind> kinds;
    for (const JournalRecord &r : read.records)
        kinds.append(r.kind);
    using K = JournalRecord::Kind;
    QCOMPARE(kinds, (QList<K>{K::Action, K::Start, K::Match, K::Action, K::Close}));
    QCOMPARE(read.records[3].state.side(Side::Aka).score, 3);
    // The new run numbers from 1 again: Start 1, Match 2, Action 3, Close 4.
    QCOMPARE(read.records[1].seq, 1);
    QCOMPARE(read.records[4].seq, 4);
}

// Each row gives the records and Aka's score in the match found, or -1 when none is expected.
void tst_JournalFile::interrupted_data()
{
    QTest::addColumn<QList<JournalRecord>>("records");
    QTest::addColumn<int>("akaScore"); // -1: nothing to restore

    using K = JournalRecord::Kind;
    MatchState scored = fresh();
    scored.side(Side::Aka).score = 2;
    MatchState ticking = fresh();
    // A state that differs from fresh only in its clock, with no score.
    ticking.clock.units = QStringLiteral("1");
    const QList<JournalRecord> run{simple(K::Start, 1), simple(K::Match, 2, "m"),
                                   actionRecord(3, {Action::Award, Side::Aka, 2}, scored, "m")};

    QTest::newRow("killed mid-match") << run << 2;
    QTest::newRow("closed cleanly") << run + QList{simple(K::Close, 4)} << -1;
    // A Start after a clean Close, with no action yet, leaves nothing to restore.
    QTest::newRow("closed cleanly, then killed before any action")
        << run + QList{simple(K::Close, 4), simple(K::Start, 1)} << -1;
    // After a reset the last match is a new, empty one, so nothing is restored.
    QTest::newRow("killed after a reset: a fresh match")
        << run + QList{actionRecord(4, {Action::ResetMatch}, fresh(), "n")} << -1;
    // A moved clock alone counts as a match under way, restored with Aka at 0.
    QTest::newRow("killed with only the clock moved")
        << QList{simple(K::Start, 1), actionRecord(2, {Action::ClockStop}, ticking, "m")} << 0;
    QTest::newRow("empty journal") << QList<JournalRecord>{} << -1;
}

void tst_JournalFile::interrupted()
{
    QFETCH(QList<JournalRecord>, records);
    QFETCH(int, akaScore);
    const std::optional<InterruptedMatch> m = interruptedMatch(records);
    QCOMPARE(m.has_value(), akaScore >= 0);
    if (m) {
        QCOMPARE(m->state.side(Side::Aka).score, akaScore);
        QCOMPARE(m->matchId, QStringLiteral("m"));
        QVERIFY(!m->records.isEmpty());
    }
}

void tst_JournalFile::restore_choosesTheLastRunByItsRecords_data()
{
    // The files of a journal folder, each with a run whose records end so
    // many ms ago, interrupted (Aka's score shows which) or closed (-1).
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<qint64>>("ago");
    QTest::addColumn<int>("restored"); // Aka's score, or -1 for none

    const QString today = Journal::fileName(QDateTime::currentDateTime());
    // chopped(6) drops ".jsonl" to leave today's date stem for the backup's name.
    const QString todayName = today.chopped(6);
    // Today's file holds an interrupted run ended 60 s ago; the backup, which sorts after it by
    // name, holds a clean close from 1 h ago. Score 2 shows that the newest records decide, not
    // the last name.
    QTest::newRow("a cleanly closed backup sorts after today's file")
        << QStringList{today, todayName + "_backup.jsonl"} << QList{2, -1} << QList<qint64>{60'000, 3'600'000}
        << 2;
    // A date far in the future in the name does not win: its run ended 2 h ago, before today's
    // interrupted one.
    QTest::newRow("a far future name, cleanly closed")
        << QStringList{today, "9999-12-31.jsonl"} << QList{3, -1} << QList<qint64>{60'000, 7'200'000} << 3;
    // The interrupted run ended 1 min ago under a 2001 name, and today's file closed 1 h ago, so 4
    // is restored.
    QTest::newRow("the interrupted run under an old day's name")
        << QStringList{"2001-01-01.jsonl", today} << QList{4, -1} << QList<qint64>{60'000, 3'600'000} << 4;
    // Today's interrupted run is 1 h old, and a newer run in the 2001 file closed cleanly 1 min
    // ago, so nothing is restored.
    QTest::newRow("a later run closed cleanly: nothing to restore")
        << QStringList{today, "2001-01-01.jsonl"} << QList{5, -1} << QList<qint64>{3'600'000, 60'000} << -1;
}

void tst_JournalFile::restore_choosesTheLastRunByItsRecords()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, scores);
    QFETCH(QList<qint64>, ago);
    QFETCH(int, restored);
    QTemporaryDir dir;
    for (qsizetype i = 0; i < names.size(); ++i)
        writeFile(dir.filePath(names[i]), runLines(std::max(scores[i], 1), scores[i] < 0, ago[i]));

    // This run's own Start goes into today's file beside the others' records.
    Journal journal(dir.path());
    QSignalSpy found(&journal, &Journal::interruptedMatchFound);
    if (restored < 0) {
        // With nothing to restore, the test waits 500 ms and expects no signal.
        QVERIFY(!found.wait(500));
        QVERIFY(!journal.interrupted());
        return;
    }
    QVERIFY(found.wait(5000));
    QCOMPARE(journal.interrupted()->state.side(Side::Aka).score, restored);
}

void tst_JournalFile::close_stopsTheStartUpScan()
{
    // A day file of 300,000 clock records takes seconds to read; the close
    // does not wait for it.
    QTemporaryDir dir;
    // One clock record from 60 s ago, repeated 300,000 times after a run that ended 2 min ago.
    JournalRecord clock = simple(JournalRecord::Kind::Clock, 1, "m");
    clock.wallMs = QDateTime::currentMSecsSinceEpoch() - 60'000;
    QByteArray bytes = runLines(2, false, 120'000);
    const QByteArray line = toLine(clock);
    // Reserves the whole size once, instead of growing the array 300,000 times.
    bytes.reserve(bytes.size() + line.size() * 300'000);
    for (int i = 0; i < 300'000; ++i)
        bytes += line;
    writeFile(dir.filePath(QStringLiteral("2001-01-01.jsonl")), bytes);

    QElapsedTimer closing;
    {
        Journal journal(dir.path());
        // 50 ms lets the scan of the large file begin before the journal is ended.
        QTest::qWait(50);
        // Only the destructor's time is measured.
        closing.start();
    }
    QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
}

// Each row gives a script, the winner ("Aka", "Ao" or empty) and how the match was won.
void tst_JournalFile::results_tellWinnerAndHow_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("how");

    // Aka reaches 3 + 3 + 2 = 8 against Ao's 1, and the result reads "gap".
    QTest::newRow("gap reached by Aka") << "aka+3 ao+1 aka+3 aka+2 aka-win"
                                        << "Aka"
                                        << "gap";
    QTest::newRow("Ao ahead at time up") << "ao+1 timeup ao-win"
                                         << "Ao"
                                         << "time";
    // A category 1 H against Ao gives Aka the match, and how is "H".
    QTest::newRow("H for Ao: Aka wins") << "ao+3 ao:H aka-win"
                                        << "Aka"
                                        << "H";
    QTest::newRow("KO count out") << "aka+1 koend aka-win"
                                  << "Aka"
                                  << "KO";
    // Under the WKF rules the match's own word, where the records alone
    // would say "time", "decision" or nothing.
    QTest::newRow("WKF: Senshu on a level score") << "wkf aka+2 ao+2 timeup aka-win:senshu"
                                                  << "Aka"
                                                  << "senshu";
    QTest::newRow("WKF: more Waza-ari") << "wkf aka+2 ao+1 ao+1 timeup aka-win:wazaari"
                                        << "Aka"
                                        << "wazaari";
    QTest::newRow("WKF: Hantei") << "wkf aka+1 ao+1 timeup ao-win:hantei"
                                 << "Ao"
                                 << "hantei";
    QTest::newRow("WKF: Kiken before time") << "wkf aka+1 ao-win:KK"
                                            << "Ao"
                                            << "KK";
    // A draw has no winner; how holds the decision's word.
    QTest::newRow("WKF: Hikiwake") << "wkf aka+1 ao+1 timeup hikiwake"
                                   << ""
                                   << "hikiwake";
    // Level at time up with no winner gives "decision".
    QTest::newRow("level at time up") << "aka+1 ao+1 timeup"
                                      << ""
                                      << "decision";
    // No winner and no end: both are empty.
    QTest::newRow("not decided yet") << "aka+1"
                                     << ""
                                     << "";
}

void tst_JournalFile::results_tellWinnerAndHow()
{
    QFETCH(QString, script);
    QFETCH(QString, winner);
    QFETCH(QString, how);
    // The script makes one match, so exactly one result is expected.
    const QList<MatchResult> results = matchResults(played(script));
    QCOMPARE(results.size(), 1);
    const MatchResult &m = results.first();
    // winner is optional; none is compared as an empty string.
    QCOMPARE(m.winner ? (*m.winner == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao")) : QString(),
             winner);
    QCOMPARE(m.how, how);
    QCOMPARE(m.fieldNumber, QStringLiteral("2"));
}

void tst_JournalFile::resultsCsv_opensInASpreadsheet()
{
    QList<JournalRecord> records = played("aka+3 ao:H aka-win");
    // A second match that was started and taken back is no result.
    records.append(actionRecord(20, {Action::ResetMatch}, fresh(), "n"));
    records.append(simple(JournalRecord::Kind::Match, 21, "n"));
    const QByteArray csv = resultsCsv(matchResults(records));
    // The CSV starts with the UTF-8 byte order mark; mid(3) drops it below.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = csv.mid(3).split('\n');
    // The trailing newline leaves an empty last element, so three pieces mean header, one row and
    // the end.
    QCOMPARE(lines.size(), 3); // header, one match, the end
    // trimmed drops any blank or CR left at the line's end by the split.
    QCOMPARE(lines[0].trimmed(),
             QByteArray("Match,Bout,Category,Field number,Start,End,Aka name,Aka club,Ao "
                        "name,Ao club,Aka score,Ao score,Aka penalties,Ao penalties,Senshu,"
                        "Winner,How"));
    const QList<QByteArray> row = lines[1].trimmed().split(',');
    // Indexes by header: 3 field number, 10 Aka score, 13 Ao penalties, 15 winner, 16 how.
    QCOMPARE(row.size(), 17);
    QCOMPARE(row[3], QByteArray("2"));
    QCOMPARE(row[10], QByteArray("3"));
    // One mark per category: "H" for Ao's category 1 and "-" for none in the second.
    QCOMPARE(row[13], QByteArray("H / -"));
    QCOMPARE(row[15], QByteArray("Aka"));
    QCOMPARE(row[16], QByteArray("H"));
}

// Each row gives Aka's name and the exact cell written for it.
void tst_JournalFile::resultsCsv_guardsOnlyWhatASpreadsheetRuns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("cell");
    QTest::newRow("plain") << "Sato" << QByteArray("Sato");
    // A leading '=', '+', '@' or tab gets a single quote put in front.
    QTest::newRow("=") << "=cmd()" << QByteArray("'=cmd()");
    QTest::newRow("+") << "+1+2" << QByteArray("'+1+2");
    QTest::newRow("@") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("tab") << "\tx" << QByteArray("'\tx");
    // A CR also gets the quote, and the cell is then wrapped in double quotes because it holds a
    // line-break character.
    QTest::newRow("carriage return") << "\rx" << QByteArray("\"'\rx\"");
    // A minus followed by more of a formula is guarded, while a lone minus and a penalty cell such
    // as "- / C" are left as they are.
    QTest::newRow("minus before a formula") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("minus alone") << "-" << QByteArray("-");
    QTest::newRow("no penalty in a category") << "- / C" << QByteArray("- / C");
}

void tst_JournalFile::resultsCsv_guardsOnlyWhatASpreadsheetRuns()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, cell);
    QList<JournalRecord> records = played("aka+1");
    // Names are read from the last record's state, so that is where the name goes.
    records.last().state.side(Side::Aka).name = name;
    const QList<QByteArray> lines = resultsCsv(matchResults(records)).mid(3).split('\n');
    QCOMPARE(lines.size(), 3);
    // Column 6 is the Aka name. value() gives an empty array instead of failing when a row has
    // fewer columns.
    QCOMPARE(lines[1].split(',').value(6), cell);
}

// No widgets, but a core application and event loop are needed for the signal waits and the
// journal's background work.
QTEST_GUILESS_MAIN(tst_JournalFile)
#include "tst_journalfile.moc"
