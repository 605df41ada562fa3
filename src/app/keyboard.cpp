// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's keys and how each control introduces itself: its name and
// description for screen readers, and a tooltip with its key.
#include "app/shortcuts.h"
#include "app/shortcutsheet.h"
#include "app/vurodo.h"
#include "layout/viewsize.h"
#include "match/penaltyboxes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QString sideName(Side s)
{
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

// Where typing goes into the control itself, so that letters, digits and the
// space bar must not run actions.
bool isTextEntry(const QWidget *w)
{
    // Spin boxes and key-sequence editors count as text entries too, because they take typed
    // digits and keys themselves.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QKeySequenceEdit *>(w);
}

// A list that the operator moves through keeps the keys that move through
// it (the draw in the Bout window, the match log); every other key acts on
// the match there too.
bool movesThroughList(const QWidget *w, const QKeyEvent &key)
{
    // Only item views and combo boxes keep their movement keys.
    if (!qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QComboBox *>(w))
        return false;
    // Any modifier other than keypad or Shift hands the key back to the shortcuts. For example,
    // Shift+Down stays in the list to extend the selection, but Ctrl+Home does not.
    if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Vurodo::reachable(QWidget *control) const
{
    auto *self = const_cast<Vurodo *>(this);
    // A disabled control, or one hidden relative to this window, cannot be pressed by its key.
    if (!control->isEnabled() || !control->isVisibleTo(self))
        return false;
    // A control counts only where a click could reach it: inside the
    // window's visible area and not covered (the KO panel over the clock
    // panel, the setup row below the window's edge).
    const QPoint centre = control->mapTo(self, control->rect().center());
    // The centre is converted to window coordinates; rect() is the window's own area, so a control
    // scrolled or pushed past the edge fails here.
    if (!rect().contains(centre))
        return false;
    // childAt gives the deepest widget at that point. A child inside the control (such as its
    // label) still counts as the control, while a panel covering it returns a different widget and
    // the key does nothing.
    QWidget *hit = childAt(centre);
    return hit && (hit == control || control->isAncestorOf(hit));
}

void Vurodo::buildShortcuts()
{
    shortcuts_ = new Shortcuts(services_.preferences, this);
    Shortcuts &s = *shortcuts_;
    // Each key action clicks its control only when the control is reachable, and otherwise reports
    // false without clicking.
    auto click = [this](QAbstractButton *b) {
        return [this, b] {
            if (!reachable(b))
                return false;
            b->click();
            return true;
        };
    };
    // The same id is used to register the key and to record the control's name, so
    // describeControls can later look the key up for that control.
    auto onButton = [&](const char *id, const QString &group, QAbstractButton *b, const QString &name,
                        const QKeySequence &key) {
        s.add(QString::fromLatin1(id), group, name, key, click(b));
        controlNames_.append({b, QString::fromLatin1(id), name});
    };

    // Ao under the left hand, Aka under the right, mirrored so that each
    // finger does the same for both sides: from the outside in, 1, 2 and 3
    // points and "-1" on the digit row, C, K, HC and H of category 1 on the
    // row below and of category 2 on the bottom row; Senshu under the index
    // finger between the hands; the clock under the thumbs.
    struct SideKeys {
        Side side;
        QKeySequence points[4]; // 3, 2, 1 points, -1
        QKeySequence penalties[2][4];
        QKeySequence senshu;
    };
    // The four point keys follow the order of pointButtons and pointIds below (3, 2, 1 points,
    // then -1), and the penalty keys are indexed [category][step].
    const SideKeys sideKeys[] = {
        {Side::Ao,
         {Qt::Key_3, Qt::Key_2, Qt::Key_1, Qt::Key_4},
         {{Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R}, {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V}},
         Qt::Key_G},
        {Side::Aka,
         {Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_7},
         {{Qt::Key_P, Qt::Key_O, Qt::Key_I, Qt::Key_U},
          {Qt::Key_Slash, Qt::Key_Period, Qt::Key_Comma, Qt::Key_M}},
         Qt::Key_H},
    };
    for (const SideKeys &k : sideKeys) {
        const QString side = sideName(k.side);
        const bool aka = k.side == Side::Aka;
        // Aka and Ao have separate buttons for the same actions; the choice by side keeps the ids,
        // names and keys aligned by index.
        MyButton *pointButtons[4] = {aka ? Command6 : SanbonB, aka ? Command8 : NihonB,
                                     aka ? Command7 : IpponB, aka ? Command10 : Command9};
        const char *pointIds[4] = {"ippon", "wazaari", "yuko", "minus"};
        const QString pointNames[4] = {tr("Ippon, 3 points"), tr("Waza-ari, 2 points"), tr("Yuko, 1 point"),
                                       tr("minus 1 point")};
        for (int i = 0; i < 4; ++i) {
            // Ids are the lowercase side, a dot and the point id, for example "ao.ippon" or
            // "aka.minus".
            const QByteArray id = side.toLower().toLatin1() + '.' + pointIds[i];
            onButton(id.constData(), side, pointButtons[i], side + u' ' + pointNames[i], k.points[i]);
        }
        for (int category = 0; category < penaltyCategories; ++category) {
            for (int step = 0; step < penaltySteps; ++step) {
                const auto ps = static_cast<PenaltyStep>(step);
                DesignCheckBox *box = Check[static_cast<size_t>(penaltyBoxNumber(k.side, category, ps))];
                // Categories are shown 1-based in the id and the name, so loop index 0 gives
                // "penalty1".
                const QByteArray id = side.toLower().toLatin1() + ".penalty" +
                                      QByteArray::number(category + 1) + '.' + penaltyStepName(ps).toLatin1();
                onButton(id.constData(), side, box,
                         tr("%1 penalty %2, category %3").arg(side, penaltyStepName(ps)).arg(category + 1),
                         k.penalties[category][step]);
            }
        }
        const QByteArray id = side.toLower().toLatin1() + ".senshu";
        onButton(id.constData(), side, senshuBox(k.side), side + QStringLiteral(" Senshu"), k.senshu);
    }

    const QString clock = tr("Clock");
    // Start and Stop take turns in one place; the key presses the one shown.
    s.add(QStringLiteral("clock.startStop"), clock, tr("Start or stop the clock"), Qt::Key_Space,
          [this, click] { return click(session_->state().clock.running ? Command4 : Command3)(); });
    controlNames_.append({Command3, QStringLiteral("clock.startStop"), tr("Start the clock")});
    controlNames_.append({Command4, QStringLiteral("clock.startStop"), tr("Stop the clock")});
    onButton("clock.up", clock, tijdu, tr("Clock one second up"), Qt::Key_Up);
    onButton("clock.down", clock, tijdd, tr("Clock one second down"), Qt::Key_Down);
    onButton("clock.reset", clock, Command5, tr("Reset time"), Qt::Key_F2);
    onButton("clock.extra", clock, Command17, tr("Extra time"), Qt::Key_F3);
    onButton("clock.sixty", clock, Command16, tr("60 seconds"), Qt::Key_F4);
    onButton("ko.start", clock, Command11, tr("Start the KO timer"), Qt::Key_F5);
    onButton("ko.stop", clock, Command15, tr("Stop the KO timer"), Qt::Key_F6);

    const QString match = tr("Match");
    onButton("board.open", match, command1, tr("Start scoreboard"), Qt::Key_F7);
    onButton("board.close", match, Command2, tr("Close scoreboard"), Qt::Key_F8);
    onButton("field.set", match, Command12, tr("Set the field number"), Qt::Key_F9);
    onButton("setup", match, MyButton1, tr("Open or close setup"), Qt::Key_F10);
    // A modifier, so that a stray key cannot clear a match.
    onButton("match.reset", match, Command13, tr("Reset match"), QKeySequence(Qt::CTRL | Qt::Key_R));
    // These actions have no control to click and get no entry in controlNames_, so no control is
    // described with their keys.
    s.addAction(QStringLiteral("match.undo"), match, tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    s.addAction(QStringLiteral("match.redo"), match, tr("Redo"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Ctrl+Y is a second key for redo; it needs its own id so it can be rebound separately.
    s.addAction(QStringLiteral("match.redoAgain"), match, tr("Redo (second key)"),
                QKeySequence(Qt::CTRL | Qt::Key_Y));
    s.addAction(QStringLiteral("bout.window"), match, tr("Bout window"), QKeySequence(Qt::CTRL | Qt::Key_B));
    s.addAction(QStringLiteral("bout.next"), match, tr("Next bout"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    s.addAction(QStringLiteral("decision.hanteiAka"), match, tr("Hantei: Aka wins"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    s.addAction(QStringLiteral("decision.hanteiAo"), match, tr("Hantei: Ao wins"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    s.addAction(QStringLiteral("decision.hikiwake"), match, tr("Hikiwake (draw)"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    s.addAction(QStringLiteral("team.window"), match, tr("Team match window"),
                QKeySequence(Qt::CTRL | Qt::Key_T));
    s.addAction(QStringLiteral("team.start"), match, tr("Start the team match"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    s.addAction(QStringLiteral("team.extraBout"), match, tr("Start the extra bout"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    s.addAction(QStringLiteral("team.end"), match, tr("Close the team match"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));

    const QString window = tr("Window");
    // F1 always counts as handled.
    s.add(QStringLiteral("help.shortcuts"), window, tr("Keyboard shortcuts"), Qt::Key_F1, [this] {
        showShortcutSheet();
        return true;
    });
    s.add(QStringLiteral("view.larger"), window, tr("Larger view"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
          [this] {
              setViewSize(viewsize::larger(viewSize()));
              return true;
          });
    s.add(QStringLiteral("view.smaller"), window, tr("Smaller view"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
          [this] {
              setViewSize(viewsize::smaller(viewSize()));
              return true;
          });

    // The design's menu items that run the same operation show its key.
    s.showOn(QStringLiteral("board.open"), startsc);
    s.showOn(QStringLiteral("board.close"), closesc);
    s.showOn(QStringLiteral("match.reset"), resmatch);
    s.showOn(QStringLiteral("clock.reset"), restime);
    s.showOn(QStringLiteral("clock.extra"), etime);
    s.showOn(QStringLiteral("clock.sixty"), zes);

    // The controls without a key.
    const struct {
        QWidget *control;
        const char *name;
    } others[] = {
        {Command14, QT_TR_NOOP("Close the program")},
        {MyButton2, QT_TR_NOOP("Play the end of match sound")},
        {MyButton3, QT_TR_NOOP("Play the warning sound")},
        {MyButton4, QT_TR_NOOP("Choose the end of match sound file")},
        {MyButton5, QT_TR_NOOP("Choose the warning sound file")},
        {MyButton7, QT_TR_NOOP("Save the setup")},
        {Check[17], QT_TR_NOOP("Mirror the control window")},
        {Check[18], QT_TR_NOOP("Mirror the scoreboard")},
        {Text5, QT_TR_NOOP("Match time, minutes")},
        {Text6, QT_TR_NOOP("Match time, seconds")},
        {Text1, QT_TR_NOOP("Field number")},
        {eindwav, QT_TR_NOOP("End of match sound file")},
        {waarwav, QT_TR_NOOP("Warning sound file")},
        {kumscore, QT_TR_NOOP("Winning point gap")},
        {hsch, QT_TR_NOOP("Scoreboard horizontal scale")},
        {vsch, QT_TR_NOOP("Scoreboard vertical scale")},
        {fsch, QT_TR_NOOP("Scoreboard font scale")},
        {sbtxt, QT_TR_NOOP("Opened scoreboard width")},
        {shtxt, QT_TR_NOOP("Opened scoreboard height")},
        {scb, QT_TR_NOOP("Ao score")},
        {scr, QT_TR_NOOP("Aka score")},
        {Label1, QT_TR_NOOP("Clock minutes")},
        {Label2, QT_TR_NOOP("Clock tens of seconds")},
        {Label7, QT_TR_NOOP("Clock seconds")},
        {Label20, QT_TR_NOOP("KO timer count")},
    };
    // These entries have an empty shortcut id, so describeControls gives them a name without a
    // key. The QT_TR_NOOP strings are marked for translation above and translated here.
    for (const auto &o : others)
        controlNames_.append({o.control, {}, tr(o.name)});

    // When any key is rebound, every control is described again so that tooltips follow the new
    // keys.
    connect(shortcuts_, &Shortcuts::changed, this, &Vurodo::describeControls);
    describeControls();
}

void Vurodo::describeControls()
{
    for (const ControlName &c : std::as_const(controlNames_)) {
        // Entries whose control is null are skipped.
        if (!c.control)
            continue;
        QString key = c.shortcutId.isEmpty() ? QString() : Shortcuts::keyText(shortcuts_->key(c.shortcutId));
        // S also toggles the clock through Form_KeyPress, so the start/stop buttons always name S.
        // With Space bound the text is "Space or S"; with no key bound it is "S" alone.
        if (c.shortcutId == QLatin1String("clock.startStop"))
            key = key.isEmpty() ? QStringLiteral("S") : tr("%1 or S").arg(key);
        c.control->setAccessibleName(c.name);
        c.control->setAccessibleDescription(key.isEmpty() ? c.name : tr("%1, key %2").arg(c.name, key));
        // A tooltip looks like "Reset time (F2)"; a control with no key shows only its name.
        c.control->setToolTip(key.isEmpty() ? c.name : c.name + QStringLiteral(" (") + key + u')');
    }
}

bool Vurodo::typesText(const QWidget *receiver)
{
    // Both widgets are checked because a key can reach a parent while the focus sits in an entry
    // inside it.
    return isTextEntry(receiver) || isTextEntry(QApplication::focusWidget());
}

bool Vurodo::shortcutKeyPress(const QWidget *receiver, const QKeyEvent &key)
{
    // Typing into an entry stays typing.
    if (typesText(receiver))
        return false;
    if (movesThroughList(receiver, key))
        return false;
    // A key bound to no action returns false, so normal key handling goes on.
    const QString id = shortcuts_->idFor(key.keyCombination());
    if (id.isEmpty())
        return false;
    // A held key runs its action once.
    if (!key.isAutoRepeat())
        shortcuts_->run(id);
    return true;
}
