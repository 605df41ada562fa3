// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's keys: each default key does what a click on its control
// does, keys stay out of text entries, changed keys survive a restart, and
// every control tells its name, action and key.
#include "app/preferences.h"
#include "app/shortcuteditor.h"
#include "app/shortcuts.h"
#include "app/shortcutsheet.h"
#include "board/kubord.h"
#include "fakes.h"
#include "match/penaltyboxes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QKeySequenceEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QtMath>

namespace {

// Everything an action can change, on both windows.
QVariantMap snapshot(Vurodo &w)
{
    // Holds the match state as compact JSON plus the window height, the setup button's caption,
    // the key preview, the KO panel's twipsTop property, Label4's text and whether the scoreboard
    // shows; comparing two such maps compares all of these at once.
    return {
        {QStringLiteral("match"), QJsonDocument(toJson(w.matchState())).toJson(QJsonDocument::Compact)},
        {QStringLiteral("height"), w.outerHeight()},
        {QStringLiteral("setupCaption"), w.MyButton1->text()},
        {QStringLiteral("preview"), w.keyPreview()},
        {QStringLiteral("koPanelTop"), w.Frame12->property("twipsTop")},
        {QStringLiteral("boardField"), w.kb().Label4->text()},
        {QStringLiteral("boardShown"), w.kb().isVisible()},
    };
}

void showAndFocus(Vurodo &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Whatever holds the focus, the keys act; a scoring button is the worst
    // case, as the space bar would click it.
    w.NihonB->setFocus();
}

void press(Vurodo &w, const QKeySequence &key)
{
    // With no focus widget the key goes to the window itself. Only the first key of the sequence
    // is sent, with its modifiers, so "Ctrl+R" arrives as R with Control held.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
}

// The situation each row starts from, so that its action changes something.
void prepare(Vurodo &w, const QString &how)
{
    // Each name clicks the control that sets up the row's state: "points" gives Ao and Aka an
    // Ippon each, so a -1 or a match reset has points to take away; "clock moved" takes a second
    // off, so F2 has something to reset; "field typed" puts 7 in Text1 for F9. A name that matches
    // no branch, such as the empty one, changes nothing.
    if (how == QLatin1String("points")) {
        w.SanbonB->click();
        w.Command6->click();
    } else if (how == QLatin1String("running")) {
        w.Command3->click();
    } else if (how == QLatin1String("clock moved")) {
        w.tijdd->click();
    } else if (how == QLatin1String("ko")) {
        w.Command11->click();
    } else if (how == QLatin1String("board open")) {
        w.command1->click();
    } else if (how == QLatin1String("field typed")) {
        w.Text1->setText(QStringLiteral("7"));
    }
    // Every row ends with the focus on NihonB, whatever the clicks did, so key and click start
    // from the same place.
    w.NihonB->setFocus();
}

QStringList actionsOf(const QSignalSpy &spy)
{
    QStringList out;
    // Turns each recorded actionTaken emission's first argument into its describe() text, in
    // emission order, so two runs compare as plain string lists.
    for (const QList<QVariant> &args : spy)
        out.append(describe(args.at(0).value<MatchAction>()));
    return out;
}

} // namespace

// Each test builds its own WindowFixture, and some build two, so every window starts from its
// defaults.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void defaultKey_leavesBothWindowsAsItsClick_data();
    void defaultKey_leavesBothWindowsAsItsClick();
    void keyInTextEntry_onlyClockLetterActs_data();
    void keyInTextEntry_onlyClockLetterActs();
    void heldKey_actsOnce();
    void unreachableControl_keyDoesNothing();
    void registeredMenuItem_runsOnItsKeyWhenEnabled();
    void changedKey_persistsAcrossRestartAndResets();
    void storedKey_thatNamesNoKeyKeepsDefault_data();
    void storedKey_thatNamesNoKeyKeepsDefault();
    void clockLetter_cannotBeTaken();
    void editor_takesTypedKey();
    void tooltips_nameActionAndFollowKeyChanges();
    void accessibleTree_namesEveryControlOnce();
    void checkBoxState_isAnnounced();
    void focus_isVisibleOnEveryKindOfControl_data();
    void focus_isVisibleOnEveryKindOfControl();
    void f1_opensSheetThatSavesOnePagePdf();
    void sheet_keepsTenMillimetresOfMargin();
};

