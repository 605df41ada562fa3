// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the table the browser board draws from, taken from the scoreboard
// window itself: every field as it stands once the window is opened on a
// 16:9 screen (boxes in twips, colours, fonts, what it shows at rest), the
// places that change with the state (a mirrored board, the KO display), the
// rooms its texts are fitted into, what each field shows of the match state,
// and the numbers of the fitting rule. The page holds no layout of its own.
//   boardtable <output.js>
//
// The table: "layouts" by name, each with its size in twips, its "fields"
// bottom first (name, parent panel, kind, box in twips, colours, font in
// points, text at rest, "fit": how a text takes its room), "bind" (the
// state path each field shows as text, is shown by, or is inked by) and
// "when" (boxes and fits that change while a state path holds); "choose"
// (the first layout whose state path holds) and "default"; "rule", the
// fitting numbers; "flags"; the sides' colours. Another board is another
// layout in the same table: the board for the hall is one of kind "hall",
// its rooms in fractions of the board with the texts they may show
// ("plain" and "mirrored"), drawn by the page's hall board.
#include "app/dialogs.h"
#include "app/vurodo.h"
#include "board/fitrule.h"
#include "board/flagmark.h"
#include "board/hallboard.h"
#include "board/halllayout.h"
#include "board/kubord.h"
#include "layout/twips.h"
#include "match/penaltyboxes.h"
#include "timing/soundplayer.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"
#include "widgets/palette.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The board opened on this screen is laid out at its design size: 16005 x
// 9000 twips at 96 dots per inch.
constexpr int screenWidth = 1067;
constexpr int screenHeight = 600;

// Run by the build: no sound, and no message box that would wait for a
// click nobody makes.
class NoSound : public SoundPlayer {
public:
    void play(SignalKind, const QString &) override {}
};

class NoDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &, Icon) override {}
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return std::nullopt;
    }
};

QString colour(const QColor &c)
{
    return c.isValid() ? c.name() : QString();
}

QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray a;
    for (double v : values)
        a.append(std::round(v * 100.0) / 100.0);
    return a;
}

struct Reader {
    const kubord &board;
    double dpi() const { return design::dpiX(&board); }
    double tw(double pixels) const { return twips::fromPixels(pixels, dpi()); }

    // Every field in the order it is painted, bottom first.
    QJsonArray fields() const
    {
        QJsonArray out;
        addChildren(&board, out);
        return out;
    }

