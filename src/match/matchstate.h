#pragma once

#include "match/side.h"

#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>

// The steps of a penalty category, in the order the boxes and lamps stand.
enum class PenaltyStep { C, K, HC, H };
inline constexpr int penaltyCategories = 2;
inline constexpr int penaltySteps = 4;

// One competitor as both windows show it.
struct SideState {
    int score = 0;
    // [category 0..1][step C, K, HC, H]
    std::array<std::array<bool, penaltySteps>, penaltyCategories> penalties{};
    bool senshu = false;
    // Shown as the winner: the score blinks.
    bool winner = false;
    // How the side won: "gap", "time", "senshu", "H", "KO" or "hantei";
    // empty while it does not blink.
    QString how;
    // The techniques awarded: Ippon (3 points), Waza-ari (2), Yuko (1).
    int ippon = 0;
    int wazaari = 0;
    int yuko = 0;
    // The blink phase: the digits are white (true) or in the side's colour.
    bool digitsShown = true;
    // The competitor's name and club or country; empty until the operator
    // names them.
    QString name;
    QString club;

    bool penalty(int category, PenaltyStep step) const
    {
        return penalties[static_cast<size_t>(category)][static_cast<size_t>(step)];
    }
    friend bool operator==(const SideState &, const SideState &) = default;
};

struct ClockState {
    // The clock digits exactly as shown: minutes, tens and units of seconds.
    QString minutes, tens, units;
    bool running = false;
    // The scoreboard clock is in the warning colour (from 0:15 on).
    bool warning = false;

    QString text() const { return minutes + u':' + tens + units; }
    friend bool operator==(const ClockState &, const ClockState &) = default;
};

struct KoState {
    bool shown = false;    // the KO display stands in place of the clock
    bool counting = false; // its seconds are running
    QString count;         // two digits, "00" to "10"
    friend bool operator==(const KoState &, const KoState &) = default;
};

// The whole state of the match as the control window holds it, taken as one
// value so that it can be compared, recorded, sent and put back.
struct MatchState {
    std::array<SideState, 2> sides{};
    ClockState clock;
    KoState ko;
    QString fieldNumber;   // as the scoreboard shows it
    QString matchTime;     // the match time setting, "m:ss" as typed
    bool mirrored = false; // the scoreboard has Aka on the right
    bool scoreboardShown = false;
    QString bout;     // the bout number from the draw, empty when none
    QString category; // the bout's category, empty when none
    // "hantei" or "hikiwake" once a level bout has been decided, else empty.
    QString decision;

    SideState &side(Side s) { return sides[static_cast<size_t>(sideIndex(s))]; }
    const SideState &side(Side s) const { return sides[static_cast<size_t>(sideIndex(s))]; }
    std::optional<Side> senshu() const;
    friend bool operator==(const MatchState &, const MatchState &) = default;
};

// The state as a JSON object (the program's interface for its journal, the
// browser view and other mats), and back. Reading is lenient: what is missing
// or of the wrong type keeps its default.
QJsonObject toJson(const MatchState &state);
MatchState matchStateFromJson(const QJsonObject &json);