void TestKeys::defaultKey_leavesBothWindowsAsItsClick_data()
{
    // The key column is parsed with QKeySequence; before names a prepare branch, empty for a fresh
    // window.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("before");

    QTest::newRow("3: Ao Ippon") << "3"
                                 << "SanbonB"
                                 << "";
    QTest::newRow("2: Ao Waza-ari") << "2"
                                    << "NihonB"
                                    << "";
    QTest::newRow("1: Ao Yuko") << "1"
                                << "IpponB"
                                << "";
    // Without points first, Command9 would have nothing to take away and the check that the click
    // changes something would fail the row.
    QTest::newRow("4: Ao -1") << "4"
                              << "Command9"
                              << "points";
    QTest::newRow("8: Aka Ippon") << "8"
                                  << "Command6"
                                  << "";
    QTest::newRow("9: Aka Waza-ari") << "9"
                                     << "Command8"
                                     << "";
    QTest::newRow("0: Aka Yuko") << "0"
                                 << "Command7"
                                 << "";
    QTest::newRow("7: Aka -1") << "7"
                               << "Command10"
                               << "points";
    // Both tables are indexed [category][step], so Ao's category 0 begins with Q. The three loops
    // add 2 × 2 × 4 = 16 rows, each mapped by penaltyBoxNumber to its CheckN; category 0 is named
    // "category 1" in the row text.
    const char *aoKeys[2][4] = {{"Q", "W", "E", "R"}, {"Z", "X", "C", "V"}};
    const char *akaKeys[2][4] = {{"P", "O", "I", "U"}, {"/", ".", ",", "M"}};
    for (Side side : {Side::Ao, Side::Aka}) {
        for (int category = 0; category < 2; ++category) {
            for (int step = 0; step < 4; ++step) {
                const auto ps = static_cast<PenaltyStep>(step);
                const QString key =
                    QString::fromLatin1(side == Side::Ao ? aoKeys[category][step] : akaKeys[category][step]);
                const int box = penaltyBoxNumber(side, category, ps);
                const QByteArray row = QStringLiteral("%1: %2 %3 category %4")
                                           .arg(key, side == Side::Ao ? "Ao" : "Aka", penaltyStepName(ps))
                                           .arg(category + 1)
                                           .toLatin1();
                QTest::newRow(row.constData()) << key << QStringLiteral("Check%1").arg(box) << "";
            }
        }
    }
    QTest::newRow("G: Ao Senshu") << "G"
                                  << "Check19"
                                  << "";
    QTest::newRow("H: Aka Senshu") << "H"
                                   << "Check20"
                                   << "";
    // Space has two rows: from rest it matches Command3, and once prepare has started the clock it
    // matches Command4.
    QTest::newRow("Space: start") << "Space"
                                  << "Command3"
                                  << "";
    QTest::newRow("Space: stop") << "Space"
                                 << "Command4"
                                 << "running";
    QTest::newRow("Up: a second more") << "Up"
                                       << "tijdu"
                                       << "";
    QTest::newRow("Down: a second less") << "Down"
                                         << "tijdd"
                                         << "";
    // The clock is moved first, since resetting an untouched clock would change nothing.
    QTest::newRow("F2: reset time") << "F2"
                                    << "Command5"
                                    << "clock moved";
    QTest::newRow("F3: extra time") << "F3"
                                    << "Command17"
                                    << "";
    QTest::newRow("F4: 60 seconds") << "F4"
                                    << "Command16"
                                    << "";
    QTest::newRow("F5: KO timer") << "F5"
                                  << "Command11"
                                  << "";
    QTest::newRow("F6: KO stop") << "F6"
                                 << "Command15"
                                 << "ko";
    QTest::newRow("F7: start scoreboard") << "F7"
                                          << "command1"
                                          << "";
    QTest::newRow("F8: close scoreboard") << "F8"
                                          << "Command2"
                                          << "board open";
    QTest::newRow("F9: set field number") << "F9"
                                          << "Command12"
                                          << "field typed";
    QTest::newRow("F10: setup") << "F10"
                                << "MyButton1"
                                << "";
    QTest::newRow("Ctrl+R: reset match") << "Ctrl+R"
                                         << "Command13"
                                         << "points";
}

