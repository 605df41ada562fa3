// SPDX-License-Identifier: GPL-3.0-or-later
// The control window shown larger: everything grows together from the
// layout's twips, nothing is cut, the scoreboard keeps its size, and the
// chosen size is there again at the next start.
#include "app/preferences.h"
#include "board/kubord.h"
#include "fakes.h"
#include "layout/twips.h"
#include "layout/viewsize.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

// Collects every descendant of the central widget that carries a "twipsLeft" property. Those are
// the controls placed from the layout, and the size tests compare each of them with its design
// geometry. A widget without that property never enters any check here.
QList<QWidget *> placedControls(Vurodo &w)
{
    QList<QWidget *> out;
    for (QWidget *c : w.centralWidget()->findChildren<QWidget *>()) {
        if (c->property("twipsLeft").isValid())
            out.append(c);
    }
    return out;
}

// The control's rectangle in the window's client area.
QRect inClient(Vurodo &w, const QWidget *c)
{
    // Mapping to the central widget gives the control's top-left corner in client coordinates,
    // even when it sits inside nested frames. Together with its own size, the rectangle can be
    // tested against the client's rect() to see whether the control is seen whole.
    return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size());
}

void press(Vurodo &w, QKeyCombination key)
{
    // The key goes to the widget that has focus, or to the window when nothing has focus. This is
    // where a real keystroke would land, so shortcut contexts apply as they would for the
    // operator.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    // The combination is split into key and modifiers, so a KeypadModifier passed in reaches the
    // event as well.
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

} // namespace

class TestViewSize : public QObject {
    Q_OBJECT
private slots:
    void viewSize_placesControlsAtDesignTimesFactor_data();
    void viewSize_placesControlsAtDesignTimesFactor();
    void largestViewSize_cutsNothing();
    void viewSize_150_fitsSmallLaptopScreen();
    void keysAndMenu_stepViewSize_keptAcrossRestart();
    void unknownStoredSize_showsDesignSize();
};

void TestViewSize::viewSize_placesControlsAtDesignTimesFactor_data()
{
    QTest::addColumn<int>("percent");
    // One row per entry in viewsize::steps, named for example "125 %". The "%%" writes a literal
    // percent sign in the format.
    for (int p : viewsize::steps)
        QTest::addRow("%d %%", p) << p;
}

void TestViewSize::viewSize_placesControlsAtDesignTimesFactor()
{
    QFETCH(int, percent);
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize client100 = w.centralWidget()->size();
    const QRect boardScore = w.kb().scb->geometry();

    w.setViewSize(percent);
    QCOMPARE(w.viewSize(), percent);
    const double factor = percent / 100.0;
    // Dividing out the current view factor recovers the base dpi at 100 %. The next check then
    // proves that design::dpiX scales linearly with the chosen size.
    const double dpi = design::dpiX(&w) / design::viewFactor(&w);
    QCOMPARE(design::dpiX(&w), dpi * factor);
    // Twips to pixels. At 150 %, a length of twips::perInch twips comes to 1.5 × dpi pixels.
    auto px = [&](double tw) { return tw * dpi * factor / twips::perInch; };

    const QList<QWidget *> controls = placedControls(w);
    // More than 100 controls are required, so a property lookup that finds nothing, or almost
    // nothing, cannot pass the loop without checking anything.
    QVERIFY(controls.size() > 100);
    for (QWidget *c : controls) {
        const QByteArray name = c->objectName().toLatin1();
        // Auto-sized labels take their text's size; their place still
        // follows the layout.
        if (!qobject_cast<DesignLabel *>(c) || c->objectName() == QLatin1String("scb") ||
            c->objectName() == QLatin1String("scr")) {
            // Width and height are compared, within one pixel of rounding, for every control
            // except DesignLabels. The labels named scb and scr are still compared.
            QVERIFY2(std::abs(c->width() - px(design::width(c))) <= 1.0, name.constData());
            QVERIFY2(std::abs(c->height() - px(design::height(c))) <= 1.0, name.constData());
        }
        // The x position is not compared for scb and scr. The y position below is compared for
        // every placed control.
        if (c->objectName() != QLatin1String("scb") && c->objectName() != QLatin1String("scr"))
            QVERIFY2(std::abs(c->x() - px(design::left(c))) <= 1.0, name.constData());
        QVERIFY2(std::abs(c->y() - px(design::top(c))) <= 1.0, name.constData());
        if (c->property("fontSize").isValid()) {
            // Point size to pixels is points / 72 inches × dpi. For example, 12 pt at a base of 96
            // dpi and 150 % gives 12 × 96 × 1.5 / 72 = 24 px.
            const double fontPx = design::fontSize(c) * dpi * factor / 72.0;
            QVERIFY2(std::abs(c->font().pixelSize() - fontPx) <= 1.0, name.constData());
        }
    }
    // The same part of the layout is seen at every size.
    QVERIFY(std::abs(w.centralWidget()->width() - client100.width() * factor) <= 1.0);
    // The client area must scale by the factor in both directions, so the same region of the
    // layout stays in view.
    QVERIFY(std::abs(w.centralWidget()->height() - client100.height() * factor) <= 1.0);
    // The scoreboard is sized by its own screen.
    QCOMPARE(w.kb().scb->geometry(), boardScore);
}

