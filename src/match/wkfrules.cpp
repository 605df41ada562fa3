// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/wkfrules.h"

namespace wkfrules {

// Depends on the enum's values running one after another from None up to H. H stays H here, and
// None stays None in stepBack.
WkfPenalty stepUp(WkfPenalty p)
{
    return p == WkfPenalty::H ? p : static_cast<WkfPenalty>(static_cast<int>(p) + 1);
}

WkfPenalty stepBack(WkfPenalty p)
{
    return p == WkfPenalty::None ? p : static_cast<WkfPenalty>(static_cast<int>(p) - 1);
}

QString outReason(const SideState &side)
{
    if (side.shikkaku)
        return QStringLiteral("S");
    if (side.wkfPenalty == WkfPenalty::H)
        return QStringLiteral("H");
    if (side.kiken)
        return QStringLiteral("KK");
    return {};
}

std::optional<Result> result(const MatchState &state, bool timeUp, std::optional<Side> hantei)
{
    const SideState &aka = state.side(Side::Aka);
    const SideState &ao = state.side(Side::Ao);
    const QString akaOut = outReason(aka);
    const QString aoOut = outReason(ao);
    // Being out is checked before anything else, so neither a lead nor a Hantei can save a side
    // that is out.
    if (!akaOut.isEmpty() || !aoOut.isEmpty()) {
        if (!akaOut.isEmpty() && !aoOut.isEmpty())
            return std::nullopt;
        // The side that is not out wins, and how records the loser's reason. For example, Ao in
        // Kiken gives Aka with "KK".
        return akaOut.isEmpty() ? Result{Side::Aka, aoOut} : Result{Side::Ao, akaOut};
    }
    // Example: 9 to 1 is a lead of 8, so Aka wins by "gap" even before time is up.
    if (aka.score - ao.score >= leadToEnd)
        return Result{Side::Aka, QStringLiteral("gap")};
    if (ao.score - aka.score >= leadToEnd)
        return Result{Side::Ao, QStringLiteral("gap")};
    // A given Hantei counts whether or not time is up.
    if (hantei)
        return Result{*hantei, QStringLiteral("hantei")};
    if (!timeUp)
        return std::nullopt;
    if (aka.score != ao.score)
        return Result{aka.score > ao.score ? Side::Aka : Side::Ao, QStringLiteral("time")};
    if (const std::optional<Side> holder = state.senshu())
        return Result{*holder, QStringLiteral("senshu")};
    if (aka.ippon != ao.ippon)
        return Result{aka.ippon > ao.ippon ? Side::Aka : Side::Ao, QStringLiteral("ippon")};
    if (aka.wazaari != ao.wazaari)
        return Result{aka.wazaari > ao.wazaari ? Side::Aka : Side::Ao, QStringLiteral("wazaari")};
    // Level on score, Senshu, Ippon and Waza-ari: there is no winner, and the bout is left to
    // Hantei or Hikiwake.
    return std::nullopt;
}

bool levelAtTimeUp(const MatchState &state)
{
    // result also gives no winner when both sides are out. The two outReason checks keep that case
    // from counting as a level bout.
    return !result(state, true, std::nullopt) && outReason(state.side(Side::Aka)).isEmpty() &&
           outReason(state.side(Side::Ao)).isEmpty();
}

} // namespace wkfrules