void TestKeys::defaultKey_leavesBothWindowsAsItsClick()
{
    QFETCH(QString, key);
    QFETCH(QString, control);
    QFETCH(QString, before);

    // The key run and the click run use separate windows, so neither sees the other's changes;
    // start is taken in the key run, just before the key.
    QVariantMap byKey, byClick, start;
    QStringList keyActions, clickActions;
    {
        WindowFixture f;
        Vurodo &w = f.create();
        showAndFocus(w);
        prepare(w, before);
        start = snapshot(w);
        QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
        press(w, QKeySequence(key));
        byKey = snapshot(w);
        keyActions = actionsOf(actions);
    }
    {
        WindowFixture f;
        Vurodo &w = f.create();
        showAndFocus(w);
        prepare(w, before);
        auto *target = w.findChild<QAbstractButton *>(control);
        QVERIFY(target);
        QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
        // A real mouse press and release at the control's centre, rather than a call to click().
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        byClick = snapshot(w);
        clickActions = actionsOf(actions);
    }
    // Both runs prepare alike, so a click that leaves the snapshot as it was at start means the
    // row tests nothing.
    QVERIFY2(byClick != start, "the click itself changes nothing; the row proves nothing");
    // The key must leave both windows exactly as the click does and emit the same actions in the
    // same order.
    QCOMPARE(byKey, byClick);
    QCOMPARE(keyActions, clickActions);
}

void TestKeys::keyInTextEntry_onlyClockLetterActs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<bool>("clockRuns");

    // Text1 starts holding "1", as the refused rows show, and the cursor sits at its end, so a
    // typed 3 makes "13".
    QTest::newRow("digit goes into the entry, no points") << int(Qt::Key_3) << "13" << false;
    QTest::newRow("letter of a penalty is refused, no penalty") << int(Qt::Key_Q) << "1" << false;
    QTest::newRow("space does not start the clock") << int(Qt::Key_Space) << "1" << false;
    QTest::newRow("function key does not reset") << int(Qt::Key_F2) << "1" << false;
    QTest::newRow("s still starts the clock") << int(Qt::Key_S) << "1" << true;
}

void TestKeys::keyInTextEntry_onlyClockLetterActs()
{
    QFETCH(int, key);
    QFETCH(QString, fieldAfter);
    QFETCH(bool, clockRuns);

    WindowFixture f;
    Vurodo &w = f.create();
    showAndFocus(w);
    w.tijdd->click(); // so that F2 would show
    const MatchState before = w.matchState();
    w.Text1->setFocus();
    // Moves the cursor to the end without selecting, so a typed character appends instead of
    // replacing the text.
    w.Text1->end(false);
    QTest::keyClick(w.Text1, static_cast<Qt::Key>(key));

    QCOMPARE(w.Text1->text(), fieldAfter);
    QCOMPARE(w.Timer1->isActive(), clockRuns);
    MatchState after = w.matchState();
    // Only the clock's running flag and the field number may change; every other part of the match
    // state must serialize to the same JSON as before.
    after.clock.running = before.clock.running;
    after.fieldNumber = before.fieldNumber;
    QCOMPARE(QJsonDocument(toJson(after)).toJson(), QJsonDocument(toJson(before)).toJson());
}

