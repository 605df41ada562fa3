// SPDX-License-Identifier: GPL-3.0-or-later
// Team matches without a window: the team score from each bout's end as the
// rule set leaves it in the state, the early end, the extra bout, the order
// bout after bout, substitutes, and the team column of the draw. This
// program links QtCore alone.

#include "match/matchsession.h"
#include "match/statelimits.h"
#include "match/teammatch.h"
#include "sessionsteps.h"

#include <QTest>
#include <QTimer>

// Needed for the TeamSetup and MatchState data columns below.
Q_DECLARE_METATYPE(TeamSetup)
Q_DECLARE_METATYPE(MatchState)

namespace {

// Fighters A1..An for Aka and B1..Bn for Ao, one reserve each.
TeamSetup lineups(int bouts, bool roundRobin = false, const QString &category = {})
{
    // Both teams get fixed names and clubs, and the loop builds their orders so that each side has
    // exactly one fighter per bout.
    TeamSetup s;
    s.aka = {QStringLiteral("Red Dragons"), QStringLiteral("JPN"), {}, {QStringLiteral("AR")}};
    s.ao = {QStringLiteral("Blue Tigers"), QStringLiteral("FRA"), {}, {QStringLiteral("BR")}};
    for (int i = 1; i <= bouts; ++i) {
        s.aka.order << QStringLiteral("A%1").arg(i);
        s.ao.order << QStringLiteral("B%1").arg(i);
    }
    s.boutCount = bouts;
    s.roundRobin = roundRobin;
    s.category = category;
    return s;
}

// Ends the bout on the mat as a rule set would leave it: "aka time 2:1"
// (the winner, how, the scores), "hikiwake 1:1", "ao KK 3:1".
void endBout(MatchSession &s, const QString &text)
{
    // For "ao KK 3:1" the parts are ao, KK and 3:1. Aka's score becomes 3, Ao's becomes 1, and Ao
    // is marked the winner with how "KK".
    const QStringList parts = text.split(u' ');
    // Starts from the session's current state, so the fighters and the team record of the bout on
    // the mat are kept.
    MatchState m = s.state();
    const QStringList score = parts.constLast().split(u':');
    m.side(Side::Aka).score = score.at(0).toInt();
    m.side(Side::Ao).score = score.at(1).toInt();
    // A Hikiwake marks no winner; only the decision text records it.
    if (parts.at(0) == u"hikiwake") {
        m.decision = QStringLiteral("hikiwake");
    } else {
        SideState &winner = m.side(parts.at(0) == u"aka" ? Side::Aka : Side::Ao);
        winner.winner = true;
        winner.how = parts.at(1);
        // Only Hantei also sets the decision text; any other way of winning leaves it untouched.
        if (winner.how == u"hantei")
            m.decision = QStringLiteral("hantei");
    }
    // The session takes the edited state as a whole, and that is how the team score picks up the
    // bout's end.
    s.applyState(m, false);
}

// Formats two counts as "aka:ao" for comparison with the text columns; for example, 2 and 1 give
// "2:1".
QString pair(int aka, int ao)
{
    return QString::number(aka) + u':' + QString::number(ao);
}

} // namespace

// Drives MatchSession alone through team matches, with no window: the team score, stages, bout
// order, substitutes, setup checks, draw files and state limits.
class tst_TeamRules : public QObject {
    Q_OBJECT
private slots:
    void teamResult_data();
    void teamResult();
    void nextBout_followsTheOrderWithTheCategoryTime();
    void levelTeamBout_endsInHikiwake_extraBoutInHantei();
    void correction_takesTheResultAndTheEarlyEndBack();
    void substitute_onlyInABoutAhead();
    void setupProblems_data();
    void setupProblems();
    void drawTeamColumn_groupsTheBoutsOfATeamMatch();
    void damagedTeamState_isRefused_data();
    void damagedTeamState_isRefused();
};

