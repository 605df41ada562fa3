// SPDX-License-Identifier: GPL-3.0-or-later
// Restore of an interrupted match from a damaged journal: a record whose
// values no control could have made is left out, the match comes back as the
// last sound record left it, and the operator is told.
#include "board/kubord.h"
#include "fakes.h"
#include "journal/journalcontrols.h"
#include "match/draw.h"
#include "match/statelimits.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <vector>

// Registering MatchState lets the data table carry whole states in a column and QFETCH read them
// back.
Q_DECLARE_METATYPE(MatchState)

namespace {

// The state a new match starts with: a clock of 1:30 with both flags clear, KO count 00, field 2.
// The damaged rows below change one field of played(), which builds on this.
MatchState fresh()
{
    MatchState s;
    s.clock = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"), false, false};
    s.ko.count = QStringLiteral("00");
    s.fieldNumber = QStringLiteral("2");
    s.matchTime = QStringLiteral("1:30");
    return s;
}

// The state the sound records of the journal below end with.
MatchState played()
{
    // Aka 5, Ao 1 and the clock at 1:29 with its first flag set. With record 6 left out, the
    // journal's sound records end in exactly this state.
    MatchState s = fresh();
    s.side(Side::Aka).score = 5;
    s.side(Side::Ao).score = 1;
    s.clock = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9"), true, false};
    return s;
}

// Returns played() with one change applied; each data row uses it to put a single bad or good
// value into the last record.
MatchState with(const std::function<void(MatchState &)> &change)
{
    MatchState s = played();
    change(s);
    return s;
}

JournalRecord record(JournalRecord::Kind kind, qint64 seq, const MatchState &state)
{
    JournalRecord r;
    r.kind = kind;
    r.seq = seq;
    // Wall time is a fixed base plus one second per sequence number, so the records lie a second
    // apart.
    r.wallMs = 1'577'872'800'000 + seq * 1000;
    // Only the Start record carries a run name, "earlier", and no match id; all other records
    // belong to match "m". The journal therefore looks like the work of an earlier, killed run.
    r.matchId = kind == JournalRecord::Kind::Start ? QString() : QStringLiteral("m");
    r.run = kind == JournalRecord::Kind::Start ? QStringLiteral("earlier") : QString();
    r.clock = state.clock.text();
    r.state = state;
    // Only Action records carry an action, here an award to Aka.
    if (kind == JournalRecord::Kind::Action)
        r.action = {Action::Award, Side::Aka, 2};
    return r;
}

// A run that was killed during a match: its header, three actions, a second
// of the running clock, and the last record as given.
QByteArray journal(JournalRecord::Kind lastKind, const MatchState &last)
{
    using K = JournalRecord::Kind;
    // aka3 is a fresh match with Aka at 3. stopped has played()'s scores on a fresh clock.
    // clockOnly carries nothing but played()'s clock, like a record of one clock second. Restoring
    // records 4 and 5 together gives played().
    MatchState aka3 = fresh();
    aka3.side(Side::Aka).score = 3;
    MatchState stopped = played();
    stopped.clock = fresh().clock;
    MatchState clockOnly;
    clockOnly.clock = played().clock;
    QByteArray bytes;
    // The records are written in sequence order 1 to 6, one line each from toLine.
    for (const JournalRecord &r :
         {record(K::Start, 1, {}), record(K::Match, 2, fresh()), record(K::Action, 3, aka3),
          record(K::Action, 4, stopped), record(K::Clock, 5, clockOnly), record(lastKind, 6, last)})
        bytes += toLine(r);
    return bytes;
}

// A click as the window system delivers it.
void clickInWindow(QWidget *window, QWidget *control)
{
    // The click goes to the QWindow at the control's centre, mapped into window coordinates, so it
    // passes through the window's event delivery. The window must be shown and exposed first, as
    // every caller makes sure.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

} // namespace

// Checks restore from damaged journals, that no state the controls can make breaks the limits,
// restore of the last match after a clean Close, and restore of the draw with its results.
class JournalRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void restore_leavesDamagedRecordsOut_data();
    void restore_leavesDamagedRecordsOut();
    void everyStateOfTheControls_isWithinLimits();
    void restoreLast_afterACleanClose_data();
    void restoreLast_afterACleanClose();
    void restore_bringsBackTheDrawAndItsResults();
};