void TestKeys::heldKey_actsOnce()
{
    WindowFixture f;
    Vurodo &w = f.create();
    showAndFocus(w);
    // One press, three presses flagged as auto-repeat and one release, all sent to NihonB: a held
    // 3 must score one Ippon, so scb shows 3 and not 12.
    QTest::sendKeyEvent(QTest::Press, w.NihonB, Qt::Key_3, QString(), Qt::NoModifier);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), true);
        QApplication::sendEvent(w.NihonB, &repeat);
    }
    QTest::sendKeyEvent(QTest::Release, w.NihonB, Qt::Key_3, QString(), Qt::NoModifier);
    QCOMPARE(w.scb->text(), QStringLiteral("3"));
}

void TestKeys::unreachableControl_keyDoesNothing()
{
    WindowFixture f;
    Vurodo &w = f.create();
    showAndFocus(w);
    // The KO panel lies below the window's edge until the KO timer runs.
    QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
    // F6 before any KO timer runs must emit no action.
    press(w, QKeySequence(Qt::Key_F6));
    QCOMPARE(actions.count(), 0);
    // And while it runs, it covers the KO Timer button.
    press(w, QKeySequence(Qt::Key_F5));
    // The first F5 starts the KO timer and emits one action; the count staying at 1 after the
    // second F5 shows that key did nothing.
    QCOMPARE(actions.count(), 1);
    press(w, QKeySequence(Qt::Key_F5));
    QCOMPARE(actions.count(), 1);
}

void TestKeys::registeredMenuItem_runsOnItsKeyWhenEnabled()
{
    WindowFixture f;
    Vurodo &w = f.create();
    showAndFocus(w);
    // What a feature does when it adds its item.
    QAction *undo = w.matchMenu()->addAction(QStringLiteral("Undo"));
    // The item's own Ctrl+Backspace does not last: registering it under match.undo gives it
    // Ctrl+Z, as the QCOMPARE that follows checks.
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    w.shortcuts().registerAction(QStringLiteral("match.undo"), undo);
    QSignalSpy triggered(undo, &QAction::triggered);

    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    press(w, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(triggered.count(), 1);
    // A disabled item ignores its key; once enabled again, setKey moves it to F12 and the
    // QAction's shortcut follows.
    undo->setEnabled(false);
    press(w, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(triggered.count(), 1);
    undo->setEnabled(true);
    w.shortcuts().setKey(QStringLiteral("match.undo"), QKeySequence(Qt::Key_F12));
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::Key_F12));
    press(w, QKeySequence(Qt::Key_F12));
    QCOMPARE(triggered.count(), 2);
}

void TestKeys::changedKey_persistsAcrossRestartAndResets()
{
    // Both windows read and write the same ini in a temporary directory; the first block's flush
    // puts the changed keys on disk before the second window loads them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    {
        Preferences prefs(path);
        WindowFixture f;
        f.preferences = &prefs;
        Vurodo &w = f.create();
        QVERIFY(w.shortcuts().setKey(QStringLiteral("ao.ippon"), QKeySequence(Qt::Key_J)));
        // Q was Ao's C of category 1, which is left without a key.
        QVERIFY(w.shortcuts().setKey(QStringLiteral("aka.senshu"), QKeySequence(Qt::Key_Q)));
        prefs.flush();
    }
    Preferences prefs(path);
    WindowFixture f;
    f.preferences = &prefs;
    Vurodo &w = f.create();
    showAndFocus(w);
    // After the restart J is Ao's Ippon, 3 does nothing and Q ticks Check[20] instead of Check[1];
    // the single Ippon leaves scb at 3.
    QCOMPARE(w.shortcuts().key(QStringLiteral("ao.ippon")), QKeySequence(Qt::Key_J));
    QVERIFY(w.shortcuts().key(QStringLiteral("ao.penalty1.C")).isEmpty());
    press(w, QKeySequence(Qt::Key_J));
    press(w, QKeySequence(Qt::Key_3)); // no longer Ao's Ippon
    press(w, QKeySequence(Qt::Key_Q));
    QCOMPARE(w.scb->text(), QStringLiteral("3"));
    QCOMPARE(w.Check[20]->value(), 1);
    QCOMPARE(w.Check[1]->value(), 0);

    // After the reset, 3 and Q act as by default again: a second Ippon makes 6 and Q ticks
    // Check[1]. The flushed file then holds no keys in its shortcuts group.
    w.shortcuts().resetToDefaults();
    prefs.flush();
    press(w, QKeySequence(Qt::Key_3));
    press(w, QKeySequence(Qt::Key_Q));
    QCOMPARE(w.scb->text(), QStringLiteral("6"));
    QCOMPARE(w.Check[1]->value(), 1);
    QSettings stored(path, QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("shortcuts"));
    QCOMPARE(stored.childKeys(), QStringList());
}

