// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/hallboard.h"

#include "board/flagmark.h"
#include "match/matchstate.h"
#include "widgets/boldtext.h"
#include "widgets/design.h"
#include "widgets/palette.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

using hall::Align;
using hall::Field;
using hall::InkClass;
using Item = HallBoard::Item;

int pad(int px)
{
    return static_cast<int>(std::ceil(px * hall::rule::padPerPixel)) + hall::rule::padExtra;
}

double advance(const QString &text, int px)
{
    // Fitting a name tries many sizes, and every change of the match places
    // the board again: the widths measured stay known. The texts of a day
    // are few; the store starts afresh should they not be.
    static QHash<std::pair<QString, int>, double> known;
    const std::pair<QString, int> key{text, px};
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    if (known.size() > 20000)
        known.clear();
    const double width = QFontMetricsF(HallBoard::font(px)).horizontalAdvance(text);
    known.insert(key, width);
    return width;
}

double inkHeight(InkClass c)
{
    const auto &p = HallBoard::proportions();
    return p.above[static_cast<int>(c)] + p.below[static_cast<int>(c)];
}

// The largest font whose ink of the class fits `height`, less a pixel that
// the rasteriser may add to a glyph's edge.
int tallest(double height, InkClass c)
{
    return std::max(hall::rule::minPixels,
                    static_cast<int>(std::floor((height - hall::rule::inkSpare) / inkHeight(c))));
}

// The largest font, at most maxPx, in which the text with its air and
// extraPerPx pixels per pixel of size fits `width`.
int fitted(const QString &text, int maxPx, double width, double extraPerPx)
{
    int px = std::max(hall::rule::minPixels, maxPx);
    for (int tries = 0; tries < 64; ++tries) {
        const double w =
            std::ceil(advance(text, px)) + 2 * pad(px) + extraPerPx * px + hall::rule::widthExtra;
        if (w <= width || px <= hall::rule::minPixels)
            break;
        const int next = static_cast<int>(std::floor(px * width / w));
        px = std::max(hall::rule::minPixels, std::min(next, px - 1));
    }
    return px;
}

// The baseline that sets the class's ink in the middle of the room's height.
double baselineIn(const QRectF &room, int px, InkClass c)
{
    const auto &p = HallBoard::proportions();
    return room.top() + (room.height() - inkHeight(c) * px) / 2.0 + p.above[static_cast<int>(c)] * px;
}

QRectF scaled(const QRectF &fraction, const QSizeF &size)
{
    return QRectF(fraction.left() * size.width(), fraction.top() * size.height(),
                  fraction.width() * size.width(), fraction.height() * size.height());
}

Item textItem(const QString &name, const QString &text, const QRectF &room, int px, InkClass c, Align align,
              const hall::Look &look)
{
    const auto &p = HallBoard::proportions();
    const double adv = advance(text, px);
    double x = room.center().x() - adv / 2.0;
    if (align == Align::Left)
        x = room.left() + pad(px);
    else if (align == Align::Right)
        x = room.right() - pad(px) - adv;
    Item item;
    item.kind = Item::Kind::Text;
    item.name = name;
    item.text = text;
    item.pixels = px;
    item.room = room;
    item.baseline = baselineIn(room, px, c);
    item.rect = QRectF(x, item.baseline - p.ascent * px, adv, (p.ascent + p.descent) * px);
    item.ink = look.ink;
    item.strike = look.strike;
    return item;
}

Item boxItem(const QString &name, const QRectF &rect, const QColor &fill)
{
    Item item;
    item.kind = Item::Kind::Box;
    item.name = name;
    item.rect = rect;
    item.fill = fill;
    return item;
}

void placeText(const Field &f, const QJsonObject &state, const QSizeF &size, QList<Item> &out)
{
    for (const hall::Choice &c : f.choices) {
        if (!hall::allHold(state, c.when))
            continue;
        QStringList arguments;
        for (const QString &a : c.arguments)
            arguments.append(hall::argument(state, a));
        const QString text = hall::fill(hall::translated(c.format), arguments).trimmed();
        const QRectF room = scaled(f.room, size);
        const double in = f.inset * room.height();
        const QRectF inner = room.adjusted(in, in, -in, -in);
        const int px = text.isEmpty() ? 0 : fitted(text, tallest(inner.height(), f.ink), inner.width(), 0);
        if (!text.isEmpty() && HallBoard::proportions().capHeight * px < c.minCapHeight * size.height())
            continue;
        if (c.look.fill.isValid())
            out.append(boxItem(f.name + QStringLiteral("Box"), room, c.look.fill));
        if (text.isEmpty())
            return;
        out.append(textItem(f.name, text, inner, px, f.ink, f.align, c.look));
        return;
    }
}