void TestViewSize::largestViewSize_cutsNothing()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *client = w.centralWidget();
    // Only buttons and DesignLabels give text here. Every other control has empty text and counts
    // as fitting.
    auto fitsText = [](QWidget *c) {
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            text = b->text();
        else if (auto *l = qobject_cast<DesignLabel *>(c))
            text = l->text();
        return text.isEmpty() || c->fontMetrics().horizontalAdvance(text) <= c->width();
    };
    // Each control's state at 100 % is recorded first. At 200 % a control must be seen whole
    // exactly when it was at 100 %, and text that fitted must still fit.
    QHash<QWidget *, std::pair<bool, bool>> at100; // seen whole, text fits
    for (QWidget *c : placedControls(w))
        at100[c] = {client->rect().contains(inClient(w, c)), fitsText(c)};

    w.setViewSize(200);
    int seen = 0;
    for (QWidget *c : placedControls(w)) {
        const QByteArray name = c->objectName().toLatin1();
        const bool whole = client->rect().contains(inClient(w, c));
        // A control that only turns up at 200 % is default-inserted by operator[] as {false,
        // false}. It must then lie partly out of view, and its text is not checked.
        QVERIFY2(whole == at100[c].first, name.constData());
        if (at100[c].second)
            QVERIFY2(fitsText(c), name.constData());
        seen += whole ? 1 : 0;
    }
    // At least 61 controls must be seen whole, so the equality above cannot hold just because
    // almost nothing is visible.
    QVERIFY(seen > 60);
    // The pictures grow too (drawn anew, not stretched).
    QCOMPARE(w.MyButton4->picture().size(), QSize(40, 40));
    // The setup row stays wholly out of sight until it is opened.
    QVERIFY(inClient(w, w.Frame13).top() >= client->height());
    // Opening the setup row must bring Frame13 wholly inside the client area at 200 % as well.
    w.toggleSetup();
    QVERIFY(client->rect().contains(inClient(w, w.Frame13)));
}

void TestViewSize::viewSize_150_fitsSmallLaptopScreen()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.setViewSize(150);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // With a window manager's frame as large as the one the window reserves
    // where none is drawn (4 pixels of border, a 23-pixel title bar).
    const QRect outer = QRect(w.pos(), w.size()).adjusted(0, 0, 2 * 4, 2 * 4 + 23);
    QVERIFY2(QRect(0, 0, 1366, 768).contains(outer), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                                    .arg(outer.width())
                                                                    .arg(outer.height())
                                                                    .arg(outer.x())
                                                                    .arg(outer.y())));
}

// The view size is stepped with every key variant and with the menu. The preferences are then
// flushed, and a second window on the same file must come up at 150 % with the same client size.
void TestViewSize::keysAndMenu_stepViewSize_keptAcrossRestart()
{
    // The temporary directory lives until the end of the function, so both windows read and write
    // the same file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    QSize client150;
    {
        Preferences prefs(path);
        WindowFixture f;
        f.preferences = &prefs;
        Vurodo &w = f.create();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.viewSizeAction(100)->isChecked());
        // Starting from 100 %, one Ctrl+Plus gives 125 % and Ctrl+= then gives 150 %.
        press(w, QKeyCombination(Qt::ControlModifier, Qt::Key_Plus));
        QCOMPARE(w.viewSize(), 125);
        // Ctrl and the key that carries "+" on most layouts.
        press(w, QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
        QCOMPARE(w.viewSize(), 150);
        // A keypad plus and an ordinary plus together take the size from 150 % to 200 %.
        press(w, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus));
        press(w, QKeyCombination(Qt::ControlModifier, Qt::Key_Plus));
        QCOMPARE(w.viewSize(), 200);
        press(w, QKeyCombination(Qt::ControlModifier, Qt::Key_Minus));
        QCOMPARE(w.viewSize(), 150);
        QVERIFY(w.viewSizeAction(150)->isChecked());
        w.viewSizeAction(125)->trigger();
        QCOMPARE(w.viewSize(), 125);
        w.viewSizeAction(150)->trigger();
        client150 = w.centralWidget()->size();
        // Flushing writes the chosen size to the file before the second Preferences object opens
        // the same path.
        prefs.flush();
    }
    Preferences prefs(path);
    WindowFixture f;
    f.preferences = &prefs;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.viewSize(), 150);
    QVERIFY(w.viewSizeAction(150)->isChecked());
    QCOMPARE(w.centralWidget()->size(), client150);
}

void TestViewSize::unknownStoredSize_showsDesignSize()
{
    QTemporaryDir dir;
    Preferences prefs(dir.filePath(QStringLiteral("vurodo.ini")));
    // A stored size that is not offered falls back to 100 %, and the design view factor stays 1.0.
    prefs.setValue(QStringLiteral("view/size"), 130);
    WindowFixture f;
    f.preferences = &prefs;
    Vurodo &w = f.create();
    QCOMPARE(w.viewSize(), 100);
    QCOMPARE(design::viewFactor(&w), 1.0);
}

QTEST_MAIN(TestViewSize)
#include "tst_viewsize.moc"
