// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows show, step by step, through whole matches driven as the
// operator drives them: clicks on the controls, text typed into the entries,
// keys sent to the window, and the ticks of the window's timers. After every
// step every named field of the control window and of the scoreboard (while
// it is shown) is written down with its text, colours, visibility and place,
// together with the signals that sounded; the record is compared with the
// one kept beside this test. A change of what the windows show shows up here
// as a changed line.
//
// VURODO_RECORD_WINDOWS=1 writes the records anew (then read the diff).

#include "app/controls.h"
#include "app/mybutton.h"
#include "board/kubord.h"
#include "fakes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace {

// Colours are written as #rrggbb with no alpha part, so a change of transparency alone leaves the
// record unchanged.
QString colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Written as x,y WxH relative to the parent widget, for example "10,20 100x30".
QString geometry(const QWidget *w)
{
    const QRect r = w->geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The path of a field by the object names from its window down.
QString path(const QWidget *w, const QWidget *top)
{
    // Unnamed objects on the way up add nothing, so a field inside an unnamed container gets the
    // same path as one placed directly in its named ancestor; the walk stops at top, whose own
    // name is left out.
    QStringList names;
    for (const QObject *o = w; o && o != top; o = o->parent()) {
        if (!o->objectName().isEmpty())
            names.prepend(o->objectName());
    }
    return names.join(u'/');
}

// Builds one line per field: its path, whether it is shown as seen from top, its geometry, then
// what its type adds. The casts are tried in order, so a type derived from an earlier one is
// described as that earlier type; a widget of none of these types gives an empty string, which
// fields() drops.
QString describeField(QWidget *w, QWidget *top)
{
    QString line = path(w, top) + u' ';
    // isVisibleTo answers relative to top, so fields of a window that is itself not on screen
    // still read "shown" when they would appear with it.
    line += w->isVisibleTo(top) ? QStringLiteral("shown ") : QStringLiteral("hidden ");
    line += geometry(w);
    if (auto *l = qobject_cast<DesignLabel *>(w)) {
        const QFont f = l->font();
        // A font set in points prints like "12.00pt"; pointSizeF is -1 for a font set in pixels,
        // and then the pixel size is printed instead.
        line += QStringLiteral(" \"%1\" %2 on %3 %4")
                    .arg(l->text(), colour(l->foreColor()), colour(l->backColor()))
                    .arg(f.pointSizeF() > 0 ? QString::number(f.pointSizeF(), 'f', 2) + QStringLiteral("pt")
                                            : QString::number(f.pixelSize()) + QStringLiteral("px"));
    } else if (auto *c = qobject_cast<DesignCheckBox *>(w)) {
        line += QStringLiteral(" value %1").arg(c->value());
        if (!c->isEnabled())
            line += QStringLiteral(" disabled");
    } else if (auto *e = qobject_cast<DesignTextEntry *>(w)) {
        line += QStringLiteral(" \"%1\"").arg(e->text());
    } else if (auto *b = qobject_cast<MyButton *>(w)) {
        line += QStringLiteral(" \"%1\"").arg(b->text());
        if (!b->isEnabled())
            line += QStringLiteral(" disabled");
    } else if (auto *s = qobject_cast<Shape *>(w)) {
        line += QStringLiteral(" fill %1 border %2").arg(colour(s->fillColor()), colour(s->borderColor()));
    } else if (auto *f = qobject_cast<DesignFrame *>(w)) {
        line += QStringLiteral(" \"%1\" on %2").arg(f->caption(), colour(f->backColor()));
    } else if (auto *q = qobject_cast<QLabel *>(w)) {
        line += QStringLiteral(" \"%1\"").arg(q->text());
    } else {
        return {};
    }
    return line;
}

// findChildren searches the whole tree, so nested fields are included; names starting with qt_
// belong to Qt's own internal children. Sorting keeps the record independent of the order in which
// the fields were created.
QStringList fields(QWidget *top)
{
    QStringList lines;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        const QString line = describeField(w, top);
        if (!line.isEmpty())
            lines << line;
    }
    lines.sort();
    return lines;
}

// A submenu's items follow the item that opens it, with that item's text added to the prefix, for
// example "menu Menu > Sub > Item".
QStringList menuItems(QMenu *menu, const QString &prefix)
{
    QStringList lines;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        QString line = prefix + a->text();
        if (!a->isEnabled())
            line += QStringLiteral(" (disabled)");
        if (!a->isVisible())
            line += QStringLiteral(" (hidden)");
        lines << line;
        if (a->menu())
            lines << menuItems(a->menu(), prefix + a->text() + QStringLiteral(" > "));
    }
    return lines;
}

