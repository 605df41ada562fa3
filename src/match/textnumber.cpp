// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/textnumber.h"

#include <cmath>
#include <limits>

// Digits build up as a double, so a very long run of digits grows towards infinity instead of
// overflowing. An infinite value is clamped to the largest double before the sign applies.
// Example: " -12.5kg" reads -12.5 with a fraction allowed and -12 without.
double leadingNumber(const QString &text, bool allowFraction)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    double sign = 1.0;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        sign = text[i] == u'-' ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10.0 + (text[i].unicode() - u'0');
        ++i;
    }
    if (allowFraction && i < n && text[i] == u'.') {
        ++i;
        double scale = 0.1;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            value += (text[i].unicode() - u'0') * scale;
            scale /= 10.0;
            ++i;
        }
    }
    if (!std::isfinite(value))
        value = std::numeric_limits<double>::max();
    return sign * value;
}

int leadingInt(const QString &text)
{
    const double v = leadingNumber(text, false);
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // The value is clamped before the cast, since converting an out-of-range double to int is
    // undefined. For example, "99999999999" gives the largest int.
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

QString shortestText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // never "-0"
    return QString::number(value, 'g', 15);
}
