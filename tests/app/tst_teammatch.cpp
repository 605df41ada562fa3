// SPDX-License-Identifier: GPL-3.0-or-later
// A team match run from the control window: undo and redo put back the bout
// and the team score together, the Team window opened and its match started
// with the operator's keys, and the results export with a row per bout.

#include "app/teamcontrols.h"
#include "app/teamwindow.h"
#include "board/hallboard.h"
#include "journal/journalcontrols.h"
#include "journal/journalrecord.h"
#include "scenario.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

class tst_TeamMatch : public QObject {
    Q_OBJECT
private slots:
    void undoRedo_putBackTheBoutAndTheTeamScore_data();
    void undoRedo_putBackTheBoutAndTheTeamScore();
    void teamWindow_openedAndStartedWithTheKeys();
    void extraBout_chosenInTheTeamWindowAndStartedWithItsKey();
    void teamWindow_takesAMatchFromTheDraw();
    void resultsExport_aRowPerBoutAndTheTeamResult();
    void restore_bringsBackTheWholeTeamMatch();
};

namespace {

// Fighters A1..An for Aka and B1..Bn for Ao.
TeamSetup lineups(int bouts)
{
    TeamSetup s;
    s.aka = {QStringLiteral("Red Dragons"), QStringLiteral("JPN"), {}, {QStringLiteral("AR")}};
    s.ao = {QStringLiteral("Blue Tigers"), QStringLiteral("FRA"), {}, {QStringLiteral("BR")}};
    for (int i = 1; i <= bouts; ++i) {
        s.aka.order << QStringLiteral("A%1").arg(i);
        s.ao.order << QStringLiteral("B%1").arg(i);
    }
    s.boutCount = bouts;
    return s;
}

// The Scenario's steps, and:
//   next       the menu's "Next bout"
//   time0      the clock at 0:00
//   hikiwake   the menu's "Hikiwake" for a level bout
void play(Scenario &s, const QString &script)
{
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"next")
            s.w.nextBoutAction->trigger();
        else if (step == u"time0")
            setClock(s.w, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        else if (step == u"hikiwake")
            s.w.hikiwakeAction->trigger();
        else
            s.run(step);
    }
}

} // namespace

void tst_TeamMatch::undoRedo_putBackTheBoutAndTheTeamScore_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("boutAfter");

    // A lead of 4 wins a bout.
    QTest::newRow("the award that wins a bout") << "gap=4 aka+3"
                                                << "aka+1" << 0;
    QTest::newRow("Next bout") << "gap=4 aka+3 aka+1"
                               << "next" << 1;
    QTest::newRow("the award that decides the match early") << "gap=4 aka+3 aka+1 next aka+3"
                                                            << "aka+1" << 1;
    QTest::newRow("the Hikiwake of a level bout") << "aka+1 ao+1 time0"
                                                  << "hikiwake" << 0;
    QTest::newRow("Next bout after a Hikiwake") << "aka+1 ao+1 time0 hikiwake"
                                                << "next" << 1;
}

void tst_TeamMatch::undoRedo_putBackTheBoutAndTheTeamScore()
{
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(int, boutAfter);
    Scenario s{Scenario::WithJournal{}};
    JournalControls *jc = s.fixture.journalControls;
    QVERIFY(s.w.session().startTeamMatch(lineups(3)));
    play(s, before);
    const MatchState then = s.w.matchState();
    play(s, step);
    const MatchState now = s.w.matchState();
    QCOMPARE(now.team.boutIndex, boutAfter);
    QVERIFY(now.team != then.team);

    jc->undo();
    QCOMPARE(s.w.matchState(), then);
    // The board shows the name with the club after it.
    QVERIFY(s.w.kb().competitorName(Side::Aka)->text().startsWith(then.side(Side::Aka).name + u' '));
    QCOMPARE(s.w.kb().scr->text(), QString::number(then.side(Side::Aka).score));
    // A bout that had been won blinks again.
    QCOMPARE(s.akaBlinks(), then.side(Side::Aka).winner);

    jc->redo();
    QCOMPARE(s.w.matchState(), now);
    QVERIFY(s.w.kb().competitorName(Side::Aka)->text().startsWith(now.side(Side::Aka).name + u' '));
}

