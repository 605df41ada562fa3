// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The match clock as the three numbers it is read as: minutes, tens of
// seconds and units of seconds. The tens digit may exceed 5 (a sixty-second
// period shows 0:60); minutes go up to maxClockMinutes.
struct ClockDigits {
    long long minutes = 0;
    int tens = 0;
    int units = 0;

    bool isZero() const { return minutes == 0 && tens == 0 && units == 0; }
    bool isWarningPoint() const { return minutes == 0 && tens == 1 && units == 5; }
    friend bool operator==(const ClockDigits &, const ClockDigits &) = default;
};

// The most the clock labels of either window show: two minute digits and one
// digit each for the tens and the units of seconds, so 99:59 (or 0:99 as
// typed) at most.
inline constexpr long long maxClockMinutes = 99;
bool fitsClockLabels(const ClockDigits &d);

// One second off, borrowing like a written subtraction: units from tens, tens
// (refilled to 5 after the borrow) from minutes. 0:00 stays 0:00.
ClockDigits stepDown(ClockDigits d);
// One second on, carrying from 9 units into the tens and from 5:9 into the
// minutes. A tens digit above 5 is carried like any other (0:60 gives 0:61).
// A step the labels could not show is not taken (99:59 and 0:99 stay).
ClockDigits stepUp(ClockDigits d);

// The texts the clock labels receive when the match time setting is loaded.
struct ClockTexts {
    QString minutes, tens, units;
    friend bool operator==(const ClockTexts &, const ClockTexts &) = default;
};

// Loads the minutes and seconds entries into clock texts. A two-character
// seconds entry is copied as typed, character by character, and the minutes
// text unchanged (so "01" shows as "01" and "60" as 0:60). A one-character
// entry is a number of seconds (a "5" is 0:05), as is a longer one; seconds
// that do not fit two digits add their whole minutes to the minutes (1 and
// "150" is 3:30). An empty seconds entry leaves the seconds labels empty.
// Minutes longer than two characters are written as their number; a time
// beyond what the labels show gives the most they show, 99:59.
ClockTexts clockFromSetting(const QString &minutes, const QString &seconds);