void tst_TeamRules::teamResult_data()
{
    // Columns: the number of bouts, whether every bout is fought, each bout's end, then the
    // expected victories and points as "aka:ao", the stage, the winning team and what decided it.
    QTest::addColumn<int>("bouts");
    QTest::addColumn<bool>("roundRobin");
    // Each bout's end; "extra ..." is the extra bout.
    QTest::addColumn<QStringList>("ends");
    QTest::addColumn<QString>("victories");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("decidedBy");

    // Aka wins bouts 1 and 3 for 2:1 in victories, while Ao leads on points, 1+6+0=7 to 2+0+1=3.
    // Victories are weighed first.
    QTest::newRow("victories decide over points")
        << 3 << false << QStringList{"aka time 2:1", "ao time 0:6", "aka time 1:0"} << "2:1"
        << "3:7"
        << "over"
        << "aka"
        << "victories";
    // The Hikiwake leaves victories at 1:1, so points decide: Aka 2+0+1=3, Ao 1+6+1=8.
    QTest::newRow("level victories: points decide")
        << 3 << false << QStringList{"aka time 2:1", "ao time 0:6", "hikiwake 1:1"} << "1:1"
        << "3:8"
        << "over"
        << "ao"
        << "points";
    // Level at 1:1 and 4:4, the match waits for an extra bout and names no winner yet.
    QTest::newRow("level on both: an extra bout")
        << 3 << false << QStringList{"aka time 3:1", "ao time 1:3", "hikiwake 0:0"} << "1:1"
        << "4:4"
        << "extra"
        << ""
        << "";
    // The extra bout's win adds neither a victory nor points: the counts stay 1:1 and 4:4, and
    // decidedBy reports the extra bout.
    QTest::newRow("the extra bout decides alone, by Hantei if level")
        << 3 << false << QStringList{"aka time 3:1", "ao time 1:3", "hikiwake 0:0", "extra ao hantei 0:0"}
        << "1:1"
        << "4:4"
        << "over"
        << "ao"
        << "extra bout";
    // Three wins of five end the match after the third bout with stage "decided"; the last two
    // bouts are never fought.
    QTest::newRow("early end at 3 wins of 5")
        << 5 << false << QStringList{"aka time 1:0", "aka gap 8:0", "aka time 2:1"} << "3:0"
        << "11:1"
        << "decided"
        << "aka"
        << "victories";
    // After three bouts Aka leads 2:0 with two bouts left, a lead that can still be caught, so the
    // match goes on. Ao wins both remaining bouts and takes the match on points, 2 to 6.
    QTest::newRow("a lead as large as the bouts left is no end")
        << 5 << false
        << QStringList{"aka time 1:0", "aka time 1:0", "hikiwake 0:0", "ao time 0:3", "ao time 0:3"} << "2:2"
        << "2:6"
        << "over"
        << "ao"
        << "points";
    // In a round robin, Aka's three straight wins do not end the match early; all five bouts
    // count, for 3:2 in victories.
    QTest::newRow("round robin: every bout is fought")
        << 5 << true
        << QStringList{"aka time 1:0", "aka time 1:0", "aka time 1:0", "ao time 0:2", "ao time 0:2"} << "3:2"
        << "3:4"
        << "over"
        << "aka"
        << "victories";
    // A level round robin ends "over" with no winner, not in an extra bout.
    QTest::newRow("round robin: level on both ends level")
        << 3 << true << QStringList{"aka time 2:0", "ao time 0:2", "hikiwake 1:1"} << "1:1"
        << "3:3"
        << "over"
        << ""
        << "";
    // Aka's Kiken win scores 8:0 in place of the 1:3 shown: Aka 8+0+2=10, Ao 0+4+2=6.
    QTest::newRow("Kiken counts 8:0, whatever was scored")
        << 3 << false << QStringList{"aka KK 1:3", "ao time 0:4", "hikiwake 2:2"} << "1:1"
        << "10:6"
        << "over"
        << "aka"
        << "points";
    // Traced: Ao's H win counts 8:0, then Aka 5:0, Aka's S win 8:0, and Ao 0:1. That gives Aka
    // 0+5+8+0=13 and Ao 8+0+0+1=9.
    QTest::newRow("Hansoku and Shikkaku count 8:0")
        << 4 << false << QStringList{"ao H 4:1", "aka time 5:0", "aka S 0:3", "ao time 0:1"} << "2:2"
        << "13:9"
        << "over"
        << "aka"
        << "points";
    // Senshu wins at level scores count as victories and add their scores: Aka 2+0+1=3, Ao
    // 2+1+1=4.
    QTest::newRow("wins on Senshu count as victories")
        << 3 << false << QStringList{"aka senshu 2:2", "ao time 0:1", "aka senshu 1:1"} << "2:1"
        << "3:4"
        << "over"
        << "aka"
        << "victories";
    // The Hikiwake points are added, Aka 4 against 3, yet the single win decides.
    QTest::newRow("Hikiwake bouts give no victory, their points count")
        << 5 << false
        << QStringList{"hikiwake 0:0", "hikiwake 2:2", "aka time 1:0", "hikiwake 1:1", "hikiwake 0:0"}
        << "1:0"
        << "4:3"
        << "over"
        << "aka"
        << "victories";
}