// Both windows as the operator and the public see them.
QStringList snapshot(Vurodo &w)
{
    QStringList lines;
    lines << QStringLiteral("window \"%1\" %2x%3").arg(w.windowTitle()).arg(w.width()).arg(w.height());
    for (QAction *a : w.menuBar()->actions()) {
        if (a->menu())
            lines << menuItems(a->menu(), QStringLiteral("menu ") + a->text() + QStringLiteral(" > "));
    }
    for (const QString &f : fields(&w))
        lines << QStringLiteral("control ") + f;
    // The four window timers are written by object name with only their running state, not their
    // intervals.
    for (QTimer *t : {w.Timer1, w.Timer2, w.Timer3, w.Timer4})
        lines << QStringLiteral("timer %1 %2").arg(t->objectName(), t->isActive() ? u"on" : u"off");
    // A board that does not exist and a board that is hidden both give the single line "board not
    // shown", and then none of its fields are recorded.
    kubord *board = w.scoreboardIfAny();
    if (board && board->isVisible()) {
        lines << QStringLiteral("board shown ") + geometry(board);
        for (const QString &f : fields(board))
            lines << QStringLiteral("board ") + f;
    } else {
        lines << QStringLiteral("board not shown");
    }
    return lines;
}

// What changed from one snapshot to the next: lines gone with "-", new
// lines with "+".
QStringList difference(const QStringList &before, const QStringList &after)
{
    // Compares by line content only: order and repeats are ignored, so a line that merely moves,
    // or a second copy of a line already present, appears in neither list.
    QStringList out;
    for (const QString &l : before) {
        if (!after.contains(l))
            out << QStringLiteral("- ") + l;
    }
    for (const QString &l : after) {
        if (!before.contains(l))
            out << QStringLiteral("+ ") + l;
    }
    return out;
}

// The control window is searched first, so a name used on both windows resolves to the control
// window's field.
QWidget *control(Vurodo &w, const QString &name)
{
    auto *c = w.findChild<QWidget *>(name);
    if (!c && w.scoreboardIfAny())
        c = w.scoreboardIfAny()->findChild<QWidget *>(name);
    return c;
}

// One step of a script, as the operator does it:
//   click:NAME       a mouse click on the control named NAME
//   menu:NAME        the menu item named NAME
//   type:NAME=TEXT   the entry NAME emptied and TEXT typed into it
//   key:KEY          a key press delivered to the control window
//   tick:TIMER       one timeout of the timer TIMER of the window
//   board:NAME       a click on the scoreboard's field NAME
//   Nx STEP          the step N times
void runStep(Vurodo &w, const QString &step)
{
    // For "3x click:Command10" the text before the first "x " must read as a positive number. For
    // "type:Text1=ax b" the prefix "type:Text1=a" reads as 0, so it runs as a plain step; an "x "
    // at the very start gives times 0 and is also a plain step.
    const qsizetype times = step.indexOf(QStringLiteral("x "));
    if (times > 0 && step.left(times).toInt() > 0) {
        // The rest is run through runStep again, so "2x 3x click:Command6" clicks six times.
        for (int i = 0; i < step.left(times).toInt(); ++i)
            runStep(w, step.mid(times + 2));
        return;
    }
    // kind is the text before the first colon and what is everything after it, so typed text may
    // itself contain colons.
    const QString kind = step.section(u':', 0, 0);
    const QString what = step.section(u':', 1);
    if (kind == u"click") {
        QWidget *c = control(w, what);
        // A failed QVERIFY2 returns only from runStep; the caller has to check
        // QTest::currentTestFailed to stop the script.
        QVERIFY2(c, qPrintable(what));
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    } else if (kind == u"board") {
        QVERIFY(w.scoreboardIfAny());
        auto *c = w.scoreboardIfAny()->findChild<QWidget *>(what);
        QVERIFY2(c, qPrintable(what));
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    } else if (kind == u"menu") {
        auto *a = w.findChild<QAction *>(what);
        QVERIFY2(a, qPrintable(what));
        a->trigger();
    } else if (kind == u"type") {
        // The name is the text before the first '=' and the text is everything after it;
        // "type:Text5=" only empties the entry.
        auto *e = qobject_cast<DesignTextEntry *>(control(w, what.section(u'=', 0, 0)));
        QVERIFY2(e, qPrintable(what));
        e->setFocus();
        e->selectAll();
        // Selecting everything and pressing Backspace empties the entry through key events, and
        // keyClicks then sends each character as a key press, so the entry's own key handling runs
        // as it does for real typing.
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, what.section(u'=', 1));
    } else if (kind == u"key") {
        const QKeySequence key(what);
        // Only the first key combination of the sequence is sent, and it goes to the window's
        // QWindow rather than to a widget, so it arrives wherever the focus is.
        QTest::keyClick(w.windowHandle(), key[0].key(), key[0].keyboardModifiers());
    } else if (kind == u"tick") {
        auto *t = w.findChild<QTimer *>(what);
        if (!t) {
            // Falls back to the four timers by object name when no child of the window has that
            // name; if several match, the last one wins.
            for (QTimer *own : {w.Timer1, w.Timer2, w.Timer3, w.Timer4}) {
                if (own->objectName() == what)
                    t = own;
            }
        }
        QVERIFY2(t, qPrintable(what));
        // Ticking a stopped timer is refused, since its timeout could not happen at that moment
        // during a real match.
        QVERIFY2(t->isActive(), qPrintable(what + QStringLiteral(" is not running")));
        QTimerEvent e(t->timerId());
        // A timer event carrying the timer's own id makes the QTimer emit timeout at once, so one
        // tick needs no waiting for the interval.
        QCoreApplication::sendEvent(t, &e);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // What the steps queued (notices, a board freed after its click).
    QCoreApplication::processEvents();
}

