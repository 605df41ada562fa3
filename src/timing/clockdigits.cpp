#include "timing/clockdigits.h"

#include "app/textnumber.h"

#include <cmath>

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
    if (d.tens == 5 && d.units == 9) {
        d.tens = -1;
        d.minutes += 1;
    }
    if (d.units == 9) {
        d.units = -1;
        d.tens += 1;
    }
    d.units += 1;
    return d;
}

ClockTexts clockFromSetting(const QString &minutes, const QString &seconds)
{
    if (seconds.isEmpty() || seconds.size() == 2)
        return {minutes, seconds.left(1), seconds.right(1)};
    // The entries hold digits only, so the whole text is the number; the
    // parse stops at anything else all the same.
    const double value = leadingNumber(seconds);
    if (value < 100) {
        const int s = static_cast<int>(value);
        return {minutes, QString::number(s / 10), QString::number(s % 10)};
    }
    const double total = leadingNumber(minutes) * 60 + value;
    const int rest = static_cast<int>(std::fmod(total, 60));
    return {shortestText((total - rest) / 60), QString::number(rest / 10), QString::number(rest % 10)};
}
