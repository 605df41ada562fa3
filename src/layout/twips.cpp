// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/twips.h"

#include <algorithm>
#include <cmath>

namespace twips {

int toPixels(double twips, double dpi)
{
    // Twips to inches to pixels: 1440 twips at 96 dpi give 96 pixels.
    return static_cast<int>(std::lround(twips * dpi / perInch));
}

double fromPixels(double pixels, double dpi)
{
    // A dpi of zero or below gives 0 rather than a division by it.
    return dpi > 0 ? pixels * perInch / dpi : 0.0;
}

int fontPixels(double points, double dpi)
{
    // 72 points to the inch: 12 points at 96 dpi give 16 pixels.
    return std::max(1, static_cast<int>(std::lround(points * dpi / 72.0)));
}

} // namespace twips
