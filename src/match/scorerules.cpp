// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/scorerules.h"

#include "match/textnumber.h"

namespace scorerules {

Award award(int score, int points)
{
    // For example, 97 plus 3 makes 100, which meets the cap, so the result is 99 with capReached
    // set; 96 plus 3 also lands on 99 and is flagged too.
    const int s = score + points;
    if (s >= scoreCap)
        return {scoreCap, true};
    return {s, false};
}

int corrected(int score)
{
    const int s = score - 1;
    // A score of 0 stays 0, as does any score already below the floor.
    return s <= scoreFloor ? scoreFloor : s;
}

int winningGap(const QString &text)
{
    // Blanks and one sign are skipped only to see whether a digit follows; leadingInt then reads
    // the whole text. So " -3" is passed on as a number, while "x5" gives usualGap.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const bool hasNumber = i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    return hasNumber ? leadingInt(text) : usualGap;
}

std::vector<Side> gapWinners(int aka, int ao, int gap)
{
    std::vector<Side> out;
    // Differences of scores within 0..99 cannot overflow; the gap may be any
    // int the operator typed.
    if (static_cast<long long>(ao) - aka >= gap)
        out.push_back(Side::Ao);
    if (static_cast<long long>(aka) - ao >= gap)
        out.push_back(Side::Aka);
    return out;
}

std::vector<Side> timeUpWinners(int aka, int ao, bool akaSenshu, bool aoSenshu)
{
    std::vector<Side> out;
    // If both Senshu flags are set at level scores, both sides are listed.
    if (aka == ao && aoSenshu)
        out.push_back(Side::Ao);
    if (aka == ao && akaSenshu)
        out.push_back(Side::Aka);
    if (aka < ao)
        out.push_back(Side::Ao);
    if (ao < aka)
        out.push_back(Side::Aka);
    return out;
}

} // namespace scorerules
