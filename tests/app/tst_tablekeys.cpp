// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's keys after typing into an entry, as the window system
// delivers clicks and keys: to the window under the pointer and to the
// active window. Typing stays typing while an entry has the focus; a click
// anywhere else gives the keys back to the match, in the control window and
// in the windows that stay open beside it during a match.
#include "app/boutwindow.h"
#include "app/shortcuteditor.h"
#include "app/shortcuts.h"
#include "fakes.h"
#include "journal/matchlogwindow.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QApplication>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

// A click as the window system delivers it: to the top-level window, at the
// point of the widget.
void click(QWidget *target, QPoint at = {-1, -1})
{
    QWidget *top = target->window();
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
}

// Keys as the window system delivers them: each to the active window, the
// event built afresh by Qt for every press. A real window system's presses
// all come from the event loop, so Qt builds each at the same address; every
// press here goes through this one function, for the same.
void keys(const QList<QKeySequence> &presses)
{
    for (const QKeySequence &key : presses) {
        QWindow *target = QGuiApplication::focusWindow();
        QVERIFY(target);
        QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
    }
}

QList<QKeySequence> typing(const QString &text)
{
    QList<QKeySequence> out;
    for (QChar c : text)
        out.append(QKeySequence(QString(c)));
    return out;
}

QStringList actionsOf(QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : std::as_const(spy))
        out.append(actionKey(args.at(0).value<MatchAction>().action));
    spy.clear();
    return out;
}

void activate(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A tool window counts as active while its parent is; the keys go to
    // the window that has the focus.
    QTRY_COMPARE(QGuiApplication::focusWindow(), w->windowHandle());
}

} // namespace

class TestTableKeys : public QObject {
    Q_OBJECT
private slots:
    void keysAfterEntry_actOnTheMatch_data();
    void keysAfterEntry_actOnTheMatch();
    void setupRow_fromMenuOrButton_turnsClockLetterOff_data();
    void setupRow_fromMenuOrButton_turnsClockLetterOff();
    void windowsBeside_passMatchKeysButKeepTheirOwn_data();
    void windowsBeside_passMatchKeysButKeepTheirOwn();
    void keyEditor_refusedKey_keepsOldKeyAndSaysWhy();
};

void TestTableKeys::keysAfterEntry_actOnTheMatch_data()
{
    QTest::addColumn<QString>("entry");   // where the operator types
    QTest::addColumn<QString>("clicked"); // what is clicked afterwards
    QTest::addColumn<bool>("setupOpen");  // the setup row stays open

    QTest::newRow("match seconds, Reset time") << "Text6"
                                               << "Command5" << false;
    QTest::newRow("match seconds, panel") << "Text6"
                                          << "Frame2" << false;
    QTest::newRow("field number, Set") << "Text1"
                                       << "Command12" << false;
    QTest::newRow("field number, Senshu box") << "Text1"
                                              << "Check19" << false;
    QTest::newRow("setup row from the button, point button") << "eindwav:button"
                                                             << "IpponB" << true;
    QTest::newRow("setup row from the menu, background") << "eindwav:menu"
                                                         << "client" << true;
    QTest::newRow("Bout window's name, Show") << "akaName"
                                              << "applyNames" << false;
    QTest::newRow("Bout window's name, its background") << "akaName"
                                                        << "boutWindow" << false;
}

