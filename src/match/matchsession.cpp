// SPDX-License-Identifier: GPL-3.0-or-later
// The session's frame: its timers, the setup values the rules read, one
// action at a time, and the notices that let the views and the other parts
// of the program follow the match.

#include "match/matchsession.h"

#include "match/textnumber.h"

#include <QMetaMethod>
#include <QTimer>

namespace {

QTimer *designTimer(QObject *parent, const char *name, int ms)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

QString sideName(Side s)
{
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

} // namespace

MatchSession::MatchSession(QObject *parent)
    : QObject(parent), review_(this, QStringLiteral("reviewTimer"), [this] { reviewStep(); }),
      rest_(this, QStringLiteral("restTimer"), [this] { restStep(); })
{
    for (Side side : bothSides) {
        const auto i = static_cast<size_t>(sideIndex(side));
        medical_[i] = std::make_unique<Countdown>(this, QStringLiteral("medicalTimer") + sideName(side),
                                                  [this, side] { medicalStep(side); });
        downCount_[i] = std::make_unique<Countdown>(this, QStringLiteral("downCountTimer") + sideName(side),
                                                    [this, side] { downCountStep(side); });
    }
    setObjectName(QStringLiteral("matchSession"));
    // All four stopped at start: the clock, the KO count, and the blinking
    // of Aka's and of Ao's score.
    Timer1 = designTimer(this, "Timer1", 1000);
    Timer2 = designTimer(this, "Timer2", 1000);
    Timer3 = designTimer(this, "Timer3", 500);
    Timer4 = designTimer(this, "Timer4", 500);
    connect(Timer1, &QTimer::timeout, this, &MatchSession::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &MatchSession::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &MatchSession::Timer3_Timer);
    connect(Timer4, &QTimer::timeout, this, &MatchSession::Timer4_Timer);

    // A new match: 0 : 0, the clock at the match time, field number 1.
    state_.clock = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"), false, false};
    state_.ko.count = QStringLiteral("00");
    state_.fieldNumber = QStringLiteral("1");
    refreshMatchTime();
}

MatchSession::~MatchSession() = default;

void MatchSession::setSignalFile(SignalKind kind, const QString &fileName)
{
    (kind == SignalKind::End ? endFile_ : warningFile_) = fileName;
}

QString MatchSession::signalFile(SignalKind kind) const
{
    return fileKind(kind) == SignalKind::End ? endFile_ : warningFile_;
}

void MatchSession::setMatchTime(const QString &minutes, const QString &seconds)
{
    if (minutes == minutesSetting_ && seconds == secondsSetting_)
        return;
    minutesSetting_ = minutes;
    secondsSetting_ = seconds;
    refreshMatchTime();
    changed();
}

void MatchSession::refreshMatchTime()
{
    state_.matchTime = minutesSetting_ + u':' + secondsSetting_;
}

MatchSession::Scope::Scope(MatchSession &s, const MatchAction &action) : s_(s), outermost_(s.depth_ == 0)
{
    ++s_.depth_;
    if (!outermost_)
        return;
    s_.current_ = action;
    s_.signalsInAction_.clear();
    s_.before_ = s_.state_;
}

MatchSession::Scope::~Scope()
{
    --s_.depth_;
    if (!outermost_)
        return;
    s_.flush(false);
    const MatchState after = s_.state_;
    // An action that changed nothing (a start at 0:00, "-1" at 0) is not
    // reported; a signal it sounded is.
    if (!(after == s_.before_))
        emit s_.actionTaken(s_.current_, s_.before_, after);
    const QList<MatchAction> sounded = std::exchange(s_.signalsInAction_, {});
    for (const MatchAction &a : sounded)
        emit s_.actionTaken(a, after, after);
    s_.touch();
}

void MatchSession::act(const MatchAction &action, const std::function<void()> &change)
{
    Scope scope(*this, action);
    change();
}

// A change outside an action (a tick, a setting) is shown at once; inside
// one, when the action ends.
void MatchSession::changed()
{
    if (depth_ > 0)
        return;
    flush(false);
    touch();
}

void MatchSession::flush(bool signalFollows)
{
    refreshTeam();
    if (anyShown_ && state_ == lastShown_ && !signalFollows)
        return;
    lastShown_ = state_;
    anyShown_ = true;
    emit updated(state_, signalFollows);
}

void MatchSession::touch()
{
    if (publishPending_ || !isSignalConnected(QMetaMethod::fromSignal(&MatchSession::stateChanged)))
        return;
    publishPending_ = true;
    QMetaObject::invokeMethod(this, &MatchSession::publishState, Qt::QueuedConnection);
}

void MatchSession::publishState()
{
    publishPending_ = false;
    if (anyPublished_ && state_ == published_)
        return;
    published_ = state_;
    anyPublished_ = true;
    emit stateChanged(state_);
}

// The file name is read at the moment the signal starts, so a changed entry
// counts from the next signal on, saved or not. What the signal announces is
// on both windows before it sounds.
void MatchSession::playSignal(SignalKind kind)
{
    // The WKF's signals are short: one at 15 s left, two at the end.
    if (state_.rules == Rules::Wkf)
        kind = kind == SignalKind::End ? SignalKind::TwoShort : SignalKind::OneShort;
    flush(true);
    if (sound_)
        sound_->play(kind, signalFile(kind));
    const MatchAction a{fileKind(kind) == SignalKind::End ? Action::EndSignal : Action::WarningSignal, {}, 0};
    if (depth_ > 0)
        signalsInAction_.append(a);
    else
        emit actionTaken(a, state_, state_);
}

void MatchSession::eindgeluid()
{
    playSignal(SignalKind::End);
}

void MatchSession::waargeluid()
{
    playSignal(SignalKind::Warning);
}

void MatchSession::scoreboardOpened(const QString &fieldNumber)
{
    act({Action::ScoreboardOpen}, [&] {
        state_.scoreboardShown = true;
        state_.fieldNumber = fieldNumber;
    });
    emit fieldNumberSet(fieldNumber);
}

void MatchSession::scoreboardClosed()
{
    act({Action::ScoreboardClose}, [&] { state_.scoreboardShown = false; });
}

void MatchSession::setFieldNumber(const QString &fieldNumber)
{
    act({Action::FieldNumberSet}, [&] { state_.fieldNumber = fieldNumber; });
    emit fieldNumberSet(fieldNumber);
}

void MatchSession::setMirrored(bool mirrored)
{
    if (state_.mirrored == mirrored)
        return;
    state_.mirrored = mirrored;
    state_.scoreboardShown = false;
    changed();
}

void MatchSession::applyState(const MatchState &s, bool includingClock)
{
    // First, so that the team score counts the bout that comes back with it.
    state_.team = s.team;
    for (Side side : bothSides) {
        SideState &now = state_.side(side);
        const SideState &then = s.side(side);
        now.score = then.score;
        now.penalties = then.penalties;
        now.senshu = then.senshu;
        now.ippon = then.ippon;
        now.wazaari = then.wazaari;
        now.yuko = then.yuko;
        // A score that keeps blinking keeps its timer's phase; the digits
        // take the state's blink phase.
        QTimer *blink = side == Side::Aka ? Timer3 : Timer4;
        if (then.winner) {
            if (!blink->isActive())
                blink->start();
        } else {
            blink->stop();
        }
        now.winner = then.winner;
        now.how = then.how;
        now.digitsShown = then.digitsShown;
        now.wkfPenalty = then.wkfPenalty;
        now.shikkaku = then.shikkaku;
        now.kiken = then.kiken;
        now.review = then.review;
    }
    state_.fieldNumber = s.fieldNumber;
    // The rule set and what its board shows beyond the design's (the team
    // match came back first): the board they are shown on follows them.
    state_.rules = s.rules;
    state_.senshuBlocked = s.senshuBlocked;
    state_.reviewSecondsLeft = s.reviewSecondsLeft;
    state_.drawAllowed = s.drawAllowed;
    state_.round = s.round;
    state_.onDeckAka = s.onDeckAka;
    state_.onDeckAo = s.onDeckAo;
    BoutCard card = bout_;
    card.number = s.bout;
    card.category = s.category;
    for (Side side : bothSides)
        card.competitor(side) = {s.side(side).name, s.side(side).club};
    setBoutCard(card);
    // A place in a draw that is no longer loaded means none.
    const int row = s.drawRow >= 0 && s.drawRow < draw_.size() ? s.drawRow : -1;
    if (row != state_.drawRow) {
        state_.drawRow = row;
        emit boutChanged();
    }
    decision_ = decisionFromKey(s.decision);
    state_.decision = decisionKey(decision_);
    decisionWinner_.reset();
    if (decision_ == Decision::Hantei) {
        for (Side side : bothSides) {
            if (s.side(side).winner)
                decisionWinner_ = side;
        }
    }
    if (includingClock) {
        stoppen();
        state_.clock.minutes = s.clock.minutes;
        state_.clock.tens = s.clock.tens;
        state_.clock.units = s.clock.units;
        state_.clock.warning = s.clock.warning;
        // A start from here begins a whole second.
        clockAtStop_.clear();
        if (const qsizetype colon = s.matchTime.indexOf(u':'); colon >= 0)
            setMatchTime(s.matchTime.left(colon), s.matchTime.mid(colon + 1));
    }
    // The times that run beside the clock (review, medical, rest).
    applyWkf(s, includingClock);
    changed();
}
