// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of a match state: every state the controls can make passes,
// and a value just beyond them is named.
#include "match/statelimits.h"

#include <QtTest>
#include <functional>

// Lets MatchState serve as a QTest data column and as a QFETCH variable.
Q_DECLARE_METATYPE(MatchState)

namespace {

// The first row expects this state to pass. Every other row changes it in one place, so any
// reported problem can only come from that change.
MatchState fresh()
{
    MatchState s;
    // The two trailing flags stay false in every row; only the three digit texts vary below.
    s.clock = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"), false, false};
    s.ko.count = QStringLiteral("00");
    s.fieldNumber = QStringLiteral("1");
    s.matchTime = QStringLiteral("1:30");
    return s;
}

// Copies the baseline and applies one edit. std::function lets each row pass a lambda of its own.
MatchState with(const std::function<void(MatchState &)> &change)
{
    MatchState s = fresh();
    change(s);
    return s;
}

} // namespace

class StateLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void problem_data();
    void problem();
};

void StateLimitsTest::problem_data()
{
    QTest::addColumn<MatchState>("state");
    QTest::addColumn<QString>("problem"); // a part of the message; empty: within the limits

    // A null string marks a state within the limits; problem() tests isEmpty, which a null string
    // satisfies.
    const QString none;
    // Builds an edit that sets the clock's minutes, tens and units texts. The inner lambda copies
    // the three pointers, which point at string literals.
    auto clock = [](const char *m, const char *t, const char *u) {
        return [=](MatchState &s) {
            s.clock.minutes = QString::fromLatin1(m);
            s.clock.tens = QString::fromLatin1(t);
            s.clock.units = QString::fromLatin1(u);
        };
    };
    // What the controls can make.
    QTest::newRow("start of a match") << fresh() << none;
    QTest::newRow("both scores at the cap") << with([](MatchState &s) {
        s.side(Side::Aka).score = 99;
        s.side(Side::Ao).score = 99;
    }) << none;
    // Two minute digits is the most that passes: "99" is accepted, while "100" below is refused.
    QTest::newRow("99:59") << with(clock("99", "5", "9")) << none;
    // The tens may read 6, and tens and units together may read 75, so the seconds are not held
    // below 60. Each seconds entry must still be a single digit.
    QTest::newRow("sixty-second preset 0:60") << with(clock("0", "6", "0")) << none;
    QTest::newRow("seconds typed as 75, two minute digits") << with(clock("01", "7", "5")) << none;
    // Both seconds entries may be empty together, but tens without units is refused below.
    QTest::newRow("seconds entry emptied") << with(clock("1", "", "")) << none;
    QTest::newRow("KO count at its end")
        << with([](MatchState &s) { s.ko.count = QStringLiteral("10"); }) << none;
    QTest::newRow("field number emptied, match time entries emptied") << with([](MatchState &s) {
        s.fieldNumber.clear();
        s.matchTime = QStringLiteral(":");
    }) << none;
    // Six digits for the field number, and two and three digits around the match time's colon, are
    // the longest that pass. Seven digits, or four seconds digits, are refused below.
    QTest::newRow("longest field number and match time") << with([](MatchState &s) {
        s.fieldNumber = QStringLiteral("123456");
        s.matchTime = QStringLiteral("99:150");
    }) << none;
    // 256 characters is the longest name that passes, and 257 below is refused; names in non-Latin
    // scripts pass.
    QTest::newRow("names of the longest length, in any script") << with([](MatchState &s) {
        s.side(Side::Aka).name = QString(256, u'x');
        s.side(Side::Ao).name = QStringLiteral("佐藤 太郎");
        s.side(Side::Ao).club = QStringLiteral("Ōsaka ");
        s.bout = QStringLiteral("A-12");
        s.category = QStringLiteral("Senior −84 kg");
        s.decision = QStringLiteral("hikiwake");
    }) << none;

    // Just beyond.
    QTest::newRow("score 100") << with([](MatchState &s) { s.side(Side::Ao).score = 100; })
                               << "Ao's score 100";
    // Scores must lie within 0..99 on both sides, and the message names the side and the value.
    QTest::newRow("score -1") << with([](MatchState &s) { s.side(Side::Aka).score = -1; })
                              << "Aka's score -1";
    QTest::newRow("three minute digits") << with(clock("100", "0", "0")) << "the clock";
    QTest::newRow("no minutes") << with(clock("", "3", "0")) << "the clock";
    QTest::newRow("two tens digits") << with(clock("1", "10", "0")) << "the clock";
    QTest::newRow("tens without units") << with(clock("1", "3", "")) << "the clock";
    QTest::newRow("a sign in the tens") << with(clock("0", "-", "1")) << "the clock";
    // The KO count must be two digits and no more than 10, so both "11" and the single digit "7"
    // are refused.
    QTest::newRow("KO count 11") << with([](MatchState &s) { s.ko.count = QStringLiteral("11"); })
                                 << "KO count";
    QTest::newRow("KO count of one digit")
        << with([](MatchState &s) { s.ko.count = QStringLiteral("7"); }) << "KO count";
    QTest::newRow("seven-digit field number")
        << with([](MatchState &s) { s.fieldNumber = QStringLiteral("1234567"); }) << "field number";
    QTest::newRow("field number with a letter")
        << with([](MatchState &s) { s.fieldNumber = QStringLiteral("1a"); }) << "field number";
    QTest::newRow("match time without a colon")
        << with([](MatchState &s) { s.matchTime = QStringLiteral("130"); }) << "match time";
    QTest::newRow("four seconds digits")
        << with([](MatchState &s) { s.matchTime = QStringLiteral("1:3000"); }) << "match time";
    QTest::newRow("name one character too long")
        << with([](MatchState &s) { s.side(Side::Ao).name = QString(257, u'x'); }) << "Ao's name";
    // Control characters are refused in names, clubs and the bout number alike: NUL, DEL and a
    // line break.
    QTest::newRow("NUL in a name") << with([](MatchState &s) {
        s.side(Side::Aka).name = QStringLiteral("Sa") + QChar(0) + QStringLiteral("to");
    }) << "Aka's name";
    QTest::newRow("DEL in a club") << with([](MatchState &s) {
        s.side(Side::Ao).club = QStringLiteral("FRA\x7f");
    }) << "Ao's club";
    QTest::newRow("line break in the bout number")
        << with([](MatchState &s) { s.bout = QStringLiteral("1\n2"); }) << "bout number";
    // A decision text outside the accepted set is refused; "hikiwake" passed above.
    QTest::newRow("unknown decision")
        << with([](MatchState &s) { s.decision = QStringLiteral("Hantei"); }) << "decision";
}

void StateLimitsTest::problem()
{
    QFETCH(MatchState, state);
    QFETCH(QString, problem);
    // A state within the limits must give an empty message. Otherwise the message only has to
    // contain the expected fragment, and it is printed when it does not.
    const QString found = statelimits::problem(state);
    if (problem.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

QTEST_GUILESS_MAIN(StateLimitsTest)
#include "tst_statelimits.moc"