// Where a name breaks onto two lines: at the blank that leaves the wider
// line narrowest, the first line carrying `extraPerPx` (its flag) too; none
// for a name of one word.
std::optional<std::pair<QString, QString>> splitName(const QString &name, double extraPerPx)
{
    constexpr int px = 100;
    std::optional<std::pair<QString, QString>> best;
    double narrowest = 0;
    for (qsizetype i = name.indexOf(u' '); i > 0; i = name.indexOf(u' ', i + 1)) {
        const QString first = name.left(i).trimmed(), second = name.mid(i + 1).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const double wider = std::max(advance(first, px) + extraPerPx * px, advance(second, px));
        if (!best || wider < narrowest) {
            best = std::make_pair(first, second);
            narrowest = wider;
        }
    }
    return best;
}

// A name with the flag of its country before it, and in a room of two
// lines its club below; a name too long for one line takes both lines when
// the club needs none (there is none, or its flag says it).
void placeLines(const Field &f, const QJsonObject &state, const QSizeF &size, QList<Item> &out)
{
    const auto &p = HallBoard::proportions();
    const QRectF room = scaled(f.room, size);
    const QString name = hall::valueAt(state, f.namePath).toString().trimmed();
    const QString club = hall::valueAt(state, f.clubPath).toString().trimmed();
    const bool twoLines = f.lines > 1;
    const QRectF nameRoom =
        twoLines ? QRectF(room.left(), room.top(), room.width(), room.height() * hall::rule::nameShare)
                 : room;
    const QRectF clubRoom(room.left(), nameRoom.bottom(), room.width(), room.bottom() - nameRoom.bottom());
    const bool withFlag = flags::known(club);
    const double extra =
        withFlag ? p.capHeight * hall::rule::flagAspect + hall::rule::flagGap * (p.ascent + p.descent) : 0.0;
    int namePx = 0;
    if (!name.isEmpty()) {
        QString first = name, second;
        QRectF firstRoom = nameRoom, secondRoom;
        const int tallest1 = tallest(nameRoom.height(), InkClass::Words);
        namePx = fitted(name, tallest1, nameRoom.width(), extra);
        if (twoLines && (club.isEmpty() || withFlag) && namePx < tallest1) {
            if (const auto split = splitName(name, extra)) {
                const QRectF top(room.left(), room.top(), room.width(), room.height() / 2.0);
                const int tallest2 = tallest(top.height(), InkClass::Words);
                const int px = std::min(fitted(split->first, tallest2, room.width(), extra),
                                        fitted(split->second, tallest2, room.width(), 0));
                if (px > namePx) {
                    namePx = px;
                    std::tie(first, second) = *split;
                    firstRoom = top;
                    secondRoom = top.translated(0, top.height());
                }
            }
        }
        // A name of one line without a club stands in the middle of the room.
        if (twoLines && second.isEmpty() && club.isEmpty())
            firstRoom = room;
        const int flagH = withFlag ? static_cast<int>(std::lround(p.capHeight * namePx)) : 0;
        const int flagW = withFlag ? static_cast<int>(std::lround(flagH * hall::rule::flagAspect)) : 0;
        const int gap =
            withFlag ? static_cast<int>(std::lround((p.ascent + p.descent) * namePx * hall::rule::flagGap))
                     : 0;
        // The text stands after the flag on the left, and ends at the edge
        // on the right.
        Item text = textItem(f.name, first, firstRoom, namePx, InkClass::Words, f.align, {});
        if (f.align == Align::Left)
            text.rect.translate(flagW + gap, 0);
        out.append(text);
        if (withFlag) {
            Item flag;
            flag.kind = Item::Kind::Flag;
            flag.name = f.name + QStringLiteral("Flag");
            flag.code = club;
            flag.rect = QRectF(text.rect.left() - gap - flagW, text.baseline - flagH, flagW, flagH);
            out.append(flag);
        }
        if (!second.isEmpty()) {
            out.append(textItem(f.name + QStringLiteral("Line2"), second, secondRoom, namePx, InkClass::Words,
                                f.align, {}));
            return;
        }
    }
    if (twoLines && !club.isEmpty()) {
        int maxPx = tallest(clubRoom.height(), InkClass::Words);
        if (namePx > 0)
            maxPx = std::min(maxPx, namePx);
        const int px = fitted(club, maxPx, clubRoom.width(), 0);
        out.append(
            textItem(f.name + QStringLiteral("Club"), club, clubRoom, px, InkClass::Words, f.align, {}));
    }
}

