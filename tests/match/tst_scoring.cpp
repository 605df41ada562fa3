// SPDX-License-Identifier: GPL-3.0-or-later
// The six point buttons and the two corrections: scores within 0..99 on both
// windows, and the signal at the cap.
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QTest>
#include <QTimer>

// Each slot builds a full window with WindowFixture, then clicks named buttons or calls their
// click handlers, and reads the score labels, blink timers and recorded signals.
class TestScoring : public QObject {
    Q_OBJECT

private slots:
    void scoringButton_keepsScoreInRangeAndSignalsCap_data();
    void scoringButton_keepsScoreInRangeAndSignalsCap();
    void correction_stopsBlinkingAndNeverRestartsIt();
    void pointAward_whileBlinking_restartsOnlyOnGap();
};

namespace {

// Looks the button up by its object name among the window's children; findChild returns null when
// no child bears that name.
MyButton *buttonNamed(Vurodo &w, const QString &name)
{
    return w.findChild<MyButton *>(name);
}

} // namespace

void TestScoring::scoringButton_keepsScoreInRangeAndSignalsCap_data()
{
    // Each row names one button and gives the score text before and after a single click, with the
    // expected number of end and warning signals.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("endSignals");
    QTest::addColumn<int>("warningSignals");

    // The other side stands close enough that no point gap ends the match.
    QTest::newRow("Aka Ippon from 0") << "Command6"
                                      << "0"
                                      << "3" << 0 << 0;
    // Going by the row names, Command6, Command8 and Command7 give Aka 3, 2 and 1 points. SanbonB,
    // NihonB and IpponB do the same for Ao. Command10 and Command9 each take one point from Aka
    // and Ao.
    QTest::newRow("Aka Waza-ari from 5") << "Command8"
                                         << "5"
                                         << "7" << 0 << 0;
    QTest::newRow("Aka Yuko from 9") << "Command7"
                                     << "9"
                                     << "10" << 0 << 0;
    QTest::newRow("Ao Ippon from 12") << "SanbonB"
                                      << "12"
                                      << "15" << 0 << 0;
    QTest::newRow("Ao Waza-ari from 0") << "NihonB"
                                        << "0"
                                        << "2" << 0 << 0;
    QTest::newRow("Ao Yuko from 0") << "IpponB"
                                    << "0"
                                    << "1" << 0 << 0;
    // An award that would pass 99 is cut to it: 97 plus 3 shows 99, not 100, and the end signal
    // sounds once.
    QTest::newRow("Aka at 97 Ippon stops at the cap") << "Command6"
                                                      << "97"
                                                      << "99" << 1 << 0;
    QTest::newRow("Aka at 96 Ippon reaches the cap exactly") << "Command6"
                                                             << "96"
                                                             << "99" << 1 << 0;
    QTest::newRow("Aka at 98 Waza-ari") << "Command8"
                                        << "98"
                                        << "99" << 1 << 0;
    // A further award at 99 leaves the score at 99 and still sounds the end signal.
    QTest::newRow("Aka at 99 Yuko signals again") << "Command7"
                                                  << "99"
                                                  << "99" << 1 << 0;
    QTest::newRow("Ao at 99 Ippon") << "SanbonB"
                                    << "99"
                                    << "99" << 1 << 0;
    QTest::newRow("Ao at 99 Yuko signals again") << "IpponB"
                                                 << "99"
                                                 << "99" << 1 << 0;
    QTest::newRow("Ao at 98 Waza-ari warns instead") << "NihonB"
                                                     << "98"
                                                     << "99" << 0 << 1;
    // Corrections never go below 0 and sound nothing, even when they start from 99.
    QTest::newRow("Aka correction from 5") << "Command10"
                                           << "5"
                                           << "4" << 0 << 0;
    QTest::newRow("Aka correction at 0 stays 0") << "Command10"
                                                 << "0"
                                                 << "0" << 0 << 0;
    QTest::newRow("Ao correction from 1") << "Command9"
                                          << "1"
                                          << "0" << 0 << 0;
    QTest::newRow("Ao correction at 0 stays 0") << "Command9"
                                                << "0"
                                                << "0" << 0 << 0;
    QTest::newRow("Ao correction from 99") << "Command9"
                                           << "99"
                                           << "98" << 0 << 0;
}

