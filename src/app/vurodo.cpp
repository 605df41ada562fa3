// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vurodo.h"

#include "app/overfrm.h"
#include "app/preferences.h"
#include "app/shortcuteditor.h"
#include "app/shortcuts.h"
#include "app/shortcutsheet.h"
#include "board/hallboard.h"
#include "board/kubord.h"
#include "layout/twips.h"
#include "layout/viewsize.h"
#include "match/penaltyboxes.h"
#include "timing/clockdigits.h"
#include "timing/soundplayer.h"
#include "version.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"
#include "widgets/pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using design::rgb;

namespace {

constexpr double windowFontPoints = 8.25;

// Without a window manager that draws a frame (the offscreen platform, a bare
// X server) the window still reserves a standard title bar and border, so
// that the visible part of the layout is the same everywhere: up to the
// "Close" button, with the setup row just out of sight. In pixels at 96 DPI.
constexpr int standardBorder = 4;
constexpr int standardTitleBar = 23;
// The window's outer size in twips, with the setup row closed.
constexpr double designOuterWidth = 10450;
constexpr double designOuterHeight = 6900;

DesignFrame *frame(QWidget *parent, const char *name, double l, double t, double w, double h, unsigned back,
                   const QString &caption = {}, bool border = true)
{
    auto *f = new DesignFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setBackColor(rgb(back));
    f->setBorder(border);
    if (!caption.isEmpty())
        f->setCaption(caption, QStringLiteral("Arial"), 6.75, true);
    design::place(f, l, t, w, h);
    return f;
}

DesignLabel *label(QWidget *parent, const char *name, const QString &text, double l, double t, double w,
                   double h, double points = windowFontPoints, bool bold = true, unsigned fore = 0x000000)
{
    auto *lb = new DesignLabel(parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setFont(design::arial(points, bold));
    lb->setText(text);
    lb->setForeColor(rgb(fore));
    lb->setProperty("fontSize", static_cast<float>(points));
    design::place(lb, l, t, w, h);
    return lb;
}

MyButton *button(QWidget *parent, const char *name, const QString &caption, double l, double t, double w,
                 double h, const MyButton::Colors &colors, double points = windowFontPoints)
{
    auto *b = new MyButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setColors(colors);
    b->setFont(design::arial(points));
    b->setProperty("fontSize", static_cast<float>(points));
    design::place(b, l, t, w, h);
    return b;
}

DesignCheckBox *check(QWidget *parent, const char *name, const QString &caption, double l, double t, double w,
                      double h, unsigned fore, unsigned back, double points = windowFontPoints)
{
    auto *c = new DesignCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(caption);
    c->setColors(rgb(fore), rgb(back));
    c->setFont(design::arial(points));
    c->setProperty("fontSize", static_cast<float>(points));
    design::place(c, l, t, w, h);
    return c;
}

DesignTextEntry *entry(QWidget *parent, const char *name, const QString &text, double l, double t, double w,
                       double h, bool centred = false, unsigned fore = 0x000000,
                       double points = windowFontPoints)
{
    auto *e = new DesignTextEntry(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setText(text);
    e->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    e->setForeColor(rgb(fore));
    e->setFont(design::arial(points));
    e->setProperty("fontSize", static_cast<float>(points));
    design::place(e, l, t, w, h);
    return e;
}

Shape *shape(QWidget *parent, const char *name, Shape::Kind kind, double l, double t, double w, double h,
             unsigned fill, unsigned border)
{
    auto *s = new Shape(kind, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setFillColor(rgb(fill));
    s->setBorderColor(rgb(border));
    design::place(s, l, t, w, h);
    return s;
}

} // namespace

QString Vurodo::title()
{
    return QStringLiteral("Tavor Vurodo " VURODO_VERSION);
}

Vurodo::Vurodo(const VurodoServices &services, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), services_(services),
      session_(services.session ? services.session : new MatchSession(this))
{
    setObjectName(QStringLiteral("Vurodo"));
    setWindowTitle(title());
    setWindowIcon(windowIconPicture());
    setFont(design::arial(windowFontPoints));
    // The operator's view size, before anything is placed.
    if (services_.preferences)
        viewSize_ = viewsize::valid(services_.preferences->value(QStringLiteral("view/size"), 100).toInt());
    design::setViewFactor(this, viewSize_ / 100.0);

    session_->setSoundPlayer(services_.sound);
    Timer1 = session_->Timer1;
    Timer2 = session_->Timer2;
    Timer3 = session_->Timer3;
    Timer4 = session_->Timer4;

    // 1. Every control at its design place with its design text and state.
    buildControls();
    buildMenu();
    if (services_.preferences)
        languageMenu();
    connectControls();
    buildShortcuts();
    buildExtraMenu();
    if (viewSize_ != 100)
        scaleUnplacedParts();
    buildBoutActions();

    // 2. Size and place the window: width, left, top, height, in this order.
    setOuterWidth(designOuterWidth);
    setOuterPosition(2000, 100);
    setOuterHeight(designOuterHeight);

    // The operator's own start-up category, if any, sets the match time.
    loadBoutPreferences();

    // 3. and 4. The match time into the clock, on this window and on the
    // scoreboard, which is created here, hidden.
    session_->showMatchTime();
    kb();

    // 5. Start and Stop take turns in one place.
    design::setLeft(Command3, 820);
    design::setLeft(Command4, 820);

    // 6. and 7. The operator's setup, and the mirrored layout if it asks so.
    loadSettings();

    qApp->installEventFilter(this);

    // No push button or penalty box holds the keys at start-up: the window
    // itself does, so that Space and Enter change nothing until the operator
    // tabs to a control, and the S key reaches the key preview.
    client_->setFocus(Qt::OtherFocusReason);
}

Vurodo::~Vurodo()
{
    qApp->removeEventFilter(this);
    if (services_.sound)
        services_.sound->onHealthChanged = earlierHealthListener_;
    delete scoreboard_.data();
    delete hallBoard_.data();
    // Before the key table they show goes.
    delete editor_.data();
    delete sheet_.data();
}

void Vurodo::buildControls()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client_->setPalette(pal);
    setCentralWidget(client_);
    // A click on the window's background takes the keys away from an entry.
    client_->setFocusPolicy(Qt::ClickFocus);

    // Scoring area. Lines and shapes first: they lie under the other controls.
    Frame2 = frame(client_, "Frame2", 120, 120, 8050, 5895, 0xFFFFFF, {}, true);
    Shape1 = shape(Frame2, "Shape1", Shape::Kind::Rectangle, 120, 195, 3900, 5595, 0x0000C0, 0x0000C0);
    Shape2 = shape(Frame2, "Shape2", Shape::Kind::Rectangle, 4020, 195, 3900, 5595, 0xC00000, 0xC00000);
    Shape3 =
        shape(Frame2, "Shape3", Shape::Kind::RoundedRectangle, 2160, 240, 3735, 2655, 0xFFFFFF, 0x000040);

    Label18 = label(Frame2, "Label18", QStringLiteral("Ao"), 720, 240, 765, 690, 30, true, 0xFFFFFF);
    Label18->setBackColor(rgb(0x0000C0));
    Label19 = label(Frame2, "Label19", QStringLiteral("Aka"), 6240, 240, 1065, 690, 30, true, 0xFFFFFF);
    Label19->setBackColor(rgb(0xC00000));

    scb = label(Frame2, "scb", QStringLiteral("0"), 2790, 2950, 660, 1395, 60, true, 0xFFFFFF);
    scb->setBackColor(rgb(0x0000C0));
    scb->setCentred(true);
    scb->setSizing(DesignLabel::Sizing::GrowAroundCentre);
    scr = label(Frame2, "scr", QStringLiteral("0"), 4590, 2950, 660, 1395, 60, true, 0xFFFFFF);
    scr->setBackColor(rgb(0xC00000));
    scr->setCentred(true);
    scr->setSizing(DesignLabel::Sizing::GrowAroundCentre);

    Label10 = label(Frame2, "Label10", QStringLiteral("C"), 480, 4080, 180, 285, 12, true, 0xFFFFFF);
    Label12 = label(Frame2, "Label12", QStringLiteral("K"), 1080, 4080, 180, 285, 12, true, 0xFFFFFF);
    Label11 = label(Frame2, "Label11", QStringLiteral("HC"), 1575, 4080, 360, 285, 12, true, 0xFFFFFF);
    Label13 = label(Frame2, "Label13", QStringLiteral("H"), 2280, 4080, 180, 285, 12, true, 0xFFFFFF);
    Label14 = label(Frame2, "Label14", QStringLiteral("C"), 5400, 4080, 180, 285, 12, true, 0xFFFFFF);
    Label16 = label(Frame2, "Label16", QStringLiteral("K"), 5955, 4080, 180, 285, 12, true, 0xFFFFFF);
    Label15 = label(Frame2, "Label15", QStringLiteral("HC"), 6495, 4080, 360, 285, 12, true, 0xFFFFFF);
    Label17 = label(Frame2, "Label17", QStringLiteral("H"), 7200, 4080, 180, 285, 12, true, 0xFFFFFF);
    Label8 = label(Frame2, "Label8", tr("Category 1"), 3120, 4440, 1635, 360, 15.75, true, 0xFFFFFF);
    Label9 = label(Frame2, "Label9", tr("Category 2"), 3120, 5040, 1635, 360, 15.75, true, 0xFFFFFF);

    const MyButton::Colors aoFace = MyButton::coloured(rgb(0x80FFFF));
    const MyButton::Colors akaFace = MyButton::coloured(rgb(0xFF8080));
    SanbonB = button(Frame2, "SanbonB", QStringLiteral("Ippon"), 480, 1080, 1455, 375, aoFace);
    NihonB = button(Frame2, "NihonB", QStringLiteral("Waza-ari"), 480, 1560, 1455, 375, aoFace);
    IpponB = button(Frame2, "IpponB", QStringLiteral("Yuko"), 480, 2040, 1455, 375, aoFace);
    Command9 = button(Frame2, "Command9", QStringLiteral("-1"), 480, 3480, 1455, 375, aoFace, 12);
    Command6 = button(Frame2, "Command6", QStringLiteral("Ippon"), 6120, 1080, 1455, 375, akaFace);
    Command8 = button(Frame2, "Command8", QStringLiteral("Waza-ari"), 6120, 1560, 1455, 375, akaFace);
    Command7 = button(Frame2, "Command7", QStringLiteral("Yuko"), 6120, 2040, 1455, 375, akaFace);
    Command10 = button(Frame2, "Command10", QStringLiteral("-1"), 6120, 3480, 1455, 375, akaFace, 12);

    // The clock panel, borderless, over its rounded outline Shape3.
    Frame1 = frame(Frame2, "Frame1", 2280, 380, 3495, 2295, 0xFFFFFF, {}, false);
    Frame1->setCaption(tr("Timer"), QStringLiteral("MS Sans Serif"), 8.25, false);
    Label1 = label(Frame1, "Label1", QStringLiteral("0"), 720, 1320, 540, 1125, 48, true, 0x000040);
    Label2 = label(Frame1, "Label2", QStringLiteral("0"), 1750, 1320, 540, 1125, 48, true, 0x000040);
    Label7 = label(Frame1, "Label7", QStringLiteral("0"), 2300, 1320, 540, 1125, 48, true, 0x000040);
    Label4 = label(Frame1, "Label4", QStringLiteral(":"), 1390, 1320, 300, 1125, 48, false, 0x000000);
    MyButton::Colors startFace = MyButton::coloured(rgb(0x80FF80));
    startFace.over = startFace.back;
    MyButton::Colors stopFace = MyButton::coloured(rgb(0xFF8080));
    stopFace.over = stopFace.back;
    Command3 = button(Frame1, "Command3", tr("Start "), 0, 0, 1815, 735, startFace, 14.25);
    Command4 = button(Frame1, "Command4", tr("Stop"), 1680, 0, 1815, 735, stopFace, 14.25);
    Command4->setVisible(false);
    Command11 =
        button(Frame1, "Command11", tr("KO Timer"), 960, 960, 1575, 375, MyButton::coloured(rgb(0x8080FF)));
    tijdu = button(Frame1, "tijdu", arrowUpGlyph(), 3000, 960, 495, 555, MyButton::arrow(), 18);
    tijdd = button(Frame1, "tijdd", arrowDownGlyph(), 3000, 1680, 495, 555, MyButton::arrow(), 18);
    tijdu->setFont(arrowFont());
    tijdd->setFont(arrowFont());
    design::apply(tijdu);
    design::apply(tijdd);

    // Penalty panels, four boxes each at C, K, HC, H.
    Frame3 = frame(Frame2, "Frame3", 360, 4320, 2300, 520, 0x0000C0);
    Frame4 = frame(Frame2, "Frame4", 360, 4920, 2300, 520, 0x0000C0);
    Frame5 = frame(Frame2, "Frame5", 5280, 4320, 2300, 520, 0xC00000);
    Frame6 = frame(Frame2, "Frame6", 5280, 4920, 2300, 520, 0xC00000);
    const struct {
        DesignFrame *panel;
        int members[4];
        unsigned colour;
    } rows[] = {{Frame3, {1, 4, 3, 2}, 0x0000C0},
                {Frame4, {8, 5, 6, 7}, 0x0000C0},
                {Frame5, {12, 9, 10, 11}, 0xC00000},
                {Frame6, {16, 13, 14, 15}, 0xC00000}};
    for (const auto &row : rows) {
        for (int i = 0; i < 4; ++i) {
            const int n = row.members[i];
            const QByteArray name = "Check" + QByteArray::number(n);
            Check[n] =
                check(row.panel, name.constData(), {}, 120 + 600 * i, 200, 255, 255, 0xFFFFFF, row.colour);
        }
    }

    // Senshu, on the window itself over the scoring area.
    Check[19] =
        check(client_, "Check19", QStringLiteral("Senshu"), 720, 3000, 1000, 255, 0xFFFFFF, 0x0000C0, 9.75);
    Check[20] =
        check(client_, "Check20", QStringLiteral("Senshu"), 6600, 3000, 1000, 255, 0xFFFFFF, 0xC00000, 9.75);

    // The right-hand column.
    Frame8 = frame(client_, "Frame8", 8280, 120, 1935, 1550, 0xFFFFFF, tr("Time"));
    Command5 = button(Frame8, "Command5", tr("Reset time"), 120, 240, 1695, 375, MyButton::plain());
    Label3 = label(Frame8, "Label3", tr("Match time"), 105, 760, 945, 225, 9);
    Text5 = entry(Frame8, "Text5", QStringLiteral("1"), 1080, 720, 255, 330, true, 0x000080, 9.75);
    Label5 = label(Frame8, "Label5", QStringLiteral(":"), 1350, 750, 60, 225);
    Text6 = entry(Frame8, "Text6", QStringLiteral("30"), 1425, 720, 375, 330, true, 0x000080, 9.75);
    Command17 = button(Frame8, "Command17", tr("Extra time"), 120, 1080, 1695, 375, MyButton::plain());

    Frame17 = frame(client_, "Frame17", 8280, 1680, 1935, 615, 0xFFFFFF);
    Command16 = button(Frame17, "Command16", tr("60 Seconds"), 120, 150, 1695, 375, MyButton::plain());

    Frame9 = frame(client_, "Frame9", 8280, 2300, 1935, 720, 0xFFFFFF, tr("Field number"));
    Text1 = entry(Frame9, "Text1", QStringLiteral("1"), 120, 260, 615, 330, true, 0x000080, 9.75);
    Command12 = button(Frame9, "Command12", tr("Set"), 960, 240, 855, 375, MyButton::plain());

    Frame10 = frame(client_, "Frame10", 8280, 3020, 1935, 600, 0xFFFFFF);
    Command13 = button(Frame10, "Command13", tr("Reset match"), 120, 150, 1695, 375, MyButton::plain());

    Frame11 = frame(client_, "Frame11", 8280, 3650, 1935, 1100, 0xFFFFFF, tr("External scorebord"));
    command1 = button(Frame11, "command1", tr("Start Scoreboard"), 120, 200, 1695, 375,
                      MyButton::coloured(rgb(0xC0FFC0)));
    Command2 = button(Frame11, "Command2", tr("Close Scoreboard"), 120, 620, 1695, 375,
                      MyButton::coloured(rgb(0xFF8080)));

    Frame14 = frame(client_, "Frame14", 8280, 4750, 1935, 615, 0xFFFFFF);
    MyButton1 = button(Frame14, "MyButton1", tr("Setup"), 120, 160, 1695, 375, MyButton::plain());

    Frame7 = frame(client_, "Frame7", 8280, 5400, 1935, 615, 0xFFFFFF);
    Command14 = button(Frame7, "Command14", tr("Close"), 120, 160, 1695, 375, MyButton::plain());

    // The setup row, below the visible area until the window grows.
    Frame13 = frame(client_, "Frame13", 120, 6240, 6855, 1575, 0xFFFFFF, tr("Setup"));
    Line1 = new DesignLine(5520, 420, 6120, 420, Frame13);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line2 = new DesignLine(5880, 900, 6240, 900, Frame13);
    Line2->setObjectName(QStringLiteral("Line2"));
    MyButton2 = button(Frame13, "MyButton2", tr("End of match"), 240, 240, 1245, 375, MyButton::plain());
    eindwav = entry(Frame13, "eindwav", {}, 1680, 300, 4335, 285);
    MyButton4 = button(Frame13, "MyButton4", {}, 6120, 240, 525, 375, MyButton::plain());
    MyButton4->setPicture(findFilePicture());
    MyButton3 = button(Frame13, "MyButton3", tr("Warning"), 240, 720, 1245, 375, MyButton::plain());
    waarwav = entry(Frame13, "waarwav", {}, 1680, 750, 4335, 315);
    MyButton5 = button(Frame13, "MyButton5", {}, 6120, 720, 525, 375, MyButton::plain());
    MyButton5->setPicture(findFilePicture());
    Label23 = label(Frame13, "Label23", tr("Winner kumite by "), 240, 1200, 1500, 210);
    kumscore = entry(Frame13, "kumscore", QStringLiteral("8"), 1800, 1150, 375, 315, true);
    Label22 = label(Frame13, "Label22", tr("points"), 2280, 1200, 525, 210);
    Label24 = label(Frame13, "Label24", tr("Mirror board"), 3360, 1200, 1050, 210);
    Check[17] = check(Frame13, "Check17", tr("internal"), 4560, 1200, 975, 255, 0x000000, 0xFFFFFF);
    Check[18] = check(Frame13, "Check18", tr("external"), 5640, 1200, 975, 255, 0x000000, 0xFFFFFF);

    Frame15 = frame(client_, "Frame15", 7080, 6240, 2055, 1575, 0xFFFFFF, tr("Scoreboard correction"));
    Label21 = label(Frame15, "Label21", tr("Horiz. scale"), 120, 240, 945, 210);
    hsch = entry(Frame15, "hsch", QStringLiteral("1"), 1320, 200, 600, 315, true);
    Label6 = label(Frame15, "Label6", tr("Vert.scale"), 240, 730, 840, 210);
    vsch = entry(Frame15, "vsch", QStringLiteral("1"), 1320, 680, 600, 315, true);
    Label26 = label(Frame15, "Label26", tr("Font scale"), 240, 1200, 840, 210);
    fsch = entry(Frame15, "fsch", QStringLiteral("1"), 1320, 1150, 600, 315, true);

    Frame16 = frame(client_, "Frame16", 9240, 6240, 975, 1575, 0xFFFFFF);
    MyButton7 = button(Frame16, "MyButton7", tr("Save"), 120, 1080, 735, 375, MyButton::plain());

    // The KO panel, borderless, out of sight until the KO timer brings it
    // over the clock panel; created last so that it lies in front.
    Frame12 = frame(client_, "Frame12", 2760, 8160, 3495, 2415, 0xFFFFFF, {}, false);
    Frame12->setCaption(tr("Timer"), QStringLiteral("MS Sans Serif"), 8.25, false);
    MyButton::Colors koStop = MyButton::coloured(rgb(0xFF8080));
    koStop.focus = rgb(0xDDDDDD);
    Command15 = button(Frame12, "Command15", tr("Stop"), 960, 240, 1575, 375, koStop);
    Label20 = label(Frame12, "Label20", QStringLiteral("00"), 1080, 720, 1320, 1395, 60, true, 0x000040);
    Label20->setBackColor(Qt::white);

    // Stores for the opened scoreboard's size, beyond the right edge.
    sbtxt = entry(client_, "sbtxt", {}, 11040, 5400, 1335, 285);
    shtxt = entry(client_, "shtxt", {}, 11040, 5880, 1335, 285);
    sbtxt->setFocusPolicy(Qt::NoFocus);
    shtxt->setFocusPolicy(Qt::NoFocus);
}

void Vurodo::buildMenu()
{
    Menu = menuBar()->addMenu(tr("Menu"));
    Menu->setObjectName(QStringLiteral("Menu"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = Menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [this](const char *name) {
        QAction *a = Menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    startsc = item("startsc", tr("Start external scoreboard"));
    closesc = item("closesc", tr("Close external scoreboard"));
    lijn1 = separator("lijn1");
    setup = item("setup", tr("Setup"));
    lijn2 = separator("lijn2");
    resmatch = item("resmatch", tr("Reset match"));
    restime = item("restime", tr("Reset time"));
    etime = item("etime", tr("Extra time"));
    zes = item("zes", tr("60 seconds"));
    lijn3 = separator("lijn3");
    about = item("about", tr("About"));
    lijn4 = separator("lijn4");
    closeprAction = item("closepr", tr("Close"));

    statusCorner = new QLabel(menuBar());
    statusCorner->setObjectName(QStringLiteral("statusCorner"));
    statusCorner->setStyleSheet(
        QStringLiteral("QLabel { color: #C00000; font-weight: bold; padding-right: 6px; }"));
    statusCorner->setVisible(false);
    menuBar()->setCornerWidget(statusCorner, Qt::TopRightCorner);
    cornerCycle_ = new QTimer(this);
    cornerCycle_->setObjectName(QStringLiteral("statusCornerCycle"));
    cornerCycle_->setInterval(2000);
    connect(cornerCycle_, &QTimer::timeout, this, [this] {
        ++cornerTurn_;
        updateStatusCorner();
    });
    if (services_.sound) {
        // Whoever listened before keeps hearing about it.
        earlierHealthListener_ = services_.sound->onHealthChanged;
        services_.sound->onHealthChanged = [this] {
            if (earlierHealthListener_)
                earlierHealthListener_();
            updateStatusCorner();
        };
    }
    updateStatusCorner();
}

QMenu *Vurodo::matchMenu()
{
    if (!matchMenu_) {
        // Left of "Language", which stays last.
        matchMenu_ = new QMenu(tr("Match"), menuBar());
        menuBar()->insertMenu(languageMenu_ ? languageMenu_->menuAction() : nullptr, matchMenu_);
        matchMenu_->setObjectName(QStringLiteral("MatchMenu"));
    }
    return matchMenu_;
}

void Vurodo::setCornerNotice(const QString &key, const QString &shown, const QString &told)
{
    if (shown.isEmpty())
        cornerNotices_.remove(key);
    else
        cornerNotices_.insert(key, {shown, told});
    updateStatusCorner();
}

void Vurodo::connectControls()
{
    // Both windows follow the match.
    connect(session_, &MatchSession::updated, this, &Vurodo::render);
    connect(session_, &MatchSession::boutChanged, this, &Vurodo::refreshBoutControls);

    auto onClick = [this](QAbstractButton *b, void (Vurodo::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    auto toSession = [this](QAbstractButton *b, void (MatchSession::*operation)()) {
        connect(b, &QAbstractButton::clicked, session_, operation);
    };
    auto onTrigger = [this](QAction *a, void (Vurodo::*handler)()) {
        connect(a, &QAction::triggered, this, handler);
    };
    auto triggerSession = [this](QAction *a, void (MatchSession::*operation)()) {
        connect(a, &QAction::triggered, session_, operation);
    };
    // The operator's closing of the scoreboard.
    auto closeBoard = [this] {
        discardScoreboard();
        session_->scoreboardClosed();
    };

    onClick(SanbonB, &Vurodo::SanbonB_Click);
    onClick(NihonB, &Vurodo::NihonB_Click);
    onClick(IpponB, &Vurodo::IpponB_Click);
    onClick(Command6, &Vurodo::Command6_Click);
    onClick(Command8, &Vurodo::Command8_Click);
    onClick(Command7, &Vurodo::Command7_Click);
    onClick(Command9, &Vurodo::Command9_Click);
    onClick(Command10, &Vurodo::Command10_Click);
    onClick(Command3, &Vurodo::Command3_Click);
    onClick(Command4, &Vurodo::Command4_Click);
    onClick(Command11, &Vurodo::Command11_Click);
    onClick(Command15, &Vurodo::Command15_Click);
    toSession(tijdu, &MatchSession::secondUp);
    toSession(tijdd, &MatchSession::secondDown);
    toSession(Command5, &MatchSession::resetTime);
    toSession(Command17, &MatchSession::extraTime);
    toSession(Command16, &MatchSession::sixtySeconds);
    onClick(Command12, &Vurodo::Command12_Click);
    toSession(Command13, &MatchSession::resetMatch);
    onClick(command1, &Vurodo::startscoreb);
    connect(Command2, &QAbstractButton::clicked, this, closeBoard);
    onClick(MyButton1, &Vurodo::toggleSetup);
    onClick(Command14, &Vurodo::closepr);
    toSession(MyButton2, &MatchSession::eindgeluid);
    toSession(MyButton3, &MatchSession::waargeluid);
    // The save's message box runs its own event loop; the record follows it.
    connect(MyButton7, &QAbstractButton::clicked, this, [this] {
        saveSettings();
        session_->act({Action::SettingsSaved}, [] {});
    });
    connect(MyButton4, &QAbstractButton::clicked, this, [this] { chooseSoundFile(eindwav); });
    connect(MyButton5, &QAbstractButton::clicked, this, [this] { chooseSoundFile(waarwav); });

    onTrigger(startsc, &Vurodo::startscoreb);
    connect(closesc, &QAction::triggered, this, closeBoard);
    onTrigger(setup, &Vurodo::openSetup);
    triggerSession(resmatch, &MatchSession::resetMatch);
    triggerSession(restime, &MatchSession::resetTime);
    triggerSession(etime, &MatchSession::extraTime);
    triggerSession(zes, &MatchSession::sixtySeconds);
    onTrigger(about, &Vurodo::showAbout);
    onTrigger(closeprAction, &Vurodo::closepr);

    // A box's handler runs on every change of its value, by click or by
    // code; while the window itself shows the match's value, it is quiet.
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        DesignCheckBox *box = Check[n];
        connect(box, &QAbstractButton::toggled, this, [this, box] { penaltyBox_Click(box); });
    }
    connect(Check[17], &QAbstractButton::toggled, this, &Vurodo::Check17_Click);
    connect(Check[18], &QAbstractButton::toggled, this, &Vurodo::Check18_Click);
    connect(Check[19], &QAbstractButton::toggled, this, &Vurodo::Check19_Click);
    connect(Check[20], &QAbstractButton::toggled, this, &Vurodo::Check20_Click);

    // What the rules read from the setup and the match time entries, as the
    // operator types it.
    auto matchTime = [this] { session_->setMatchTime(Text5->text(), Text6->text()); };
    connect(Text5, &QLineEdit::textChanged, this, matchTime);
    connect(Text6, &QLineEdit::textChanged, this, matchTime);
    connect(kumscore, &QLineEdit::textChanged, session_, &MatchSession::setWinningGapText);
    connect(eindwav, &QLineEdit::textChanged, this,
            [this](const QString &t) { session_->setSignalFile(SignalKind::End, t); });
    connect(waarwav, &QLineEdit::textChanged, this,
            [this](const QString &t) { session_->setSignalFile(SignalKind::Warning, t); });
    matchTime();
    session_->setWinningGapText(kumscore->text());
    session_->setSignalFile(SignalKind::End, eindwav->text());
    session_->setSignalFile(SignalKind::Warning, waarwav->text());

    auto filter = [this](QChar c) { return numberKeyFilter(c); };
    Text1->setKeyFilter(filter);
    Text5->setKeyFilter(filter);
    Text6->setKeyFilter(filter);
    guardNumberEntries();
}

// ------------------------------------------------------------ outer geometry

void Vurodo::setOuterWidth(double tw)
{
    outerWidth_ = tw;
    applyOuterGeometry();
}

void Vurodo::setOuterHeight(double tw)
{
    outerHeight_ = tw;
    applyOuterGeometry();
}

void Vurodo::setOuterPosition(double left, double top)
{
    // Measured from the primary screen's corner, wherever the other screens
    // extend the desktop: the scoreboard's screen may lie left of it. The
    // view size enlarges the window, not the distance from that corner.
    QPoint origin;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        origin = primary->geometry().topLeft();
    const double f = design::viewFactor(this);
    move(origin +
         QPoint(twips::toPixels(left, design::dpiX(this) / f), twips::toPixels(top, design::dpiY(this) / f)));
}

QMargins Vurodo::reservedFrame() const
{
    // A standard title bar and border, whatever frame a window manager
    // draws around the window.
    const double f = design::viewFactor(this);
    const int b = static_cast<int>(std::lround(standardBorder * design::dpiX(this) / f / 96.0));
    const int t = static_cast<int>(std::lround(standardTitleBar * design::dpiY(this) / f / 96.0));
    return QMargins(b, b + t, b, b);
}

QSize Vurodo::clientAtDesignSize() const
{
    const double f = design::viewFactor(this);
    const QMargins frame = reservedFrame();
    return QSize(
        std::max(1, twips::toPixels(outerWidth_, design::dpiX(this) / f) - frame.left() - frame.right()),
        std::max(1, twips::toPixels(outerHeight_, design::dpiY(this) / f) - frame.top() - frame.bottom()));
}

void Vurodo::applyOuterGeometry()
{
    // The client area is the layout's outer size less the reserved frame:
    // a thinner title bar must not bring the setup row's edge into sight.
    const double f = design::viewFactor(this);
    const QSize client = clientAtDesignSize();
    int w = client.width();
    int h = client.height();
    if (f != 1.0) {
        // A larger view enlarges the part below the menu bar by the factor
        // and the menu bar by its font; the frame keeps its size. So the
        // same part of the layout is seen at every size.
        w = static_cast<int>(std::lround(w * f));
        h = menuBar()->sizeHint().height() +
            static_cast<int>(std::lround(std::max(1, h - menuBarHeight_) * f));
    }
    if (size() != QSize(w, h))
        setFixedSize(w, h);
}

QMargins Vurodo::outerFrame() const
{
    // The frame the window manager drew, once there is one; else the one
    // the window reserves.
    const QMargins reserved = reservedFrame();
    if (!isVisible())
        return reserved;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(std::max(reserved.left(), inner.left() - outer.left()),
                    std::max(reserved.top(), inner.top() - outer.top()),
                    std::max(reserved.right(), outer.right() - inner.right()),
                    std::max(reserved.bottom(), outer.bottom() - inner.bottom()));
}

QRect Vurodo::screenRoom() const
{
    // The screen the window's corner is on: a window grown past its screen's
    // edge still belongs to the screen it was placed on.
    const QScreen *on = QGuiApplication::screenAt(frameGeometry().topLeft());
    if (!on)
        on = screen();
    return on ? on->availableGeometry() : QRect();
}

bool Vurodo::viewSizeFits(int percent) const
{
    const QRect room = screenRoom();
    return percent == viewsize::normal || room.isEmpty() ||
           viewsize::fits(percent, clientAtDesignSize(), outerFrame(), room.size());
}

void Vurodo::keepOnScreen()
{
    // At the design size the window stands where the design puts it. A
    // larger view stays on its own screen, clear of the scoreboard's.
    const QRect room = screenRoom();
    if (viewSize_ == viewsize::normal || room.isEmpty())
        return;
    const QRect outer = geometry().marginsAdded(outerFrame());
    QPoint shift;
    if (outer.right() > room.right())
        shift.rx() = room.right() - outer.right();
    if (outer.left() + shift.x() < room.left())
        shift.rx() = room.left() - outer.left();
    if (outer.bottom() > room.bottom())
        shift.ry() = room.bottom() - outer.bottom();
    if (outer.top() + shift.y() < room.top())
        shift.ry() = room.top() - outer.top();
    if (!shift.isNull())
        move(pos() + shift);
}

void Vurodo::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    applyOuterGeometry();
    // The size kept from an earlier start may not fit this screen. Once
    // shown, the window's frame is known and the window is kept on its
    // screen again; so it is whenever it goes to another screen.
    if (viewSize_ != viewsize::normal) {
        setViewSize(viewSize_);
        QTimer::singleShot(0, this, &Vurodo::keepOnScreen);
    }
    if (!screenWatched_ && windowHandle()) {
        screenWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (viewSize_ != viewsize::normal)
                setViewSize(viewSize_);
        });
    }
}

void Vurodo::moveEvent(QMoveEvent *e)
{
    // The view size or the screen's resolution may have changed meanwhile.
    QMainWindow::moveEvent(e);
    applyOuterGeometry();
}

// ------------------------------------------------------------- scoreboard

kubord *Vurodo::newScoreboard()
{
    auto *board = new kubord();
    scoreboard_ = board;
    boardShown_.reset();
    // A click on the field number closes the scoreboard. The click is still
    // being delivered to the label, so the window goes at once and is freed
    // when that delivery is over.
    connect(board->Label4, &DesignLabel::clicked, this, [this, board] {
        if (scoreboard_ == board)
            scoreboard_ = nullptr;
        board->hide();
        board->deleteLater();
        session_->scoreboardClosed();
    });
    return board;
}

kubord &Vurodo::kb()
{
    if (!scoreboard_)
        haaldata();
    return *scoreboard_;
}

void Vurodo::discardScoreboard()
{
    delete scoreboard_.data();
    scoreboard_ = nullptr;
    discardHallBoard();
}

// --------------------------------------------------------- keyboard preview

void Vurodo::setKeyPreview(bool on)
{
    keyPreview_ = on;
    updateStatusCorner();
}

void Vurodo::updateStatusCorner()
{
    if (!statusCorner)
        return;
    QStringList shown, told;
    const SoundHealth health = services_.sound ? services_.sound->health() : SoundHealth{};
    if (health.noOutput) {
        shown << tr("No sound");
        told << tr("No sound device or server: the signals are silent.");
    }
    if (health.endFileUnusable) {
        shown << tr("End signal: tone");
        told << tr("The end-of-match sound file cannot be used; the built-in tone sounds instead.");
    }
    if (health.warningFileUnusable) {
        shown << tr("Warning signal: tone");
        told << tr("The warning sound file cannot be used; the built-in tone sounds instead.");
    }
    if (!decisionGiven_.isEmpty()) {
        shown << decisionGiven_;
        told << tr("The referees' decision: %1.").arg(decisionGiven_);
    }
    if (decisionOffered_) {
        shown << tr("Decision: Aka / Ao / Hikiwake");
        told << tr("Time is up with level scores and no Senshu: Match menu, Decision (%1, %2, %3).")
                    .arg(hanteiAkaAction->shortcut().toString(QKeySequence::NativeText),
                         hanteiAoAction->shortcut().toString(QKeySequence::NativeText),
                         hikiwakeAction->shortcut().toString(QKeySequence::NativeText));
    }
    if (!keyPreview_) {
        shown << tr("S key off");
        told << tr("The S key does not start or stop the clock while the setup row is open.");
    }
    for (const auto &[text, tip] : std::as_const(cornerNotices_)) {
        shown << text;
        told << tip;
    }
    // All of them where they fit beside the menus; else one at a time, each
    // for two seconds, so that none hides another.
    const QString all = shown.join(QStringLiteral("  \u00b7  "));
    int menusEnd = 0;
    for (QAction *a : menuBar()->actions())
        menusEnd = std::max(menusEnd, menuBar()->actionGeometry(a).right() + 1);
    const int room = menuBar()->width() - menusEnd - 12;
    const int padding = 6;
    const bool fits = statusCorner->fontMetrics().horizontalAdvance(all) + padding <= room;
    QString text = all;
    if (shown.size() > 1 && !fits) {
        const int turn = cornerTurn_ % static_cast<int>(shown.size());
        text = QStringLiteral("%1 (%2/%3)").arg(shown.at(turn)).arg(turn + 1).arg(shown.size());
        if (!cornerCycle_->isActive())
            cornerCycle_->start();
    } else {
        cornerCycle_->stop();
        cornerTurn_ = 0;
    }
    statusCorner->setText(text);
    statusCorner->setToolTip(told.join(QLatin1Char('\n')));
    statusCorner->setVisible(!shown.isEmpty());
    menuBar()->update();
}

void Vurodo::shareMatchKeys(QWidget *window)
{
    if (window && !keyWindows_.contains(window))
        keyWindows_.append(window);
}

bool Vurodo::takesMatchKeys(const QWidget *window) const
{
    // Keys that reach a scoreboard before the control window is active
    // again are the operator's too; a modal dialog keeps its own.
    if (window == this || window == scoreboard_.data() || window == hallBoard_.data())
        return true;
    return !window->isModal() && keyWindows_.contains(const_cast<QWidget *>(window));
}

bool Vurodo::eventFilter(QObject *watched, QEvent *event)
{
    // A window system that activates the scoreboard all the same (on showing
    // it, or on a click, against its hints) gets the control window back
    // active at once, so that the operator's keys keep coming here.
    // (Only activations are compared with the boards: other events come from a
    // board's children while it is being destroyed, when it is no board any more.)
    if (event->type() == QEvent::WindowActivate && watched &&
        (watched == scoreboard_.data() || watched == hallBoard_.data()) && isVisible()) {
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !isMinimized() && !isActiveWindow())
                activateWindow();
        });
    }
    // Every key press is announced to its first receiver before it is
    // delivered, whether the window system or code sends it: what follows
    // is a new press.
    if (event->type() == QEvent::ShortcutOverride) {
        previewedEvent_ = nullptr;
        previewedReceiver_ = nullptr;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto *w = static_cast<QWidget *>(watched);
    if (!takesMatchKeys(w->window()))
        return QMainWindow::eventFilter(watched, event);
    // A key that its first receiver ignores travels on to the parents; the
    // preview sees each press once, before its first receiver does.
    const bool travelling = event == previewedEvent_ && previewedReceiver_ && w != previewedReceiver_ &&
                            w->isAncestorOf(previewedReceiver_);
    if (travelling)
        return QMainWindow::eventFilter(watched, event);
    previewedEvent_ = event;
    previewedReceiver_ = w;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The windows beside this one have no number entries that refuse an S.
    const bool beside =
        w->window() != this && w->window() != scoreboard_.data() && w->window() != hallBoard_.data();
    if (keyPreview_ && !(beside && typesText(w))) {
        const QString text = key->text();
        if (!text.isEmpty())
            Form_KeyPress(text.front());
    }
    // The preview's character is not consumed: it goes on to the control.
    // A key of the shortcut table is the action's alone.
    if (shortcutKeyPress(w, *key))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------ ending

void Vurodo::closepr()
{
    close();
}

void Vurodo::closeEvent(QCloseEvent *e)
{
    // Whatever asks the window to close (the menu, the button, the window
    // manager), the scoreboard goes first, then the control window.
    discardScoreboard();
    if (sheet_)
        sheet_->close();
    if (editor_)
        editor_->close();
    for (QTimer *t : {Timer1, Timer2, Timer3, Timer4})
        t->stop();
    e->accept();
}