// The bouts of a team match, one cell each: the result in the winner's
// colour with the points of the bout, the bout on the mat in white, the
// others by their number.
void placeStrip(const Field &f, const QJsonObject &state, const QSizeF &size, QList<Item> &out)
{
    const QJsonArray bouts = hall::valueAt(state, QStringLiteral("team.bouts")).toArray();
    const int count = hall::valueAt(state, QStringLiteral("team.boutCount")).toInt();
    const int current = hall::valueAt(state, QStringLiteral("team.boutIndex")).toInt(-1);
    const bool mirrored = hall::holds(state, QStringLiteral("mirrored"));
    const int n = std::max(count, static_cast<int>(bouts.size()));
    if (n <= 0)
        return;
    const QRectF room = scaled(f.room, size);
    const double gap = room.height() * hall::rule::stripGap;
    const double w = (room.width() - (n - 1) * gap) / n;
    for (int i = 0; i < n; ++i) {
        const QJsonObject b = i < bouts.size() ? bouts.at(i).toObject() : QJsonObject();
        const QString result = b.value(QStringLiteral("result")).toString();
        const QRectF cell(room.left() + i * (w + gap), room.top(), w, room.height());
        hall::Look look{hall::colours::pendingInk, hall::colours::pending, false};
        QString text = i >= count ? hall::extraBout() : QString::number(i + 1);
        if (!result.isEmpty()) {
            const int aka = b.value(QStringLiteral("akaPoints")).toInt();
            const int ao = b.value(QStringLiteral("aoPoints")).toInt();
            text = mirrored ? QStringLiteral("%1:%2").arg(ao).arg(aka)
                            : QStringLiteral("%1:%2").arg(aka).arg(ao);
            look = {Qt::white,
                    result == u"aka"  ? palette::akaRed
                    : result == u"ao" ? palette::aoBlue
                                      : hall::colours::draw,
                    false};
        } else if (i == current) {
            look = {Qt::black, Qt::white, false};
        }
        out.append(boxItem(f.name + QString::number(i), cell, look.fill));
        const double in = room.height() * hall::rule::stripInset;
        const QRectF inner = cell.adjusted(in, in, -in, -in);
        const int px = fitted(text, tallest(inner.height(), InkClass::Caps), inner.width(), 0);
        out.append(textItem(f.name + QString::number(i) + QStringLiteral("Text"), text, inner, px,
                            InkClass::Caps, Align::Centre, look));
    }
}

} // namespace

// The operator never works in this window: like the design's board it
// takes neither the keyboard focus nor the activation.
HallBoard::HallBoard(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("hallBoard"));
    setWindowTitle(title());
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(1067, 600);
}

QString HallBoard::title()
{
    return tr("Tavor Vurodo Scoreboard");
}

QFont HallBoard::font(int pixels, bool strike)
{
    QFont f = design::arial(10);
    f.setPixelSize(std::max(1, pixels));
    f.setStrikeOut(strike);
    return f;
}

const HallBoard::Proportions &HallBoard::proportions()
{
    static const Proportions measured = [] {
        // Measured large, for fractions that do not round away.
        constexpr int px = 400;
        const QFontMetricsF m(font(px));
        Proportions p;
        p.ascent = m.ascent() / px;
        p.descent = m.descent() / px;
        p.capHeight = m.capHeight() / px;
        const QString inks[3] = {
            QStringLiteral("0123456789:"),
            QStringLiteral("0123456789:/HCKSVRExtraSenshu"),
            QStringLiteral("\u00c1\u00c9\u00d3\u00c5\u00c7\u00d1Hbdfhklgjpqy\u00e7"),
        };
        for (int i = 0; i < 3; ++i) {
            const QRectF ink = m.tightBoundingRect(inks[i]);
            p.above[i] = -ink.top() / px;
            p.below[i] = std::max(0.0, ink.bottom() / px);
        }
        return p;
    }();
    return measured;
}

