// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Positions and sizes are kept in twips (1/1440 inch) and font sizes in
// points, as the layouts are drawn; pixels follow from the logical DPI of the
// screen a window stands on. These are the only conversions in the program.
namespace twips {

inline constexpr double perInch = 1440.0;
inline constexpr double perPoint = 20.0;

// Nearest whole pixel (halves away from zero) for a length in twips.
int toPixels(double twips, double dpi);
// Length in twips of a number of pixels.
double fromPixels(double pixels, double dpi);
// Pixel size of a font given in points, never below 1.
int fontPixels(double points, double dpi);

} // namespace twips
