// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreboard's fields beyond the design: the competitors' names and the
// result of a bout. They take the room the design leaves between its own
// fields, measured from where those fields put ink, so that a name never
// covers a score, the clock or a Senshu mark on any screen.

#include "board/fitrule.h"
#include "board/flagmark.h"
#include "board/kubord.h"
#include "layout/twips.h"
#include "widgets/controls.h"
#include "widgets/design.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Every digit's ink, so that any score fits under the line found.
const QString allDigits = QStringLiteral("0123456789");

void placePixels(QWidget *w, int x, int y, int width, int height)
{
    const double dx = design::dpiX(w);
    const double dy = design::dpiY(w);
    design::place(w, twips::fromPixels(x, dx), twips::fromPixels(y, dy), twips::fromPixels(width, dx),
                  twips::fromPixels(height, dy));
}

// The air around a text inside its field, in pixels: antialiasing and
// glyphs that reach past their advance (J, accents) stay inside.
int sidePad(const QFontMetricsF &m)
{
    return static_cast<int>(std::ceil(m.averageCharWidth() / fitrule::padDivisor)) + fitrule::padExtra;
}

int fieldHeight(const QFontMetricsF &m)
{
    return static_cast<int>(std::ceil(m.height() * fitrule::lineHeights)) + fitrule::lineExtra;
}

// The largest bold font, at most maxPixels, in which `text` plus `extraWidth`
// per pixel of font size fits the room.
QFont fittedFont(const QFont &base, const QString &text, int maxPixels, double roomWidth, double roomHeight,
                 double extraPerPixel)
{
    QFont f = base;
    int px = std::max(fitrule::minPixels, maxPixels);
    for (int tries = 0; tries < 64; ++tries) {
        f.setPixelSize(px);
        const QFontMetricsF m(f);
        const double w =
            std::ceil(m.horizontalAdvance(text)) + 2 * sidePad(m) + extraPerPixel * px + fitrule::widthExtra;
        const double h = fieldHeight(m);
        if ((h <= roomHeight && w <= roomWidth) || px <= fitrule::minPixels)
            break;
        const int next = static_cast<int>(std::floor(px * std::min(roomHeight / h, roomWidth / w)));
        px = std::max(fitrule::minPixels, std::min(next, px - 1));
    }
    return f;
}

} // namespace

void kubord::showCompetitors(const BoutCard &card)
{
    for (Side s : bothSides) {
        const Competitor &c = card.competitor(s);
        competitors_[static_cast<size_t>(sideIndex(s))] = c;
        QString text = c.name;
        if (!c.club.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral("  ")) + c.club;
        competitorName(s)->setText(text);
        competitorName(s)->setVisible(!text.isEmpty());
        clubLine(s)->setText({});
        clubLine(s)->setVisible(false);
        flag(s)->setCode(c.club);
        flag(s)->setVisible(!text.isEmpty() && flags::known(c.club));
    }
    placeBoutFields(widthTwips_);
}

void kubord::showResult(const QString &text, const QColor &back)
{
    resultCaption->setText(text);
    resultCaption->setBackColor(back);
    resultCaption->setVisible(!text.isEmpty());
    placeResult();
}

void kubord::placeBoutFields(double widthTwips)
{
    widthTwips_ = widthTwips;
    for (Side s : bothSides)
        placeName(s);
    placeResult();
}

kubord::NameRoom kubord::nameRoom(Side s) const
{
    const double widthPixels = twips::toPixels(widthTwips_, design::dpiX(this));
    const DesignLabel *sideLabel = label1(s == Side::Aka ? 11 : 12);
    const QRect sideBox = sideLabel->geometry();
    const bool leftHalf = sideBox.center().x() < widthPixels / 2.0;
    const double gap = std::max(fitrule::minGap, widthPixels / fitrule::gapDivisor);

    // Below the ink of "Aka" or "Ao" and the Senshu marks beside it.
    const QFontMetricsF sideMetrics(sideLabel->font());
    double top =
        sideBox.y() + sideMetrics.ascent() + sideMetrics.tightBoundingRect(sideLabel->text()).bottom();
    for (Side t : bothSides)
        top = std::max<double>(top, senshuBox(t)->geometry().bottom() + 1);
    top += gap;

    // Above the ink of the score in its one-digit size: two digits are drawn
    // smaller around the same middle.
    const DesignLabel *score = this->score(s);
    QFont scoreFont = score->font();
    scoreFont.setPixelSize(twips::fontPixels(design::fontSize(score), design::dpiY(this)));
    const QFontMetricsF scoreMetrics(scoreFont);
    const double scoreTop = score->anchorTop() > 0 ? score->anchorTop() : design::top(score);
    const double bottom = twips::toPixels(scoreTop, design::dpiY(this)) + scoreMetrics.ascent() +
                          scoreMetrics.tightBoundingRect(allDigits).top() - gap;

    // From the side's own edge to the field number's box, and clear of the
    // clock where the band reaches down beside it.
    const QRect numberBox = Shape5->geometry();
    const QRect clockBox = Shape3->geometry() | Frame1->geometry();
    const bool besideClock = bottom > clockBox.top();
    double x0, x1;
    if (leftHalf) {
        x0 = std::max(0, sideBox.left());
        x1 = numberBox.left() - gap;
        if (besideClock)
            x1 = std::min(x1, clockBox.left() - gap);
    } else {
        x0 = numberBox.right() + 1 + gap;
        if (besideClock)
            x0 = std::max(x0, clockBox.right() + 1 + gap);
        x1 = std::min(widthPixels, static_cast<double>(sideBox.right() + 1));
    }
    return {x0, top, x1, bottom, leftHalf};
}

