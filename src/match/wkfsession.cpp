// SPDX-License-Identifier: GPL-3.0-or-later
// What only the WKF rules have: the rule set itself, one penalty line per
// side with Shikkaku and Kiken, Senshu withdrawn, the bout's end by its
// result, video review, medical time, the ten-second count and rest between
// bouts. Under the program's own rules these operations change nothing.

#include "match/matchsession.h"
#include "match/textnumber.h"
#include "match/wkfrules.h"

#include <QTimer>
#include <algorithm>

namespace {

// The longest time the clock's labels show, for medical time extended again
// and again.
constexpr int longestShownSeconds = 99 * 60 + 59;

// How the bout ends when its result comes by itself, not at time-up or by a
// decision: these sound the end signal and stop the clock.
bool endsTheBout(const QString &how)
{
    return how == u"S" || how == u"H" || how == u"KK" || how == u"gap";
}

} // namespace

int MatchSession::clockSecondsLeft() const
{
    const ClockDigits d = clockDigits();
    return static_cast<int>(std::min<long long>(d.minutes * 60 + d.tens * 10 + d.units, longestShownSeconds));
}

void MatchSession::stopBlinking()
{
    Timer3->stop();
    Timer4->stop();
    for (Side side : bothSides) {
        SideState &s = state_.side(side);
        s.winner = false;
        s.how.clear();
        s.digitsShown = true;
    }
}

// The winner blinks as the bout's result says: a score that already blinks
// for the same reason keeps its phase, one that no longer wins stops.
void MatchSession::settleWkf()
{
    if (state_.rules != Rules::Wkf)
        return;
    const std::optional<Side> hantei = decision_ == Decision::Hantei ? decisionWinner_ : std::nullopt;
    const std::optional<wkfrules::Result> r = wkfrules::result(state_, clockDigits().isZero(), hantei);
    const bool akaBlinks = state_.side(Side::Aka).winner;
    const bool aoBlinks = state_.side(Side::Ao).winner;
    if (!r) {
        if (akaBlinks || aoBlinks)
            stopBlinking();
        changed();
        return;
    }
    const SideState &w = state_.side(r->winner);
    if (w.winner && w.how == r->how && !state_.side(opponent(r->winner)).winner)
        return;
    stopBlinking();
    setWinner(r->winner, r->how);
    if (endsTheBout(r->how)) {
        stoppen();
        eindgeluid();
    }
    changed();
}

void MatchSession::setRules(Rules rules)
{
    if (state_.rules == rules)
        return;
    act({Action::RulesSet, std::nullopt, rules == Rules::Wkf ? 1 : 0}, [&] {
        state_.rules = rules;
        if (rules == Rules::Wkf) {
            settleWkf();
            return;
        }
        // What runs only under the WKF rules stops with them.
        review_.stop();
        rest_.stop();
        for (Side side : bothSides) {
            medical_[static_cast<size_t>(sideIndex(side))]->stop();
            downCount_[static_cast<size_t>(sideIndex(side))]->stop();
            SideState &s = state_.side(side);
            s.review.inReview = false;
            s.medical.running = false;
            s.medical.shown = false;
            s.medical.downCount = -1;
        }
        state_.reviewSecondsLeft = 0;
        state_.restSecondsLeft = -1;
        changed();
    });
}

bool MatchSession::hikiwakeAllowed() const
{
    return state_.rules == Rules::Design || state_.drawAllowed;
}

void MatchSession::stepPenalty(Side side)
{
    const WkfPenalty now = state_.side(side).wkfPenalty;
    const WkfPenalty next = wkfrules::stepUp(now);
    if (state_.rules != Rules::Wkf || next == now)
        return;
    act({Action::PenaltyStep, side, static_cast<int>(next)}, [&] {
        state_.side(side).wkfPenalty = next;
        settleWkf();
    });
}

void MatchSession::stepPenaltyBack(Side side)
{
    const WkfPenalty now = state_.side(side).wkfPenalty;
    const WkfPenalty back = wkfrules::stepBack(now);
    if (state_.rules != Rules::Wkf || back == now)
        return;
    act({Action::PenaltyBack, side, static_cast<int>(back)}, [&] {
        state_.side(side).wkfPenalty = back;
        settleWkf();
    });
}

void MatchSession::setShikkaku(Side side, bool on)
{
    if (state_.rules != Rules::Wkf || state_.side(side).shikkaku == on)
        return;
    act({on ? Action::ShikkakuOn : Action::ShikkakuOff, side}, [&] {
        state_.side(side).shikkaku = on;
        settleWkf();
    });
}

