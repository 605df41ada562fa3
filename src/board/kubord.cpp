// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/kubord.h"

#include "board/flagmark.h"
#include "board/hallboard.h"
#include "layout/twips.h"
#include "widgets/controls.h"
#include "widgets/design.h"

#include <QPalette>
#include <algorithm>
#include <string_view>

using design::rgb;

namespace {

constexpr unsigned noColour = 0xFFFFFFFF;

DesignLabel *label(QWidget *parent, const QString &name, const QString &text, unsigned fore, double points,
                   double l, double t, double w, double h, unsigned back = noColour)
{
    auto *lb = new DesignLabel(parent);
    lb->setObjectName(name);
    lb->setFont(design::arial(points));
    lb->setText(text);
    lb->setForeColor(rgb(fore));
    if (back != noColour)
        lb->setBackColor(rgb(back));
    lb->setProperty("fontSize", static_cast<float>(points));
    design::place(lb, l, t, w, h);
    // Every scoreboard label sizes itself to its text, and the text starts
    // at the label's left edge: the clock digits meet edge to edge, and an
    // opaque digit must not cover its neighbour.
    lb->setTightText(true);
    lb->setSizing(DesignLabel::Sizing::AutoSize);
    return lb;
}

Shape *shape(QWidget *parent, const QString &name, Shape::Kind kind, unsigned fill, unsigned border,
             int borderWidth, double l, double t, double w, double h)
{
    auto *s = new Shape(kind, parent);
    s->setObjectName(name);
    s->setFillColor(rgb(fill));
    s->setBorderColor(rgb(border));
    s->setBorderWidth(borderWidth);
    design::place(s, l, t, w, h);
    return s;
}

DesignFrame *panel(QWidget *parent, const char *name, unsigned back, double l, double t, double w, double h)
{
    auto *f = new DesignFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setBackColor(rgb(back));
    f->setBorder(false);
    design::place(f, l, t, w, h);
    return f;
}

QString member(const char *array, int n)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(n);
}

} // namespace

