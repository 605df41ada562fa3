// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/boutcard.h"

// Decision::None, and any value outside the three, falls out of the switch and gives an empty key.
QString decisionKey(Decision d)
{
    switch (d) {
    case Decision::Hantei:
        return QStringLiteral("hantei");
    case Decision::Hikiwake:
        return QStringLiteral("hikiwake");
    case Decision::None:
        break;
    }
    return {};
}

// Matching is exact and case-sensitive, so "Hantei" or any other text reads as None.
Decision decisionFromKey(const QString &key)
{
    if (key == QLatin1String("hantei"))
        return Decision::Hantei;
    if (key == QLatin1String("hikiwake"))
        return Decision::Hikiwake;
    return Decision::None;
}