void TestScoring::scoringButton_keepsScoreInRangeAndSignalsCap()
{
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, endSignals);
    QFETCH(int, warningSignals);

    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    // Only these four buttons are Aka's; any other name is treated as an Ao button.
    const bool aka =
        button == "Command6" || button == "Command8" || button == "Command7" || button == "Command10";
    DesignLabel *own = aka ? w.scr : w.scb;
    DesignLabel *other = aka ? w.scb : w.scr;
    // Both sides start at the same value, so the unchanged other label shows that the click
    // touched one side only.
    setScores(w, before.toInt(), before.toInt());
    // The entries hold the sound file names, so each recorded play can be matched below to the
    // entry of its kind.
    w.eindwav->setText(QStringLiteral("/sounds/end.wav"));
    w.waarwav->setText(QStringLiteral("/sounds/warning.wav"));

    QTest::mouseClick(buttonNamed(w, button), Qt::LeftButton);

    QCOMPARE(own->text(), after);
    // The same score must also reach the label behind kb(), not just the window's own label.
    QCOMPARE((aka ? w.kb().scr : w.kb().scb)->text(), after);
    QCOMPARE(other->text(), before);
    QCOMPARE(f.sound.count(SignalKind::End), endSignals);
    QCOMPARE(f.sound.count(SignalKind::Warning), warningSignals);
    // The file name is the entry's text at the moment of the signal.
    for (const RecordingSound::Play &p : f.sound.plays)
        QCOMPARE(p.fileName, p.kind == SignalKind::End ? QStringLiteral("/sounds/end.wav")
                                                       : QStringLiteral("/sounds/warning.wav"));
}

void TestScoring::correction_stopsBlinkingAndNeverRestartsIt()
{
    WindowFixture f;
    Vurodo &w = f.create();
    // Ao leads 9 : 0 with the gap of 8: Ao blinks.
    setScores(w, 0, 6);
    w.SanbonB_Click();
    // Timer4 drives Ao's blinking once the lead reaches the gap.
    QVERIFY(w.Timer4->isActive());
    w.session().Timer4_Timer(); // digits hidden
    QCOMPARE(w.kb().scb->foreColor(), QColor(0x00, 0x00, 0xC0));

    // The 9-point lead still stands, yet the correction must leave both blink timers stopped and
    // the digits white on both labels. Blinking does not come back on its own.
    w.Command10_Click(); // Aka's correction at 0: Ao still leads by 9
    QVERIFY(!w.Timer4->isActive());
    QVERIFY(!w.Timer3->isActive());
    QCOMPARE(w.scb->foreColor(), QColor(Qt::white));
    QCOMPARE(w.kb().scb->foreColor(), QColor(Qt::white));
    // Aka's correction leaves Ao's score as it was.
    QCOMPARE(w.scb->text(), QStringLiteral("9"));
}

void TestScoring::pointAward_whileBlinking_restartsOnlyOnGap()
{
    WindowFixture f;
    Vurodo &w = f.create();
    // From 0 : 5, the Ao Ippon reaches a lead of 8 and sounds the end signal once.
    setScores(w, 0, 5);
    w.SanbonB_Click(); // 0 : 8
    QCOMPARE(f.sound.count(SignalKind::End), 1);
    QVERIFY(w.Timer4->isActive());

    // Once the lead falls below the gap, the blinking stops and no further end signal sounds.
    w.Command7_Click(); // Aka Yuko: 1 : 8, a lead of 7
    QVERIFY(!w.Timer4->isActive());
    QCOMPARE(f.sound.count(SignalKind::End), 1);

    // Returning to a lead of 8 restarts the blinking and sounds the end signal a second time. Each
    // crossing of the gap therefore signals once.
    w.IpponB_Click(); // 1 : 9, the gap again
    QVERIFY(w.Timer4->isActive());
    QCOMPARE(f.sound.count(SignalKind::End), 2);
    QCOMPARE(w.kb().scb->text(), QStringLiteral("9"));
}

QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