// Each bout is ended as the rule set leaves it, and "Next bout" moves on;
// the team score is what the session made of it.
void tst_TeamRules::teamResult()
{
    QFETCH(int, bouts);
    QFETCH(bool, roundRobin);
    QFETCH(QStringList, ends);
    MatchSession s;
    // The first bout of the order is on the mat as soon as the match starts, so the loop moves on
    // only before the second and later ends.
    QVERIFY(s.startTeamMatch(lineups(bouts, roundRobin)));
    for (qsizetype i = 0; i < ends.size(); ++i) {
        QString end = ends.at(i);
        if (end.startsWith(u"extra ")) {
            // At stage "extra" no regular bout is left. Here the extra bout sets A2 against Ao's
            // reserve BR, and no draw is allowed in it.
            QVERIFY(!s.nextTeamBout());
            QVERIFY(s.startExtraBout(QStringLiteral("A2"), QStringLiteral("BR")));
            QCOMPARE(s.state().side(Side::Ao).name, QStringLiteral("BR"));
            QVERIFY(!s.state().drawAllowed);
            // Removes the six characters of "extra " so that endBout reads an ordinary end.
            end.remove(0, 6);
        } else if (i > 0) {
            // Each regular bout must be reachable and must allow a draw; on failure the end being
            // played is printed.
            QVERIFY2(s.nextTeamBout(), qPrintable(end));
            QVERIFY(s.state().drawAllowed);
        }
        endBout(s, end);
    }
    const TeamState &t = s.state().team;
    // QTEST compares against the named column of the current row.
    QTEST(pair(t.akaVictories, t.aoVictories), "victories");
    QTEST(pair(t.akaPoints, t.aoPoints), "points");
    QTEST(t.stage, "stage");
    QTEST(t.winner, "winner");
    QTEST(teammatch::decidedBy(t), "decidedBy");
    // Once the match has an end, or waits for its extra bout, no bout of
    // the order is left to move on to.
    QVERIFY(!s.nextTeamBout());
    // The extra bout takes the index after the last regular bout, so the final index equals the
    // number of ends less one, extra bout included.
    QCOMPARE(t.boutIndex, ends.size() - 1);
}

