// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/mybutton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

QColor hex(unsigned v)
{
    return QColor::fromRgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Grey copy of a picture for the disabled face.
QPixmap greyed(const QPixmap &pm)
{
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = (qGray(line[x]) + 2 * 0xC0) / 3;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace

MyButton::Colors MyButton::plain()
{
    return {hex(0xD5D7E1), hex(0xBEE6FD), hex(0x98D1EF), hex(0xD5D7E1), hex(0xD5D7E1), hex(0x808080)};
}

MyButton::Colors MyButton::coloured(const QColor &face)
{
    return {face, hex(0xBEE6FD), hex(0x98D1EF), face, hex(0xDDDDDD), hex(0x707070)};
}

MyButton::Colors MyButton::arrow()
{
    const QColor face = hex(0xF0F0F0); // the toolkit's usual button face
    return {face, hex(0xBEE6FD), hex(0x98D1EF), face, hex(0xDDDDDD), hex(0x707070)};
}

MyButton::MyButton(QWidget *parent) : QAbstractButton(parent), colors_(plain())
{
    // Reached with Tab only: a button clicked with the mouse must not keep
    // the keys, or a later Space or Enter would click it again.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void MyButton::setColors(const Colors &c)
{
    colors_ = c;
    update();
}

void MyButton::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    pictureDisabled_ = picture.isNull() ? QPixmap() : greyed(picture);
    update();
}

QColor MyButton::currentFace() const
{
    if (!isEnabled())
        return colors_.disabled;
    if (isDown())
        return colors_.down;
    if (hovered_)
        return colors_.over;
    if (hasFocus())
        return colors_.focus;
    return colors_.back;
}

void MyButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(colors_.border, 1));
    p.setBrush(currentFace());
    p.drawRoundedRect(r, 2.5, 2.5);

    if (!picture_.isNull()) {
        const QPixmap &pm = isEnabled() ? picture_ : pictureDisabled_;
        const QSizeF sz = pm.deviceIndependentSize();
        p.drawPixmap(QPointF((width() - sz.width()) / 2.0, (height() - sz.height()) / 2.0), pm);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x8C, 0x8C, 0x8C));
        const int shift = isDown() ? 1 : 0;
        p.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
    }
}

bool MyButton::isCovered() const
{
    // What a click at the button's centre would reach: a panel laid over
    // it (the KO panel over the clock panel) takes the pointer, and the
    // keyboard must not reach the button either.
    const QWidget *top = window()->childAt(mapTo(window(), rect().center()));
    return top && top != this && !isAncestorOf(top);
}

void MyButton::keyPressEvent(QKeyEvent *e)
{
    if (isCovered()) {
        e->ignore();
        return;
    }
    // Enter works like the space bar on a focused button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void MyButton::keyReleaseEvent(QKeyEvent *e)
{
    // A space pressed before a panel came over the button is let go
    // without a click.
    if (isCovered()) {
        setDown(false);
        e->ignore();
        return;
    }
    QAbstractButton::keyReleaseEvent(e);
}

void MyButton::enterEvent(QEnterEvent *e)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void MyButton::leaveEvent(QEvent *e)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}
