// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchstate.h"

#include <QString>

// The limits within which the controls keep a match state. A state read back
// from a file (the journal of an interrupted match) is held against them
// before it reaches the windows, so that a damaged line cannot put a score
// of a billion or a clock of "a:-1x" on the scoreboard.
namespace statelimits {

// Names, clubs, the bout number and the category: at most this many
// characters (counted as a text entry counts them, so a character outside
// the Basic Multilingual Plane counts two), and no control characters.
inline constexpr qsizetype maxTextLength = 256;
// The field number entry holds digits only, at most this many; no mat of a
// tournament needs more.
inline constexpr qsizetype maxFieldNumberDigits = 6;
// The match time entries: minutes and seconds, digits only. Seconds take a
// third digit for totals such as "150".
inline constexpr qsizetype maxMinutesDigits = 2;
inline constexpr qsizetype maxSecondsDigits = 3;
// The KO count runs from "00" to "10".
inline constexpr int maxKoCount = 10;

// Whether the text holds a control character (NUL, tab, line feed, DEL, the
// C1 controls).
bool hasControlCharacter(const QString &text);
// The text without control characters: tabs and line breaks become spaces
// (a name a spreadsheet cell broke over two lines reads as two words), the
// others are dropped.
QString withoutControlCharacters(const QString &text);

// What in the clock lies beyond what its labels can show, or "" when
// nothing does. The labels show one or two minute digits and one digit each
// for the tens and units of seconds, or no seconds at all (an emptied
// seconds entry); a tens digit above 5 is a real value (0:60, or seconds
// typed as "75").
QString clockProblem(const ClockState &clock);

// The first value of the state that lies beyond the controls' limits, said
// in a few words ("Aka's score 100 is not within 0-99"), or "" when every
// value is within them. Penalty boxes, Senshu and the other switches are
// on or off by their type and need no check.
QString problem(const MatchState &state);

} // namespace statelimits