void tst_TeamRules::nextBout_followsTheOrderWithTheCategoryTime()
{
    MatchSession s;
    // The category's 120 seconds must take precedence over the 3:00 match time set next, giving a
    // 2:00 clock.
    s.setCategoryList({{QStringLiteral("Cadet team"), 120}});
    s.setMatchTime(QStringLiteral("3"), QStringLiteral("00"));
    QVERIFY(s.startTeamMatch(lineups(3, false, QStringLiteral("Cadet team"))));
    QCOMPARE(s.state().clock.text(), QStringLiteral("2:00"));
    QCOMPARE(s.state().side(Side::Aka).name, QStringLiteral("A1"));
    QCOMPARE(s.state().side(Side::Aka).club, QStringLiteral("JPN"));
    QCOMPARE(s.state().side(Side::Ao).club, QStringLiteral("FRA"));
    QCOMPARE(s.state().category, QStringLiteral("Cadet team"));
    // A bout that goes on is not left behind.
    s.award(Side::Aka, 2);
    // Moving on is refused while the bout is still running at 2:0.
    QVERIFY(!s.nextTeamBout());
    // Two Ippon bring the score to 8:0, and the result enters the team record at once, with 8
    // points.
    s.award(Side::Aka, 3);
    s.award(Side::Aka, 3); // 8:0, the winning gap
    QCOMPARE(s.state().team.bouts.at(0).result, QStringLiteral("aka"));
    QCOMPARE(s.state().team.akaPoints, 8);
    // Ran the clock a little, so that the next bout's time shows it reloads.
    setClock(s, "1", "1", "1");
    s.nextBout(); // the draw's Next bout follows the order in a team match
    // The second pair is on the mat, with score 0, no winner, and the clock reloaded to 2:00 from
    // the 1:11 set above.
    QCOMPARE(s.state().team.boutIndex, 1);
    QCOMPARE(s.state().side(Side::Aka).name, QStringLiteral("A2"));
    QCOMPARE(s.state().side(Side::Ao).name, QStringLiteral("B2"));
    QCOMPARE(s.state().side(Side::Aka).score, 0);
    QVERIFY(!s.state().side(Side::Aka).winner);
    QCOMPARE(s.state().clock.text(), QStringLiteral("2:00"));
    // The bout fought keeps its result and the team its score.
    QCOMPARE(s.state().team.bouts.at(0).result, QStringLiteral("aka"));
    QCOMPARE(s.state().team.akaVictories, 1);
    QCOMPARE(s.state().team.akaPoints, 8);
}

void tst_TeamRules::levelTeamBout_endsInHikiwake_extraBoutInHantei()
{
    MatchSession s;
    // With a single bout, a level result leaves the teams level and calls for an extra bout.
    QVERIFY(s.startTeamMatch(lineups(1)));
    timeUp(s);
    QVERIFY(s.decisionOpen());
    // Hantei is not offered for a regular team bout; deciding it anyway leaves no decision.
    QVERIFY(!s.decisionAllowed(Decision::Hantei));
    s.decide(Decision::Hantei, Side::Aka);
    QCOMPARE(s.decision(), Decision::None);
    s.decide(Decision::Hikiwake);
    QCOMPARE(s.state().team.bouts.at(0).result, QStringLiteral("hikiwake"));
    // One bout, level: the extra bout, where Hikiwake is no end.
    QCOMPARE(s.state().team.stage, QStringLiteral("extra"));
    // An extra-bout fighter must belong to the team, so "nobody" is refused.
    QVERIFY(!s.startExtraBout(QStringLiteral("A1"), QStringLiteral("nobody")));
    QVERIFY(s.startExtraBout(QStringLiteral("A1"), QStringLiteral("B1")));
    timeUp(s);
    // In the extra bout Hikiwake is refused, and only Hantei ends it.
    s.decide(Decision::Hikiwake);
    QCOMPARE(s.decision(), Decision::None);
    s.decide(Decision::Hantei, Side::Aka);
    QCOMPARE(s.state().team.winner, QStringLiteral("aka"));
    QCOMPARE(s.state().team.stage, QStringLiteral("over"));
    // The extra bout is stored as a second entry in the bout list.
    QCOMPARE(s.state().team.bouts.at(1).how, QStringLiteral("hantei"));
}