void TestKeys::storedKey_thatNamesNoKeyKeepsDefault_data()
{
    QTest::addColumn<QByteArray>("stored"); // Ao's Ippon in vurodo.ini
    QTest::addColumn<QString>("key");       // the key it has then; empty: none
    // Each value goes into the file raw after "ao.ippon=". A value that names no single key keeps
    // the default 3; an empty value stands for a key the operator removed; a quoted "J, K" is read
    // as one text whose first key, J, counts, while the unquoted form keeps the default.
    QTest::newRow("garbage bytes") << QByteArray("\x01\xfe\xff\x80\x7f", 5) << "3";
    QTest::newRow("text that names no key") << QByteArray("Ctrl+Banana") << "3";
    QTest::newRow("a list") << QByteArray("J, K") << "3";
    QTest::newRow("bytes") << QByteArray("@ByteArray(J)") << "3";
    QTest::newRow("emptied by the operator: no key") << QByteArray() << "";
    QTest::newRow("a key the operator chose") << QByteArray("J") << "J";
    QTest::newRow("two keys, of which the first counts") << QByteArray("\"J, K\"") << "J";
}

void TestKeys::storedKey_thatNamesNoKeyKeepsDefault()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    QFile ini(path);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The ini is written by hand so the value reaches Preferences exactly as the row gives it.
    ini.write("[shortcuts]\nao.ippon=" + stored + "\n");
    ini.close();
    Preferences prefs(path);
    WindowFixture f;
    f.preferences = &prefs;
    Vurodo &w = f.create();
    showAndFocus(w);
    QCOMPARE(w.shortcuts().key(QStringLiteral("ao.ippon")), QKeySequence(key));
    // The key as the window system delivers it.
    const QKeySequence pressed(key.isEmpty() ? QStringLiteral("3") : key);
    QTest::keyClick(w.windowHandle(), pressed[0].key(), pressed[0].keyboardModifiers());
    QCOMPARE(w.scb->text(), key.isEmpty() ? QStringLiteral("0") : QStringLiteral("3"));
}

void TestKeys::clockLetter_cannotBeTaken()
{
    WindowFixture f;
    Vurodo &w = f.create();
    // S alone and Shift+S are refused, setKey returns false, and ao.yuko keeps its default 1.
    QVERIFY(!w.shortcuts().setKey(QStringLiteral("ao.yuko"), QKeySequence(Qt::Key_S)));
    QVERIFY(!w.shortcuts().setKey(QStringLiteral("ao.yuko"), QKeySequence(Qt::SHIFT | Qt::Key_S)));
    QCOMPARE(w.shortcuts().key(QStringLiteral("ao.yuko")), QKeySequence(Qt::Key_1));
    // With a modifier it is an ordinary key.
    QVERIFY(w.shortcuts().setKey(QStringLiteral("ao.yuko"), QKeySequence(Qt::CTRL | Qt::Key_S)));
}

