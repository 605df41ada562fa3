// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/clockdigits.h"

#include <QTest>

// Registers both types with Qt's meta-type system so they can serve as QTest::addColumn data
// columns and QFETCH targets.
Q_DECLARE_METATYPE(ClockDigits)
Q_DECLARE_METATYPE(ClockTexts)

namespace QTest {
// QCOMPARE prints mismatching values through these specializations, and QTest frees the returned
// string with delete[], so it must come from qstrdup. ClockDigits prints as minutes, a colon, then
// the tens and units digits; for example, {0, 6, 0} prints as "0:60".
template <> char *toString(const ClockDigits &d)
{
    return qstrdup(QByteArray::number(d.minutes) + ':' + QByteArray::number(d.tens) +
                   QByteArray::number(d.units));
}
template <> char *toString(const ClockTexts &t)
{
    // Each label text is quoted so an empty label still shows. For example, {"2", "", ""} prints
    // as "2" "" "".
    return qstrdup(('"' + t.minutes + "\" \"" + t.tens + "\" \"" + t.units + '"').toUtf8());
}
} // namespace QTest

class ClockDigitsTest : public QObject {
    Q_OBJECT
private slots:
    void stepDown_borrowsLikeWrittenSubtraction_data();
    void stepDown_borrowsLikeWrittenSubtraction();
    void stepUp_carriesIntoTensAndMinutes_data();
    void stepUp_carriesIntoTensAndMinutes();
    void stepDownFromSixtySeconds_reachesZeroAfterSixtySteps();
    void clockFromSetting_givesLabelTexts_data();
    void clockFromSetting_givesLabelTexts();
};

void ClockDigitsTest::stepDown_borrowsLikeWrittenSubtraction_data()
{
    // The fields are minutes, tens digit and units digit. Borrowing runs from units to tens to
    // minutes as in written subtraction, so 1:00 takes a minute and gives 0:59.
    QTest::addColumn<ClockDigits>("before");
    QTest::addColumn<ClockDigits>("after");
    QTest::newRow("whole minute 1:00") << ClockDigits{1, 0, 0} << ClockDigits{0, 5, 9};
    QTest::newRow("two-digit minutes 10:00") << ClockDigits{10, 0, 0} << ClockDigits{9, 5, 9};
    // A tens digit of 6 or more is simply lowered: 0:60 gives 0:59 and 0:90 gives 0:89, and no
    // minute is involved.
    QTest::newRow("sixty seconds 0:60") << ClockDigits{0, 6, 0} << ClockDigits{0, 5, 9};
    QTest::newRow("tens borrow 0:10") << ClockDigits{0, 1, 0} << ClockDigits{0, 0, 9};
    QTest::newRow("units borrow 2:30") << ClockDigits{2, 3, 0} << ClockDigits{2, 2, 9};
    QTest::newRow("plain step 1:30 to 1:29") << ClockDigits{1, 3, 0} << ClockDigits{1, 2, 9};
    QTest::newRow("tens above five 0:90") << ClockDigits{0, 9, 0} << ClockDigits{0, 8, 9};
    QTest::newRow("last second 0:01") << ClockDigits{0, 0, 1} << ClockDigits{0, 0, 0};
    // Zero is the floor: stepping down from 0:00 returns 0:00.
    QTest::newRow("zero 0:00 stays") << ClockDigits{0, 0, 0} << ClockDigits{0, 0, 0};
    // Stepping down from 0:16 lands on 0:15, the warning point that the sixty-step test looks for.
    QTest::newRow("into warning 0:16") << ClockDigits{0, 1, 6} << ClockDigits{0, 1, 5};
}

void ClockDigitsTest::stepDown_borrowsLikeWrittenSubtraction()
{
    QFETCH(ClockDigits, before);
    QFETCH(ClockDigits, after);
    QCOMPARE(stepDown(before), after);
}

void ClockDigitsTest::stepUp_carriesIntoTensAndMinutes_data()
{
    QTest::addColumn<ClockDigits>("before");
    QTest::addColumn<ClockDigits>("after");
    // Only a tens digit of 5 with units 9 carries into the minutes.
    QTest::newRow("minute carry 0:59") << ClockDigits{0, 5, 9} << ClockDigits{1, 0, 0};
    QTest::newRow("two-digit minutes 9:59") << ClockDigits{9, 5, 9} << ClockDigits{10, 0, 0};
    QTest::newRow("tens carry 1:09") << ClockDigits{1, 0, 9} << ClockDigits{1, 1, 0};
    // A tens digit of 6 or more never carries into the minutes. 0:60 just gains a unit, and 0:69
    // carries units into tens to give 0:70.
    QTest::newRow("sixty seconds 0:60") << ClockDigits{0, 6, 0} << ClockDigits{0, 6, 1};
    QTest::newRow("tens above five 0:69") << ClockDigits{0, 6, 9} << ClockDigits{0, 7, 0};
    QTest::newRow("from zero 0:00") << ClockDigits{0, 0, 0} << ClockDigits{0, 0, 1};
    QTest::newRow("back to warning 0:14") << ClockDigits{0, 1, 4} << ClockDigits{0, 1, 5};
    QTest::newRow("last minute the labels show 98:59") << ClockDigits{98, 5, 9} << ClockDigits{99, 0, 0};
    // 99 minutes is the top, so 99:59 comes back unchanged.
    QTest::newRow("99:59 is the most, it stays") << ClockDigits{99, 5, 9} << ClockDigits{99, 5, 9};
    // Carrying 0:99 would need a tens digit of 10, so the value is returned as it is.
    QTest::newRow("0:99 as typed stays, a tens digit of 10 cannot show")
        << ClockDigits{0, 9, 9} << ClockDigits{0, 9, 9};
}

