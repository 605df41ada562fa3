// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// The settings file kumite.tvr: eight text lines, one value each, in a fixed
// order. Reading and writing are pure conversions between the file's bytes
// and the texts the setup fields take, so that both can be checked without
// a window or a disk.
namespace settingslines {

enum Line {
    EndSound,
    WarningSound,
    HorizontalScale,
    VerticalScale,
    FontScale,
    PointGap,
    MirrorInternal,
    MirrorExternal,
    LineCount
};

// How a line that was read becomes the field's value.
enum class Rule {
    Text,     // taken unchanged
    Scale,    // a leading number of 0 (or none) gives "1", else the text unchanged
    PointGap, // a leading whole number of 0 (or none) gives "8", else the text unchanged
    Flag,     // "1" when the text is a number equal to 1 with blanks around, else empty
};

struct LineRule {
    Rule rule;
    const char *missing; // the value when the file has no such line
};

inline constexpr std::array<LineRule, LineCount> lineRules{{
    {Rule::Text, ""},
    {Rule::Text, ""},
    {Rule::Scale, "1"},
    {Rule::Scale, "1"},
    {Rule::Scale, "1"},
    {Rule::PointGap, "8"},
    {Rule::Flag, ""},
    {Rule::Flag, ""},
}};

// One text per line, in file order; a flag is "1" (ticked) or empty.
using Values = std::array<QString, LineCount>;

// The most a text entry holds; a longer line cannot be taken over whole.
inline constexpr qsizetype maxLineChars = 32767;
// A settings file is a few hundred bytes; anything beyond this is not read.
inline constexpr qsizetype maxFileBytes = 1024 * 1024;
// Whatever the entries hold, a saved file is read back whole.
static_assert(maxFileBytes >= LineCount * (3 * maxLineChars + 2));

// The values of a missing file: the fields' initial texts.
Values defaults();

// The values the fields take from the bytes of a file. A line ends at LF,
// CR LF or a lone CR; a last line without a line end is read; lines after the
// eighth are ignored. Only the first maxFileBytes count: a line that runs
// past them, or is longer than maxLineChars, keeps its missing value.
Values read(QByteArrayView bytes);

// One line's bytes as text: UTF-8 when they are valid UTF-8, otherwise the
// Western 8-bit code page the file was written in by older copies.
QString decodeLine(QByteArrayView bytes);

// Whether a line ticks its mirror box.
bool isTicked(const QString &line);

// The file's bytes: every value followed by CR LF, in the Western 8-bit code
// page when every character fits it (and reads back the same), else all in
// UTF-8. A line break inside a value becomes a blank, so that it cannot
// shift the lines after it.
QByteArray write(const Values &values);

} // namespace settingslines
