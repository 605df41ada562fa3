// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/overfrm.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

namespace {

// Finds About windows among all top-level widgets rather than asking the control window, so a
// second About window that the control window no longer points to is still counted.
QList<Overfrm *> aboutWindows()
{
    QList<Overfrm *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *o = qobject_cast<Overfrm *>(w))
            found.append(o);
    return found;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void aboutTwice_givesOneWindowInFront();
    void closeThenAboutAgain_showsSameContent();
    void aboutOpen_controlWindowKeepsWorking();
    void closeControlWindowWhileAboutOpen_programEndsWithAboutsClose();
};

// Runs after each test function and deletes every About window still open. Without it, a window
// left by one test would be counted by aboutWindows() in the next.
void TestAbout::cleanup()
{
    for (Overfrm *o : aboutWindows())
        delete o;
}

void TestAbout::aboutTwice_givesOneWindowInFront()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    // The first trigger creates and shows the About window. The second, below, must bring the same
    // window forward rather than open another, which the count of 1 and the same pointer check.
    w.about->trigger();
    Overfrm *first = w.aboutIfAny();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    w.about->trigger();
    QCOMPARE(aboutWindows().size(), 1);
    QCOMPARE(w.aboutIfAny(), first);
    QVERIFY(first->isVisible());
    // The About window must not be modal, or it would block the control window while it is open.
    QCOMPARE(first->windowModality(), Qt::NonModal);
}

void TestAbout::closeThenAboutAgain_showsSameContent()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.about->trigger();
    // A QPointer becomes null once the window is deleted, so QTRY_VERIFY(!first) below waits for
    // the window to be destroyed, not merely hidden.
    QPointer<Overfrm> first = w.aboutIfAny();
    QVERIFY(first);
    // Kept so the reopened window's text can be compared with the first window's.
    const QString maker = first->Label4->text();
    QTest::mouseClick(first->Command2, Qt::LeftButton);
    QTRY_VERIFY(!first);
    QVERIFY(!w.aboutIfAny());
    QVERIFY(aboutWindows().isEmpty());

    // Opening it again after the close must give a fresh window with the same fixed contents: an
    // empty title, the captions, a 120 x 120 picture and a Close button.
    w.about->trigger();
    Overfrm *again = w.aboutIfAny();
    QVERIFY(again && again->isVisible());
    QCOMPARE(again->windowTitle(), QString());
    QCOMPARE(again->Label1->text(), QStringLiteral("Tavor Vurodo"));
    QCOMPARE(again->Label2->text(), QStringLiteral("Version 1.2.2"));
    QCOMPARE(again->Label4->text(), maker);
    QVERIFY(!maker.isEmpty());
    QCOMPARE(again->Image1->pixmap().size(), QSize(120, 120));
    QCOMPARE(again->Command2->text(), QStringLiteral("Close"));
}

void TestAbout::aboutOpen_controlWindowKeepsWorking()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    w.about->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w.aboutIfAny()));
    // No widget may be modal while About is open. The click below then shows that the control
    // window still takes input: its caption changes to "Close setup".
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QTest::mouseClick(w.MyButton1, Qt::LeftButton);
    QCOMPARE(w.MyButton1->text(), QStringLiteral("Close setup"));
}

void TestAbout::closeControlWindowWhileAboutOpen_programEndsWithAboutsClose()
{
    // Runs the real event loop: it ends only when the last window that keeps
    // the program alive closes.
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    w.kb(); // the hidden scoreboard never keeps the program alive
    w.about->trigger();
    QPointer<Overfrm> about = w.aboutIfAny();
    QVERIFY(QTest::qWaitForWindowExposed(about));

    bool aliveAfterControlClosed = false;
    bool timedOut = false;
    // At 50 ms the control window is closed through its own action while About stays open.
    QTimer::singleShot(50, &w, [&] { w.closeprAction->trigger(); });
    // At 300 ms this records whether the control window has gone while About is still shown, then
    // clicks Close. That should end exec() with 0 once no window keeping the program alive
    // remains.
    QTimer::singleShot(300, qApp, [&] {
        aliveAfterControlClosed = !w.isVisible() && about && about->isVisible();
        if (about)
            QTest::mouseClick(about->Command2, Qt::LeftButton);
    });
    // Ends the loop with code 1 after 5 s. A program that keeps running after the last window
    // closes then fails the test instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    // Returns 0 only when the loop ends because the windows closed; the watchdog's exit(1) gives
    // 1.
    const int rc = QApplication::exec();
    watchdog.stop();
    QVERIFY2(aliveAfterControlClosed, "the program ended while the About window was open");
    QVERIFY2(!timedOut, "the program kept running after the About window closed");
    QCOMPARE(rc, 0);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