void kubord::placeName(Side s)
{
    DesignLabel *name = competitorName(s);
    FlagMark *mark = flag(s);
    if (name->text().isEmpty())
        return;
    const DesignLabel *sideLabel = label1(s == Side::Aka ? 11 : 12);
    const NameRoom room = nameRoom(s);
    const bool leftHalf = room.leftHalf;
    const double top = room.top;
    const double x0 = room.left;
    const double x1 = room.right;
    const double roomW = x1 - x0;
    const double roomH = room.bottom - top;
    if (roomW < fitrule::minRoomWidth || roomH < fitrule::minRoomHeight) {
        name->setVisible(false);
        clubLine(s)->setVisible(false);
        mark->setVisible(false);
        return;
    }

    const bool withFlag = flags::known(mark->code());
    const double flagPerPixel = withFlag ? fitrule::flagPerPixel : 0.0;
    const int maxPixels = sideLabel->font().pixelSize();
    const Competitor &c = competitors_[static_cast<size_t>(sideIndex(s))];
    QString line = c.name;
    if (!c.club.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral("  ")) + c.club;
    const QFont oneLine = fittedFont(sideLabel->font(), line, maxPixels, roomW, roomH, flagPerPixel);
    // A long name with its club reads larger on two lines: the name above,
    // the club below in a smaller type.
    const QFont nameFont =
        fittedFont(sideLabel->font(), c.name, maxPixels, roomW, roomH * fitrule::nameShare, flagPerPixel);
    const QFont clubFont =
        fittedFont(sideLabel->font(), c.club, maxPixels, roomW, roomH * fitrule::clubShare, 0.0);
    const bool twoLines = !c.name.isEmpty() && !c.club.isEmpty() &&
                          nameFont.pixelSize() > oneLine.pixelSize() * fitrule::twoLinesGain;

    DesignLabel *club = clubLine(s);
    const QFontMetricsF m(twoLines ? nameFont : oneLine);
    const QFontMetricsF cm(clubFont);
    const int nameH = fieldHeight(m);
    const int blockH = nameH + (twoLines ? fieldHeight(cm) : 0);
    const int y = static_cast<int>(std::lround(top + (roomH - blockH) / 2.0));
    // Each line keeps to the side's own edge: the left edge in the left
    // half, the right edge in the right one.
    auto place = [&](DesignLabel *label, const QFont &f, const QString &text, int lineY, int lead) {
        const QFontMetricsF lm(f);
        label->setFont(f);
        label->setText(text);
        const int w = static_cast<int>(std::ceil(lm.horizontalAdvance(text))) + 2 * sidePad(lm);
        const int left =
            leftHalf ? static_cast<int>(std::ceil(x0)) + lead : static_cast<int>(std::floor(x1)) - w;
        placePixels(label, left, lineY, w, fieldHeight(lm));
        label->setVisible(true);
        return left;
    };
    const int flagH = withFlag ? static_cast<int>(std::lround(m.capHeight())) : 0;
    const int flagW = withFlag ? static_cast<int>(std::lround(flagH * fitrule::flagAspect)) : 0;
    const int flagGap = withFlag ? static_cast<int>(std::lround(m.height() * fitrule::flagGap)) : 0;
    const int nameLeft =
        place(name, twoLines ? nameFont : oneLine, twoLines ? c.name : line, y, flagW + flagGap);
    if (twoLines)
        place(club, clubFont, c.club, y + nameH, 0);
    club->setVisible(twoLines);
    if (withFlag) {
        const double baseline = y + m.ascent();
        placePixels(mark, nameLeft - flagGap - flagW, static_cast<int>(std::lround(baseline - flagH)), flagW,
                    flagH);
    }
    mark->setVisible(withFlag);
}

QRectF kubord::resultRoom() const
{
    const double widthPixels = twips::toPixels(widthTwips_, design::dpiX(this));
    const double gap = std::max(fitrule::minGap, widthPixels / fitrule::gapDivisor);
    const QRect clockBox = Shape3->geometry() | Frame1->geometry();
    // Between the clock and the first row heading, as wide as the clock.
    const double top = clockBox.bottom() + 1 + gap;
    const double bottom = label1(9)->geometry().top() - gap;
    return {QPointF(clockBox.left(), top), QPointF(clockBox.left() + clockBox.width(), bottom)};
}

void kubord::placeResult()
{
    if (resultCaption->text().isEmpty())
        return;
    const QRect clockBox = Shape3->geometry() | Frame1->geometry();
    const QRectF room = resultRoom();
    const double top = room.top();
    const double roomW = room.width();
    const double roomH = room.height();
    if (roomW < fitrule::minRoomWidth || roomH < fitrule::minRoomHeight) {
        resultCaption->setVisible(false);
        return;
    }
    const QFont f = fittedFont(label1(11)->font(), resultCaption->text(), label1(11)->font().pixelSize(),
                               roomW, roomH, 0.0);
    resultCaption->setFont(f);
    const QFontMetricsF m(f);
    const int w = static_cast<int>(std::ceil(m.horizontalAdvance(resultCaption->text()))) + 2 * sidePad(m);
    const int h = fieldHeight(m);
    placePixels(resultCaption, clockBox.center().x() - w / 2,
                static_cast<int>(std::lround(top + (roomH - h) / 2.0)), w, h);
    resultCaption->setVisible(true);
}
