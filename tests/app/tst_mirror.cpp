// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/design.h"

#include <QtTest>

namespace {

// The left edge a control was given. The scores widen around their centre
// beyond their design width of 660, so theirs is read back from the centre.
double givenLeft(const QWidget *c)
{
    // Scores widen about their centre, so their design left moves with their width. Adding half
    // the width gives the centre, and taking away half the design width of 660 gives the left at
    // design width. A score at 2790 widened to 900 sits at 2670, and 2670 + 450 - 330 = 2790.
    if (c->objectName() == "scb" || c->objectName() == "scr")
        return design::left(c) + design::width(c) / 2.0 - 330.0;
    return design::left(c);
}

} // namespace

// QtTest runs these private slots in the order they are declared; a slot ending in _data only
// fills the rows for the slot of the same name.
class TestMirror : public QObject {
    Q_OBJECT
private slots:
    void tickUntickTick_movesEachControlToItsColumn_data();
    void tickUntickTick_movesEachControlToItsColumn();
    void tickWithWidenedScore_keepsScoreCentredInItsNewPlace();
    void externalBox_anyChange_discardsScoreboard();
};

// Each row gives a control's design left before any tick (initial), after a tick and an untick
// (normal), and while mirrored. Where normal differs from initial, the untick sends the control to
// its column rather than back to where it started: Label18 starts at 720, goes to 6500 when
// mirrored and to 600 after unticking.
void TestMirror::tickUntickTick_movesEachControlToItsColumn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("normal");
    QTest::addColumn<double>("mirrored");
    const struct {
        const char *row, *name;
        double initial, normal, mirrored;
    } rows[] = {
        {"Ao half", "Shape1", 120, 120, 4020},
        {"Aka half", "Shape2", 4020, 4020, 120},
        {"Ao penalty row 1", "Frame3", 360, 360, 5280},
        {"Ao penalty row 2", "Frame4", 360, 360, 5280},
        {"Aka penalty row 1", "Frame5", 5280, 5280, 360},
        {"Aka penalty row 2", "Frame6", 5280, 5280, 360},
        {"Ao score", "scb", 2790, 2790, 4590},
        {"Aka score", "scr", 4590, 4590, 2790},
        {"Ao Ippon", "SanbonB", 480, 480, 6120},
        {"Ao Waza-ari", "NihonB", 480, 480, 6120},
        {"Ao Yuko", "IpponB", 480, 480, 6120},
        {"Ao correction", "Command9", 480, 480, 6120},
        {"Aka Ippon", "Command6", 6120, 6120, 480},
        {"Aka Waza-ari", "Command8", 6120, 6120, 480},
        {"Aka Yuko", "Command7", 6120, 6120, 480},
        {"Aka correction", "Command10", 6120, 6120, 480},
        {"Ao caption returns to 600, not 720", "Label18", 720, 600, 6500},
        {"Aka caption returns to 6500, not 6240", "Label19", 6240, 6500, 600},
        {"Ao Senshu", "Check19", 720, 720, 6480},
        {"Aka Senshu returns to 6480, not 6600", "Check20", 6600, 6480, 720},
        {"clock panel stays", "Frame1", 2280, 2280, 2280},
        {"clock outline stays", "Shape3", 2160, 2160, 2160},
        {"penalty column head stays", "Label10", 480, 480, 480},
        {"category caption stays", "Label8", 3120, 3120, 3120},
    };
    for (const auto &r : rows)
        QTest::newRow(r.row) << QString::fromLatin1(r.name) << r.initial << r.normal << r.mirrored;
}

// Ticks Check[17], unticks it and ticks it again, so the second mirroring must land where the
// first did. The top recorded first checks that only the left ever changes.
void TestMirror::tickUntickTick_movesEachControlToItsColumn()
{
    QFETCH(QString, control);
    QFETCH(double, initial);
    QFETCH(double, normal);
    QFETCH(double, mirrored);
    WindowFixture f;
    Vurodo &w = f.create();
    QWidget *c = w.findChild<QWidget *>(control);
    QVERIFY(c);
    const int top = c->y();
    QCOMPARE(givenLeft(c), initial);
    w.Check[17]->click();
    QCOMPARE(givenLeft(c), mirrored);
    w.Check[17]->click();
    QCOMPARE(givenLeft(c), normal);
    w.Check[17]->click();
    QCOMPARE(givenLeft(c), mirrored);
    QCOMPARE(c->y(), top);
}

void TestMirror::tickWithWidenedScore_keepsScoreCentredInItsNewPlace()
{
    WindowFixture f;
    Vurodo &w = f.create();
    // Two digits widen the score around its centre.
    setScores(w, 12, 0);
    // Centres are taken after both scores are written, with the Aka score now wider than the Ao
    // one, and are compared within one pixel because QRect centres are whole pixels.
    const int akaCentre = w.scr->geometry().center().x();
    const int aoCentre = w.scb->geometry().center().x();
    QVERIFY(w.scr->width() > w.scb->width());

    // The tick swaps the two scores: each must sit centred on the other's earlier centre, even
    // though their widths differ.
    w.Check[17]->click();
    QVERIFY(qAbs(w.scr->geometry().center().x() - aoCentre) <= 1);
    QVERIFY(qAbs(w.scb->geometry().center().x() - akaCentre) <= 1);
    // A score written while mirrored stays centred where it now stands.
    setScores(w, 0, 10);
    QVERIFY(qAbs(w.scb->geometry().center().x() - akaCentre) <= 1);

    w.Check[17]->click();
    QVERIFY(qAbs(w.scr->geometry().center().x() - akaCentre) <= 1);
    QVERIFY(qAbs(w.scb->geometry().center().x() - aoCentre) <= 1);
}

// Each round sets kb()'s scr text, after which a scoreboard exists as the next check requires. It
// then clicks Check[18] once, ticking it in the first round and unticking it in the second, and
// either change must leave no scoreboard.
void TestMirror::externalBox_anyChange_discardsScoreboard()
{
    WindowFixture f;
    Vurodo &w = f.create();
    for (int expected : {1, 0}) {
        w.kb().scr->setText("5");
        QVERIFY(w.scoreboardIfAny());
        w.Check[18]->click();
        QCOMPARE(w.Check[18]->value(), expected);
        QVERIFY(!w.scoreboardIfAny());
    }
    // The control window itself does not move.
    QCOMPARE(design::left(w.Shape1), 120.0);
}

QTEST_MAIN(TestMirror)
#include "tst_mirror.moc"