    void addChildren(const QWidget *parent, QJsonArray &out) const
    {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // The fields the program adds to the design have no place of
            // their own until they show a text; they are listed all the same.
            if (!w || w->objectName().isEmpty())
                continue;
            out.append(field(w));
            addChildren(w, out);
        }
    }

    QJsonObject field(const QWidget *w) const
    {
        QJsonObject f;
        f[QStringLiteral("name")] = w->objectName();
        if (w->parentWidget() != &board)
            f[QStringLiteral("parent")] = w->parentWidget()->objectName();
        double left = design::left(w), top = design::top(w);
        f[QStringLiteral("hidden")] = w->isHidden();
        if (const auto *s = qobject_cast<const Shape *>(w)) {
            const char *kinds[] = {"rect", "round", "circle"};
            f[QStringLiteral("kind")] = QLatin1String(kinds[static_cast<int>(s->kind())]);
            f[QStringLiteral("fill")] = colour(s->fillColor());
            f[QStringLiteral("border")] = colour(s->borderColor());
            f[QStringLiteral("borderPixels")] = s->borderWidth();
        } else if (const auto *p = qobject_cast<const DesignFrame *>(w)) {
            f[QStringLiteral("kind")] = QStringLiteral("panel");
            f[QStringLiteral("fill")] = colour(p->backColor());
        } else if (const auto *l = qobject_cast<const DesignLabel *>(w)) {
            f[QStringLiteral("kind")] = QStringLiteral("text");
            f[QStringLiteral("ink")] = colour(l->foreColor());
            f[QStringLiteral("back")] = colour(l->backColor());
            f[QStringLiteral("points")] = design::fontSize(w);
            f[QStringLiteral("text")] = l->text();
            f[QStringLiteral("centred")] = l->isCentred();
            if (l->sizing() == DesignLabel::Sizing::FitAroundCentre) {
                // One character stands where the layout puts it; a longer
                // text shrinks into its span around that character's middle.
                left = l->anchorLeft();
                top = l->anchorTop();
                QJsonObject fit{{QStringLiteral("kind"), QStringLiteral("aroundCentre")}};
                if (l->hasFitSpan())
                    fit[QStringLiteral("span")] = numbers({l->fitLeft(), l->fitRight()});
                f[QStringLiteral("fit")] = fit;
            }
        } else if (qobject_cast<const FlagMark *>(w)) {
            f[QStringLiteral("kind")] = QStringLiteral("flag");
        }
        f[QStringLiteral("box")] = numbers({left, top, design::width(w), design::height(w)});
        return f;
    }

    // The rooms of the fields the program adds to the design.
    void addRooms(QJsonArray &fields) const
    {
        for (QJsonValueRef ref : fields) {
            QJsonObject f = ref.toObject();
            const QString name = f[QStringLiteral("name")].toString();
            for (Side s : bothSides) {
                if (name != board.competitorName(s)->objectName())
                    continue;
                const kubord::NameRoom r = board.nameRoom(s);
                f[QStringLiteral("fit")] = QJsonObject{
                    {QStringLiteral("kind"), QStringLiteral("name")},
                    {QStringLiteral("side"), sideKey(s)},
                    {QStringLiteral("room"), numbers({tw(r.left), tw(r.top), tw(r.right), tw(r.bottom)})},
                    {QStringLiteral("toLeft"), r.leftHalf},
                    {QStringLiteral("club"), board.clubLine(s)->objectName()},
                    {QStringLiteral("flag"), board.flag(s)->objectName()},
                    {QStringLiteral("like"), board.label1(s == Side::Aka ? 11 : 12)->objectName()}};
            }
            if (name == board.resultCaption->objectName()) {
                const QRectF r = board.resultRoom();
                const QRect clock = board.Shape3->geometry() | board.Frame1->geometry();
                f[QStringLiteral("fit")] =
                    QJsonObject{{QStringLiteral("kind"), QStringLiteral("caption")},
                                {QStringLiteral("room"),
                                 numbers({tw(r.left()), tw(r.top()), tw(r.right()), tw(r.bottom())})},
                                {QStringLiteral("centre"), tw(clock.center().x())},
                                {QStringLiteral("like"), board.label1(11)->objectName()}};
            }
            ref = f;
        }
    }
};

// What of the match each field shows. Fields not named here show what they
// show at rest.
QJsonObject bindings(const kubord &b)
{
    QJsonObject out;
    auto bind = [&out](const QWidget *w, const QJsonObject &o) {
        QJsonObject merged = out.value(w->objectName()).toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            merged[it.key()] = it.value();
        out[w->objectName()] = merged;
    };
    for (Side s : bothSides) {
        const QString side = sideKey(s);
        bind(b.score(s), {{QStringLiteral("text"), side + QStringLiteral(".score")},
                          {QStringLiteral("inkWhen"),
                           QJsonArray{QJsonArray{QLatin1Char('!') + side + QStringLiteral(".digitsShown"),
                                                 colour(palette::side(s))}}}});
        bind(b.senshuBox(s), {{QStringLiteral("shown"), side + QStringLiteral(".senshu")}});
        bind(b.senshuCaption(s), {{QStringLiteral("shown"), side + QStringLiteral(".senshu")}});
    }
    for (int box = firstPenaltyBox; box <= lastPenaltyBox; ++box) {
        const PenaltyBox p = *penaltyBox(box);
        bind(b.Shape4(p.lamp), {{QStringLiteral("shown"), QStringLiteral("%1.penalties.%2.%3")
                                                              .arg(sideKey(p.side))
                                                              .arg(p.category)
                                                              .arg(static_cast<int>(p.step))}});
    }
    bind(b.Label5, {{QStringLiteral("text"), QStringLiteral("clock.minutes")}});
    bind(b.Label6, {{QStringLiteral("text"), QStringLiteral("clock.tens")}});
    bind(b.Label8, {{QStringLiteral("text"), QStringLiteral("clock.units")}});
    for (const QWidget *digit : {b.Label5, b.Label6, b.Label7, b.Label8})
        bind(digit, {{QStringLiteral("inkWhen"), QJsonArray{QJsonArray{QStringLiteral("clock.warning"),
                                                                       colour(palette::clockWarning)}}}});
    bind(b.Frame1, {{QStringLiteral("shown"), QStringLiteral("!ko.shown")}});
    bind(b.Shape3, {{QStringLiteral("shown"), QStringLiteral("!ko.shown")}});
    for (const QWidget *ko : std::initializer_list<const QWidget *>{b.Frame2, b.Shape4(21), b.label1(14)})
        bind(ko, {{QStringLiteral("shown"), QStringLiteral("ko.shown")}});
    bind(b.label1(14), {{QStringLiteral("text"), QStringLiteral("ko.count")}});
    bind(b.Label4, {{QStringLiteral("text"), QStringLiteral("fieldNumber")}});
    return out;
}