// The bout on the mat counts as soon as it ends, so a correction of it
// must take its result back, and with it an early end.
void tst_TeamRules::correction_takesTheResultAndTheEarlyEndBack()
{
    MatchSession s;
    QVERIFY(s.startTeamMatch(lineups(3)));
    endBout(s, QStringLiteral("aka time 1:0"));
    QVERIFY(s.nextTeamBout());
    // Bout 1 gives Aka 1:0 in victories. Aka's 3+3+2=8 in bout 2 wins by the gap, making two wins
    // of three and stage "decided".
    s.award(Side::Aka, 3);
    s.award(Side::Aka, 3);
    s.award(Side::Aka, 2);
    QCOMPARE(s.state().team.stage, QStringLiteral("decided"));
    // One point off brings 7:0, below the gap. The bout loses its result, the early end is gone,
    // and the team counts fall back to bout 1's 1:0.
    s.correct(Side::Aka);
    const TeamState &t = s.state().team;
    QCOMPARE(t.bouts.at(1).result, QString());
    QCOMPARE(t.stage, QString());
    QCOMPARE(pair(t.akaVictories, t.aoVictories), QStringLiteral("1:0"));
    QCOMPARE(pair(t.akaPoints, t.aoPoints), QStringLiteral("1:0"));
}

void tst_TeamRules::substitute_onlyInABoutAhead()
{
    MatchSession s;
    QVERIFY(s.startTeamMatch(lineups(3)));
    // The bout on the mat, before it has begun.
    QVERIFY(s.substitute(Side::Aka, 0, QStringLiteral("AR")));
    QCOMPARE(s.state().side(Side::Aka).name, QStringLiteral("AR"));
    QCOMPARE(s.state().team.akaReserves, QStringList{QStringLiteral("A1")});
    // Any point starts the bout, after which its fighters are fixed.
    s.award(Side::Ao, 1);
    QVERIFY(!s.substitute(Side::Aka, 0, QStringLiteral("A1"))); // begun
    // B1 is in Ao's order, not among its reserves, so B1 cannot come in.
    QVERIFY(!s.substitute(Side::Ao, 2, QStringLiteral("B1")));  // no reserve of theirs
    // A bout still ahead may change: BR takes bout 2, and B3 moves to the reserves.
    QVERIFY(s.substitute(Side::Ao, 2, QStringLiteral("BR")));
    QCOMPARE(s.state().team.bouts.at(2).aoName, QStringLiteral("BR"));
    QCOMPARE(s.state().team.aoReserves, QStringList{QStringLiteral("B3")});
    // The bout on the mat keeps its fighters.
    QCOMPARE(s.state().side(Side::Ao).name, QStringLiteral("B1"));
}

void tst_TeamRules::setupProblems_data()
{
    QTest::addColumn<TeamSetup>("setup");
    QTest::addColumn<QString>("problem");
    // Each row starts from a valid three-bout setup and breaks one thing. The expected text is the
    // first problem reported, and is empty when the setup is ready.
    TeamSetup good = lineups(3);
    QTest::newRow("ready") << good << QString();
    TeamSetup s = good;
    s.ao.name.clear();
    s.ao.club.clear();
    QTest::newRow("a team without a name") << s << "The Ao team has no name.";
    s = good;
    s.aka.order.removeLast();
    QTest::newRow("an order short of a fighter") << s << "The Aka team's order has 2 fighters for 3 bouts.";
    s = good;
    s.aka.order[1] = QStringLiteral(" ");
    QTest::newRow("a blank in the order") << s << "The Aka team has no fighter for bout 2.";
    s = good;
    // Lowercase b1 still clashes with B1 in the order, so names are compared without regard to
    // case.
    s.ao.reserves = {QStringLiteral("b1")};
    QTest::newRow("a reserve who is in the order") << s << "The Ao team names b1 twice.";
    s = good;
    // One bout over the limit.
    s.boutCount = teammatch::maxBouts + 1;
    QTest::newRow("too many bouts") << s << "A team match has 1 to 12 bouts.";
}