void TestKeys::editor_takesTypedKey()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    w.editShortcuts();
    ShortcutEditor *editor = w.shortcutEditorIfAny();
    QVERIFY(editor);
    // Each action's edit is named "key_" plus the action id.
    auto *edit = editor->findChild<QKeySequenceEdit *>(QStringLiteral("key_aka.ippon"));
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_K);
    // The edit waits a moment for a second key before it finishes.
    QTRY_COMPARE(w.shortcuts().key(QStringLiteral("aka.ippon")), QKeySequence(Qt::Key_K));

    auto *reset = editor->findChild<QAbstractButton *>(QStringLiteral("resetKeys"));
    QVERIFY(reset);
    // The reset button puts Aka's Ippon back on 8, in the shortcuts and in the edit shown.
    reset->click();
    QCOMPARE(w.shortcuts().key(QStringLiteral("aka.ippon")), QKeySequence(Qt::Key_8));
    QCOMPARE(edit->keySequence(), QKeySequence(Qt::Key_8));
}

void TestKeys::tooltips_nameActionAndFollowKeyChanges()
{
    WindowFixture f;
    Vurodo &w = f.create();
    // For Aka's category-1 C box the tooltip is its name with its key in brackets, the accessible
    // name leaves the key out, and the accessible description appends ", key" and the key.
    const int box = penaltyBoxNumber(Side::Aka, 0, PenaltyStep::C);
    QCOMPARE(w.Check[box]->toolTip(), QStringLiteral("Aka penalty C, category 1 (P)"));
    QCOMPARE(w.Check[box]->accessibleName(), QStringLiteral("Aka penalty C, category 1"));
    // Command3 lists both of the clock's keys; Command14 has no key, so its tooltip has no
    // brackets.
    QCOMPARE(w.Command3->toolTip(), QStringLiteral("Start the clock (Space or S)"));
    w.shortcuts().setKey(QStringLiteral("aka.penalty1.C"), QKeySequence(Qt::Key_F11));
    QCOMPARE(w.Check[box]->toolTip(), QStringLiteral("Aka penalty C, category 1 (F11)"));
    QCOMPARE(w.Check[box]->accessibleDescription(), QStringLiteral("Aka penalty C, category 1, key F11"));
    QCOMPARE(w.Command14->toolTip(), QStringLiteral("Close the program"));
    // The design's menu items show the key of their button.
    QCOMPARE(w.resmatch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    // Every push button, check box and entry of the window has a tooltip.
    for (QWidget *c : w.centralWidget()->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c))
            QVERIFY2(!c->toolTip().isEmpty(), qPrintable(c->objectName()));
    }
}

void TestKeys::accessibleTree_namesEveryControlOnce()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QMap<QString, int> names;
    int controls = 0;
    // std::function lets the lambda call itself; it visits the tree depth first and counts only
    // buttons, check boxes and editable text, each of which needs a non-empty name and
    // description. Names are tallied for the uniqueness check below.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        const QAccessible::Role role = iface->role();
        if (role == QAccessible::Button || role == QAccessible::CheckBox ||
            role == QAccessible::EditableText) {
            ++controls;
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(iface->object()->objectName()));
            QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(name));
            ++names[name];
        }
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&w);
    QVERIFY(root);
    walk(root);
    // Every push button, check box and entry of the window is in the tree
    // (a control out of sight too: a screen reader may list it).
    int widgets = 0;
    for (QWidget *c : w.centralWidget()->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c))
            ++widgets;
    }
    // The controls found in the accessible tree must match in number the button and entry widgets
    // under the central widget, and no name may occur twice.
    QCOMPARE(controls, widgets);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
}

void TestKeys::checkBoxState_isAnnounced()
{
    // What a screen reader reads of a box: its name, that it can be ticked,
    // and whether it is, following key and click alike. (The change notice
    // itself is Qt's; the offscreen platform has no screen reader bridge to
    // receive it.)
    WindowFixture f;
    Vurodo &w = f.create();
    showAndFocus(w);
    // Check[20] is the box H ticks, named Aka Senshu.
    DesignCheckBox *box = w.Check[20];
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Aka Senshu"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    // H ticks the box and a click unticks it, and the interface's checked state follows both.
    press(w, QKeySequence(Qt::Key_H));
    QVERIFY(iface->state().checked);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QVERIFY(!iface->state().checked);
}