// The operator never works in this window: it takes neither the keyboard
// focus nor the activation, so that a stray click on it leaves the control
// window's keys working.
kubord::kubord(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("kubord"));
    // Its name in task bars and window lists, as the hall board's.
    setWindowTitle(HallBoard::title());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black); // menu text colour, seen only in the seam
    setPalette(pal);
    // Closing the control window ends the program; this one never keeps it.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The operator keeps typing into the control window while this one opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    using K = Shape::Kind;
    auto lamp = [this](QWidget *p, int n, unsigned fill, unsigned border, double l, double t, double w,
                       double h) {
        shape4_[n] = shape(p, member("Shape4", n), K::Circle, fill, border, 1, l, t, w, h);
    };

    // On the window, bottom first (the design lists the top-most first).
    Shape2 = shape(this, QStringLiteral("Shape2"), K::Rectangle, 0x0000C0, 0x0000C0, 1, 8000, 0, 8000, 9000);
    Shape1 = shape(this, QStringLiteral("Shape1"), K::Rectangle, 0xC00000, 0xC00000, 1, 0, 0, 7995, 9000);
    shape4_[38] =
        shape(this, member("Shape4", 38), K::RoundedRectangle, 0x000070, 0xC0C0C0, 2, 9875, 480, 2175, 735);
    shape4_[37] =
        shape(this, member("Shape4", 37), K::RoundedRectangle, 0x700000, 0xC0C0C0, 2, 4020, 480, 2175, 735);
    scr = label(this, QStringLiteral("scr"), QStringLiteral("0"), 0xFFFFFF, 189.75, 1560, 1080, 2145, 4335);
    scb = label(this, QStringLiteral("scb"), QStringLiteral("0"), 0xFFFFFF, 189.75, 12345, 1100, 2145, 4335);
    Shape3 = shape(this, QStringLiteral("Shape3"), K::RoundedRectangle, 0xFFFFFF, 0x800000, 2, 5040, 2400,
                   5880, 2895);
    label1_[9] = label(this, member("label1", 9), tr("CATEGORY 1"), 0xE0E0E0, 30, 6000, 6100, 3855, 690);
    label1_[12] =
        label(this, member("label1", 12), QStringLiteral("Ao"), 0xFFFFC0, 60, 13920, 45, 1560, 1395);
    label1_[11] = label(this, member("label1", 11), QStringLiteral("Aka"), 0xFFFFC0, 60, 480, 45, 2145, 1395);
    label1_[10] = label(this, member("label1", 10), tr("CATEGORY 2"), 0xE0E0E0, 30, 6000, 7550, 3855, 690);
    Shape5 = shape(this, QStringLiteral("Shape5"), K::RoundedRectangle, 0xFFFFFF, 0x800000, 2, 6840, 120,
                   2295, 2175);
    label1_[13] =
        label(this, member("label1", 13), QStringLiteral("Tatami"), 0x000000, 20.25, 7320, 120, 1365, 480);
    Label4 =
        label(this, QStringLiteral("Label4"), QStringLiteral("0"), 0x000000, 99.75, 7440, 240, 1110, 2295);
    shape4_[21] =
        shape(this, member("Shape4", 21), K::RoundedRectangle, 0xFFFFFF, 0x800000, 1, 5280, 9480, 5400, 3975);
    label1_[16] =
        label(this, member("label1", 16), QStringLiteral("Senshu"), 0xFFFFFF, 26.25, 10050, 555, 1815, 615);
    label1_[15] =
        label(this, member("label1", 15), QStringLiteral("Senshu"), 0xFFFFFF, 26.25, 4205, 555, 1815, 615);

    // The panels lie above everything else: Frame4 on top.
    Frame1 = panel(this, "Frame1", 0xFFFFFF, 5160, 2760, 5415, 2175);
    Label7 =
        label(Frame1, QStringLiteral("Label7"), QStringLiteral(":"), 0x000000, 129.75, 1600, -480, 885, 2955);
    Label5 = label(Frame1, QStringLiteral("Label5"), QStringLiteral("0"), 0x000000, 129.75, 120, -360, 1440,
                   2955, 0xFFFFFF);
    Label6 = label(Frame1, QStringLiteral("Label6"), QStringLiteral("0"), 0x000000, 129.75, 2520, -360, 1440,
                   2955, 0xFFFFFF);
    Label8 = label(Frame1, QStringLiteral("Label8"), QStringLiteral("0"), 0x000000, 129.75, 3960, -360, 1440,
                   2955, 0xFFFFFF);

    Frame2 = panel(this, "Frame2", 0xFFFFFF, 5880, 9960, 4215, 3135);
    label1_[14] = label(Frame2, member("label1", 14), QStringLiteral("00"), 0x000000, 129.75, 720, 120, 2880,
                        2955, 0xFFFFFF);

    // The two penalty panels are alike but for member numbers and colours.
    struct PenaltyPanel {
        const char *name;
        unsigned back, dark, bar;
        double left;
        int heads[4]; // C, K, HC, H
        int lit[8];   // category 1 C K HC H, category 2 C K HC H
        int unlit[8]; // same order
        int bars[2];  // category 1, category 2
        double firstLampWidth;
    };
    const PenaltyPanel panels[] = {
        {"Frame3",
         0xC00000,
         0x400000,
         0x700000,
         360,
         {1, 2, 3, 4},
         {5, 6, 7, 8, 9, 10, 11, 12},
         {0, 22, 23, 24, 25, 26, 27, 28},
         {1, 2},
         700},
        {"Frame4",
         0x0000C0,
         0x000040,
         0x000070,
         11160,
         {5, 6, 7, 8},
         {13, 14, 15, 16, 17, 18, 19, 20},
         {29, 30, 31, 32, 33, 34, 35, 36},
         {3, 4},
         705},
    };
    const double lampLeft[4] = {240, 1320, 2400, 3480};
    const double rowTop[2] = {1000, 2480};
    for (const PenaltyPanel &pp : panels) {
        auto *f = panel(this, pp.name, pp.back, pp.left, 5040, 4575, 3495);
        (std::string_view(pp.name) == "Frame3" ? Frame3 : Frame4) = f;
        // Bottom first: the bars, then the unlit lamps, the lit lamps and the
        // column heads on top.
        shape4_[pp.bars[1]] = shape(f, member("Shape4", pp.bars[1]), K::RoundedRectangle, pp.bar, 0x808080, 2,
                                    0, 2280, 4455, 1095);
        shape4_[pp.bars[0]] = shape(f, member("Shape4", pp.bars[0]), K::RoundedRectangle, pp.bar, 0x808080, 2,
                                    0, 840, 4455, 1095);
        for (int i = 0; i < 8; ++i)
            lamp(f, pp.unlit[i], pp.dark, 0x808080, lampLeft[i % 4], rowTop[i / 4], 705, 705);
        for (int i = 7; i >= 0; --i) {
            const bool h = i % 4 == 3;
            const double w = i < 2 ? pp.firstLampWidth : 705;
            lamp(f, pp.lit[i], h ? 0xFF0000 : 0xFFFFFF, h ? 0xFFFFFF : 0x000000, lampLeft[i % 4],
                 rowTop[i / 4], w, 705);
            shape4_[pp.lit[i]]->setVisible(false);
        }
        label1_[pp.heads[1]] =
            label(f, member("label1", pp.heads[1]), QStringLiteral("K"), 0xFFFFFF, 39.75, 1320, 0, 570, 930);
        label1_[pp.heads[2]] = label(f, member("label1", pp.heads[2]), QStringLiteral("HC"), 0xFFFFFF, 39.75,
                                     2160, 0, 1140, 930);
        label1_[pp.heads[3]] =
            label(f, member("label1", pp.heads[3]), QStringLiteral("H"), 0xFFFFFF, 39.75, 3600, 0, 570, 930);
        label1_[pp.heads[0]] =
            label(f, member("label1", pp.heads[0]), QStringLiteral("C"), 0xFFFFFF, 39.75, 360, 0, 570, 930);
    }

    // Two-digit scores and field numbers widen around the one digit's
    // centre instead of to the right.
    for (DesignLabel *l : {scr, scb, Label4})
        l->setSizing(DesignLabel::Sizing::FitAroundCentre);

    // Hidden at design.
    for (int n : {15, 16, 14})
        label1_[n]->setVisible(false);
    for (int n : {21, 37, 38})
        shape4_[n]->setVisible(false);
    Frame2->setVisible(false);

    // The Senshu badges lie over the KO display's edge, which would cover
    // them while the count is up.
    for (Side side : bothSides) {
        senshuBox(side)->raise();
        senshuCaption(side)->raise();
    }

    // The fields beyond the design, on top of everything and hidden.
    auto extra = [this](const char *name) {
        auto *l = new DesignLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(design::arial(30));
        l->setForeColor(rgb(0xFFFFFF));
        l->setCentred(true);
        l->setVisible(false);
        return l;
    };
    nameAka = extra("nameAka");
    nameAo = extra("nameAo");
    clubAka = extra("clubAka");
    clubAo = extra("clubAo");
    resultCaption = extra("result");
    flagAka = new FlagMark(this);
    flagAka->setObjectName(QStringLiteral("flagAka"));
    flagAo = new FlagMark(this);
    flagAo->setObjectName(QStringLiteral("flagAo"));

    // The design client area until the window is opened on a screen.
    resize(twips::toPixels(16005, design::dpiX(this)), twips::toPixels(9000, design::dpiY(this)));
}

