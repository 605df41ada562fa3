// SPDX-License-Identifier: GPL-3.0-or-later
// The WKF rule set in the control window: the choice in "Match" > "Rules"
// and where it is kept, the panels that replace the design's penalty rows,
// their clicks and keys as the window system delivers them, Senshu refused
// after a late withdrawal, Hikiwake only where the bout allows a draw, rest
// offered after "Next bout", and undo through the journal.
#include "app/boutwindow.h"
#include "app/preferences.h"
#include "app/shortcuts.h"
#include "app/wkfcontrols.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Builds a control window with its own preferences file, attaches WkfControls to it, then shows it
// and waits for it to become active, so that keys sent through windowHandle reach it. A window
// that never becomes active only produces a warning, and the later checks fail on their own.
struct Setup {
    explicit Setup(bool withJournal = false, const QString &ini = {})
    {
        // A given ini path lets a later start read the same file. Without one, the file lies in
        // this Setup's own temporary directory.
        prefs =
            std::make_unique<Preferences>(ini.isEmpty() ? own.filePath(QStringLiteral("vurodo.ini")) : ini);
        f.preferences = prefs.get();
        // Only the window built by createWithJournal provides f.journalControls, which the undo
        // test needs.
        Vurodo &w = withJournal ? f.createWithJournal() : f.create();
        controls = new WkfControls(w, prefs.get());
        w.show();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("the control window did not become active");
    }
    Vurodo &w() { return f.window(); }
    MatchSession &session() { return f.window().session(); }
    MyButton *button(const QString &name) { return w().findChild<MyButton *>(name); }
    // A click as the window system delivers it, at the control's centre.
    void click(const QString &name)
    {
        MyButton *b = button(name);
        QVERIFY2(b, qPrintable(name));
        // QTest::mouseClick on a QWindow takes coordinates relative to the top-level window. The
        // click then lands on whatever widget lies at that point, so a widget lying over the named
        // control would take it instead.
        const QPoint at = b->mapTo(&w(), b->rect().center());
        QTest::mouseClick(w().windowHandle(), Qt::LeftButton, {}, at);
    }
    void key(const QKeySequence &k)
    {
        // Only the first combination of the sequence is sent. Any further chords in a multi-key
        // sequence are dropped.
        QTest::keyClick(w().windowHandle(), k[0].key(), k[0].keyboardModifiers());
    }

    // Declared first, so it is destroyed last, after the Preferences object and the window are
    // gone.
    QTemporaryDir own;
    std::unique_ptr<Preferences> prefs;
    // After the preferences, so that the window goes first.
    WindowFixture f;
    // Set in the constructor. The tests use it to reach the rule-set menu items.
    WkfControls *controls = nullptr;
};

const SideState &ao(MatchSession &s)
{
    // The reference points into the session's current state. The tests call this again after each
    // step instead of keeping the reference.
    return s.state().side(Side::Ao);
}

} // namespace

class tst_WkfControls : public QObject {
    Q_OBJECT
private slots:
    void rulesMenu_switchesPanelsAndIsKept();
    void penaltyLine_byClickAndKey_data();
    void penaltyLine_byClickAndKey();
    void designPenaltyKeys_doNothingUnderWkf();
    void senshu_refusedAfterLateWithdrawal();
    void hikiwake_onlyWhereTheBoutAllowsIt();
    void review_keptAndLost();
    void medical_startStopByKey();
    void rest_offeredAfterNextBout();
    void undo_takesBackAStep();
    void mirrored_panelsFollowTheirSides();
    void keys_eachOwnAndChangeable();
    void boutWindow_keepsWhatACategoryCarries();
};

