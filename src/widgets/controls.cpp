// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls.h"

#include "layout/twips.h"
#include "widgets/boldtext.h"
#include "widgets/design.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- DesignLabel

DesignLabel::DesignLabel(QWidget *parent) : QWidget(parent)
{
    // Without a system background the label stays transparent unless paintEvent fills it with a
    // valid back colour.
    setAttribute(Qt::WA_NoSystemBackground);
}

void DesignLabel::setText(const QString &text)
{
    // An unchanged text returns early, so it causes neither a new layout pass nor a repaint.
    if (text == text_)
        return;
    text_ = text;
    // design::apply calls remeasure() and then sets the geometry from the twips properties, so a
    // sized label follows its new text at once.
    if (sizing_ != Sizing::Fixed)
        design::apply(this);
    update();
}

void DesignLabel::setForeColor(const QColor &c)
{
    if (c == fore_)
        return;
    fore_ = c;
    update();
}

void DesignLabel::setBackColor(const QColor &c)
{
    // There is no equality check here; an invalid colour makes paintEvent skip the fill.
    back_ = c;
    update();
}

void DesignLabel::setCentred(bool centred)
{
    centred_ = centred;
    update();
}

void DesignLabel::setSizing(Sizing s)
{
    sizing_ = s;
    // Clearing designWidth_ and anchored_ makes the next remeasure take the current design width,
    // centre or anchor afresh for the new sizing mode.
    designWidth_ = -1;
    anchored_ = false;
    design::apply(this);
}

void DesignLabel::setFitSpan(double left, double right)
{
    fitLeft_ = left;
    fitRight_ = right;
    hasFitSpan_ = true;
    design::apply(this);
    update();
}

void DesignLabel::setTightText(bool tight)
{
    tightText_ = tight;
    design::apply(this);
    update();
}

double DesignLabel::textPadding() const
{
    // Fixed and tight labels get no air. Otherwise each side gets a quarter of the average
    // character width in pixels, for example 2 px for an 8 px average width.
    if (sizing_ == Sizing::Fixed || tightText_)
        return 0.0;
    return QFontMetricsF(font()).averageCharWidth() / 4.0;
}

void DesignLabel::remeasure()
{
    if (sizing_ == Sizing::Fixed)
        return;
    if (sizing_ == Sizing::FitAroundCentre) {
        fitAroundCentre();
        return;
    }
    const QFontMetricsF fm(font());
    // A little air on both sides, as text labels have, so that bold glyphs
    // never touch the edge.
    const double pad = textPadding();
    // Pixel widths are turned into twips with the window's DPI, which already includes the view
    // factor.
    const double textW = twips::fromPixels(fm.horizontalAdvance(text_) + 2 * pad, design::dpiX(this));
    const double textH = twips::fromPixels(fm.height(), design::dpiY(this));
    // AutoSize sets only the size; left and top stay where the layout put them, and design::apply
    // places the label after this returns.
    if (sizing_ == Sizing::AutoSize) {
        setProperty("twipsWidth", static_cast<float>(textW));
        setProperty("twipsHeight", static_cast<float>(textH));
        return;
    }
    // On the first call, GrowAroundCentre records the design width and centre. For example, left
    // 1000 and width 600 give centre 1300; a text 800 wide then gets width 800 and left 900.
    if (designWidth_ < 0) {
        designWidth_ = design::width(this);
        designCentre_ = design::left(this) + designWidth_ / 2.0;
    } else if (design::left(this) != placedLeft_) {
        // Moved by its window since it last placed itself (mirroring): the
        // new left edge is that of the design width.
        designCentre_ = design::left(this) + designWidth_ / 2.0;
    }
    // The label never becomes narrower than its design width.
    const double w = std::max(designWidth_, textW);
    setProperty("twipsWidth", static_cast<float>(w));
    setProperty("twipsLeft", static_cast<float>(designCentre_ - w / 2.0));
    // The position is read back from the property, which holds a float, so the next comparison
    // with design::left matches exactly unless something else moved the label.
    placedLeft_ = design::left(this);
}