QList<Item> HallBoard::place(const QJsonObject &state, const QSizeF &size)
{
    QList<Item> out;
    QString name = hall::layoutFor(state);
    // The layouts are fixed: each is built once.
    static QHash<std::pair<QString, bool>, hall::Layout> layouts;
    const std::pair<QString, bool> key{name, hall::holds(state, QStringLiteral("mirrored"))};
    auto found = layouts.constFind(key);
    if (found == layouts.constEnd())
        found = layouts.insert(key, hall::layoutNamed(key.first, key.second));
    const hall::Layout &layout = *found;
    for (const Field &f : layout.fields) {
        switch (f.kind) {
        case Field::Kind::Box:
            out.append(boxItem(f.name, scaled(f.room, size), f.fill));
            break;
        case Field::Kind::Text:
            placeText(f, state, size, out);
            break;
        case Field::Kind::Lines:
            if (hall::allHold(state, f.when))
                placeLines(f, state, size, out);
            break;
        case Field::Kind::Strip:
            if (hall::allHold(state, f.when))
                placeStrip(f, state, size, out);
            break;
        }
    }
    return out;
}

void HallBoard::show(const MatchState &state)
{
    if (shown_ == state)
        return;
    shown_ = state;
    state_ = toJson(state);
    replace();
}

void HallBoard::openOn(QScreen *screen)
{
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    setWindowState(Qt::WindowFullScreen);
    QWidget::show();
}

void HallBoard::replace()
{
    const QString name = hall::layoutFor(state_);
    layoutName_ = name.isEmpty() ? QStringLiteral("wkf") : name;
    QList<Item> placed = place(state_, size());
    if (placed != items_) {
        // Only what changed is drawn again: a point scored repaints the
        // score, not the whole screen.
        const QRegion changed = changedArea(items_, placed);
        items_ = std::move(placed);
        update(changed);
    }
}

QRect HallBoard::reach(const Item &item)
{
    QRectF r = item.rect;
    if (item.kind == Item::Kind::Text) {
        // Glyphs may reach a little past their advance and the line, and
        // bold letters may be thickened.
        const double m = item.pixels / 6.0 + 2.0;
        r = r.adjusted(-m, -m, m, m);
    }
    return r.toAlignedRect();
}

QRegion HallBoard::changedArea(const QList<Item> &before, const QList<Item> &after)
{
    QRegion area;
    for (const Item &item : before) {
        if (!after.contains(item))
            area += reach(item);
    }
    for (const Item &item : after) {
        if (!before.contains(item))
            area += reach(item);
    }
    return area;
}

void HallBoard::paintArea(QPainter &p, const QList<Item> &items, const QRegion &area)
{
    p.save();
    p.setClipRegion(area, Qt::IntersectClip);
    for (const QRect &r : area)
        p.fillRect(r, Qt::black);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Item &item : items) {
        if (area.intersects(reach(item)))
            paintItem(p, item);
    }
    p.restore();
}

void HallBoard::paintItem(QPainter &p, const Item &item)
{
    switch (item.kind) {
    case Item::Kind::Box:
        p.fillRect(item.rect, item.fill);
        break;
    case Item::Kind::Flag:
        if (const auto pattern = flags::pattern(item.code))
            flags::paint(p, item.rect, *pattern);
        break;
    case Item::Kind::Text:
        p.setFont(font(item.pixels, item.strike));
        p.setPen(item.ink);
        boldtext::drawAtBaseline(p, QPointF(item.rect.left(), item.baseline), item.text);
        break;
    }
}

void HallBoard::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    paintArea(p, items_, e->region());
}

void HallBoard::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    replace();
}

void HallBoard::mousePressEvent(QMouseEvent *e)
{
    // A click on the field number closes the board, as on the design's.
    for (const Item &item : std::as_const(items_)) {
        if (item.kind == Item::Kind::Text && item.name == u"field" && item.room.contains(e->position())) {
            emit closeRequested();
            return;
        }
    }
    QWidget::mousePressEvent(e);
}