// The first scope switches to WKF and flushes to the ini file. The second scope starts a new
// window on the same file and expects WKF already chosen.
void tst_WkfControls::rulesMenu_switchesPanelsAndIsKept()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vurodo.ini"));
    {
        Setup t(false, ini);
        QWidget *panel = t.w().findChild<QWidget *>(QStringLiteral("wkfPanelAo"));
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        QVERIFY(t.controls->designRulesItem()->isChecked());
        QVERIFY(t.controls->wkfRulesItem()->text().contains(QStringLiteral("WKF")));
        t.controls->wkfRulesItem()->trigger();
        QCOMPARE(t.session().rules(), Rules::Wkf);
        QVERIFY(panel->isVisible());
        // It lies over the design's penalty boxes: they cannot be clicked.
        QWidget *box = t.w().findChild<QWidget *>(QStringLiteral("Check1"));
        const QPoint centre = box->mapTo(&t.w(), box->rect().center());
        // childAt at the centre of Check1 must return the panel itself or one of its children.
        // This shows the panel covers the design's box.
        QVERIFY(panel->isAncestorOf(t.w().childAt(centre)) || t.w().childAt(centre) == panel);
        // Flushing makes the choice visible to the second Preferences object in the next scope.
        t.prefs->flush();
    }
    // The next start comes up with the WKF rules.
    {
        Preferences prefs(ini);
        WindowFixture f;
        f.preferences = &prefs;
        Vurodo &w = f.createWithJournal();
        auto *controls = new WkfControls(w, &prefs);
        QCOMPARE(w.session().rules(), Rules::Wkf);
        // A setting, not a step: nothing to undo at start.
        QVERIFY(!f.journalControls->undoItem()->isEnabled());
        QVERIFY(controls->wkfRulesItem()->isChecked());
        controls->designRulesItem()->trigger();
        QCOMPARE(w.session().rules(), Rules::Design);
        // Going back to the design's rules is stored under the same key with the value "design".
        QCOMPARE(prefs.value(QString::fromLatin1(WkfControls::preferenceKey)).toString(),
                 QStringLiteral("design"));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("wkfPanelAka"))->isVisible());
    }
}

void tst_WkfControls::penaltyLine_byClickAndKey_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("clicks") << false;
    QTest::newRow("keys") << true;
}

// 1C .. H and back, by clicks or by the default keys; H gives Aka the bout.
void tst_WkfControls::penaltyLine_byClickAndKey()
{
    QFETCH(bool, byKey);
    Setup t;
    t.session().setRules(Rules::Wkf);
    // One step is the A key or a click on the penalty button. Going back is Shift+A or a click on
    // the back button.
    auto step = [&] { byKey ? t.key(Qt::Key_A) : t.click(QStringLiteral("wkfPenaltyAo")); };
    auto back = [&] {
        byKey ? t.key(QKeySequence(Qt::SHIFT | Qt::Key_A)) : t.click(QStringLiteral("wkfPenaltyBackAo"));
    };
    step();
    step();
    // Two steps from no penalty reach C2, and the button's label shows "2C".
    QCOMPARE(ao(t.session()).wkfPenalty, WkfPenalty::C2);
    QCOMPARE(t.button(QStringLiteral("wkfPenaltyAo"))->text(), QStringLiteral("2C"));
    back();
    QCOMPARE(ao(t.session()).wkfPenalty, WkfPenalty::C1);
    // Four more steps from C1 reach H.
    for (int i = 0; i < 4; ++i)
        step();
    QCOMPARE(ao(t.session()).wkfPenalty, WkfPenalty::H);
    // H against Ao ends the bout: Aka is the winner and "H" is recorded as how the bout was won.
    QVERIFY(t.session().state().side(Side::Aka).winner);
    QCOMPARE(t.session().state().side(Side::Aka).how, QStringLiteral("H"));
    // The line ends at H: its control cannot go further.
    QVERIFY(!t.button(QStringLiteral("wkfPenaltyAo"))->isEnabled());
    // Shikkaku and Kiken toggle.
    byKey ? t.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q)) : t.click(QStringLiteral("kikenAo"));
    // The same Ctrl+Shift+Q key sets kiken and then clears it, just as two clicks on the button
    // do.
    QVERIFY(ao(t.session()).kiken);
    byKey ? t.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q)) : t.click(QStringLiteral("kikenAo"));
    QVERIFY(!ao(t.session()).kiken);
}

