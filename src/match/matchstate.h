// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/side.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The steps of a penalty category, in the order the boxes and lamps stand.
enum class PenaltyStep { C, K, HC, H };
inline constexpr int penaltyCategories = 2;
inline constexpr int penaltySteps = 4;

// The rules a match is run under: the program's own (two penalty
// categories), or the WKF's of today (one penalty line, the decision by
// counts, video review, medical and rest time). Spelled "design" and "wkf".
enum class Rules { Design, Wkf };
QString rulesKey(Rules r);
Rules rulesFromKey(const QString &key);

// Under the WKF rules: one line of penalties per side, given step by step:
// the warnings 1C, 2C, 3C, then HC, then H (the opponent wins). Spelled as
// the official symbols, "" for none.
enum class WkfPenalty { None, C1, C2, C3, HC, H };
QString wkfPenaltySymbol(WkfPenalty p);
WkfPenalty wkfPenaltyFromSymbol(const QString &symbol);

// A side's video review cards (WKF).
struct ReviewState {
    int cards = 1;         // cards still held; the board shows "VR" while > 0
    bool inReview = false; // the side's request is being reviewed
    // How the side's last request ended: "kept" (valid, or the camera could
    // not see) or "lost" (invalid: the card is gone); "" before any.
    QString last;
    friend bool operator==(const ReviewState &, const ReviewState &) = default;
};

// A side's medical time (WKF): the 3:00 treatment and the ten-second count
// for a downed athlete.
struct MedicalState {
    bool running = false; // the treatment countdown runs
    bool shown = false;   // the board shows the side's medical panel
    int secondsLeft = 180;
    int downCount = -1; // the ten-second count: -1 when none, else 0..10
    friend bool operator==(const MedicalState &, const MedicalState &) = default;
};

// One bout of a team match as the board lists it.
struct TeamBout {
    QString akaName, aoName; // the two fighters
    // "aka", "ao" or "hikiwake" once fought, "" before.
    QString result;
    // The points the bout adds to each team (8:0 for Kiken, Hansoku and
    // Shikkaku), and how it ended (as SideState::how).
    int akaPoints = 0, aoPoints = 0;
    QString how;
    friend bool operator==(const TeamBout &, const TeamBout &) = default;
};

// A team match: two teams, bout after bout in their fighting order, the
// team score, an early end and the extra bout. Inactive (and not shown)
// unless the operator runs one.
struct TeamState {
    bool active = false;
    QString akaTeam, aoTeam; // the teams' names
    QString akaClub, aoClub; // club or country code (a flag where known)
    // The members of each team beyond its fighting order, who may come in
    // as substitutes or fight the extra bout.
    QStringList akaReserves, aoReserves;
    bool roundRobin = false; // every bout is fought, whatever the score
    // The bouts in order; boutIndex is the one on the mat (-1 before the
    // first), bouts.size() - 1 includes an extra bout once one is added.
    QList<TeamBout> bouts;
    int boutCount = 0; // the bouts of the match, the extra bout not counted
    int boutIndex = -1;
    int akaVictories = 0, aoVictories = 0;
    int akaPoints = 0, aoPoints = 0;
    // "" while it goes on; "decided" once a team cannot be caught; "extra"
    // during the extra bout; "over" when every bout is fought.
    QString stage;
    QString winner; // "aka", "ao", or "" (undecided, or level in round robin)
    friend bool operator==(const TeamState &, const TeamState &) = default;
};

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
    // Under the WKF rules: the penalty line, disqualification from the
    // tournament (Shikkaku, "S") and withdrawal (Kiken, "KK"), the video
    // review cards and the medical time.
    WkfPenalty wkfPenalty = WkfPenalty::None;
    bool shikkaku = false;
    bool kiken = false;
    ReviewState review;
    MedicalState medical;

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
    // The bout's row in the draw loaded (from 0), -1 when none is loaded.
    int drawRow = -1;
    // "hantei" or "hikiwake" once a level bout has been decided, else empty.
    QString decision;

    // Beyond the design, unused (and not shown) under its rules.
    Rules rules = Rules::Design;
    // WKF: Senshu was withdrawn with less than 15 s left; none can be given
    // for the rest of the bout.
    bool senshuBlocked = false;
    // WKF: the seconds left of the 30 s review while a side's request is
    // reviewed.
    int reviewSecondsLeft = 0;
    // The bout may end level (Hikiwake): round robin and team bouts.
    bool drawAllowed = false;
    // The round of the category ("Final", "Pool A"), shown with it.
    QString round;
    // The next bout of the draw, on deck: both names, empty when unknown.
    QString onDeckAka, onDeckAo;
    // Rest between bouts: the seconds left, -1 while there is none.
    int restSecondsLeft = -1;
    TeamState team;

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