void tst_TeamMatch::teamWindow_openedAndStartedWithTheKeys()
{
    Scenario s{Scenario::WithJournal{}};
    new TeamControls(s.w);
    s.w.show();
    s.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    QTest::keyClick(s.w.windowHandle(), Qt::Key_T, Qt::ControlModifier);
    auto *team = s.w.findChild<TeamWindow *>(QStringLiteral("teamWindow"));
    QVERIFY(team);
    QTRY_VERIFY(team->isVisible());
    QVERIFY(team->windowTitle().contains(QStringLiteral("Team")));

    // The operator's keys act in the control window, the Team window open
    // beside it. Nothing typed: the key to start says what is missing and
    // starts nothing.
    s.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    QTest::keyClick(s.w.windowHandle(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!s.w.matchState().team.active);
    QVERIFY(team->problemsLabel->isVisible());

    team->setSetup(lineups(3));
    QTest::keyClick(s.w.windowHandle(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    const MatchState &m = s.w.matchState();
    QVERIFY(m.team.active);
    QCOMPARE(m.team.boutIndex, 0);
    QCOMPARE(s.w.kb().competitorName(Side::Aka)->text(), QStringLiteral("A1  JPN"));
    QCOMPARE(s.w.kb().competitorName(Side::Ao)->text(), QStringLiteral("B1  FRA"));
    // The order is locked once the match runs.
    QVERIFY(!team->akaTeam->isEnabled());
    QCOMPARE(team->orderTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!team->nextButton->isEnabled());

    play(s, "gap=4 aka+3 aka+1");
    QTRY_VERIFY(team->nextButton->isEnabled());
    QVERIFY(team->scoreLabel->text().contains(QStringLiteral("1:0")));
    QTest::mouseClick(team->nextButton, Qt::LeftButton);
    QCOMPARE(s.w.kb().competitorName(Side::Aka)->text(), QStringLiteral("A2  JPN"));

    // The scoreboard opened now is the hall board with the team match.
    s.w.command1->click();
    HallBoard *board = s.w.hallBoardIfAny();
    QVERIFY(board);
    QCOMPARE(board->layoutName(), QStringLiteral("team"));
    QStringList shown;
    for (const HallBoard::Item &item : board->items())
        shown << item.text;
    for (const char *text : {"Red Dragons", "Blue Tigers", "Bout 2/3", "A2", "B2"})
        QVERIFY2(shown.contains(QLatin1String(text)), text);

    // A reserve comes in for a bout ahead; the fighter replaced becomes a
    // reserve. The bout on the mat, once begun, takes no substitute.
    team->orderTable->setCurrentCell(2, TeamWindow::AkaColumn);
    QCOMPARE(team->substituteChoice->currentText(), QStringLiteral("AR"));
    QTest::mouseClick(team->substituteButton, Qt::LeftButton);
    QCOMPARE(s.w.matchState().team.bouts.at(2).akaName, QStringLiteral("AR"));
    QCOMPARE(s.w.matchState().team.akaReserves, QStringList{QStringLiteral("A3")});
    QCOMPARE(team->orderTable->item(2, TeamWindow::AkaColumn)->text(), QStringLiteral("AR"));
    play(s, "ao+1");
    team->orderTable->setCurrentCell(1, TeamWindow::AkaColumn);
    QVERIFY(!team->substituteButton->isEnabled());

    // Closing the match takes the Team window open: hidden, its key does nothing.
    team->hide();
    QTest::keyClick(s.w.windowHandle(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(s.w.matchState().team.active);
    team->show();
    QTest::keyClick(s.w.windowHandle(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!s.w.matchState().team.active);
    QVERIFY(team->akaTeam->isEnabled());
    QCOMPARE(team->akaTeam->text(), QStringLiteral("Red Dragons"));
}

void tst_TeamMatch::extraBout_chosenInTheTeamWindowAndStartedWithItsKey()
{
    Scenario s{Scenario::WithJournal{}};
    new TeamControls(s.w);
    auto *team = s.w.findChild<TeamWindow *>(QStringLiteral("teamWindow"));
    QVERIFY(team);
    team->show();
    s.w.show();
    s.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    QVERIFY(s.w.session().startTeamMatch(lineups(1)));
    // A level bout of the team ends in Hikiwake, never in Hantei.
    play(s, "aka+1 ao+1 time0");
    QVERIFY(!s.w.hanteiAkaAction->isEnabled());
    QVERIFY(!team->extraBox->isVisible());
    play(s, "hikiwake");
    QVERIFY(team->extraBox->isVisible());
    QCOMPARE(team->akaExtraChoice->count(), 2); // the fighter of the order, the reserve
    team->akaExtraChoice->setCurrentIndex(team->akaExtraChoice->findText(QStringLiteral("AR")));
    QTest::keyClick(s.w.windowHandle(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.w.matchState().team.boutIndex, 1);
    QCOMPARE(s.w.kb().competitorName(Side::Aka)->text(), QStringLiteral("AR  JPN"));
    QCOMPARE(s.w.kb().competitorName(Side::Ao)->text(), QStringLiteral("B1  FRA"));

    // The extra bout, level at time-up, is decided by Hantei alone.
    play(s, "time0");
    QVERIFY(!s.w.hikiwakeAction->isEnabled());
    QVERIFY(s.w.hanteiAoAction->isEnabled());
    s.w.hanteiAoAction->trigger();
    QCOMPARE(s.w.matchState().team.winner, QStringLiteral("ao"));
    QCOMPARE(s.w.matchState().team.stage, QStringLiteral("over"));
    QVERIFY(team->scoreLabel->text().contains(QStringLiteral("Match over: Blue Tigers wins.")));
}

void tst_TeamMatch::teamWindow_takesAMatchFromTheDraw()
{
    Scenario s;
    new TeamControls(s.w);
    auto *team = s.w.findChild<TeamWindow *>(QStringLiteral("teamWindow"));
    QVERIFY(team);
    const DrawFile file = draw::parse("bout,category,aka name,aka club,ao name,ao club,team\n"
                                      "1,Senior,Solo,NED,Single,BEL,\n"
                                      "2,Senior,Sato,JPN,Dupont,FRA,Final\n"
                                      "3,Senior,Ito,JPN,Martin,FRA,Final\n");
    QVERIFY(file.ok());
    s.w.session().setDraw(file.rows);
    team->show();
    QVERIFY(team->drawChoice->isVisible());
    QCOMPARE(team->drawChoice->count(), 1);
    QTest::mouseClick(team->takeFromDraw, Qt::LeftButton);
    QCOMPARE(team->akaTeam->text(), QStringLiteral("JPN"));
    QCOMPARE(team->aoClub->text(), QStringLiteral("FRA"));
    QCOMPARE(team->boutCount->value(), 2);
    QCOMPARE(team->orderTable->item(1, TeamWindow::AoColumn)->text(), QStringLiteral("Martin"));
    team->start();
    QCOMPARE(s.w.matchState().team.bouts.at(1).akaName, QStringLiteral("Ito"));
    QCOMPARE(s.w.matchState().side(Side::Ao).name, QStringLiteral("Dupont"));
}

void tst_TeamMatch::resultsExport_aRowPerBoutAndTheTeamResult()
{
    Scenario s{Scenario::WithJournal{}};
    QVERIFY(s.w.session().startTeamMatch(lineups(3)));
    // Aka wins bout 1 and 2: the match is decided, bout 3 is not fought.
    play(s, "gap=4 aka+3 aka+1 next ao+1 aka+3 aka+3");
    QCOMPARE(s.w.matchState().team.stage, QStringLiteral("decided"));
    const QString csvPath = s.fixture.dir.filePath(QStringLiteral("results.csv"));
    s.fixture.dialogs.nextSaveFile = csvPath;
    s.fixture.journalControls->exportItem()->trigger();
    QTRY_COMPARE(s.fixture.dialogs.messages.size(), 1);

    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    const qsizetype header =
        lines.indexOf(QByteArray("Team match,Field number,Start,End,Bout,Aka team,Ao team,Aka,Ao,"
                                 "Winner,Aka points,Ao points,How,Aka victories,Ao victories\r"));
    // First the single matches: each bout a row of its own, with its
    // fighters (Aka name at 6, Ao name at 8) and its scores (10, 11).
    QCOMPARE(header, 4);
    auto single = [&](int i, int at) { return lines.at(i).split(',').at(at); };
    QCOMPARE((QList<QByteArray>{single(1, 6), single(1, 8), single(1, 10), single(1, 11)}),
             (QList<QByteArray>{"A1", "B1", "4", "0"}));
    QCOMPARE((QList<QByteArray>{single(2, 6), single(2, 8), single(2, 10), single(2, 11)}),
             (QList<QByteArray>{"A2", "B2", "6", "1"}));
    QVERIFY(lines.size() >= header + 5);
    auto row = [&](int i) { return lines.at(header + i).trimmed().split(',').mid(4); };
    QCOMPARE(row(1), (QList<QByteArray>{"1", "Red Dragons", "Blue Tigers", "A1", "B1", "Aka", "4", "0", "gap",
                                        "", ""}));
    QCOMPARE(row(2), (QList<QByteArray>{"2", "Red Dragons", "Blue Tigers", "A2", "B2", "Aka", "6", "1", "gap",
                                        "", ""}));
    QCOMPARE(row(3),
             (QList<QByteArray>{"3", "Red Dragons", "Blue Tigers", "A3", "B3", "", "0", "0", "", "", ""}));
    QCOMPARE(row(4), (QList<QByteArray>{"Team", "Red Dragons", "Blue Tigers", "", "", "Aka", "10", "1",
                                        "victories", "2", "0"}));

    QFile json(s.fixture.dir.filePath(QStringLiteral("results.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonArray teams = QJsonDocument::fromJson(json.readAll()).object().value("teamMatches").toArray();
    QCOMPARE(teams.size(), 1);
    const QJsonObject match = teams.at(0).toObject();
    QCOMPARE(match.value("winner").toString(), QStringLiteral("aka"));
    QCOMPARE(match.value("bouts").toArray().size(), 3);
}

void tst_TeamMatch::restore_bringsBackTheWholeTeamMatch()
{
    // A run killed right after "Next bout": nothing scored in the new bout,
    // the clock at the match time, yet the team match is under way.
    MatchState last;
    {
        Scenario played;
        QVERIFY(played.w.session().startTeamMatch(lineups(3)));
        play(played, "gap=4 aka+3 aka+1 next");
        last = played.w.matchState();
    }
    QCOMPARE(last.team.boutIndex, 1);
    QCOMPARE(last.side(Side::Aka).score, 0);
    WindowFixture fixture;
    QVERIFY(QDir().mkpath(fixture.journalFolder()));
    QFile file(QDir(fixture.journalFolder()).filePath(QStringLiteral("2020-01-01.jsonl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    qint64 seq = 0;
    for (JournalRecord::Kind kind :
         {JournalRecord::Kind::Start, JournalRecord::Kind::Match, JournalRecord::Kind::Action}) {
        JournalRecord r;
        r.kind = kind;
        r.seq = ++seq;
        r.wallMs = 1'577'872'800'000 + seq * 1000;
        r.matchId = kind == JournalRecord::Kind::Start ? QString() : QStringLiteral("m");
        r.run = kind == JournalRecord::Kind::Start ? QStringLiteral("earlier") : QString();
        r.state = kind == JournalRecord::Kind::Start ? MatchState{} : last;
        r.clock = r.state.clock.text();
        r.action = {Action::NextBout};
        file.write(toLine(r));
    }
    file.close();

    Vurodo &w = fixture.createWithJournal();
    QAction *restore = fixture.journalControls->restoreItem();
    QTRY_VERIFY(restore->isEnabled());
    restore->trigger();
    QCOMPARE(w.matchState().team, last.team);
    QCOMPARE(w.kb().competitorName(Side::Ao)->text(), QStringLiteral("B2  FRA"));
    // The match goes on from there: bout 2 counts into the score restored.
    w.kumscore->setText(QStringLiteral("4"));
    w.Command6->click();
    w.Command7->click();
    QCOMPARE(w.matchState().team.akaVictories, 2);
    QCOMPARE(w.matchState().team.stage, QStringLiteral("decided"));
}

QTEST_MAIN(tst_TeamMatch)
#include "tst_teammatch.moc"
