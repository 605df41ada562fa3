// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/matchaction.h"
#include "match/matchstate.h"
#include "match/penaltyboxes.h"
#include "match/scorerules.h"

#include <QJsonDocument>
#include <QTest>

// Qt Test can only carry a column type that is declared as a metatype, so this line lets a list of
// sides serve as the expected winners.
Q_DECLARE_METATYPE(std::vector<Side>)

class ScoreRulesTest : public QObject {
    Q_OBJECT
private slots:
    void award_data();
    void award();
    void corrected_staysAtFloor();
    void gapWinners_data();
    void gapWinners();
    void timeUpWinners_data();
    void timeUpWinners();
    void penaltyTable_matchesLampsAndBoxes();
    void matchState_roundTripsThroughJson();
    void matchAction_roundTripsThroughJson();
};

void ScoreRulesTest::award_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("cap");
    QTest::newRow("ordinary") << 4 << 3 << 7 << false;
    QTest::newRow("one below the cap") << 97 << 1 << 98 << false;
    // 97 plus 2 lands exactly on the 99 cap and reports it as reached.
    QTest::newRow("cap met exactly") << 97 << 2 << 99 << true;
    // 97 plus 3 would be 100, so the score is held at 99.
    QTest::newRow("cap passed") << 97 << 3 << 99 << true;
    // A press at 99 keeps 99 and still reports the cap.
    QTest::newRow("press at the cap") << 99 << 1 << 99 << true;
}

void ScoreRulesTest::award()
{
    QFETCH(int, score);
    QFETCH(int, points);
    QFETCH(int, expected);
    QFETCH(bool, cap);
    const scorerules::Award a = scorerules::award(score, points);
    QCOMPARE(a.score, expected);
    QCOMPARE(a.capReached, cap);
}

void ScoreRulesTest::corrected_staysAtFloor()
{
    // A correction takes one point off and never goes below 0.
    QCOMPARE(scorerules::corrected(5), 4);
    QCOMPARE(scorerules::corrected(1), 0);
    QCOMPARE(scorerules::corrected(0), 0);
}

void ScoreRulesTest::gapWinners_data()
{
    QTest::addColumn<int>("aka");
    QTest::addColumn<int>("ao");
    QTest::addColumn<QString>("gapText");
    QTest::addColumn<std::vector<Side>>("winners");
    QTest::newRow("Aka 8 ahead") << 8 << 0 << "8" << std::vector<Side>{Side::Aka};
    QTest::newRow("Ao 8 ahead") << 1 << 9 << "8" << std::vector<Side>{Side::Ao};
    // 9 minus 2 is only 7, so nobody wins.
    QTest::newRow("7 ahead is not enough") << 9 << 2 << "8" << std::vector<Side>{};
    // At level scores with gap 0 both sides win, and the list puts Ao before Aka.
    QTest::newRow("gap 0 at level scores: Ao first, then Aka")
        << 3 << 3 << "0" << std::vector<Side>{Side::Ao, Side::Aka};
    QTest::newRow("letters count as the usual gap") << 8 << 0 << "abc" << std::vector<Side>{Side::Aka};
    QTest::newRow("empty counts as the usual gap") << 7 << 0 << "" << std::vector<Side>{};
    // Leading blanks and a plus sign still parse as 6, and Aka's 6:0 meets it.
    QTest::newRow("gap with blanks and sign") << 6 << 0 << " +6" << std::vector<Side>{Side::Aka};
}

void ScoreRulesTest::gapWinners()
{
    QFETCH(int, aka);
    QFETCH(int, ao);
    QFETCH(QString, gapText);
    QFETCH(std::vector<Side>, winners);
    QCOMPARE(scorerules::gapWinners(aka, ao, scorerules::winningGap(gapText)), winners);
}

void ScoreRulesTest::timeUpWinners_data()
{
    QTest::addColumn<int>("aka");
    QTest::addColumn<int>("ao");
    QTest::addColumn<bool>("akaSenshu");
    QTest::addColumn<bool>("aoSenshu");
    QTest::addColumn<std::vector<Side>>("winners");
    // Aka's 4:2 lead wins even though Ao holds Senshu.
    QTest::newRow("more points") << 4 << 2 << false << true << std::vector<Side>{Side::Aka};
    QTest::newRow("level, Ao holds Senshu") << 2 << 2 << false << true << std::vector<Side>{Side::Ao};
    QTest::newRow("level, Aka holds Senshu") << 2 << 2 << true << false << std::vector<Side>{Side::Aka};
    // A level score with no Senshu gives an empty list rather than both sides.
    QTest::newRow("level without Senshu: nobody") << 2 << 2 << false << false << std::vector<Side>{};
}

void ScoreRulesTest::timeUpWinners()
{
    QFETCH(int, aka);
    QFETCH(int, ao);
    QFETCH(bool, akaSenshu);
    QFETCH(bool, aoSenshu);
    QFETCH(std::vector<Side>, winners);
    QCOMPARE(scorerules::timeUpWinners(aka, ao, akaSenshu, aoSenshu), winners);
}