void ClockDigitsTest::stepUp_carriesIntoTensAndMinutes()
{
    QFETCH(ClockDigits, before);
    QFETCH(ClockDigits, after);
    QCOMPARE(stepUp(before), after);
}

void ClockDigitsTest::stepDownFromSixtySeconds_reachesZeroAfterSixtySteps()
{
    ClockDigits d{0, 6, 0};
    int steps = 0;
    int warningAt = -1;
    // The steps < 1000 bound ends the loop if stepDown never reached zero, so a failure shows in
    // the count instead of hanging. warningAt keeps the last step that landed on a warning point.
    // From 0:60, step 45 leaves 0:15 and step 60 leaves 0:00, so 45 also proves that no later step
    // was a warning point.
    while (!d.isZero() && steps < 1000) {
        d = stepDown(d);
        ++steps;
        if (d.isWarningPoint())
            warningAt = steps;
    }
    QCOMPARE(steps, 60);
    QCOMPARE(warningAt, 45);
}

void ClockDigitsTest::clockFromSetting_givesLabelTexts_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<ClockTexts>("texts");
    // The minutes text passes through as typed, so "01" stays "01". Two-digit seconds are split
    // into tens and units as typed, even 60 or 99, with no carry.
    QTest::newRow("design setting 1 and 30") << "1"
                                             << "30" << ClockTexts{"1", "3", "0"};
    QTest::newRow("minutes text kept as 01") << "01"
                                             << "30" << ClockTexts{"01", "3", "0"};
    QTest::newRow("two-digit seconds 60 as typed") << "0"
                                                   << "60" << ClockTexts{"0", "6", "0"};
    QTest::newRow("two-digit seconds 99 as typed") << "0"
                                                   << "99" << ClockTexts{"0", "9", "9"};
    QTest::newRow("zero setting 0 and 00") << "0"
                                           << "00" << ClockTexts{"0", "0", "0"};
    // Empty seconds leave both seconds labels empty, while the minutes still pass through.
    QTest::newRow("empty seconds give empty labels") << "2"
                                                     << "" << ClockTexts{"2", "", ""};
    QTest::newRow("one digit is units") << "0"
                                        << "5" << ClockTexts{"0", "0", "5"};
    // Three-digit seconds are read as a number and carried. "045" is 45 s, giving 1:45, and "150"
    // is 2:30 added to 1 minute, giving 3:30.
    QTest::newRow("three digits with leading zero") << "1"
                                                    << "045" << ClockTexts{"1", "4", "5"};
    QTest::newRow("three digits carry minutes") << "1"
                                                << "150" << ClockTexts{"3", "3", "0"};
    QTest::newRow("whole minutes in seconds") << "0"
                                              << "120" << ClockTexts{"2", "0", "0"};
    // Empty minutes count as zero here, so 100 s alone gives 1:40.
    QTest::newRow("empty minutes with long seconds") << ""
                                                     << "100" << ClockTexts{"1", "4", "0"};
    QTest::newRow("most the labels show 99 and 59") << "99"
                                                    << "59" << ClockTexts{"99", "5", "9"};
    QTest::newRow("99 and 60 as typed") << "99"
                                        << "60" << ClockTexts{"99", "6", "0"};
    // Carrying caps at 99:59. 98 minutes plus 119 s lands exactly there, while 99 minutes plus 100
    // s would be 100:40 and is capped.
    QTest::newRow("seconds carrying to 99:59") << "98"
                                               << "119" << ClockTexts{"99", "5", "9"};
    QTest::newRow("seconds carrying past 99:59") << "99"
                                                 << "100" << ClockTexts{"99", "5", "9"};
    // 20 nines exceed the 64-bit integer range, and 400 nines exceed the range of a double. Every
    // one of these rows still caps at 99:59, even when the seconds are as small as 5.
    QTest::newRow("20 digits of seconds") << "1" << QString(20, u'9') << ClockTexts{"99", "5", "9"};
    QTest::newRow("300 digits of minutes, seconds 100")
        << QString(300, u'9') << "100" << ClockTexts{"99", "5", "9"};
    QTest::newRow("400 digits of minutes, seconds 100")
        << QString(400, u'9') << "100" << ClockTexts{"99", "5", "9"};
    QTest::newRow("300 digits of minutes, seconds 30")
        << QString(300, u'9') << "30" << ClockTexts{"99", "5", "9"};
    QTest::newRow("300 digits of minutes, seconds 5")
        << QString(300, u'9') << "5" << ClockTexts{"99", "5", "9"};
    // Unlike "01" above, the minutes text "0007" comes back as the number "7".
    QTest::newRow("long minutes text of a small number") << "0007"
                                                         << "30" << ClockTexts{"7", "3", "0"};
}

void ClockDigitsTest::clockFromSetting_givesLabelTexts()
{
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(ClockTexts, texts);
    QCOMPARE(clockFromSetting(minutes, seconds), texts);
}

QTEST_GUILESS_MAIN(ClockDigitsTest)
#include "tst_clockdigits.moc"
