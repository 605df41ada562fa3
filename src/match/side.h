// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The two competitors: Aka in red, Ao in blue.
enum class Side { Aka, Ao };

inline constexpr Side bothSides[] = {Side::Aka, Side::Ao};

constexpr Side opponent(Side s)
{
    return s == Side::Aka ? Side::Ao : Side::Aka;
}

constexpr int sideIndex(Side s)
{
    return s == Side::Aka ? 0 : 1;
}

// "aka" / "ao", as the program's files and network messages spell them.
inline QString sideKey(Side s)
{
    return s == Side::Aka ? QStringLiteral("aka") : QStringLiteral("ao");
}