QString recordFile(const QString &name)
{
    // VURODO_TESTS_DIR must be a string literal, because it is joined to the rest of the path at
    // compile time.
    return QStringLiteral(VURODO_TESTS_DIR "/app/windows/") + name + QStringLiteral(".txt");
}

} // namespace

class tst_Characterisation : public QObject {
    Q_OBJECT
private slots:
    void bothWindows_data();
    void bothWindows();
};

void tst_Characterisation::bothWindows_data()
{
    QTest::addColumn<QStringList>("steps");
    auto row = [](const char *name, const QString &script) {
        // Empty parts are skipped, so a trailing or doubled ';' in a script adds no step.
        QTest::newRow(name) << script.split(u';', Qt::SkipEmptyParts);
    };
    row("points and corrections",
        "click:SanbonB;click:NihonB;click:IpponB;click:Command6;click:Command8;click:Command7;"
        "click:Command9;click:Command10;3x click:Command10;click:Command9");
    row("the cap of 99",
        "click:MyButton1;type:kumscore=200;click:MyButton1;32x click:Command6;click:Command6;click:Command6;"
        "49x click:NihonB;click:NihonB;click:IpponB");
    row("gap winner blinks on both windows",
        "click:command1;click:SanbonB;click:SanbonB;click:NihonB;tick:Timer4;tick:Timer4;tick:Timer4;"
        "click:IpponB;tick:Timer4;click:Command10;click:Command7;tick:Timer4;click:Command9;click:Command6");
    row("penalties of both categories",
        "click:command1;click:Check1;click:Check4;click:Check3;click:Check8;click:Check12;click:Check16;"
        "click:Check13;click:Check2;tick:Timer3;click:Check2;click:Check15;tick:Timer4;click:Check7;"
        "click:Check1;click:Check15");
    row("senshu", "click:command1;click:Check19;click:Check20;click:SanbonB;click:Check20;click:Check19;"
                  "click:Check19");
    row("time-up by points",
        "click:command1;type:Text5=0;type:Text6=03;click:Command5;click:IpponB;click:Command3;tick:Timer1;"
        "tick:Timer1;tick:Timer1;tick:Timer4;click:Command3");
    row("time-up level with and without senshu",
        "click:command1;type:Text5=0;type:Text6=02;click:Command5;click:Command7;click:IpponB;click:Check20;"
        "click:Command3;2x tick:Timer1;tick:Timer3;click:Command5;click:Check20;click:Command3;"
        "2x tick:Timer1");
    row("the clock through 0:15 and 0:00",
        "click:command1;type:Text5=0;type:Text6=17;click:Command5;click:Command3;tick:Timer1;tick:Timer1;"
        "tick:Timer1;click:Command4;click:tijdu;click:tijdu;click:Command3;14x tick:Timer1;tick:Timer1");
    row("arrows and the down arrow to 0:00",
        "click:command1;type:Text6=59;click:Command5;click:tijdu;click:tijdu;click:tijdd;click:tijdd;"
        "type:Text5=0;type:Text6=03;click:Command5;click:SanbonB;click:tijdd;click:tijdd;click:tijdd;"
        "click:tijdd");
    row("KO timer",
        "click:command1;click:Command3;tick:Timer1;click:Command11;6x tick:Timer2;tick:Timer2;tick:Timer2;"
        "tick:Timer2;tick:Timer2;tick:Timer3;tick:Timer4;click:Command15");
    row("reset mid-blink and in the warning colour",
        "click:command1;type:Text5=0;type:Text6=16;click:Command5;click:Check19;click:Check11;click:Check4;"
        "click:Command3;tick:Timer1;click:Command13;type:Text5=;click:Command3;menu:resmatch");
    row("extra time and sixty seconds",
        "click:command1;click:Command6;click:Command17;click:Command3;tick:Timer1;click:Command16;"
        "click:Command3;tick:Timer1;menu:etime;menu:zes;menu:restime");
    row("mirrored windows",
        "click:MyButton1;click:Check17;click:Check18;click:MyButton1;click:command1;click:Command6;"
        "click:Check20;click:Check12;click:MyButton1;click:Check17;click:Check18;click:MyButton1;"
        "click:command1");
    row("board closed and opened again mid-match",
        "click:command1;type:Text5=0;type:Text6=17;click:Command5;click:Command3;2x tick:Timer1;"
        "click:Check1;click:Check19;10x click:Command6;tick:Timer3;click:Command2;tick:Timer3;tick:Timer1;"
        "click:command1;tick:Timer3;menu:closesc;menu:startsc");
    row("field number, the board's own click and the S key",
        "type:Text1=12;click:Command12;click:command1;type:Text1=7;board:Label4;click:Command12;"
        "menu:startsc;key:S;tick:Timer1;key:S;click:MyButton1;key:S;click:MyButton1;key:S;tick:Timer1;"
        "menu:setup;key:S;click:Command4");
}

