// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pictures.h"

#include "widgets/design.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

QPixmap iconImage(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // Two halves, red and blue, as on the scoreboard, with a white score.
    p.fillRect(QRectF(0, 0, s / 2, s), design::rgb(0xC00000));
    p.fillRect(QRectF(s / 2, 0, s / 2, s), design::rgb(0x0000C0));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(s * 0.62));
    p.setFont(f);
    p.drawText(QRectF(0, 0, s / 2, s), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRectF(s / 2, 0, s / 2, s), Qt::AlignCenter, QStringLiteral("0"));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, s - 1, s - 1));
    return pm;
}

} // namespace

QIcon windowIconPicture()
{
    QIcon icon;
    icon.addPixmap(iconImage(16));
    icon.addPixmap(iconImage(32));
    return icon;
}

QPixmap findFilePicture(double scale)
{
    const int s = 20;
    const int side = static_cast<int>(std::lround(s * scale));
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn at its size rather than stretched, so that it stays sharp.
    p.scale(static_cast<double>(side) / s, static_cast<double>(side) / s);
    // Two pages, the front one with lines of text.
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(QRectF(5.5, 1.5, 10, 12));
    p.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(2.5, 4.5);
    page.lineTo(10.5, 4.5);
    page.lineTo(13.5, 7.5);
    page.lineTo(13.5, 17.5);
    page.lineTo(2.5, 17.5);
    page.closeSubpath();
    p.drawPath(page);
    p.setPen(QPen(QColor(0x70, 0x90, 0xC0), 1));
    for (int y = 8; y <= 14; y += 2)
        p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
    // The magnifying glass over the lower right corner.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
    p.setBrush(QColor(0xBE, 0xE6, 0xFD, 200));
    p.drawEllipse(QPointF(12.5, 12.5), 3.6, 3.6);
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.3, 15.3), QPointF(18.5, 18.5));
    return pm;
}

QString arrowUpGlyph()
{
    return QString(QChar(0x21E7)); // upwards white arrow
}

QString arrowDownGlyph()
{
    return QString(QChar(0x21E9)); // downwards white arrow
}

QFont arrowFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    return f;
}