// The boxes and fits of `variant` that differ from `base`, by field name.
QJsonObject changes(const QJsonArray &base, const QJsonArray &variant)
{
    // By name: the order is the fields' stacking, which a variant may change.
    QHash<QString, QJsonObject> before;
    for (const QJsonValue &v : base)
        before.insert(v[QStringLiteral("name")].toString(), v.toObject());
    QJsonObject out;
    for (const QJsonValue &v : variant) {
        const QJsonObject b = v.toObject();
        const QJsonObject a = before.value(b[QStringLiteral("name")].toString());
        QJsonObject d;
        for (const QString &key : {QStringLiteral("box"), QStringLiteral("fit")}) {
            if (a.value(key) != b.value(key))
                d[key] = b.value(key);
        }
        if (!d.isEmpty())
            out[b[QStringLiteral("name")].toString()] = d;
    }
    return out;
}

QJsonObject rule(const kubord &b)
{
    // The font's own proportions that the rule uses, per pixel of font
    // size, as the window measures them: a browser rounds a line's ascent
    // and descent to whole pixels and tells neither the average character
    // width nor the cap height.
    QFont f = b.label1(11)->font();
    f.setPixelSize(100);
    const QFontMetricsF m(f);
    return {{QStringLiteral("padDivisor"), fitrule::padDivisor},
            {QStringLiteral("padExtra"), fitrule::padExtra},
            {QStringLiteral("lineHeights"), fitrule::lineHeights},
            {QStringLiteral("lineExtra"), fitrule::lineExtra},
            {QStringLiteral("widthExtra"), fitrule::widthExtra},
            {QStringLiteral("minPixels"), fitrule::minPixels},
            {QStringLiteral("flagAspect"), fitrule::flagAspect},
            {QStringLiteral("flagGap"), fitrule::flagGap},
            {QStringLiteral("flagPerPixel"), fitrule::flagPerPixel},
            {QStringLiteral("nameShare"), fitrule::nameShare},
            {QStringLiteral("clubShare"), fitrule::clubShare},
            {QStringLiteral("twoLinesGain"), fitrule::twoLinesGain},
            {QStringLiteral("minRoomWidth"), fitrule::minRoomWidth},
            {QStringLiteral("minRoomHeight"), fitrule::minRoomHeight},
            {QStringLiteral("averageCharPerPixel"), m.averageCharWidth() / 100.0},
            {QStringLiteral("ascentPerPixel"), m.ascent() / 100.0},
            {QStringLiteral("descentPerPixel"), m.descent() / 100.0},
            {QStringLiteral("capHeightPerPixel"), m.capHeight() / 100.0},
            {QStringLiteral("family"), f.family()}};
}

QJsonObject flagTable()
{
    QJsonObject out;
    const char *kinds[] = {"horizontal", "vertical", "disc"};
    for (const QString &code : flags::codes()) {
        const FlagPattern p = *flags::pattern(code);
        QJsonArray colours;
        for (const QColor &c : p.colours)
            colours.append(colour(c));
        out[code] = QJsonObject{{QStringLiteral("kind"), QLatin1String(kinds[static_cast<int>(p.kind)])},
                                {QStringLiteral("colours"), colours}};
    }
    return out;
}