void ScoreRulesTest::penaltyTable_matchesLampsAndBoxes()
{
    // Aka's lamps are 5..12 and Ao's 13..20, each category C, K, HC, H; every
    // box number is found back from its side, category and step.
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        const PenaltyBox b = *penaltyBox(n);
        const int first = b.side == Side::Aka ? 5 : 13;
        // Box 11 is Aka, category index 0, step H with value 3, so its lamp is 5 plus 0 plus 3,
        // which is 8.
        QCOMPARE(b.lamp, first + 4 * b.category + static_cast<int>(b.step));
        // The reverse lookup must give back the same box number, so the table works both ways.
        QCOMPARE(penaltyBoxNumber(b.side, b.category, b.step), n);
    }
    // Numbers outside the boxes, such as 0 and 17, give no box.
    QVERIFY(!penaltyBox(0));
    QVERIFY(!penaltyBox(17));
    QCOMPARE(penaltyLamp(11), 8); // Aka, category 1, H
}

void ScoreRulesTest::matchState_roundTripsThroughJson()
{
    MatchState s;
    s.side(Side::Aka).score = 12;
    // This sets Ao's penalty for category index 1 at step index 2.
    s.side(Side::Ao).penalties[1][2] = true;
    s.side(Side::Ao).senshu = true;
    s.side(Side::Aka).winner = true;
    s.side(Side::Aka).digitsShown = false;
    s.clock = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"), true, true};
    s.ko = {true, true, QStringLiteral("07")};
    s.fieldNumber = QStringLiteral("3");
    s.matchTime = QStringLiteral("2:00");
    s.mirrored = true;
    // Non-ASCII letters, and a name with a comma and quotes, check that the text survives the JSON
    // encoding.
    s.side(Side::Aka).name = QStringLiteral("Ayşe Öztürk");
    s.side(Side::Aka).club = QStringLiteral("TUR");
    s.side(Side::Ao).name = QStringLiteral("Jean, \"JJ\" Dupont");
    s.bout = QStringLiteral("14");
    s.category = QStringLiteral("Senior");
    s.decision = QStringLiteral("hantei");
    s.side(Side::Aka).how = QStringLiteral("gap");
    s.side(Side::Aka).ippon = 4;
    s.side(Side::Aka).wazaari = 1;
    s.side(Side::Ao).yuko = 2;
    s.rules = Rules::Wkf;
    s.side(Side::Ao).wkfPenalty = WkfPenalty::HC;
    s.side(Side::Aka).kiken = true;
    s.side(Side::Ao).shikkaku = true;
    s.side(Side::Aka).review = {0, true, QStringLiteral("lost")};
    s.side(Side::Ao).medical = {true, true, 95, 4};
    s.senshuBlocked = true;
    s.reviewSecondsLeft = 21;
    s.drawAllowed = true;
    s.round = QStringLiteral("Final");
    s.onDeckAka = QStringLiteral("Sato");
    s.onDeckAo = QStringLiteral("Weber");
    s.restSecondsLeft = 240;
    s.team.active = true;
    s.team.akaTeam = QStringLiteral("Japan");
    s.team.aoClub = QStringLiteral("FRA");
    s.team.akaReserves = {QStringLiteral("Abe"), QStringLiteral("Mori")};
    s.team.bouts = {
        {QStringLiteral("Sato"), QStringLiteral("Dupont"), QStringLiteral("aka"), 8, 0, QStringLiteral("KK")},
        {QStringLiteral("Ito"), QStringLiteral("Martin"), {}, 0, 0, {}}};
    s.team.boutCount = 5;
    s.team.boutIndex = 1;
    s.team.akaVictories = 1;
    s.team.akaPoints = 8;
    s.team.stage = QStringLiteral("decided");
    s.team.winner = QStringLiteral("aka");
    // The state goes through compact JSON text and is parsed back, not just through a QJsonObject.
    const QByteArray bytes = QJsonDocument(toJson(s)).toJson(QJsonDocument::Compact);
    QCOMPARE(matchStateFromJson(QJsonDocument::fromJson(bytes).object()), s);
    // senshu() reports Ao because only Ao's flag was set.
    QCOMPARE(s.senshu(), std::optional<Side>(Side::Ao));
    // A record from before these fields existed reads as the design's rules.
    const MatchState old = matchStateFromJson(QJsonObject{});
    QCOMPARE(old.rules, Rules::Design);
    QCOMPARE(old.side(Side::Aka).review.cards, 1);
    QCOMPARE(old.side(Side::Aka).medical.downCount, -1);
    QCOMPARE(old.restSecondsLeft, -1);
    QVERIFY(!old.team.active);
    QCOMPARE(old.team.boutIndex, -1);
}

void ScoreRulesTest::matchAction_roundTripsThroughJson()
{
    // Value 14 is Aka's category-2 HC box, which describe() spells out as the text below.
    const MatchAction a{Action::PenaltyOn, Side::Aka, 14};
    QCOMPARE(matchActionFromJson(toJson(a)), std::optional<MatchAction>(a));
    QCOMPARE(describe(a), QStringLiteral("Aka penalty HC, category 2"));
    // An unknown action name gives no action at all.
    QVERIFY(!matchActionFromJson(QJsonObject{{QStringLiteral("action"), QStringLiteral("nonsense")}}));
    // A decision is taken back like a score; Hantei names its side.
    const MatchAction d{Action::Decision, Side::Ao, 1};
    QCOMPARE(matchActionFromJson(toJson(d)), std::optional<MatchAction>(d));
    QCOMPARE(describe(d), QStringLiteral("Hantei Ao"));
    // With no side, value 2 is described as Hikiwake, while value 1 with Ao reads Hantei Ao.
    QCOMPARE(describe({Action::Decision, std::nullopt, 2}), QStringLiteral("Hikiwake"));
    QVERIFY(isUndoable(Action::Decision));
}

QTEST_GUILESS_MAIN(ScoreRulesTest)
#include "tst_scorerules.moc"