void tst_TeamRules::setupProblems()
{
    QFETCH(TeamSetup, setup);
    QFETCH(QString, problem);
    // value(0) gives an empty string when no problem is found, which matches the "ready" row.
    const QStringList problems = teammatch::problems(setup);
    QCOMPARE(problems.value(0), problem);
    MatchSession s;
    // A match starts only from a setup with no problem, and only then is the team state active.
    QCOMPARE(s.startTeamMatch(setup), problem.isEmpty());
    QCOMPARE(s.state().team.active, problem.isEmpty());
}

void tst_TeamRules::drawTeamColumn_groupsTheBoutsOfATeamMatch()
{
    // With a Team header, rows sharing a label form one team match; rows whose team field is empty
    // or left out stay single bouts.
    const DrawFile file = draw::parse("bout,category,aka name,aka club,ao name,ao club,Team\n"
                                      "1,Senior,Solo,NED,Single,BEL,\n"
                                      "2,Senior team,Sato,JPN,Dupont,FRA,T1\n"
                                      "2,Senior team,Ito,JPN,Martin,FRA,T1\n"
                                      "3,Senior team,Weber,GER,Rossi,ITA,T2\n"
                                      "4,Senior,Alone,NED,Apart,BEL\n");
    QVERIFY2(file.ok(), qPrintable(file.errors.join(u'\n')));
    QCOMPARE(file.rows.size(), 5);
    QCOMPARE(file.rows.at(0).team, QString());
    QCOMPARE(file.rows.at(4).team, QString()); // the team field left out
    // Two matches result: T1 with two bouts and T2 with one.
    const QList<TeamSetup> matches = teammatch::fromDraw(file.rows);
    QCOMPARE(matches.size(), 2);
    const TeamSetup &first = matches.at(0);
    QCOMPARE(first.boutCount, 2);
    QCOMPARE(first.aka.order, QStringList({QStringLiteral("Sato"), QStringLiteral("Ito")}));
    QCOMPARE(first.ao.order, QStringList({QStringLiteral("Dupont"), QStringLiteral("Martin")}));
    QCOMPARE(first.aka.club, QStringLiteral("JPN"));
    // The team name comes from the club column, so Ao's is FRA.
    QCOMPARE(first.ao.name, QStringLiteral("FRA"));
    QCOMPARE(first.category, QStringLiteral("Senior team"));
    QCOMPARE(first.label, QStringLiteral("T1"));
    QVERIFY(teammatch::problems(first).isEmpty());
    QCOMPARE(matches.at(1).boutCount, 1);
    // Without the team header a seventh field is still an error, as before.
    const DrawFile old = draw::parse("bout,category,aka name,aka club,ao name,ao club\n"
                                     "1,Senior,Sato,JPN,Dupont,FRA,T1\n");
    QVERIFY(!old.ok());
}

void tst_TeamRules::damagedTeamState_isRefused_data()
{
    QTest::addColumn<MatchState>("state");
    QTest::addColumn<bool>("refused");
    // A just-started team match gives a state that passes; each row below damages one field of a
    // copy.
    MatchSession s;
    QVERIFY(s.startTeamMatch(lineups(3)));
    const MatchState good = s.state();
    QTest::newRow("a team match under way") << good << false;
    MatchState m = good;
    m.team.boutIndex = 7;
    QTest::newRow("a bout beyond the list") << m << true;
    m = good;
    m.team.bouts[0].result = QStringLiteral("both");
    QTest::newRow("an unknown result") << m << true;
    m = good;
    m.team.bouts[1].aoPoints = 1'000'000;
    QTest::newRow("points beyond any score") << m << true;
    m = good;
    m.team.aoTeam = QString(300, u'x');
    QTest::newRow("a team name too long") << m << true;
    m = good;
    m.team.stage = QStringLiteral("halfway");
    QTest::newRow("an unknown stage") << m << true;
}

void tst_TeamRules::damagedTeamState_isRefused()
{
    QFETCH(MatchState, state);
    // A row counts as refused when the limits report any problem at all.
    QTEST(!statelimits::problem(state).isEmpty(), "refused");
}

QTEST_GUILESS_MAIN(tst_TeamRules)
#include "tst_teamrules.moc"