// ---- the board for the hall

const char *const alignNames[] = {"left", "centre", "right"};
const char *const hallKinds[] = {"box", "text", "lines", "strip"};

QJsonArray strings(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

QJsonArray fractions(const QRectF &r)
{
    QJsonArray a;
    for (double v : {r.left(), r.top(), r.width(), r.height()})
        a.append(std::round(v * 1e6) / 1e6);
    return a;
}

QJsonArray hallFields(const hall::Layout &layout)
{
    QJsonArray out;
    for (const hall::Field &f : layout.fields) {
        QJsonObject o{{QStringLiteral("name"), f.name},
                      {QStringLiteral("kind"), QLatin1String(hallKinds[static_cast<int>(f.kind)])},
                      {QStringLiteral("room"), fractions(f.room)}};
        switch (f.kind) {
        case hall::Field::Kind::Box:
            o[QStringLiteral("fill")] = colour(f.fill);
            break;
        case hall::Field::Kind::Text: {
            QJsonArray choices;
            for (const hall::Choice &c : f.choices) {
                choices.append(QJsonObject{{QStringLiteral("when"), strings(c.when)},
                                           {QStringLiteral("format"), c.format},
                                           {QStringLiteral("arguments"), strings(c.arguments)},
                                           {QStringLiteral("ink"), colour(c.look.ink)},
                                           {QStringLiteral("fill"), colour(c.look.fill)},
                                           {QStringLiteral("strike"), c.look.strike},
                                           {QStringLiteral("minCapHeight"), c.minCapHeight}});
            }
            o[QStringLiteral("choices")] = choices;
            o[QStringLiteral("ink")] = static_cast<int>(f.ink);
            o[QStringLiteral("align")] = QLatin1String(alignNames[static_cast<int>(f.align)]);
            o[QStringLiteral("inset")] = f.inset;
            break;
        }
        case hall::Field::Kind::Lines:
            o[QStringLiteral("namePath")] = f.namePath;
            o[QStringLiteral("clubPath")] = f.clubPath;
            o[QStringLiteral("lines")] = f.lines;
            o[QStringLiteral("align")] = QLatin1String(alignNames[static_cast<int>(f.align)]);
            o[QStringLiteral("when")] = strings(f.when);
            break;
        case hall::Field::Kind::Strip:
            o[QStringLiteral("when")] = strings(f.when);
            break;
        }
        out.append(o);
    }
    return out;
}

QJsonObject hallLayout(const QString &name)
{
    return {{QStringLiteral("kind"), QStringLiteral("hall")},
            {QStringLiteral("plain"), hallFields(hall::layoutNamed(name, false))},
            {QStringLiteral("mirrored"), hallFields(hall::layoutNamed(name, true))}};
}

// What the hall board's pages share with the window: the fitting numbers,
// the font's proportions as the window measures them, the colours of the
// strip, the texts (in the window's language) and how a bout was won.
QJsonObject hallShared()
{
    const HallBoard::Proportions &p = HallBoard::proportions();
    QJsonArray above, below;
    for (int i = 0; i < 3; ++i) {
        above.append(p.above[i]);
        below.append(p.below[i]);
    }
    QJsonObject texts;
    for (const QString &source : hall::sourceTexts())
        texts[source] = hall::translated(source);
    QJsonObject hows;
    for (const QString &key : hall::howKeys())
        hows[key] = hall::howSource(key);
    const QFont font = HallBoard::font(100);
    namespace r = hall::rule;
    return {{QStringLiteral("rule"), QJsonObject{{QStringLiteral("padPerPixel"), r::padPerPixel},
                                                 {QStringLiteral("padExtra"), r::padExtra},
                                                 {QStringLiteral("widthExtra"), r::widthExtra},
                                                 {QStringLiteral("minPixels"), r::minPixels},
                                                 {QStringLiteral("inkSpare"), r::inkSpare},
                                                 {QStringLiteral("nameShare"), r::nameShare},
                                                 {QStringLiteral("flagAspect"), r::flagAspect},
                                                 {QStringLiteral("flagGap"), r::flagGap},
                                                 {QStringLiteral("stripGap"), r::stripGap},
                                                 {QStringLiteral("stripInset"), r::stripInset}}},
            {QStringLiteral("font"), QJsonObject{{QStringLiteral("bold"), font.bold()},
                                                 {QStringLiteral("ascent"), p.ascent},
                                                 {QStringLiteral("descent"), p.descent},
                                                 {QStringLiteral("capHeight"), p.capHeight},
                                                 {QStringLiteral("above"), above},
                                                 {QStringLiteral("below"), below}}},
            {QStringLiteral("colours"),
             QJsonObject{{QStringLiteral("pending"), colour(hall::colours::pending)},
                         {QStringLiteral("pendingInk"), colour(hall::colours::pendingInk)},
                         {QStringLiteral("draw"), colour(hall::colours::draw)}}},
            {QStringLiteral("texts"), texts},
            {QStringLiteral("hows"), hows},
            {QStringLiteral("extraBout"), hall::extraBoutSource()}};
}

QJsonArray hallChooser()
{
    QJsonArray out;
    for (const hall::Chooser &c : hall::chooser())
        out.append(QJsonObject{{QStringLiteral("state"), c.condition}, {QStringLiteral("layout"), c.layout}});
    return out;
}

int run(const QString &output)
{
    QTemporaryDir settings;
    NoSound sound;
    NoDialogs dialogs;
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    services.settingsDir = settings.path();
    Vurodo w(services);
    w.startscoreb();
    const kubord &board = w.kb();
    QJsonArray fields = Reader{board}.fields();
    Reader{board}.addRooms(fields);
    const double width = design::left(board.Shape2) + design::width(board.Shape2);
    const double height = design::height(board.Shape1);
    const QJsonObject bound = bindings(board);
    const QJsonObject fitting = rule(board);
    // Opening the board again makes a new window: `board` is gone below.

    w.Check[18]->click();
    w.startscoreb();
    QJsonArray mirrored = Reader{w.kb()}.fields();
    Reader{w.kb()}.addRooms(mirrored);
    w.Check[18]->click();
    w.startscoreb();

    w.Command11->click();
    const QJsonArray ko = Reader{w.kb()}.fields();
    w.Command15->click();

    QJsonObject layout{{QStringLiteral("width"), std::round(width)},
                       {QStringLiteral("height"), std::round(height)},
                       {QStringLiteral("fields"), fields},
                       {QStringLiteral("bind"), bound},
                       {QStringLiteral("when"),
                        QJsonArray{QJsonObject{{QStringLiteral("state"), QStringLiteral("mirrored")},
                                               {QStringLiteral("fields"), changes(fields, mirrored)}},
                                   QJsonObject{{QStringLiteral("state"), QStringLiteral("ko.shown")},
                                               {QStringLiteral("fields"), changes(fields, ko)}}}}};
    QJsonObject layouts{{QStringLiteral("kumite"), layout}};
    for (const hall::Chooser &c : hall::chooser())
        layouts[c.layout] = hallLayout(c.layout);
    const QJsonObject table{
        {QStringLiteral("layouts"), layouts},
        // The first layout whose state holds is drawn, else the default.
        {QStringLiteral("choose"), hallChooser()},
        {QStringLiteral("hall"), hallShared()},
        {QStringLiteral("default"), QStringLiteral("kumite")},
        {QStringLiteral("rule"), fitting},
        {QStringLiteral("flags"), flagTable()},
        {QStringLiteral("sides"), QJsonObject{{QStringLiteral("aka"), colour(palette::akaRed)},
                                              {QStringLiteral("ao"), colour(palette::aoBlue)}}}};

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    out.write("// Made by the program's boardtable tool from the scoreboard window.\n'use strict';\n"
              "window.boardTable = ");
    out.write(QJsonDocument(table).toJson(QJsonDocument::Compact));
    out.write(";\n");
    return out.commit() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: boardtable <output.js>\n");
        return 2;
    }
    // A desktop of its own: the main screen and, beside it, the board's.
    // (The offscreen platform orders its screens by name, the first main.)
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"screens": [
        {"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
        {"name": "scoreboard", "x": 1920, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                .arg(screenWidth)
                .arg(screenHeight)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    return run(QString::fromLocal8Bit(argv[1]));
}
