// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/side.h"

#include <QString>
#include <array>

// One competitor as the draw names them: a name and a club or country.
struct Competitor {
    QString name;
    QString club;
    bool isEmpty() const { return name.isEmpty() && club.isEmpty(); }
    friend bool operator==(const Competitor &, const Competitor &) = default;
};

// The bout on the mat: who fights, in which category, under which number.
// Empty while the operator has named no one, and then nothing of it shows.
struct BoutCard {
    QString number;
    QString category;
    std::array<Competitor, 2> competitors{};

    Competitor &competitor(Side s) { return competitors[static_cast<size_t>(sideIndex(s))]; }
    const Competitor &competitor(Side s) const { return competitors[static_cast<size_t>(sideIndex(s))]; }
    bool hasNames() const { return !competitors[0].isEmpty() || !competitors[1].isEmpty(); }
    friend bool operator==(const BoutCard &, const BoutCard &) = default;
};

// How a bout that ended level without Senshu was decided.
enum class Decision { None, Hantei, Hikiwake };

// "hantei" / "hikiwake" / "" as files and messages spell them.
QString decisionKey(Decision d);
Decision decisionFromKey(const QString &key);
