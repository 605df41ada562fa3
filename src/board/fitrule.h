// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the scoreboard fits a competitor's name or the caption of a result
// into the room the layout leaves it: the largest bold font, at most the
// side names' size, whose line with its air fits the room. The browser board
// fits its texts by the same numbers, which the board's table carries to it.
namespace fitrule {

// Air on each side of a text, in pixels: averageCharWidth / padDivisor,
// rounded up, plus padExtra; antialiasing and glyphs that reach past their
// advance (J, accents) stay inside.
inline constexpr double padDivisor = 3.0;
inline constexpr int padExtra = 1;
// A field is this many line heights high, plus lineExtra pixels: drawn from
// the top, the extra goes below the descenders.
inline constexpr double lineHeights = 1.15;
inline constexpr int lineExtra = 2;
// Pixels of width a text needs beyond its advance and its air.
inline constexpr int widthExtra = 2;
// The smallest font, in pixels.
inline constexpr int minPixels = 4;
// A flag is capHeight high and flagAspect times as wide, with a space of
// flagGap line heights after it; it takes about flagPerPixel pixels of width
// per pixel of font size.
inline constexpr double flagAspect = 1.5;
inline constexpr double flagGap = 0.25;
inline constexpr double flagPerPixel = 1.4;
// A long name with its club stands on two lines, the name taking nameShare
// of the room's height and the club clubShare, when that makes the name
// at least twoLinesGain times larger than on one line.
inline constexpr double nameShare = 0.58;
inline constexpr double clubShare = 0.42;
inline constexpr double twoLinesGain = 1.25;
// Space between a room and the fields around it: the board's width /
// gapDivisor, at least minGap pixels.
inline constexpr double gapDivisor = 400.0;
inline constexpr double minGap = 2.0;
// A room smaller than this (pixels) shows nothing.
inline constexpr double minRoomWidth = 20;
inline constexpr double minRoomHeight = 6;

} // namespace fitrule
