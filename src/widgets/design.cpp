// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/design.h"

#include "layout/twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace design {

namespace {

constexpr double fallbackDpi = 96.0;

// The windows are laid out for Arial's widths, and every text asks for Arial.
// Where Arial itself is not installed, a face with the same widths takes its
// place, chosen here rather than left to fontconfig, whose first answer for
// the name may be any installed font (DejaVu Sans, where Liberation is
// missing or ranked lower): wider, it cuts labels off.
void preferArialWidths()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}
// Before any window asks for a font, in every program that shows them.
Q_COREAPP_STARTUP_FUNCTION(preferArialWidths)

double screenDpi(const QWidget *w, bool horizontal)
{
    const QWidget *win = w->window();
    const QVariant pinned = win->property(horizontal ? "designDpiX" : "designDpiY");
    if (pinned.isValid())
        return pinned.toDouble();
    const QScreen *s = win->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return fallbackDpi;
    return horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
}

double scaledDpi(const QWidget *w, bool horizontal)
{
    return screenDpi(w, horizontal) * viewFactor(w);
}

double prop(const QWidget *w, const char *name)
{
    return w->property(name).toDouble();
}

void setProp(QWidget *w, const char *name, double v)
{
    w->setProperty(name, QVariant::fromValue(static_cast<float>(v)));
}

} // namespace

double dpiX(const QWidget *w)
{
    return scaledDpi(w, true);
}

double dpiY(const QWidget *w)
{
    return scaledDpi(w, false);
}

void setViewFactor(QWidget *window, double factor)
{
    window->setProperty("designViewFactor", factor);
}

double viewFactor(const QWidget *w)
{
    const QVariant f = w->window()->property("designViewFactor");
    return f.isValid() ? f.toDouble() : 1.0;
}

void setWindowDpi(QWidget *window, double x, double y)
{
    window->setProperty("designDpiX", x);
    window->setProperty("designDpiY", y);
}

void place(QWidget *w, double l, double t, double wd, double h)
{
    setProp(w, "twipsLeft", l);
    setProp(w, "twipsTop", t);
    setProp(w, "twipsWidth", wd);
    setProp(w, "twipsHeight", h);
    apply(w);
}

void setLeft(QWidget *w, double v)
{
    setProp(w, "twipsLeft", v);
    apply(w);
}

void setTop(QWidget *w, double v)
{
    setProp(w, "twipsTop", v);
    apply(w);
}

double left(const QWidget *w)
{
    return prop(w, "twipsLeft");
}

double top(const QWidget *w)
{
    return prop(w, "twipsTop");
}

double width(const QWidget *w)
{
    return prop(w, "twipsWidth");
}

double height(const QWidget *w)
{
    return prop(w, "twipsHeight");
}

double fontSize(const QWidget *w)
{
    return prop(w, "fontSize");
}

void apply(QWidget *w)
{
    const double dx = dpiX(w);
    const double dy = dpiY(w);
    const QVariant fs = w->property("fontSize");
    if (fs.isValid()) {
        QFont f = w->font();
        f.setPixelSize(twips::fontPixels(fs.toDouble(), dy));
        w->setFont(f);
    }
    // A field may re-measure itself (auto-sized labels) before it is placed.
    if (w->metaObject()->indexOfMethod("remeasure()") >= 0)
        QMetaObject::invokeMethod(w, "remeasure", Qt::DirectConnection);
    if (!w->property("twipsLeft").isValid())
        return;
    const int x = twips::toPixels(left(w), dx);
    const int y = twips::toPixels(top(w), dy);
    // Edges are rounded, not sizes, so that neighbouring fields meet.
    const int r = twips::toPixels(left(w) + width(w), dx);
    const int b = twips::toPixels(top(w) + height(w), dy);
    w->setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
}

void applyTree(QWidget *root)
{
    apply(root);
    const auto children = root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *c : children)
        applyTree(c);
}

QFont arial(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    f.setPointSizeF(points); // replaced by a pixel size once the field is placed
    return f;
}

QColor rgb(unsigned hex)
{
    return QColor::fromRgb((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

} // namespace design