void tst_WkfControls::designPenaltyKeys_doNothingUnderWkf()
{
    Setup t;
    t.session().setRules(Rules::Wkf);
    t.key(Qt::Key_Q); // Ao's C of category 1 under the design's rules
    // The design's penalty array must stay equal to that of a default SideState.
    QCOMPARE(ao(t.session()).penalties, SideState{}.penalties);
}

void tst_WkfControls::senshu_refusedAfterLateWithdrawal()
{
    Setup t;
    t.session().setRules(Rules::Wkf);
    setClock(t.w(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"));
    // Ao holds Senshu before the Torimasen key is pressed.
    t.session().setSenshu(Side::Ao, true);
    t.key(Qt::Key_N); // Torimasen
    QVERIFY(!t.session().state().senshu());
    // Torimasen takes Senshu away and sets senshuBlocked. While the flag holds, the Senshu box is
    // disabled and Aka's Senshu key is refused.
    QVERIFY(t.session().state().senshuBlocked);
    QWidget *box = t.w().findChild<QWidget *>(QStringLiteral("Check20"));
    QVERIFY(!box->isEnabled());
    t.key(Qt::Key_H); // Aka's Senshu key
    QVERIFY(!t.session().state().senshu());
    auto *corner = t.w().findChild<QLabel *>(QStringLiteral("statusCorner"));
    QVERIFY(corner->isVisible());
    // The status corner shows why Senshu is refused.
    QVERIFY(corner->text().contains(QStringLiteral("Torimasen")));
    // A new bout lifts it.
    t.session().reset();
    QVERIFY(box->isEnabled());
    t.key(Qt::Key_H);
    QCOMPARE(t.session().state().senshu(), std::optional<Side>(Side::Aka));
}

void tst_WkfControls::hikiwake_onlyWhereTheBoutAllowsIt()
{
    Setup t;
    auto *hikiwake = t.w().findChild<QAction *>(QStringLiteral("hikiwake"));
    QVERIFY(hikiwake);
    BoutCard card;
    card.competitor(Side::Aka).name = QStringLiteral("A");
    card.competitor(Side::Ao).name = QStringLiteral("B");
    t.session().setBoutCard(card);
    setClock(t.w(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    // The bout has both names set and the clock at zero. Under the design's rules Hikiwake is then
    // offered.
    QVERIFY(hikiwake->isEnabled()); // the design's rules: a level bout may be drawn
    t.session().setRules(Rules::Wkf);
    // Under WKF, Hikiwake is offered only when the match state has drawAllowed set. Hantei stays
    // offered without it.
    QVERIFY(!hikiwake->isEnabled());
    QVERIFY(t.w().findChild<QAction *>(QStringLiteral("hanteiAka"))->isEnabled());
    setMatch(t.w(), [](MatchState &s) { s.drawAllowed = true; });
    QVERIFY(hikiwake->isEnabled());
}

void tst_WkfControls::review_keptAndLost()
{
    Setup t;
    t.session().setRules(Rules::Wkf);
    t.session().startClock();
    // Asking for review stops the running clock and shows the button for keeping the card.
    t.click(QStringLiteral("vrAo"));
    QVERIFY(ao(t.session()).review.inReview);
    QVERIFY(!t.session().state().clock.running);
    QVERIFY(t.button(QStringLiteral("vrKeptAo"))->isVisible());
    t.click(QStringLiteral("vrKeptAo"));
    // A review that is kept leaves Ao with one card.
    QCOMPARE(ao(t.session()).review.cards, 1);
    t.key(Qt::Key_D);
    // D starts the next review and Ctrl+Shift+D marks it lost. The card count drops to 0, the
    // review button is disabled and the keep button is hidden.
    t.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)); // lost
    QCOMPARE(ao(t.session()).review.cards, 0);
    QVERIFY(!t.button(QStringLiteral("vrAo"))->isEnabled());
    QVERIFY(!t.button(QStringLiteral("vrKeptAo"))->isVisible());
}

void tst_WkfControls::medical_startStopByKey()
{
    Setup t;
    t.session().setRules(Rules::Wkf);
    t.key(Qt::Key_J); // Aka's medical time
    const MedicalState &m = t.session().state().side(Side::Aka).medical;
    QVERIFY(m.running);
    QVERIFY(m.shown);
    // J starts Aka's medical time, and the button shows 3:00.
    QCOMPARE(t.button(QStringLiteral("medicalAka"))->text(), QStringLiteral("3:00"));
    t.key(QKeySequence(Qt::SHIFT | Qt::Key_J));
    // Shift+J takes the time from 180 s to 240 s.
    QCOMPARE(t.session().state().side(Side::Aka).medical.secondsLeft, 240);
    t.key(Qt::Key_J);
    QVERIFY(!t.session().state().side(Side::Aka).medical.running);
    t.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    // J stops the running time, and Ctrl+Shift+J hides it from view.
    QVERIFY(!t.session().state().side(Side::Aka).medical.shown);
}

void tst_WkfControls::rest_offeredAfterNextBout()
{
    Setup t;
    t.session().setRules(Rules::Wkf);
    const auto row = [](const char *aka, const char *ao) {
        BoutCard c;
        c.competitor(Side::Aka).name = QString::fromLatin1(aka);
        c.competitor(Side::Ao).name = QString::fromLatin1(ao);
        return DrawRow(c);
    };
    t.session().setDraw({row("A", "B"), row("C", "D")});
    t.session().loadBout(0);
    MyButton *rest = t.button(QStringLiteral("restBout"));
    // No rest is offered once the first bout of the draw is loaded. Loading the second bout offers
    // "Rest 1:30".
    QVERIFY(!rest->isVisible());
    t.session().loadBout(1);
    QVERIFY(rest->isVisible());
    QCOMPARE(rest->text(), QStringLiteral("Rest 1:30"));
    t.click(QStringLiteral("restLong"));
    // The long rest sets 300 seconds and swaps the rest button for the stop button.
    QCOMPARE(t.session().state().restSecondsLeft, 300);
    QVERIFY(!rest->isVisible());
    QVERIFY(t.button(QStringLiteral("restStop"))->isVisible());
    // The bout's start ends the rest.
    t.session().startClock();
    // Starting the clock ends the rest. A restSecondsLeft of -1 stands for no rest.
    QCOMPARE(t.session().state().restSecondsLeft, -1);
    QVERIFY(!t.button(QStringLiteral("restStop"))->isVisible());
}

void tst_WkfControls::undo_takesBackAStep()
{
    // With the journal attached, switching rules through the menu is an undoable step.
    Setup t(true);
    t.controls->wkfRulesItem()->trigger();
    t.click(QStringLiteral("wkfPenaltyAo"));
    t.click(QStringLiteral("shikkakuAo"));
    QVERIFY(ao(t.session()).shikkaku);
    // Undo goes back in reverse order. The first undo takes back shikkaku, and with it Aka's win.
    // The second takes back the penalty, and the third takes back the rule switch and hides the
    // panels.
    t.f.journalControls->undo();
    QVERIFY(!ao(t.session()).shikkaku);
    QVERIFY(!t.session().state().side(Side::Aka).winner);
    t.f.journalControls->undo();
    QCOMPARE(ao(t.session()).wkfPenalty, WkfPenalty::None);
    t.f.journalControls->undo();
    QCOMPARE(t.session().rules(), Rules::Design);
    QVERIFY(!t.w().findChild<QWidget *>(QStringLiteral("wkfPanelAo"))->isVisible());
}

void tst_WkfControls::mirrored_panelsFollowTheirSides()
{
    Setup t;
    t.session().setRules(Rules::Wkf);
    QWidget *ao = t.w().findChild<QWidget *>(QStringLiteral("wkfPanelAo"));
    QWidget *aka = t.w().findChild<QWidget *>(QStringLiteral("wkfPanelAka"));
    QVERIFY(ao->x() < aka->x());
    // Mirroring swaps the panels so that each stays at the x position of its side's frame: Ao at
    // Frame3 and Aka at Frame5. Undoing the mirror puts them back.
    t.w().spiegelbord();
    QVERIFY(ao->x() > aka->x());
    QCOMPARE(ao->x(), t.w().Frame3->x());
    QCOMPARE(aka->x(), t.w().Frame5->x());
    t.w().onspiegelbord();
    QCOMPARE(ao->x(), t.w().Frame3->x());
    QVERIFY(ao->x() < aka->x());
}

// The new keys take none of the table's, and the key editor's change counts
// as the window system delivers the key.
void tst_WkfControls::keys_eachOwnAndChangeable()
{
    Setup t;
    QHash<QKeySequence, QString> owner;
    for (const Shortcuts::Entry &e : t.w().shortcuts().entries()) {
        // Entries without a default key are skipped, so unbound entries do not count as sharing a
        // key.
        if (e.defaultKey.isEmpty())
            continue;
        // On a clash, the failure message names both entries' ids.
        QVERIFY2(!owner.contains(e.defaultKey),
                 qPrintable(e.id + QStringLiteral(" and ") + owner.value(e.defaultKey)));
        owner.insert(e.defaultKey, e.id);
    }
    QVERIFY(owner.contains(QKeySequence(Qt::Key_N)));
    t.session().setRules(Rules::Wkf);
    // Once Ao's WKF penalty is moved to F12, the old A key changes nothing and F12 steps the line
    // to C1.
    QVERIFY(t.w().shortcuts().setKey(QStringLiteral("ao.wkf.penalty"), QKeySequence(Qt::Key_F12)));
    // The control's tip names its key as it now is.
    QVERIFY(t.button(QStringLiteral("wkfPenaltyAo"))->toolTip().endsWith(QStringLiteral("(F12)")));
    t.key(Qt::Key_A);
    QCOMPARE(ao(t.session()).wkfPenalty, WkfPenalty::None);
    t.key(Qt::Key_F12);
    QCOMPARE(ao(t.session()).wkfPenalty, WkfPenalty::C1);
}

// An edit of one category in the Bout window keeps the rule set, the draw
// and the review cards of every category, and can set them.
void tst_WkfControls::boutWindow_keepsWhatACategoryCarries()
{
    Setup t;
    // The first category sets every field: 120 seconds, WKF, draw allowed and 2 review cards. The
    // second gives only a name and 90 seconds.
    t.w().setCategoryList({{QStringLiteral("Pool"), 120, Rules::Wkf, true, 2}, {QStringLiteral("Open"), 90}});
    BoutWindow *bouts = t.w().boutWindow();
    auto *table = bouts->findChild<QTableWidget *>(QStringLiteral("categoryTable"));
    QVERIFY(table);
    // Column 1 shows time, rule set, the draw flag and the card count, in that order and separated
    // by commas.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2:00,wkf,draw,cards:2"));
    // Editing the text to "3:00,wkf" gives Open 180 seconds and WKF, with no draw and no cards.
    // Pool is left as it was.
    table->item(1, 1)->setText(QStringLiteral("3:00,wkf"));
    const QList<Category> list = t.w().categoryList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0), (Category{QStringLiteral("Pool"), 120, Rules::Wkf, true, 2}));
    QCOMPARE(list.at(1), (Category{QStringLiteral("Open"), 180, Rules::Wkf}));
}

QTEST_MAIN(tst_WkfControls)
#include "tst_wkfcontrols.moc"
