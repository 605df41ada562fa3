// SPDX-License-Identifier: GPL-3.0-or-later
// The control window as the operator finds it after start-up, its menu and
// how it ends.
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

class TestControlWindow : public QObject {
    Q_OBJECT

private slots:
    void startup_showsMatchTimeAndDesignTexts();
    void startup_hidesSetupRowKoPanelAndScratchEntries();
    void startup_sizesFixedWindowInTwips();
    void startup_givesEveryControlItsDesignName_data();
    void startup_givesEveryControlItsDesignName();
    void menu_listsItemsAndSeparatorsInOrder();
    void menuItemsAndButtons_shareTheirOperation();
    void close_discardsScoreboardThenWindow_data();
    void close_discardsScoreboardThenWindow();
};

// The window is created but never shown, so these are the values set while it is constructed.
void TestControlWindow::startup_showsMatchTimeAndDesignTexts()
{
    WindowFixture f;
    Vurodo &w = f.create();

    QCOMPARE(w.windowTitle(), QStringLiteral("Tavor Vurodo 1.2.2"));
    QCOMPARE(w.Label1->text(), QStringLiteral("1"));
    QCOMPARE(w.Label2->text(), QStringLiteral("3"));
    QCOMPARE(w.Label7->text(), QStringLiteral("0"));
    QCOMPARE(w.Text5->text(), QStringLiteral("1"));
    QCOMPARE(w.Text6->text(), QStringLiteral("30"));
    QCOMPARE(w.Text1->text(), QStringLiteral("1"));
    QCOMPARE(w.kumscore->text(), QStringLiteral("8"));
    for (DesignTextEntry *e : {w.hsch, w.vsch, w.fsch})
        QCOMPARE(e->text(), QStringLiteral("1"));
    QVERIFY(w.eindwav->text().isEmpty());
    QVERIFY(w.waarwav->text().isEmpty());
    QCOMPARE(w.scr->text(), QStringLiteral("0"));
    QCOMPARE(w.scb->text(), QStringLiteral("0"));

    // The first clock write created the scoreboard, hidden.
    kubord *board = w.scoreboardIfAny();
    QVERIFY(board);
    QVERIFY(!board->isVisible());
    QCOMPARE(board->Label5->text(), QStringLiteral("1"));
    QCOMPARE(board->Label6->text(), QStringLiteral("3"));
    QCOMPARE(board->Label8->text(), QStringLiteral("0"));

    // Start and Stop share one place; only Start shows.
    QCOMPARE(design::left(w.Command3), 820.0);
    QCOMPARE(design::left(w.Command4), 820.0);
    QVERIFY(!w.Command3->isHidden());
    QVERIFY(w.Command4->isHidden());
    for (QTimer *t : {w.Timer1, w.Timer2, w.Timer3, w.Timer4})
        QVERIFY(!t->isActive());
    QVERIFY(w.keyPreview());
    // Only indices 1 to 20 are checked.
    for (int n = 1; n <= 20; ++n)
        QCOMPARE(w.Check[n]->value(), 0);
    // The fakes record no sound played and no message shown while the window was being built.
    QVERIFY(f.sound.plays.isEmpty());
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TestControlWindow::startup_hidesSetupRowKoPanelAndScratchEntries()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    // Showing the window and waiting for it lays out the client area, so the positions mapped
    // below are the real ones.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // What lies outside the client area is not seen.
    const QWidget *client = w.centralWidget();
    const QRect visible(QPoint(0, 0), client->size());
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{w.Frame13, w.Frame15, w.Frame16, w.Frame12, w.sbtxt, w.shtxt}) {
        // mapTo gives the place in client coordinates through every nesting frame; a field counts
        // as out of sight when its rectangle misses the client area, whatever its own visibility
        // flag says.
        const QRect r(hidden->mapTo(client, QPoint(0, 0)), hidden->size());
        QVERIFY2(!visible.intersects(r), qPrintable(hidden->objectName()));
    }
    // While the "Close" button at the bottom of the right column is in sight.
    const QRect close(w.Command14->mapTo(client, QPoint(0, 0)), w.Command14->size());
    QVERIFY(visible.contains(close));
    QCOMPARE(design::top(w.Frame12), 8160.0);
}

void TestControlWindow::startup_sizesFixedWindowInTwips()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Both sizes are compared exactly as doubles.
    QCOMPARE(w.outerWidth(), 10450.0);
    QCOMPARE(w.outerHeight(), 6900.0);
    // Not resizable: the size is fixed.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    // At 96 DPI a pixel is 15 twips: 10450 twips outer width less the
    // standard border.
    const double dpi = design::dpiX(&w);
    QCOMPARE(w.width(), qRound(10450 * dpi / 1440.0) - 2 * qRound(4 * dpi / 96.0));
    // At 96 DPI the width is qRound(696.67) − 2·4 = 689 and the position is (qRound(133.33),
    // qRound(6.67)) = (133, 7).
    QCOMPARE(w.pos(), QPoint(qRound(2000 * dpi / 1440.0), qRound(100 * dpi / 1440.0)));
    // Only the validity of the window colour is checked, not its value.
    QCOMPARE(w.palette().color(QPalette::Window).isValid(), true);
}

