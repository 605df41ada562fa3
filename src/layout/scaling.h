// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>

// Scaling the scoreboard's design layout (16000 x 9000 twips) to the size of
// the screen it opens on. Pure arithmetic over plain values, so that every
// factor and every correction for narrow screens can be checked without a
// window.
namespace scaling {

// One field as stored on the window: twips and points in single precision.
// A field without text has no font size.
struct FieldGeometry {
    float left = 0, top = 0, width = 0, height = 0;
    float fontSize = 0;
    bool hasFont = false;

    bool operator==(const FieldGeometry &) const = default;
};

// Every field of the scoreboard by its name ("scr", "label1(15)", "Shape4(21)").
using BoardLayout = std::map<QString, FieldGeometry>;

struct Request {
    double width = 0;  // scoreboard width in twips
    double height = 0; // scoreboard height in twips
    // The operator's corrections as typed: horizontal, vertical, font.
    QString horizontal, vertical, font;
    bool mirrored = false; // the scoreboard is laid out with Aka on the right
};

struct Result {
    BoardLayout layout;
    // The corrections as they stand after reading: one that cannot be used
    // becomes "1".
    QString horizontal, vertical, font;
    double fx = 0, fy = 0, ff = 0;
    bool narrow = false;
};

// Screens narrower than 3:2 get a layout of their own.
inline constexpr double narrowAspect = 1.5;

// A correction's value; empty, zero, negative and unreadable texts act as 1.
double correctionValue(const QString &text);
// The text an entry keeps for a correction: such texts become "1".
QString usableCorrection(const QString &text);

// Scales a layout that holds the design values (mirrored or not) of every
// scoreboard field.
Result scaleBoard(BoardLayout layout, const Request &request);

} // namespace scaling
