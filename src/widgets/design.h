// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Every field on the program's windows carries its geometry in twips as the
// Qt properties "twipsLeft", "twipsTop", "twipsWidth" and "twipsHeight" (single precision, as the
// layouts store them) and, where it shows text, its font size in points as
// "fontSize". The pixel geometry is always derived from these properties by
// apply(), with the logical DPI of the window the field belongs to.
namespace design {

double dpiX(const QWidget *w);
double dpiY(const QWidget *w);

// Pins the DPI used for a window and all of its children (a window that is
// laid out for another screen before it moves there).
void setWindowDpi(QWidget *window, double dpiX, double dpiY);

// Shows a window and its children larger than designed: the factor
// multiplies the DPI, so that places, sizes and fonts grow together and text
// is drawn at its new size rather than stretched. 1 unless set.
void setViewFactor(QWidget *window, double factor);
double viewFactor(const QWidget *w);

void place(QWidget *w, double left, double top, double width, double height);
void setLeft(QWidget *w, double v);
void setTop(QWidget *w, double v);
double left(const QWidget *w);
double top(const QWidget *w);
double width(const QWidget *w);
double height(const QWidget *w);

// Font size in points.
double fontSize(const QWidget *w);

// Recomputes the pixel geometry (and pixel font) of w from its properties.
void apply(QWidget *w);
// The same for w and every descendant that carries design geometry.
void applyTree(QWidget *root);

// "Arial" at a size in points; bold unless told otherwise. Where Arial is
// not installed, Liberation Sans or Arimo, which have its widths.
QFont arial(double points, bool bold = true);

QColor rgb(unsigned hex);

} // namespace design