void JournalRestoreTest::restore_leavesDamagedRecordsOut_data()
{
    // When true, the last record is a Clock record that holds only the clock of last.
    QTest::addColumn<bool>("clockRecord"); // the last record is a second of the clock
    QTest::addColumn<MatchState>("last");
    QTest::addColumn<bool>("damaged");

    // Builds played() with the clock's minutes, tens and units replaced as given, even when they
    // are not digits.
    auto clock = [](const QString &m, const char *t, const char *u) {
        return with([=](MatchState &s) {
            s.clock.minutes = m;
            s.clock.tens = QString::fromLatin1(t);
            s.clock.units = QString::fromLatin1(u);
        });
    };
    // A score of 7 is within the limits, so nothing is left out and the match comes back with Aka
    // at 7.
    QTest::newRow("sound journal") << false << with([](MatchState &s) { s.side(Side::Aka).score = 7; })
                                   << false;
    QTest::newRow("score 1000000000")
        << false << with([](MatchState &s) { s.side(Side::Aka).score = 1'000'000'000; }) << true;
    QTest::newRow("score -7") << false << with([](MatchState &s) { s.side(Side::Ao).score = -7; }) << true;
    QTest::newRow("score 100") << false << with([](MatchState &s) { s.side(Side::Aka).score = 100; }) << true;
    QTest::newRow("clock a:-1x") << false << clock(QStringLiteral("a"), "-1", "x") << true;
    QTest::newRow("20-digit minutes")
        << false << clock(QStringLiteral("12345678901234567890"), "5", "9") << true;
    // The same bad clock as the row above, but carried by a Clock record rather than an Action
    // record.
    QTest::newRow("a second of the clock at a:-1x") << true << clock(QStringLiteral("a"), "-1", "x") << true;
    QTest::newRow("field number of 100,000 digits")
        << false << with([](MatchState &s) { s.fieldNumber = QString(100'000, u'7'); }) << true;
    QTest::newRow("KO count 11") << false << with([](MatchState &s) { s.ko.count = QStringLiteral("11"); })
                                 << true;
    // A NUL character in the middle of Ao's name.
    QTest::newRow("NUL in a name") << false << with([](MatchState &s) {
        s.side(Side::Ao).name = QStringLiteral("Ro") + QChar(0) + QStringLiteral("ssi");
    }) << true;
    QTest::newRow("name of 5000 characters")
        << false << with([](MatchState &s) { s.side(Side::Aka).name = QString(5000, u'n'); }) << true;
}

void JournalRestoreTest::restore_leavesDamagedRecordsOut()
{
    QFETCH(bool, clockRecord);
    QFETCH(MatchState, last);
    QFETCH(bool, damaged);
    WindowFixture fixture;
    QVERIFY(QDir().mkpath(fixture.journalFolder()));
    QFile file(QDir(fixture.journalFolder()).filePath(QStringLiteral("2020-01-01.jsonl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A Clock record gets an otherwise default state holding only the clock, in the same shape as
    // clockOnly in journal().
    MatchState lastRecord = last;
    if (clockRecord) {
        lastRecord = {};
        lastRecord.clock = last.clock;
    }
    // The journal file is written before the window exists, so the journal finds the interrupted
    // run when it starts.
    file.write(journal(clockRecord ? JournalRecord::Kind::Clock : JournalRecord::Kind::Action, lastRecord));
    file.close();

    Vurodo &w = fixture.createWithJournal();
    QAction *restore = fixture.journalControls->restoreItem();
    // The interrupted run may be found only after start-up, so the check polls until restore is
    // offered.
    QTRY_VERIFY(restore->isEnabled());
    // Only record 6 can be damaged, so the count is exactly 1 or 0.
    QCOMPARE(fixture.journal->interrupted()->skippedRecords, damaged ? 1 : 0);
    restore->trigger();

    // A damaged last record is dropped and the match returns to played(). A sound one is restored
    // as given; for example, the first row expects Aka at 7.
    const MatchState expected = damaged ? played() : last;
    const MatchState shown = w.matchState();
    for (Side s : bothSides) {
        QCOMPARE(shown.side(s).score, expected.side(s).score);
        QCOMPARE(shown.side(s).name, expected.side(s).name);
        QCOMPARE(w.kb().score(s)->text(), QString::number(expected.side(s).score));
    }
    QCOMPARE(shown.clock.text(), expected.clock.text());
    // The scoreboard shows the clock in three labels. Joined with a colon they must match the
    // text, for example 1 + ":" + 2 + 9 gives "1:29".
    QCOMPARE(w.kb().Label5->text() + u':' + w.kb().Label6->text() + w.kb().Label8->text(),
             expected.clock.text());
    QCOMPARE(shown.fieldNumber, expected.fieldNumber);
    QCOMPARE(shown.ko.count, expected.ko.count);
    // The operator learns that records were left out, and nothing otherwise.
    QCOMPARE(fixture.dialogs.messages.size(), damaged ? 1 : 0);
    if (damaged)
        QVERIFY2(fixture.dialogs.messages.constFirst().text.contains(QStringLiteral("1 left out")),
                 qPrintable(fixture.dialogs.messages.constFirst().text));
}

void JournalRestoreTest::everyStateOfTheControls_isWithinLimits()
{
    // Limits that refused a state the controls can make would throw away
    // sound records: thousands of random operator actions, clock seconds,
    // KO counts, bouts and typed entries, each state checked.
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    // Aka's name is exactly maxTextLength long and the other names are not ASCII, so the limits
    // are tested at their edge. The draw holds the same card three times.
    BoutCard card;
    card.number = QStringLiteral("12");
    card.category = QStringLiteral("Senior");
    card.competitor(Side::Aka) = {QString(statelimits::maxTextLength, u'k'), QStringLiteral("JPN")};
    card.competitor(Side::Ao) = {QStringLiteral("Ōno Ürsula"), QStringLiteral("Club Łódź")};
    w.session().setDraw({{card}, {card}, {card}});

    // The name only labels a failure.
    struct Step {
        const char *name;
        std::function<void()> run;
    };
    std::vector<Step> steps;
    for (MyButton *b : {w.SanbonB, w.NihonB, w.IpponB, w.Command6, w.Command7, w.Command8, w.Command9,
                        w.Command10, w.Command3, w.Command4, w.Command5, w.Command11, w.Command12,
                        w.Command13, w.Command15, w.Command16, w.Command17, w.tijdu, w.tijdd})
        steps.push_back({"a button", [b] { b->click(); }});
    for (int n = 1; n <= 20; ++n) {
        if (n != 17 && n != 18)
            steps.push_back({"a check box", [&w, n] { w.Check[n]->click(); }});
    }
    // The clock and KO timers are ticked by hand, and only while they run, so no real time passes
    // and no tick falls on a stopped timer.
    steps.push_back({"a second of the clock", [&w] {
                         if (w.Timer1->isActive())
                             w.session().Timer1_Timer();
                     }});
    steps.push_back({"a second of the KO count", [&w] {
                         if (w.Timer2->isActive())
                             w.session().Timer2_Timer();
                     }});
    // The fixed seed makes the run repeatable. The same generator picks each step and the digits
    // typed.
    QRandomGenerator random(23);
    for (DesignTextEntry *e : {w.Text1, w.Text5, w.Text6}) {
        steps.push_back({"digits typed", [e, &random] {
                             e->setFocus();
                             // The cursor goes to the end, so digits from 0 to 999 are added to
                             // what is there, and an entry can grow over many steps.
                             e->end(false);
                             QTest::keyClicks(e, QString::number(random.bounded(1000)));
                         }});
        steps.push_back({"an entry emptied", [e] {
                             e->selectAll();
                             QTest::keyClick(e, Qt::Key_Backspace);
                         }});
    }
    steps.push_back({"next bout", [&w] {
                         // Once next bout is disabled, the session's own draw is loaded again
                         // before triggering, so bouts keep coming.
                         if (!w.nextBoutAction->isEnabled())
                             w.session().setDraw(w.session().draw());
                         w.nextBoutAction->trigger();
                     }});
    for (QAction *a : {w.hanteiAkaAction, w.hanteiAoAction, w.hikiwakeAction})
        steps.push_back({"a decision", [a] { a->trigger(); }});

    // After each of 3000 random steps the shown state goes through statelimits::problem. An empty
    // answer means the state is within the limits.
    for (int i = 0; i < 3000; ++i) {
        const Step &step = steps[random.bounded(static_cast<quint32>(steps.size()))];
        step.run();
        const QString problem = statelimits::problem(w.matchState());
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("after %1 (step %2): %3")
                                                   .arg(QString::fromLatin1(step.name))
                                                   .arg(i)
                                                   .arg(problem)));
    }
}

// QTEST_MAIN defines main, which runs every private slot of the class. Its place among the
// definitions makes no difference.
QTEST_MAIN(JournalRestoreTest)
void JournalRestoreTest::restoreLast_afterACleanClose_data()
{
    QTest::addColumn<bool>("scored");
    QTest::addColumn<bool>("newMatchFirst");
    QTest::newRow("closed mid-match") << true << false;
    QTest::newRow("closed before the match began") << false << false;
    QTest::newRow("a new match begun before the restore") << true << true;
}

void JournalRestoreTest::restoreLast_afterACleanClose()
{
    // "Close" ends a running match at once; the next start can bring it
    // back until a new match has begun.
    QFETCH(bool, scored);
    QFETCH(bool, newMatchFirst);
    WindowFixture fixture;
    MatchState closedWith;
    {
        Vurodo &w = fixture.createWithJournal();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (scored) {
            clickInWindow(&w, w.Command6); // Aka's Ippon
            // Each click adds 3, so two clicks give the total of 6 checked below.
            clickInWindow(&w, w.Command6);
        }
        closedWith = w.matchState();
        QCOMPARE(closedWith.side(Side::Aka).score + closedWith.side(Side::Ao).score, scored ? 6 : 0);
    }
    // The window is closed cleanly before the second start, which reads the same journal folder.
    fixture.closeProgram();

    Vurodo &w = fixture.createWithJournal();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAction *last = fixture.journalControls->restoreLastItem();
    QCOMPARE(last->text(), QStringLiteral("Restore last match"));
    // Starting a new match before restoring must withdraw the offer to restore the last match.
    if (newMatchFirst)
        clickInWindow(&w, w.IpponB); // Ao's Yuko: a new match
    // The last journal is read beside the start; a match under way at the
    // Close is found.
    if (scored)
        QTRY_VERIFY(fixture.journal->lastClosed().has_value());
    else
        QTest::qWait(300);
    // A clean Close is no interruption.
    QVERIFY(!fixture.journalControls->restoreItem()->isEnabled());
    // The last match is offered only if something was scored before the Close and no new match has
    // begun since.
    const bool offered = scored && !newMatchFirst;
    QCOMPARE(last->isEnabled(), offered);
    if (!offered)
        return;
    last->trigger();
    for (Side s : bothSides) {
        QCOMPARE(w.matchState().side(s).score, closedWith.side(s).score);
        QCOMPARE(w.kb().score(s)->text(), QString::number(closedWith.side(s).score));
    }
    // Once restored, the last match is no longer offered.
    QVERIFY(!last->isEnabled());
}

void JournalRestoreTest::restore_bringsBackTheDrawAndItsResults()
{
    // The draw loaded for the day, where the match stood in it and the
    // results of the bouts fought come back with the match.
    WindowFixture fixture;
    // Three bouts, with names built from the bout number, so the restored Aka name shows which
    // bout is current.
    QList<DrawRow> rows;
    for (const char *n : {"1", "2", "3"}) {
        BoutCard c;
        c.number = QString::fromLatin1(n);
        c.category = QStringLiteral("Senior");
        c.competitor(Side::Aka) = {QStringLiteral("Aka ") + c.number, QStringLiteral("JPN")};
        c.competitor(Side::Ao) = {QStringLiteral("Ao ") + c.number, QStringLiteral("FRA")};
        rows.append(DrawRow(c));
    }
    {
        Vurodo &w = fixture.createWithJournal();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.session().setDraw(rows);
        w.nextBoutAction->trigger(); // bout 1, won by a lead of 8
        for (int i = 0; i < 3; ++i)
            clickInWindow(&w, w.Command6);
        w.nextBoutAction->trigger(); // bout 2, under way
        clickInWindow(&w, w.Command6);
        // Row 1 is the second bout, the one under way at the Close.
        QCOMPARE(w.session().drawRow(), 1);
    }
    // The results are read from the first window before the Close. The first entry holds bout 1's
    // result.
    const QStringList results = fixture.window().session().drawResults();
    QCOMPARE(results.size(), 3);
    QVERIFY(!results.at(0).isEmpty());
    fixture.closeProgram();

    Vurodo &w = fixture.createWithJournal();
    QTRY_VERIFY(fixture.journal->lastClosed().has_value());
    // Start-up does not bring the draw back by itself; only the restore does.
    QVERIFY(w.session().draw().isEmpty());
    fixture.journalControls->restoreLastItem()->trigger();
    QCOMPARE(w.session().draw(), rows);
    QCOMPARE(w.session().drawRow(), 1);
    QCOMPARE(w.session().drawResults(), results);
    QCOMPARE(w.matchState().side(Side::Aka).name, QStringLiteral("Aka 2"));
    // With the draw and its row restored, stepping on to the next bout is possible again.
    QVERIFY(w.nextBoutAction->isEnabled());
}

#include "tst_journalrestore.moc"
