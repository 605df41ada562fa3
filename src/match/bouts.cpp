// SPDX-License-Identifier: GPL-3.0-or-later
// The bouts of a tournament day: who fights, how long (categories), in which
// order (the draw) and how a level bout ends (the decision). None of it
// shows until the operator uses it.

#include "match/matchsession.h"
#include "match/wkfrules.h"

#include <QTimer>

namespace {

QString sideWord(Side s)
{
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

} // namespace

void MatchSession::setBoutCard(const BoutCard &card)
{
    if (card == bout_)
        return;
    bout_ = card;
    state_.bout = card.number;
    state_.category = card.category;
    for (Side s : bothSides) {
        state_.side(s).name = card.competitor(s).name;
        state_.side(s).club = card.competitor(s).club;
    }
    emit boutChanged();
    changed();
}

void MatchSession::enterBoutCard(const BoutCard &card)
{
    if (card == bout_)
        return;
    act({Action::NamesSet}, [&] { setBoutCard(card); });
}

bool MatchSession::decisionOpen() const
{
    if (decision_ != Decision::None || state_.clock.running)
        return false;
    if (state_.side(Side::Aka).winner || state_.side(Side::Ao).winner)
        return false;
    if (!clockDigits().isZero() || state_.senshu())
        return false;
    // Under the WKF rules the counts of Ippon and Waza-ari come first, and
    // a side out of the bout has lost it.
    if (state_.rules == Rules::Wkf)
        return wkfrules::levelAtTimeUp(state_);
    return state_.side(Side::Aka).score == state_.side(Side::Ao).score;
}

void MatchSession::decide(Decision d, std::optional<Side> winner)
{
    if (d == Decision::None || !decisionOpen() || (d == Decision::Hantei) != winner.has_value() ||
        !decisionAllowed(d))
        return;
    if (d == Decision::Hikiwake && !hikiwakeAllowed())
        return;
    act({Action::Decision, winner, d == Decision::Hantei ? 1 : 2}, [&] {
        decision_ = d;
        decisionWinner_ = winner;
        state_.decision = decisionKey(d);
        if (winner)
            setWinner(*winner, QStringLiteral("hantei"));
    });
}

QString MatchSession::boutResult() const
{
    const QString score =
        QString::number(state_.side(Side::Aka).score) + u':' + QString::number(state_.side(Side::Ao).score);
    if (decision_ == Decision::Hikiwake)
        return QStringLiteral("Hikiwake ") + score;
    if (decision_ == Decision::Hantei && decisionWinner_)
        return QStringLiteral("Hantei ") + sideWord(*decisionWinner_) + u' ' + score;
    const bool aka = state_.side(Side::Aka).winner;
    const bool ao = state_.side(Side::Ao).winner;
    if (aka != ao)
        return sideWord(aka ? Side::Aka : Side::Ao) + u' ' + score;
    return {};
}

void MatchSession::setDraw(const QList<DrawRow> &rows)
{
    draw_ = rows;
    drawResults_ = QStringList(rows.size(), QString());
    state_.drawRow = -1;
    emit boutChanged();
}

void MatchSession::restoreDraw(const draw::Kept &kept)
{
    draw_ = kept.rows;
    drawResults_ = kept.results;
    drawResults_.resize(draw_.size());
    emit boutChanged();
}

bool MatchSession::applyCategoryTime(const QString &category)
{
    const std::optional<Category> c = categories::find(categories_, category);
    if (!c)
        return false;
    setMatchTime(categories::minutesEntry(c->seconds), categories::secondsEntry(c->seconds));
    applyCategory(*c);
    return true;
}

void MatchSession::loadBout(int row)
{
    if (row < 0 || row >= draw_.size())
        return;
    act({Action::NextBout, std::nullopt, row + 1}, [&] {
        const int left = state_.drawRow;
        if (left >= 0 && left < drawResults_.size()) {
            const QString result = boutResult();
            if (!result.isEmpty())
                drawResults_[left] = result;
        }
        state_.drawRow = row;
        // A bout of the draw takes the mat from a team match.
        if (state_.team.active)
            state_.team = TeamState{};
        // The bout just fought sets the rest offered before the next.
        restOffer_ = -1;
        restOffer_ = restOffer();
        const DrawRow &drawn = draw_.at(row);
        const BoutCard &card = drawn.card;
        // A bout may end level where its category or its row of the draw
        // says so; its cards are its category's, else one.
        state_.drawAllowed = false;
        reviewCards_ = 1;
        applyCategoryTime(card.category);
        if (drawn.drawAllowed)
            state_.drawAllowed = true;
        state_.round = drawn.round;
        const bool onDeck = row + 1 < draw_.size();
        state_.onDeckAka = onDeck ? draw_.at(row + 1).card.competitor(Side::Aka).name : QString();
        state_.onDeckAo = onDeck ? draw_.at(row + 1).card.competitor(Side::Ao).name : QString();
        setBoutCard(card);
        reset();
    });
    emit boutChanged();
}

void MatchSession::nextBout()
{
    // Within a team match the next bout is the order's.
    if (state_.team.active) {
        nextTeamBout();
        return;
    }
    loadBout(state_.drawRow + 1);
}