void MatchSession::setKiken(Side side, bool on)
{
    if (state_.rules != Rules::Wkf || state_.side(side).kiken == on)
        return;
    act({on ? Action::KikenOn : Action::KikenOff, side}, [&] {
        state_.side(side).kiken = on;
        settleWkf();
    });
}

bool MatchSession::senshuAllowed() const
{
    return !(state_.rules == Rules::Wkf && state_.senshuBlocked);
}

void MatchSession::withdrawSenshu()
{
    const std::optional<Side> holder = state_.senshu();
    if (state_.rules != Rules::Wkf || !holder)
        return;
    act({Action::SenshuWithdrawn, *holder}, [&] {
        state_.side(*holder).senshu = false;
        if (clockSecondsLeft() < wkfrules::lastSeconds)
            state_.senshuBlocked = true;
        settleWkf();
    });
}

bool MatchSession::reviewAllowed(Side side) const
{
    return state_.rules == Rules::Wkf && state_.side(side).review.cards > 0 &&
           !state_.side(Side::Aka).review.inReview && !state_.side(Side::Ao).review.inReview;
}

void MatchSession::startReview(Side side)
{
    if (!reviewAllowed(side))
        return;
    act({Action::ReviewStart, side}, [&] {
        stoppen();
        state_.side(side).review.inReview = true;
        state_.reviewSecondsLeft = wkfrules::reviewSeconds;
        review_.start();
    });
}

void MatchSession::endReview(Side side, bool kept)
{
    if (state_.rules != Rules::Wkf || !state_.side(side).review.inReview)
        return;
    act({kept ? Action::ReviewKept : Action::ReviewLost, side}, [&] {
        ReviewState &r = state_.side(side).review;
        r.inReview = false;
        r.last = kept ? QStringLiteral("kept") : QStringLiteral("lost");
        if (!kept)
            r.cards = std::max(0, r.cards - 1);
        state_.reviewSecondsLeft = 0;
        review_.stop();
    });
}

// The review's seconds run down to 0 and stay there until its outcome is
// given.
void MatchSession::reviewStep()
{
    if (state_.reviewSecondsLeft > 0)
        --state_.reviewSecondsLeft;
    if (state_.reviewSecondsLeft <= 0)
        review_.stop();
    changed();
}

void MatchSession::startMedical(Side side)
{
    MedicalState &m = state_.side(side).medical;
    if (state_.rules != Rules::Wkf || m.running || m.secondsLeft <= 0)
        return;
    act({Action::MedicalStart, side}, [&] {
        stoppen();
        m.running = true;
        m.shown = true;
        medical_[static_cast<size_t>(sideIndex(side))]->start();
    });
}

void MatchSession::stopMedical(Side side)
{
    MedicalState &m = state_.side(side).medical;
    if (!m.running)
        return;
    act({Action::MedicalStop, side}, [&] {
        medical_[static_cast<size_t>(sideIndex(side))]->stop();
        m.running = false;
    });
}

void MatchSession::extendMedical(Side side)
{
    MedicalState &m = state_.side(side).medical;
    if (state_.rules != Rules::Wkf || !m.shown || m.secondsLeft >= longestShownSeconds)
        return;
    const int added = std::min(wkfrules::medicalExtension, longestShownSeconds - m.secondsLeft);
    act({Action::MedicalExtend, side, added}, [&] { m.secondsLeft += added; });
}

void MatchSession::endMedical(Side side)
{
    MedicalState &m = state_.side(side).medical;
    if (!m.shown && !m.running)
        return;
    act({Action::MedicalEnd, side}, [&] {
        medical_[static_cast<size_t>(sideIndex(side))]->stop();
        m.running = false;
        m.shown = false;
        m.secondsLeft = wkfrules::medicalSeconds;
    });
}

// At 0:00 the medical time stops with the end signal; its panel stays until
// it is ended or extended.
void MatchSession::medicalStep(Side side)
{
    MedicalState &m = state_.side(side).medical;
    if (m.secondsLeft > 0)
        --m.secondsLeft;
    if (m.secondsLeft > 0) {
        changed();
        return;
    }
    Scope scope(*this, {Action::MedicalTimeUp, side});
    medical_[static_cast<size_t>(sideIndex(side))]->stop();
    m.running = false;
    eindgeluid();
}