void TestKeys::focus_isVisibleOnEveryKindOfControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("push button") << "Command13";
    QTest::newRow("check box") << "Check19";
    QTest::newRow("text entry") << "Text1";
}

void TestKeys::focus_isVisibleOnEveryKindOfControl()
{
    QFETCH(QString, control);
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *c = w.findChild<QWidget *>(control);
    QVERIFY(c);
    // Focus goes to Command14 first, so the first grab shows c unfocused.
    w.Command14->setFocus();
    // An entry's caret blinks; its frame line is what must show the focus.
    auto look = [c] {
        const QImage img = c->grab().toImage();
        // For a line edit only the top row of pixels is kept.
        return qobject_cast<QLineEdit *>(c) ? QImage(img.copy(0, 0, img.width(), 1)) : img;
    };
    const QImage unfocused = look();
    c->setFocus();
    QVERIFY(c->hasFocus());
    // The image with the focus must differ from the one without it.
    QVERIFY(look() != unfocused);
}

void TestKeys::f1_opensSheetThatSavesOnePagePdf()
{
    WindowFixture f;
    Vurodo &w = f.create();
    showAndFocus(w);
    // F1 opens the sheet; its table has one row per shortcut entry, and the first row's first cell
    // holds 3.
    press(w, QKeySequence(Qt::Key_F1));
    ShortcutSheet *sheet = w.shortcutSheetIfAny();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    auto *table = sheet->findChild<QTableWidget *>(QStringLiteral("shortcutTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), w.shortcuts().entries().size());
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("3"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("keys.pdf"));
    // Saving is awaited through pdfSaved for up to 10 seconds, and its second argument must be
    // true. The file must begin with the PDF header and hold "/Count 1", a single page.
    QSignalSpy saved(sheet, &ShortcutSheet::pdfSaved);
    sheet->savePdf(pdf);
    QVERIFY(saved.wait(10000));
    QCOMPARE(saved.at(0).at(1).toBool(), true);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("/Count 1"));
    // A4 portrait: 595 x 842 points.
    QVERIFY(bytes.contains("/MediaBox [0 0 595"));
}

void TestKeys::sheet_keepsTenMillimetresOfMargin()
{
    // Printers cut up to about 5 mm at the edges: the sheet, printed or as
    // a PDF, keeps its ink at least 10 mm inside the page.
    WindowFixture f;
    Vurodo &w = f.create();
    const QPageLayout layout = ShortcutSheet::pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    constexpr int dpi = 150;
    // A white image of the whole A4 page at 150 dpi; the sheet is painted into the page's paint
    // rectangle by translating to that rectangle's corner.
    QImage page(layout.fullRectPixels(dpi).size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRect area = layout.paintRectPixels(dpi);
    {
        QPainter p(&page);
        p.translate(area.topLeft());
        ShortcutSheet::paint(p, QRectF(0, 0, area.width(), area.height()),
                             ShortcutSheet::rows(w.shortcuts()));
    }
    QRect ink;
    // Ink is the bounding box of every pixel whose gray value is below 250.
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(line[x]) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // An empty ink box would mean nothing was painted.
    QVERIFY(!ink.isEmpty());
    // At 150 dpi one millimetre is 150 / 25.4 ≈ 5.906 px, so 10 mm rounds up to 60 px removed from
    // each side.
    const double mm = dpi / 25.4;
    const QRect inside =
        page.rect().marginsRemoved(QMargins(qCeil(10 * mm), qCeil(10 * mm), qCeil(10 * mm), qCeil(10 * mm)));
    // On failure the message gives the ink box and the page size in pixels.
    QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4 of %5x%6 px")
                                                  .arg(ink.x())
                                                  .arg(ink.y())
                                                  .arg(ink.width())
                                                  .arg(ink.height())
                                                  .arg(page.width())
                                                  .arg(page.height())));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
