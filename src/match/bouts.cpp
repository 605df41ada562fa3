// SPDX-License-Identifier: GPL-3.0-or-later
// The bouts of a tournament day: who fights, how long (categories), in which
// order (the draw) and how a level bout ends (the decision). None of it
// shows until the operator uses it.

#include "match/matchsession.h"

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
    return state_.side(Side::Aka).score == state_.side(Side::Ao).score;
}

void MatchSession::decide(Decision d, std::optional<Side> winner)
{
    if (d == Decision::None || !decisionOpen() || (d == Decision::Hantei) != winner.has_value())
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

bool MatchSession::applyCategoryTime(const QString &category)
{
    const std::optional<Category> c = categories::find(categories_, category);
    if (!c)
        return false;
    setMatchTime(categories::minutesEntry(c->seconds), categories::secondsEntry(c->seconds));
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
        const BoutCard &card = draw_.at(row).card;
        applyCategoryTime(card.category);
        setBoutCard(card);
        reset();
    });
    emit boutChanged();
}

void MatchSession::nextBout()
{
    loadBout(state_.drawRow + 1);
}