void TestTableKeys::keysAfterEntry_actOnTheMatch()
{
    QFETCH(QString, entry);
    QFETCH(QString, clicked);
    QFETCH(bool, setupOpen);

    WindowFixture f;
    Vurodo &w = f.createWithJournal();
    activate(&w);

    QLineEdit *field = nullptr;
    QString typed = QStringLiteral("20");
    if (entry.startsWith(QLatin1String("eindwav"))) {
        if (entry.endsWith(QLatin1String("menu")))
            w.setup->trigger();
        else
            click(w.MyButton1);
        field = w.eindwav;
        typed = QStringLiteral("/tmp/s.wav");
    } else if (entry == QLatin1String("akaName")) {
        w.boutAction->trigger();
        activate(w.boutWindow());
        field = w.boutWindow()->akaName;
        typed = QStringLiteral("sato");
    } else {
        field = w.findChild<QLineEdit *>(entry);
    }
    QVERIFY(field);
    QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
    click(field);
    QVERIFY(field->hasFocus());
    field->selectAll();
    keys(typing(typed));
    QCOMPARE(field->text(), typed);
    // Typing stays typing: no s started the clock, no digit scored.
    QVERIFY(!w.matchState().clock.running);
    QCOMPARE(w.matchState().side(Side::Ao).score, 0);

    QWidget *target = w.findChild<QWidget *>(clicked);
    if (!target && w.boutWindow()->objectName() == clicked)
        target = w.boutWindow();
    if (!target)
        target = w.boutWindow()->findChild<QWidget *>(clicked);
    QVERIFY2(target, qPrintable(clicked));
    // A corner of a panel or window, away from its controls.
    click(target, qobject_cast<QAbstractButton *>(target) ? QPoint(-1, -1) : QPoint(3, 3));
    QVERIFY(!field->hasFocus());
    // A clock away from the match time, so that F2 has something to reset.
    setClock(w, QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("2"));
    actions.clear();

    keys({QKeySequence(Qt::Key_S)});
    QCOMPARE(actionsOf(actions), setupOpen ? QStringList() : QStringList{"clockStart"});
    keys({QKeySequence(Qt::Key_Space)});
    QCOMPARE(actionsOf(actions), QStringList{setupOpen ? "clockStart" : "clockStop"});
    // The clicked point button may have scored already.
    const int aoScore = w.matchState().side(Side::Ao).score;
    keys({QKeySequence(Qt::Key_3)});
    QCOMPARE(actionsOf(actions), QStringList{"award"});
    QCOMPARE(w.matchState().side(Side::Ao).score, aoScore + 3);
    keys({QKeySequence(Qt::Key_F2)});
    QCOMPARE(actionsOf(actions), QStringList{"resetTime"});
    keys({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(actionsOf(actions), QStringList{"undo"});
    QCOMPARE(w.matchState().side(Side::Ao).score, aoScore);
    // Nothing typed went into the entry after the click.
    QCOMPARE(field->text(), typed);
}

void TestTableKeys::setupRow_fromMenuOrButton_turnsClockLetterOff_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Setup button") << false;
    QTest::newRow("menu item Setup") << true;
}

void TestTableKeys::setupRow_fromMenuOrButton_turnsClockLetterOff()
{
    QFETCH(bool, fromMenu);
    WindowFixture f;
    Vurodo &w = f.create();
    activate(&w);
    if (fromMenu)
        w.setup->trigger();
    else
        click(w.MyButton1);
    QVERIFY(!w.keyPreview());
    QCOMPARE(w.MyButton1->text(), QStringLiteral("Close setup"));
    click(w.eindwav);
    keys(typing(QStringLiteral("sss")));
    QCOMPARE(w.eindwav->text(), QStringLiteral("sss"));
    QVERIFY(!w.matchState().clock.running);
    // The menu item opens the row; a second time it stays open.
    w.setup->trigger();
    QVERIFY(!w.keyPreview());
    // Closed with its button, S is the clock's again.
    click(w.MyButton1);
    QVERIFY(w.keyPreview());
    keys({QKeySequence(Qt::Key_S)});
    QVERIFY(w.matchState().clock.running);
    w.session().stopClock();
}

void TestTableKeys::windowsBeside_passMatchKeysButKeepTheirOwn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // the control that holds the keys there
    QTest::addColumn<bool>("keysAct");
    QTest::addColumn<bool>("downMovesClock");

    QTest::newRow("Bout window, its draw list") << "bout"
                                                << "drawList" << true << false;
    QTest::newRow("Bout window, Next bout button") << "bout"
                                                   << "nextBoutButton" << true << true;
    QTest::newRow("Bout window, a name entry") << "bout"
                                               << "aoName" << false << false;
    QTest::newRow("Match log, its table") << "log"
                                          << "MatchLogTable" << true << false;
}

void TestTableKeys::windowsBeside_passMatchKeysButKeepTheirOwn()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(bool, keysAct);
    QFETCH(bool, downMovesClock);

    WindowFixture f;
    Vurodo &w = f.createWithJournal();
    activate(&w);
    QWidget *beside = nullptr;
    if (window == QLatin1String("bout")) {
        w.boutAction->trigger();
        beside = w.boutWindow();
    } else {
        f.journalControls->showLog();
        beside = f.journalControls->logWindow();
    }
    QVERIFY(beside);
    activate(beside);
    QWidget *holder = beside->findChild<QWidget *>(focus);
    QVERIFY(holder);
    holder->setFocus();

    QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
    keys({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_S), QKeySequence(Qt::Key_8),
          QKeySequence(Qt::Key_P)});
    const QStringList expected{"clockStart", "clockStop", "award", "penaltyOn"};
    QCOMPARE(actionsOf(actions), keysAct ? expected : QStringList());
    // A list keeps the keys that move through it.
    keys({QKeySequence(Qt::Key_Down)});
    QCOMPARE(actionsOf(actions), downMovesClock ? QStringList{"clockDown"} : QStringList());
    QCOMPARE(QApplication::activeWindow(), beside);
}

void TestTableKeys::keyEditor_refusedKey_keepsOldKeyAndSaysWhy()
{
    WindowFixture f;
    Vurodo &w = f.create();
    activate(&w);
    w.editShortcuts();
    ShortcutEditor *editor = w.shortcutEditorIfAny();
    QVERIFY(editor);
    activate(editor);
    auto *edit = editor->findChild<QKeySequenceEdit *>(QStringLiteral("key_ao.yuko"));
    QVERIFY(edit);
    click(edit);
    keys({QKeySequence(Qt::Key_S)});
    // The edit waits a moment for a second key before it finishes.
    QTRY_COMPARE(edit->keySequence(), QKeySequence(Qt::Key_1));
    QCOMPARE(w.shortcuts().key(QStringLiteral("ao.yuko")), QKeySequence(Qt::Key_1));
    auto *notice = editor->findChild<QLabel *>(QStringLiteral("keyRefused"));
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QLatin1String("S")), qPrintable(notice->text()));
    // The next key that is taken clears the notice.
    click(edit);
    keys({QKeySequence(Qt::Key_J)});
    QTRY_COMPARE(w.shortcuts().key(QStringLiteral("ao.yuko")), QKeySequence(Qt::Key_J));
    QVERIFY(!notice->isVisible());
}

QTEST_MAIN(TestTableKeys)
#include "tst_tablekeys.moc"
