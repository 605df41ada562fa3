// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/boldtext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace boldtext {

namespace {

// From this many device pixels up the font engine draws letters as outlines,
// without the thickening it gives a bold letter from a regular face.
constexpr double outlineFromPixels = 64;
// The engine thickens such letters by a 24th of their size.
constexpr double thickening = 1.0 / 24.0;

bool hasBoldFace(const QString &family)
{
    static QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    bool bold = false;
    for (const QString &style : QFontDatabase::styles(family))
        bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    known.insert(family, bold);
    return bold;
}

// The size of the painter's font in pixels, before the painter's scaling.
double fontPixels(const QPainter &p)
{
    const QFont &f = p.font();
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

bool mayNeedThickening(const QPainter &p, const QString &text)
{
    if (p.font().weight() < QFont::DemiBold)
        return false;
    const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    if (fontPixels(p) * scale < outlineFromPixels)
        return false;
    // The board's own font has a bold face for every Latin letter.
    for (QChar c : text) {
        if (c.unicode() >= 0x250)
            return true;
    }
    return false;
}

// Lays the text out as one line.
QTextLine layOut(QTextLayout &layout)
{
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// Draws the laid-out line at origin (its top left), then thickens the
// letters from fonts without a bold face.
void drawThickened(QPainter &p, const QTextLayout &layout, const QPointF &origin)
{
    layout.draw(&p, origin);
    const double width = fontPixels(p) * thickening;
    QPainterPath outline;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (hasBoldFace(raw.familyName()))
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i)
            outline.addPath(raw.pathForGlyph(glyphs[i]).translated(origin + places[i]));
    }
    if (outline.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(p.pen().brush(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
}

} // namespace

void drawLine(QPainter &p, const QRectF &rect, Qt::Alignment horizontal, const QString &text)
{
    if (!mayNeedThickening(p, text)) {
        p.drawText(rect, horizontal | Qt::AlignTop | Qt::TextSingleLine, text);
        return;
    }
    QTextLayout layout(text, p.font(), p.device());
    const QTextLine line = layOut(layout);
    if (!line.isValid())
        return;
    double x = rect.left();
    if (horizontal & Qt::AlignHCenter)
        x = rect.center().x() - line.naturalTextWidth() / 2.0;
    else if (horizontal & Qt::AlignRight)
        x = rect.right() - line.naturalTextWidth();
    drawThickened(p, layout, QPointF(x, rect.top()));
}

void drawAtBaseline(QPainter &p, const QPointF &baseline, const QString &text)
{
    if (!mayNeedThickening(p, text)) {
        p.drawText(baseline, text);
        return;
    }
    QTextLayout layout(text, p.font(), p.device());
    const QTextLine line = layOut(layout);
    if (line.isValid())
        drawThickened(p, layout, baseline - QPointF(0, line.ascent()));
}

} // namespace boldtext
