// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/flagmark.h"

#include <QPainter>
#include <array>

namespace {

// One row of the table: each code in `codes` names the same flag, and only the first `count` of
// `colours` are read, so a Disc row uses two (field, then disc) and a two-stripe row leaves the
// third unread.
struct Entry {
    const char *codes; // space-separated
    FlagPattern::Kind kind;
    std::array<unsigned, 3> colours;
    int count;
};

using K = FlagPattern::Kind;

// Searched in order, and the first row listing a code wins; a code placed in two rows would always
// take the earlier one.
constexpr Entry table[] = {
    {"JPN JP", K::Disc, {0xFFFFFF, 0xBC002D, 0}, 2},
    {"FRA FR", K::Vertical, {0x0055A4, 0xFFFFFF, 0xEF4135}, 3},
    {"ITA IT", K::Vertical, {0x009246, 0xFFFFFF, 0xCE2B37}, 3},
    {"BEL BE", K::Vertical, {0x000000, 0xFDDA24, 0xEF3340}, 3},
    {"IRL IE", K::Vertical, {0x169B62, 0xFFFFFF, 0xFF883E}, 3},
    {"ROU RO", K::Vertical, {0x002B7F, 0xFCD116, 0xCE1126}, 3},
    {"NGR NGA NG", K::Vertical, {0x008751, 0xFFFFFF, 0x008751}, 3},
    {"GER DEU DE", K::Horizontal, {0x000000, 0xDD0000, 0xFFCE00}, 3},
    {"NED NLD NL", K::Horizontal, {0xAE1C28, 0xFFFFFF, 0x21468B}, 3},
    {"AUT AT", K::Horizontal, {0xED2939, 0xFFFFFF, 0xED2939}, 3},
    {"HUN HU", K::Horizontal, {0xCD2A3E, 0xFFFFFF, 0x436F4D}, 3},
    {"BUL BGR BG", K::Horizontal, {0xFFFFFF, 0x00966E, 0xD62612}, 3},
    {"EST EE", K::Horizontal, {0x0072CE, 0x000000, 0xFFFFFF}, 3},
    {"LTU LT", K::Horizontal, {0xFDB913, 0x006A44, 0xC1272D}, 3},
    {"LUX LU", K::Horizontal, {0xEF3340, 0xFFFFFF, 0x00A3E0}, 3},
    {"ARM AM", K::Horizontal, {0xD90012, 0x0033A0, 0xF2A800}, 3},
    {"UKR UA", K::Horizontal, {0x0057B7, 0xFFD700, 0}, 2},
    {"POL PL", K::Horizontal, {0xFFFFFF, 0xDC143C, 0}, 2},
    {"INA IDN ID", K::Horizontal, {0xCE1126, 0xFFFFFF, 0}, 2},
    {"MON MCO MC", K::Horizontal, {0xCE1126, 0xFFFFFF, 0}, 2},
};

} // namespace

namespace flags {

std::optional<FlagPattern> pattern(const QString &code)
{
    // Blanks around the code are ignored, and anything not two or three characters long, such as
    // an empty club or a club's full name, is refused before the search. Matching is exact, so
    // lower-case codes find nothing.
    const QString c = code.trimmed();
    if (c.size() < 2 || c.size() > 3)
        return std::nullopt;
    for (const Entry &e : table) {
        // The row's code list is split afresh on every call; HallBoard calls this for each flag it
        // paints.
        const QStringList codes = QString::fromLatin1(e.codes).split(u' ');
        if (!codes.contains(c))
            continue;
        FlagPattern p;
        p.kind = e.kind;
        for (int i = 0; i < e.count; ++i)
            p.colours.append(QColor::fromRgb(e.colours[static_cast<size_t>(i)]));
        return p;
    }
    return std::nullopt;
}

bool known(const QString &club)
{
    return pattern(club).has_value();
}

QStringList codes()
{
    QStringList out;
    // Codes come out in table order, each row's spellings together, so a flag known by three codes
    // adds three entries.
    for (const Entry &e : table)
        out += QString::fromLatin1(e.codes).split(u' ');
    return out;
}

} // namespace flags

FlagMark::FlagMark(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies below. setCode never changes visibility, so showing the
    // mark is left to its owner.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setVisible(false);
}

void FlagMark::setCode(const QString &code)
{
    code_ = code.trimmed();
    // An unknown code leaves pattern_ empty, and paintEvent then draws nothing over the parent.
    pattern_ = flags::pattern(code_);
    update();
}

void flags::paint(QPainter &p, const QRectF &r, const FlagPattern &pattern)
{
    // save and restore keep the caller's pen, brush and hints, since HallBoard paints its later
    // items with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QList<QColor> &c = pattern.colours;
    switch (pattern.kind) {
    case FlagPattern::Kind::Disc: {
        p.fillRect(r, c.at(0));
        // The disc is 0.6 of the height across, centred: in a 30×20 rect it is 12 pixels wide at
        // the rect's centre.
        const double d = r.height() * 0.6;
        p.setPen(Qt::NoPen);
        p.setBrush(c.at(1));
        p.drawEllipse(r.center(), d / 2, d / 2);
        break;
    }
    case FlagPattern::Kind::Horizontal:
        for (qsizetype i = 0; i < c.size(); ++i) {
            // Equal bands: three colours in a 30-pixel-high rect give 10 pixels each, two give 15.
            const double h = r.height() / static_cast<double>(c.size());
            p.fillRect(QRectF(r.left(), r.top() + h * static_cast<double>(i), r.width(), h), c.at(i));
        }
        break;
    case FlagPattern::Kind::Vertical:
        for (qsizetype i = 0; i < c.size(); ++i) {
            const double w = r.width() / static_cast<double>(c.size());
            p.fillRect(QRectF(r.left() + w * static_cast<double>(i), r.top(), w, r.height()), c.at(i));
        }
        break;
    }
    // A thin grey edge keeps a white stripe apart from a light background.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the antialiased one-pixel edge lies inside `r` instead of half
    // outside it.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void FlagMark::paintEvent(QPaintEvent *)
{
    if (!pattern_)
        return;
    QPainter p(this);
    // The flag fills the whole widget, so its proportions follow the widget's size.
    flags::paint(p, rect(), *pattern_);
}