void MatchSession::startDownCount(Side side)
{
    if (state_.rules != Rules::Wkf || state_.side(side).medical.downCount >= 0)
        return;
    act({Action::DownCountStart, side}, [&] {
        stoppen();
        state_.side(side).medical.downCount = 0;
        downCount_[static_cast<size_t>(sideIndex(side))]->start();
    });
}

void MatchSession::stopDownCount(Side side)
{
    if (state_.side(side).medical.downCount < 0)
        return;
    act({Action::DownCountStop, side}, [&] {
        downCount_[static_cast<size_t>(sideIndex(side))]->stop();
        state_.side(side).medical.downCount = -1;
    });
}

// The tenth second withdraws the side: Kiken, and the opponent wins.
void MatchSession::downCountStep(Side side)
{
    int &count = state_.side(side).medical.downCount;
    ++count;
    if (count < wkfrules::downCountSeconds) {
        changed();
        return;
    }
    Scope scope(*this, {Action::DownCountEnd, side});
    downCount_[static_cast<size_t>(sideIndex(side))]->stop();
    count = -1;
    state_.side(side).kiken = true;
    settleWkf();
}

void MatchSession::startRest(int seconds)
{
    if (state_.rules != Rules::Wkf || seconds <= 0)
        return;
    seconds = std::min(seconds, longestShownSeconds);
    act({Action::RestStart, std::nullopt, seconds}, [&] {
        state_.restSecondsLeft = seconds;
        rest_.start();
    });
}

void MatchSession::stopRest()
{
    if (state_.restSecondsLeft < 0)
        return;
    act({Action::RestStop}, [&] {
        rest_.stop();
        state_.restSecondsLeft = -1;
    });
}

void MatchSession::restStep()
{
    if (state_.restSecondsLeft > 0)
        --state_.restSecondsLeft;
    if (state_.restSecondsLeft > 0) {
        changed();
        return;
    }
    Scope scope(*this, {Action::RestEnd});
    rest_.stop();
    state_.restSecondsLeft = -1;
    eindgeluid();
}

int MatchSession::restOffer() const
{
    if (restOffer_ > 0)
        return restOffer_;
    return std::min(longestShownSeconds, leadingInt(minutesSetting_) * 60 + leadingInt(secondsSetting_));
}

// A new bout: no penalties, the category's review cards, no medical time.
void MatchSession::resetWkf()
{
    review_.stop();
    for (Side side : bothSides) {
        medical_[static_cast<size_t>(sideIndex(side))]->stop();
        downCount_[static_cast<size_t>(sideIndex(side))]->stop();
        SideState &s = state_.side(side);
        s.wkfPenalty = WkfPenalty::None;
        s.shikkaku = false;
        s.kiken = false;
        s.review = ReviewState{reviewCards_, false, {}};
        s.medical = MedicalState{};
    }
    state_.reviewSecondsLeft = 0;
    state_.senshuBlocked = false;
}

// Undo and restore: the plain fields are back already. The review follows
// the state, its countdown included; medical time, the ten-second count and
// rest run beside the clock and, like it, are put back only with it: medical
// time and the count paused where they stood (the operator resumes or stops
// them), rest running on (it needs nobody to start it).
void MatchSession::applyWkf(const MatchState &s, bool includingClock)
{
    if (includingClock) {
        for (Side side : bothSides) {
            medical_[static_cast<size_t>(sideIndex(side))]->stop();
            downCount_[static_cast<size_t>(sideIndex(side))]->stop();
            MedicalState &m = state_.side(side).medical;
            m = s.side(side).medical;
            m.running = false;
        }
        state_.restSecondsLeft = s.rules == Rules::Wkf && s.restSecondsLeft > 0 ? s.restSecondsLeft : -1;
        if (state_.restSecondsLeft > 0)
            rest_.start();
        else
            rest_.stop();
    }
    const bool reviewing = state_.side(Side::Aka).review.inReview || state_.side(Side::Ao).review.inReview;
    if (reviewing && state_.reviewSecondsLeft > 0) {
        if (!review_.isActive())
            review_.start();
    } else {
        review_.stop();
    }
}

void MatchSession::applyCategory(const Category &c)
{
    if (c.rules)
        setRules(*c.rules);
    reviewCards_ = c.reviewCards;
    state_.drawAllowed = c.drawAllowed;
    // Cards not yet used in this bout follow the category.
    for (Side side : bothSides) {
        ReviewState &r = state_.side(side).review;
        if (r.last.isEmpty() && !r.inReview)
            r.cards = reviewCards_;
    }
    changed();
}