DesignLabel *kubord::label1(int n) const
{
    Q_ASSERT(n >= label1First && n <= label1Last);
    return label1_.at(static_cast<size_t>(n));
}

Shape *kubord::Shape4(int n) const
{
    Q_ASSERT(n >= shape4First && n <= shape4Last);
    return shape4_.at(static_cast<size_t>(n));
}

scaling::BoardLayout kubord::layout() const
{
    scaling::BoardLayout out;
    const auto fields = findChildren<QWidget *>();
    for (const QWidget *w : fields) {
        if (w->objectName().isEmpty() || !w->property("twipsLeft").isValid())
            continue;
        scaling::FieldGeometry g;
        g.left = static_cast<float>(design::left(w));
        g.top = static_cast<float>(design::top(w));
        // A longer text has moved its label away from the layout's place.
        if (const auto *l = qobject_cast<const DesignLabel *>(w);
            l && l->sizing() == DesignLabel::Sizing::FitAroundCentre) {
            g.left = static_cast<float>(l->anchorLeft());
            g.top = static_cast<float>(l->anchorTop());
        }
        g.width = static_cast<float>(design::width(w));
        g.height = static_cast<float>(design::height(w));
        g.hasFont = w->property("fontSize").isValid();
        if (g.hasFont)
            g.fontSize = static_cast<float>(design::fontSize(w));
        out[w->objectName()] = g;
    }
    return out;
}

void kubord::fitTexts(double widthTwips)
{
    // The clock's box is a little wider than its panel; a score keeps clear
    // of both and of the seam between the halves.
    const double clockLeft = std::min({design::left(Shape3), design::left(Frame1), widthTwips / 2.0});
    const double clockRight = std::max({design::left(Shape3) + design::width(Shape3),
                                        design::left(Frame1) + design::width(Frame1), widthTwips / 2.0});
    for (DesignLabel *score : {scr, scb}) {
        const bool leftSide = score->anchorLeft() < widthTwips / 2.0;
        if (leftSide)
            score->setFitSpan(0.0, clockLeft);
        else
            score->setFitSpan(clockRight, widthTwips);
    }
    // Inside the box's border.
    const double border = twips::fromPixels(Shape5->borderWidth(), design::dpiX(this));
    Label4->setFitSpan(design::left(Shape5) + border, design::left(Shape5) + design::width(Shape5) - border);
    placeBoutFields(widthTwips);
}

void kubord::setLayout(const scaling::BoardLayout &layout)
{
    for (const auto &[name, g] : layout) {
        QWidget *w = findChild<QWidget *>(name);
        if (!w)
            continue;
        w->setProperty("twipsLeft", g.left);
        w->setProperty("twipsTop", g.top);
        w->setProperty("twipsWidth", g.width);
        w->setProperty("twipsHeight", g.height);
        if (g.hasFont)
            w->setProperty("fontSize", g.fontSize);
    }
    design::applyTree(this);
}
