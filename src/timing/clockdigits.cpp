// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/clockdigits.h"

#include "match/textnumber.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const ClockTexts fullest{QString::number(maxClockMinutes), QStringLiteral("5"), QStringLiteral("9")};

// The minutes text the labels take, or nothing when the minutes do not fit.
std::optional<QString> minutesText(const QString &minutes)
{
    if (minutes.size() <= 2)
        return minutes;
    const double m = leadingNumber(minutes);
    if (m > maxClockMinutes)
        return std::nullopt;
    return shortestText(m);
}

} // namespace

bool fitsClockLabels(const ClockDigits &d)
{
    return d.minutes >= 0 && d.minutes <= maxClockMinutes && d.tens >= 0 && d.tens <= 9 && d.units >= 0 &&
           d.units <= 9;
}

ClockDigits stepDown(ClockDigits d)
{
    if (d.isZero())
        return d;
    if (d.tens == 0 && d.units == 0) {
        d.tens = 6;
        d.minutes -= 1;
    }
    if (d.units == 0) {
        d.units = 10;
        d.tens -= 1;
    }
    d.units -= 1;
    return d;
}

ClockDigits stepUp(ClockDigits d)
{
    const ClockDigits before = d;
    if (d.tens == 5 && d.units == 9) {
        d.tens = -1;
        d.minutes += 1;
    }
    if (d.units == 9) {
        d.units = -1;
        d.tens += 1;
    }
    d.units += 1;
    return fitsClockLabels(d) ? d : before;
}

ClockTexts clockFromSetting(const QString &minutes, const QString &seconds)
{
    const std::optional<QString> shownMinutes = minutesText(minutes);
    if (seconds.isEmpty() || seconds.size() == 2)
        return shownMinutes ? ClockTexts{*shownMinutes, seconds.left(1), seconds.right(1)} : fullest;
    // The entries hold digits only, so the whole text is the number; the
    // parse stops at anything else all the same.
    const double value = leadingNumber(seconds);
    if (value >= 0 && value < 100) {
        const int s = static_cast<int>(value);
        if (!shownMinutes)
            return fullest;
        return {*shownMinutes, QString::number(s / 10), QString::number(s % 10)};
    }
    const double total = std::max(0.0, leadingNumber(minutes)) * 60 + std::max(0.0, value);
    // Compared before any conversion: a number of many digits is far beyond
    // what an int holds.
    if (!(total < (maxClockMinutes + 1) * 60))
        return fullest;
    const int rest = static_cast<int>(std::fmod(total, 60));
    return {shortestText((total - rest) / 60), QString::number(rest / 10), QString::number(rest % 10)};
}