void tst_Characterisation::bothWindows()
{
    QFETCH(QStringList, steps);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.show();
    // Waiting for the window to be exposed makes the first snapshot show laid-out geometry and
    // real visibility.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QStringList record;
    QStringList before = snapshot(w);
    record << QStringLiteral("== start") << before;
    qsizetype signalsBefore = 0;
    for (const QString &step : steps) {
        runStep(w, step);
        // After a failed step nothing is written or compared; the failure message of the step is
        // what gets reported.
        if (QTest::currentTestFailed())
            return;
        const QStringList after = snapshot(w);
        record << QStringLiteral("== ") + step;
        // Only the plays added since the previous step are written, one line each: "sound end" for
        // SignalKind::End and "sound warning" for any other kind.
        for (qsizetype i = signalsBefore; i < fixture.sound.plays.size(); ++i) {
            record << (fixture.sound.plays[i].kind == SignalKind::End ? QStringLiteral("sound end")
                                                                      : QStringLiteral("sound warning"));
        }
        signalsBefore = fixture.sound.plays.size();
        // Only the start holds a full snapshot; every step after it records just the lines that
        // changed.
        record << difference(before, after);
        before = after;
    }
    QString name;
    // The file name comes from the data tag: lower case, letters and digits kept, every run of
    // other characters turned into a single hyphen, so "the clock through 0:15 and 0:00" becomes
    // "the-clock-through-0-15-and-0-00".
    for (const QChar c : QString::fromLatin1(QTest::currentDataTag()).toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.endsWith(u'-'))
            name += u'-';
    }
    QFile file(recordFile(name));
    // In record mode the file is written and the test ends without any comparison, so it passes
    // whatever the windows show.
    if (qEnvironmentVariableIsSet("VURODO_RECORD_WINDOWS")) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(record.join(u'\n').toUtf8() + '\n');
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // Dropping empty parts removes the empty part left by the file's final newline.
    const QStringList kept = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first difference, with the step it belongs to.
    QString step;
    // Runs to the longer of the two lists; value() gives an empty string past the end, so a line
    // missing from either list is reported against an empty one. The step in the message is taken
    // from the kept file.
    for (qsizetype i = 0; i < std::max(kept.size(), record.size()); ++i) {
        const QString k = kept.value(i), r = record.value(i);
        if (k.startsWith(QStringLiteral("== ")))
            step = k;
        if (k != r)
            QFAIL(qPrintable(
                QStringLiteral("%1, line %2:\n kept: %3\n  now: %4").arg(step).arg(i + 1).arg(k, r)));
    }
}

QTEST_MAIN(tst_Characterisation)
#include "tst_characterisation.moc"