void DesignLabel::fitAroundCentre()
{
    const double dx = design::dpiX(this);
    const double dy = design::dpiY(this);
    // A left or top that differs from the last one given here was set by the
    // layout: that is the new place of one character.
    const double left = design::left(this), top = design::top(this);
    // The anchor is taken on the first call and again whenever left or top differ from what this
    // method last set.
    if (!anchored_ || left != placedLeft_ || top != placedTop_) {
        anchorLeft_ = left;
        anchorTop_ = top;
        anchored_ = true;
    }
    QFont f = font();
    QFontMetricsF fm(f);
    double w = twips::fromPixels(fm.horizontalAdvance(text_) + 2 * textPadding(), dx);
    double newLeft = anchorLeft_;
    double newTop = anchorTop_;
    // One character stands exactly where an auto-sized label puts it.
    if (text_.size() > 1) {
        // The width of one "0" plus padding is the width an auto-sized one-character label would
        // have, and its centre fixes where a longer text is centred.
        const double one =
            twips::fromPixels(fm.horizontalAdvance(QStringLiteral("0")) + 2 * textPadding(), dx);
        const double centre = anchorLeft_ + one / 2.0;
        // Room is twice the distance from the centre to the nearer span edge. For example, centre
        // 2000 in a span of 1500 to 2800 gives room 1000. Without a span, room equals w, so the
        // text is never shrunk.
        const double room = hasFitSpan_ ? 2.0 * std::min(centre - fitLeft_, fitRight_ - centre) : w;
        // Shrinking works only on a font set in pixels and larger than 1 px.
        if (w > room && f.pixelSize() > 1) {
            // Middle of the digits below the top of the line, before and
            // after shrinking.
            auto inkMiddle = [this](const QFontMetricsF &m) {
                const QRectF ink = m.tightBoundingRect(text_);
                return m.ascent() + (ink.top() + ink.bottom()) / 2.0;
            };
            const double middleBefore = inkMiddle(fm);
            // The first guess scales the size in proportion to the shortfall. For example, 40 px
            // with room 1000 and w 1600 gives floor(25) = 25 px.
            int px = std::max(1, static_cast<int>(std::floor(f.pixelSize() * std::max(0.0, room) / w)));
            // Advances do not scale exactly with pixel size, so the size drops one pixel at a time
            // until the text fits or reaches 1 px.
            for (;; --px) {
                f.setPixelSize(px);
                fm = QFontMetricsF(f);
                w = twips::fromPixels(fm.horizontalAdvance(text_) + 2 * textPadding(), dx);
                if (w <= room || px == 1)
                    break;
            }
            // design::apply resets the pixel size from the fontSize property before calling
            // remeasure, so the shrink is worked out again from the design size on every pass.
            setFont(f);
            // The label is moved down by the change in the ink's middle, so the digits keep their
            // vertical centre after shrinking.
            newTop = anchorTop_ + twips::fromPixels(middleBefore - inkMiddle(fm), dy);
        }
        newLeft = centre - w / 2.0;
    }
    setProperty("twipsWidth", static_cast<float>(w));
    setProperty("twipsHeight", static_cast<float>(twips::fromPixels(fm.height(), dy)));
    setProperty("twipsLeft", static_cast<float>(newLeft));
    setProperty("twipsTop", static_cast<float>(newTop));
    // These values are read back from the float properties, as in remeasure, so a later move by
    // the layout can be told apart from this placement.
    placedLeft_ = design::left(this);
    placedTop_ = design::top(this);
}

void DesignLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (back_.isValid())
        p.fillRect(rect(), back_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(fore_);
    p.setFont(font());
    const Qt::Alignment h = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
    // Text stands at the top of its box; an auto-sized box is exactly one
    // line high, so the line fills it.
    const double pad = textPadding();
    // The inset matches the padding that remeasure added to the width, so the text fits between
    // the two margins.
    boldtext::drawLine(p, QRectF(rect()).adjusted(pad, 0, -pad, 0), h, text_);
}

void DesignLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // A click fires only when the release is inside the label, so dragging off it cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------------- Shape

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    // Mouse events pass through shapes to the widgets beneath them.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor &c)
{
    fill_ = c;
    update();
}

void Shape::setBorderColor(const QColor &c)
{
    border_ = c;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // A negative border width is stored as 0.
    borderWidth_ = std::max(0, pixels);
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (kind_ == Kind::Rectangle) {
        // Filled in whole pixels from edge to edge: a stroked outline leaves
        // the outermost device pixels bare at a pixel ratio above 1, and a
        // rectangle that fills a window must reach its edges.
        if (fill_.isValid())
            p.fillRect(rect(), fill_);
        // The border is capped at half the smaller side so that opposite bands cannot overrun. For
        // example, a 10×4 box with width 5 gets bands of 2.
        const int b = std::min(borderWidth_, std::min(width(), height()) / 2);
        if (b > 0) {
            p.fillRect(QRect(0, 0, width(), b), border_);
            p.fillRect(QRect(0, height() - b, width(), b), border_);
            p.fillRect(QRect(0, 0, b, height()), border_);
            p.fillRect(QRect(width() - b, 0, b, height()), border_);
        }
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double bw = borderWidth_;
    // The border is drawn inside the box, as wide as it is set.
    QRectF r = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (bw > 0)
        p.setPen(QPen(border_, bw));
    else
        p.setPen(Qt::NoPen);
    if (kind_ == Kind::Circle) {
        const double d = std::min(r.width(), r.height());
        // The diameter is the smaller side of the inset box, and the circle is centred in it.
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        return;
    }
    // The corner radius is a sixth of the smaller side.
    const double radius = std::min(r.width(), r.height()) / 6.0;
    p.drawRoundedRect(r, radius, radius);
}

// ----------------------------------------------------------------- DesignLine

DesignLine::DesignLine(double x1, double y1, double x2, double y2, QWidget *parent)
    : QWidget(parent), horizontal_(std::abs(y2 - y1) <= std::abs(x2 - x1))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One twip-pixel of thickness around the line itself.
    const double t = 15.0;
    // The axis with the larger extent wins. A horizontal line uses only x1, x2 and y1; a vertical
    // line uses only x1, y1 and y2.
    if (horizontal_)
        design::place(this, std::min(x1, x2), y1 - t / 2, std::abs(x2 - x1), t);
    else
        design::place(this, x1 - t / 2, std::min(y1, y2), t, std::abs(y2 - y1));
}

void DesignLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The one-pixel line runs through the middle of the thin strip.
    if (horizontal_)
        p.drawLine(0, height() / 2, width(), height() / 2);
    else
        p.drawLine(width() / 2, 0, width() / 2, height());
}

// ---------------------------------------------------------------- DesignFrame

DesignFrame::DesignFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void DesignFrame::setCaption(const QString &caption, const QString &family, double points, bool bold)
{
    caption_ = caption;
    // Only the family and weight are kept here; the pixel size is worked out from captionPoints_
    // at paint time.
    captionFont_ = QFont(family);
    captionFont_.setBold(bold);
    captionPoints_ = points;
    update();
}

void DesignFrame::setBorder(bool border)
{
    border_ = border;
    update();
}

void DesignFrame::setBackColor(const QColor &c)
{
    back_ = c;
    update();
}

void DesignFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Without a border, the frame is just its fill.
    p.fillRect(rect(), back_);
    if (!border_)
        return;
    QFont f = captionFont_;
    // The caption size follows the window's current vertical DPI and view factor.
    f.setPixelSize(twips::fontPixels(captionPoints_, design::dpiY(this)));
    const QFontMetrics fm(f);
    const bool hasCaption = !caption_.isEmpty();
    // The line runs through the middle of the caption, which interrupts it.
    const int lineY = hasCaption ? fm.height() / 2 : 0;
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // Subtracting one pixel from width and height keeps the 1 px rectangle inside the widget.
    p.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    if (hasCaption) {
        const int x = 6;
        // The caption box sits 6 px from the left and is 4 px wider than the text. Filling it with
        // the back colour breaks the border line behind the caption.
        const QRect textRect(x, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
        p.fillRect(textRect, back_);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(textRect, Qt::AlignCenter, caption_);
    }
}

// ------------------------------------------------------------- DesignCheckBox

DesignCheckBox::DesignCheckBox(QWidget *parent) : QCheckBox(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    // As the push buttons: a clicked box does not keep the keys, so that
    // Space never toggles a penalty the operator did not aim at.
    setFocusPolicy(Qt::TabFocus);
}

void DesignCheckBox::setColors(const QColor &text, const QColor &back)
{
    text_ = text;
    back_ = back;
    update();
}

bool DesignCheckBox::hitButton(const QPoint &pos) const
{
    // The whole widget, text and margins included, accepts clicks, not just the square.
    return rect().contains(pos);
}

void DesignCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), back_);
    p.setRenderHint(QPainter::Antialiasing);
    // A flat square box, 13 pixels at 96 DPI, vertically centred.
    const int side =
        std::max(9, std::min(height() - 2, static_cast<int>(std::lround(13 * design::dpiY(this) / 96.0))));
    // The half-pixel offsets put the 1 px pen on pixel centres, which gives crisp edges.
    const QRectF box(1.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
    p.setPen(QPen(isEnabled() ? QColor(0x33, 0x33, 0x33) : QColor(0xA0, 0xA0, 0xA0), 1));
    p.setBrush(isDown() ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white));
    p.drawRect(box);
    if (isChecked()) {
        // The tick thickens with the box but is never thinner than 1.5 px.
        QPen tick(Qt::black, std::max(1.5, side / 7.0));
        tick.setCapStyle(Qt::RoundCap);
        tick.setJoinStyle(Qt::RoundJoin);
        p.setPen(tick);
        QPainterPath path;
        path.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        path.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
        path.lineTo(box.left() + box.width() * 0.80, box.top() + box.height() * 0.28);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (!text().isEmpty()) {
        p.setPen(text_);
        p.setFont(font());
        // The text starts 5 px to the right of the box and is vertically centred.
        const QRectF textRect(box.right() + 5, 0, width() - box.right() - 5, height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
    // The dotted focus frame shows which box Space would toggle.
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// ------------------------------------------------------------ DesignTextEntry

DesignTextEntry::DesignTextEntry(QWidget *parent) : QLineEdit(parent)
{
    // The native frame is turned off; the style sheet draws the 1 px border instead.
    setFrame(false);
    setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #808080; background: white; padding: 0px 1px; }"
                       // The caret alone is easy to miss: the focused entry's line turns blue.
                       "QLineEdit:focus { border-color: #0060D0; }"));
}

void DesignTextEntry::setForeColor(const QColor &c)
{
    // Only the Text role changes, so the white background set by the style sheet stays.
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void DesignTextEntry::keyPressEvent(QKeyEvent *e)
{
    if (filter_) {
        QChar ch;
        // Backspace is passed to the filter as character 8, so it can allow or refuse deletion.
        // Keys with no text, such as the arrow keys, leave ch null and always get through.
        if (e->key() == Qt::Key_Backspace)
            ch = QChar(8);
        else if (!e->text().isEmpty())
            ch = e->text().front();
        if (!ch.isNull() && !filter_(ch)) {
            // A refused character is accepted and dropped, so the event neither edits the entry
            // nor travels on to the parent.
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}
