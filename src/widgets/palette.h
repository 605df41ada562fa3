// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/side.h"

#include <QColor>

// The colours the match is shown in, on both windows.
namespace palette {

inline const QColor akaRed{0xC0, 0x00, 0x00};
inline const QColor aoBlue{0x00, 0x00, 0xC0};
// Score digits at rest, and in the bright half of a blink.
inline const QColor scoreDigits{0xFF, 0xFF, 0xFF};
// The scoreboard clock: black, and dark red from the warning point on.
inline const QColor clockDigits{0x00, 0x00, 0x00};
inline const QColor clockWarning{0x8F, 0x00, 0x00};

inline QColor side(Side s)
{
    return s == Side::Aka ? akaRed : aoBlue;
}

} // namespace palette
