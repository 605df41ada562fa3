// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// One line of text drawn in the painter's font, pen and alignment within
// rect (top-aligned). Bold letters that come from a font without a bold face
// (the Japanese fonts most systems have) are thickened by the font engine
// only while they are small; at the sizes of the boards they would come out
// as thin as the regular face. Those letters are thickened here, by the
// same amount the engine thickens small ones.
namespace boldtext {

void drawLine(QPainter &p, const QRectF &rect, Qt::Alignment horizontal, const QString &text);
// The same with the line's baseline starting at `baseline`.
void drawAtBaseline(QPainter &p, const QPointF &baseline, const QString &text);

} // namespace boldtext
