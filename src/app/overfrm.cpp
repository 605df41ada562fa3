// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/overfrm.h"

#include "layout/twips.h"
#include "version.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

// All texts of this window share this size, and the "fontSize" property carries the same number as
// a float.
constexpr double fontPoints = 8.25;

// Makes one label in parent at the design position l, t, w, h through design::place; fore goes
// through design::rgb.
DesignLabel *label(QWidget *parent, const char *name, const QString &text, double l, double t, double w,
                   double h, unsigned fore)
{
    auto *lb = new DesignLabel(parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setFont(design::arial(fontPoints));
    lb->setText(text);
    lb->setForeColor(design::rgb(fore));
    lb->setProperty("fontSize", static_cast<float>(fontPoints));
    design::place(lb, l, t, w, h);
    return lb;
}

} // namespace

// CustomizeWindowHint drops the default title-bar buttons and WindowTitleHint keeps only the title
// bar, so where the platform honours these hints, "Close" is the way out.
Overfrm::Overfrm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Overfrm"));
    setWindowTitle(QString());
    // A tool window does not keep the program alive by default; this one
    // does, so that the program ends only when its "Close" is pressed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(design::arial(fontPoints));
    // The window's size comes from 7200 x 7080 twips through each axis's own DPI, so it grows with
    // the screen's density.
    setFixedSize(twips::toPixels(7200, design::dpiX(this)), twips::toPixels(7080, design::dpiY(this)));

    Frame1 = new DesignFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame takes the palette's Base colour, against the plain white of the window set above.
    Frame1->setBackColor(palette().color(QPalette::Base));
    design::place(Frame1, 120, 0, 6975, 6975);

    Label1 = label(Frame1, "Label1", QStringLiteral("Tavor Vurodo"), 3000, 240, 1080, 210, 0x0000C0);
    Label2 = label(Frame1, "Label2", tr("Version %1").arg(QStringLiteral(VURODO_VERSION)), 3000, 480, 1065,
                   210, 0x0000C0);
    Label7 = label(Frame1, "Label7", QStringLiteral("23-06-2017"), 3120, 720, 840, 210, 0x0000C0);
    Label3 = label(Frame1, "Label3", tr("Programmed by :"), 2760, 1080, 1425, 210, 0x000000);
    Label4 = label(Frame1, "Label4", tr("The Tavor Vurodo developers"), 3240, 1320, 450, 210, 0x000000);
    Label5 =
        label(Frame1, "Label5", QStringLiteral("tavor-vurodo.example.org"), 2760, 1560, 1440, 210, 0x000000);
    Label6 = label(Frame1, "Label6", QStringLiteral("info@tavor-vurodo.example.org"), 3000, 1800, 1125, 210,
                   0x000000);
    const auto centreOnFrame = [this](DesignLabel *lb) {
        // The texts size themselves and stand centred under the title, as
        // the product's own texts differ in length from the design's.
        lb->setSizing(DesignLabel::Sizing::AutoSize);
        // AutoSize must come first, because the new width is read right after. For example, with
        // Frame1 6975 wide and a label that sizes itself to 1065, left becomes (6975 - 1065) / 2 =
        // 2955. The left edges passed to label() above are thus replaced; only the tops stay.
        design::setLeft(lb, (design::width(Frame1) - design::width(lb)) / 2.0);
    };
    for (DesignLabel *lb : {Label1, Label2, Label7, Label3, Label4, Label5, Label6})
        centreOnFrame(lb);

    Label8 = new QLabel(Frame1);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setText(disclaimer());
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label8->setFont(design::arial(fontPoints, false));
    Label8->setProperty("fontSize", static_cast<float>(fontPoints));
    design::place(Label8, 480, 4320, 6015, 1800);

    // The program's licence, on a line of its own between the logo and the
    // disclaimer, so that the design's texts stay as they are.
    licenceLine = new QLabel(Frame1);
    licenceLine->setObjectName(QStringLiteral("licenceLine"));
    licenceLine->setText(licence());
    licenceLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    licenceLine->setFont(design::arial(fontPoints, false));
    licenceLine->setProperty("fontSize", static_cast<float>(fontPoints));
    // Top 4020 and height 240 put this line just below the logo box, which ends at 2160 + 1800 =
    // 3960, and just above the disclaimer, which starts at 4320.
    design::place(licenceLine, 480, 4020, 6015, 240);

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(logo());
    Image1->setAlignment(Qt::AlignCenter);
    // The 120-pixel pixmap is centred in this box and not scaled to it.
    design::place(Image1, 2640, 2160, 1800, 1800);

    Command2 = new MyButton(Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setText(tr("Close"));
    Command2->setColors(MyButton::plain());
    Command2->setFont(design::arial(fontPoints));
    Command2->setProperty("fontSize", static_cast<float>(fontPoints));
    design::place(Command2, 3000, 6480, 975, 375);
    // The window sets WA_QuitOnClose, so closing it also counts towards quitting the program.
    connect(Command2, &QAbstractButton::clicked, this, &QWidget::close);
}

// The window is centred again on each show, on the free area of its own screen (taskbars left
// out), or of the primary screen when it has none. When there is no screen at all, it stays where
// it is.
void Overfrm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
}

QString Overfrm::disclaimer()
{
    return tr("Tavor Vurodo is provided as is, without warranty of any kind, express or implied. "
              "The makers accept no liability for any loss or damage arising from its use. "
              "The table official remains responsible for the score and the time of every match.");
}

QString Overfrm::licence()
{
    return tr("Free software under the GNU GPL, version 3 or later");
}

QPixmap Overfrm::logo()
{
    // A round scoreboard face: the red and the blue half with a white clock
    // band across, and the initials in it.
    QPixmap pm(120, 120);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is inset 6 pixels in the 120-pixel pixmap, so the 3-pixel outline drawn on its edge
    // is not clipped.
    const QRectF disc(6, 6, 108, 108);
    p.setPen(Qt::NoPen);
    p.setBrush(design::rgb(0xC00000));
    // Angles count in sixteenths of a degree. Starting at 90 degrees (the top) and sweeping 180
    // counter-clockwise fills the left half; starting at -90 (the bottom) fills the right half.
    p.drawPie(disc, 90 * 16, 180 * 16);
    p.setBrush(design::rgb(0x0000C0));
    p.drawPie(disc, -90 * 16, 180 * 16);
    p.setBrush(Qt::white);
    // The band runs from y 44 to 76, so its middle at 60 is the disc's centre; the initials are
    // drawn in the same rectangle.
    p.drawRoundedRect(QRectF(14, 44, 92, 32), 8, 8);
    p.setPen(QPen(design::rgb(0x000040), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // A pixel size rather than points keeps the initials the same size in the pixmap whatever the
    // screen's DPI.
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(design::rgb(0x000040));
    p.drawText(QRectF(14, 44, 92, 32), Qt::AlignCenter, QStringLiteral("T V"));
    return pm;
}
