// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include <QAction>
#include <QTest>

// A new match from the middle of a running one.
class tst_Reset : public QObject {
    Q_OBJECT
private slots:
    void reset_midMatch_clearsEverythingOnBothWindows_data();
    void reset_midMatch_clearsEverythingOnBothWindows();
    void reset_duringKoCount_leavesKoDisplayAlone();
};

void tst_Reset::reset_midMatch_clearsEverythingOnBothWindows_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("clockMinutes");

    // With the minutes entry emptied, the reset writes "0" there and uses 0 minutes for the clock.
    QTest::newRow("button with emptied minutes entry") << false << ""
                                                       << "30"
                                                       << "0";
    QTest::newRow("menu with match time 2:45") << true << "2"
                                               << "45"
                                               << "2";
}

void tst_Reset::reset_midMatch_clearsEverythingOnBothWindows()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QString, clockMinutes);

    Scenario s;
    Vurodo &w = s.w;
    kubord &board = w.kb();
    // A match in full swing: clock running with the warning colour, scores,
    // lamps on both sides, Senshu, and Ao blinking after Aka's "H".
    setClock(w, QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("2"));
    w.session().starten();
    QVERIFY(w.Timer1->isActive());
    // The warning colour is forced on, so the test can show that the reset takes it away.
    setMatch(w, [](MatchState &m) { m.clock.warning = true; });
    // Box 11, Aka's H, makes Ao win. The tick puts Ao in the blue phase, and boxes 1, 6 and 12
    // light further lamps on both sides.
    s.run("gap=6 aka=2 ao=5 senshu:ao box:1 box:6 box:12 box:11 tick");
    QVERIFY(s.aoBlinks());
    QCOMPARE(s.controlDigits(false), Scenario::aoBlue);
    // These entries are read by the reset to set the new match time.
    w.Text5->setText(minutes);
    w.Text6->setText(seconds);

    // Both the menu action and the button are expected to give the same cleared state.
    if (fromMenu)
        w.resmatch->trigger();
    else
        w.Command13->click();

    QVERIFY(!w.Timer1->isActive());
    QVERIFY(!w.Command3->isHidden());
    QVERIFY(w.Command4->isHidden());
    // An empty minutes entry is written back as "0", and "2" stays "2".
    QCOMPARE(w.Text5->text(), clockMinutes);
    QCOMPARE(w.Text6->text(), seconds);
    // The seconds split into two digits: "30" gives 3 and 0, and "45" gives 4 and 5.
    const QString tens = seconds.left(1);
    const QString units = seconds.right(1);
    QCOMPARE(w.Label1->text(), clockMinutes);
    QCOMPARE(w.Label2->text(), tens);
    QCOMPARE(w.Label7->text(), units);
    QCOMPARE(board.Label5->text(), clockMinutes);
    QCOMPARE(board.Label6->text(), tens);
    QCOMPARE(board.Label8->text(), units);
    // Every clock label is back to black, so the warning colour is gone.
    for (DesignLabel *l : {board.Label5, board.Label6, board.Label7, board.Label8})
        QCOMPARE(l->foreColor(), QColor(Qt::black));

    for (int n = 1; n <= 16; ++n)
        QCOMPARE(w.Check[n]->value(), 0);
    for (int n = 5; n <= 20; ++n)
        QVERIFY2(board.Shape4(n)->isHidden(), qPrintable(QString::number(n)));
    QCOMPARE(w.Check[19]->value(), 0);
    QCOMPARE(w.Check[20]->value(), 0);
    for (int n : {37, 38})
        QVERIFY(board.Shape4(n)->isHidden());
    for (int n : {15, 16})
        QVERIFY(board.label1(n)->isHidden());

    for (DesignLabel *l : {w.scr, w.scb, board.scr, board.scb}) {
        QCOMPARE(l->text(), QStringLiteral("0"));
        QCOMPARE(l->foreColor(), Scenario::white);
    }
    QVERIFY(!s.akaBlinks());
    QVERIFY(!s.aoBlinks());
    // The operator's gap of 6 from the script survives the reset.
    QCOMPARE(w.kumscore->text(), QStringLiteral("6"));
    // The reset itself sounds nothing.
    QCOMPARE(s.endSignals(), 1);
}

void tst_Reset::reset_duringKoCount_leavesKoDisplayAlone()
{
    Scenario s;
    Vurodo &w = s.w;
    w.session().ko();
    // Two KO ticks run the count to 02.
    w.session().Timer2_Timer();
    w.session().Timer2_Timer();
    // The reset stops the match clock but leaves the KO count running, with its display still
    // showing.
    w.session().reset();
    QVERIFY(w.Timer2->isActive());
    QCOMPARE(w.Label20->text(), QStringLiteral("02"));
    QCOMPARE(w.kb().label1(14)->text(), QStringLiteral("02"));
    QVERIFY(w.kb().Frame2->isVisibleTo(&w.kb()));
    QVERIFY(w.kb().Frame1->isHidden());
    // The KO timer is stopped so it does not keep firing after the test.
    w.Timer2->stop();
}

QTEST_MAIN(tst_Reset)
#include "tst_reset.moc"