void TestControlWindow::startup_givesEveryControlItsDesignName_data()
{
    QTest::addColumn<QString>("name");
    // Only the names listed here are checked; names such as Label25 or MyButton6 do not appear and
    // are not tested.
    const char *names[] = {
        "Frame1",    "Frame2",    "Frame3",    "Frame4",    "Frame5",    "Frame6",    "Frame7",
        "Frame8",    "Frame9",    "Frame10",   "Frame11",   "Frame12",   "Frame13",   "Frame14",
        "Frame15",   "Frame16",   "Frame17",   "Shape1",    "Shape2",    "Shape3",    "Label1",
        "Label2",    "Label3",    "Label4",    "Label5",    "Label6",    "Label7",    "Label8",
        "Label9",    "Label10",   "Label11",   "Label12",   "Label13",   "Label14",   "Label15",
        "Label16",   "Label17",   "Label18",   "Label19",   "Label20",   "Label21",   "Label22",
        "Label23",   "Label24",   "Label26",   "scr",       "scb",       "SanbonB",   "NihonB",
        "IpponB",    "command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",
        "Command7",  "Command8",  "Command9",  "Command10", "Command11", "Command12", "Command13",
        "Command14", "Command15", "Command16", "Command17", "MyButton1", "MyButton2", "MyButton3",
        "MyButton4", "MyButton5", "MyButton7", "tijdu",     "tijdd",     "Text1",     "Text5",
        "Text6",     "eindwav",   "waarwav",   "kumscore",  "hsch",      "vsch",      "fsch",
        "sbtxt",     "shtxt",     "Line1",     "Line2",     "Timer1",    "Timer2",    "Timer3",
        "Timer4",    "Check1",    "Check8",    "Check16",   "Check17",   "Check18",   "Check19",
        "Check20"};
    for (const char *n : names)
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestControlWindow::startup_givesEveryControlItsDesignName()
{
    QFETCH(QString, name);
    WindowFixture f;
    Vurodo &w = f.create();
    // findChildren searches recursively over every QObject, timers and actions included, so a name
    // used twice anywhere below the window fails with a count of 2.
    const QList<QObject *> found = w.findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
}

void TestControlWindow::menu_listsItemsAndSeparatorsInOrder()
{
    WindowFixture f;
    Vurodo &w = f.create();
    QCOMPARE(w.Menu->title(), QStringLiteral("Menu"));
    const QList<QAction *> actions = w.Menu->actions();
    const QStringList expected = {"startsc:Start external scoreboard",
                                  "closesc:Close external scoreboard",
                                  "lijn1:-",
                                  "setup:Setup",
                                  "lijn2:-",
                                  "resmatch:Reset match",
                                  "restime:Reset time",
                                  "etime:Extra time",
                                  "zes:60 seconds",
                                  "lijn3:-",
                                  "about:About",
                                  "lijn4:-",
                                  "closepr:Close"};
    QStringList seen;
    for (const QAction *a : actions)
        seen << a->objectName() + u':' + (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(seen, expected);
}

void TestControlWindow::menuItemsAndButtons_shareTheirOperation()
{
    // A point award, then "Reset match" from the menu and from the button:
    // both bring the scores back to 0 on both windows.
    WindowFixture f;
    Vurodo &w = f.create();
    // The same window serves both rounds, so the second round starts from the state the first one
    // left, with the scores already back at 0.
    for (auto trigger : {std::function<void()>([&] { w.resmatch->trigger(); }),
                         std::function<void()>([&] { QTest::mouseClick(w.Command13, Qt::LeftButton); })}) {
        w.show();
        QTest::mouseClick(w.Command6, Qt::LeftButton);
        QCOMPARE(w.scr->text(), QStringLiteral("3"));
        trigger();
        QCOMPARE(w.scr->text(), QStringLiteral("0"));
        QCOMPARE(w.kb().scr->text(), QStringLiteral("0"));
    }
}

void TestControlWindow::close_discardsScoreboardThenWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("scoreboardShown");
    QTest::newRow("menu Close, scoreboard never opened") << "menu" << false;
    QTest::newRow("Close button, scoreboard shown") << "button" << true;
    QTest::newRow("window manager close request, scoreboard shown") << "wm" << true;
}

void TestControlWindow::close_discardsScoreboardThenWindow()
{
    QFETCH(QString, how);
    QFETCH(bool, scoreboardShown);
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // QPointer turns null when the board object is deleted, so the check below proves the
    // scoreboard was destroyed, not merely hidden.
    QPointer<kubord> board = &w.kb();
    if (scoreboardShown)
        board->show();

    if (how == "menu")
        w.closeprAction->trigger();
    else if (how == "button")
        QTest::mouseClick(w.Command14, Qt::LeftButton);
    else
        QVERIFY(w.close()); // what a window manager's close request ends in

    QVERIFY(board.isNull());
    QVERIFY(!w.isVisible());
    // Every top-level widget must be hidden afterwards, so no window of any kind is left on
    // screen.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

QTEST_MAIN(TestControlWindow)
#include "tst_controlwindow.moc"
