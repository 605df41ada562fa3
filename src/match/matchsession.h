// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/boutcard.h"
#include "match/categories.h"
#include "match/countdown.h"
#include "match/draw.h"
#include "match/matchaction.h"
#include "match/matchstate.h"
#include "match/side.h"
#include "match/teammatch.h"
#include "timing/clockdigits.h"
#include "timing/pacer.h"
#include "timing/soundplayer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

// The match on one mat, held as one value (`state()`), and every way it can
// change: the operator's actions, the ticks of its four timers and the
// signals it sounds. The windows show the state and send the operator's
// actions here; the journal, undo, the live view and the hall read and apply
// the match through this object alone.
//
// Every public operation that changes the match is one action: `updated`
// tells the views at once (and once more right before a signal sounds, so
// that the windows show what the signal announces), `actionTaken` reports the
// action with the states before and after it, and `stateChanged` follows once
// the current event is handled, at most once per event.
//
// The procedures keep the names the program has always used for them, each
// with its gloss below.
class MatchSession : public QObject {
    Q_OBJECT
public:
    explicit MatchSession(QObject *parent = nullptr);
    ~MatchSession() override;

    const MatchState &state() const { return state_; }

    // Where the signals sound; none plays nothing.
    void setSoundPlayer(SoundPlayer *sound) { sound_ = sound; }
    SoundPlayer *soundPlayer() const { return sound_; }

    // ---- what the rules read from the setup at each use
    // The winning point gap as the operator left it in the setup row.
    void setWinningGapText(const QString &text) { gapText_ = text; }
    QString winningGapText() const { return gapText_; }
    // The sound file of a signal, read when the signal starts.
    void setSignalFile(SignalKind kind, const QString &fileName);
    QString signalFile(SignalKind kind) const;
    // The match time setting as typed: minutes and seconds.
    void setMatchTime(const QString &minutes, const QString &seconds);
    QString matchTimeMinutes() const { return minutesSetting_; }
    QString matchTimeSeconds() const { return secondsSetting_; }

    // ---- operator actions
    // Points for a side; at the cap the end signal sounds, or the warning
    // signal where the capSignal says so (Ao's Waza-ari button).
    void award(Side side, int points, SignalKind capSignal = SignalKind::End);
    // "-1" for a side.
    void correct(Side side);
    // Penalty box N (1..16) set or cleared.
    void setPenalty(int box, bool set);
    // A side's Senshu box ticked or cleared.
    void setSenshu(Side side, bool held);
    // The S key and the Start/Stop button: the clock starts or stops.
    void toggleClock();
    void startClock();
    void stopClock();
    // The arrows by the clock: a second on or off.
    void secondUp();
    void secondDown();
    void resetTime();
    // The match time setting shown in the clock, as at start-up.
    void showMatchTime();
    void resetMatch();
    void extraTime();
    void sixtySeconds();
    void startKo();
    void stopKo();
    // The scoreboard opened (it shows the field number typed so far) or
    // closed, and "Set" of the field number.
    void scoreboardOpened(const QString &fieldNumber);
    void scoreboardClosed();
    void setFieldNumber(const QString &fieldNumber);
    // The scoreboard's mirrored arrangement; the board in use closes, as the
    // new arrangement shows from its next opening.
    void setMirrored(bool mirrored);

    // ---- the timers' ticks (Timer1: the clock, Timer2: the KO count,
    // Timer3 and Timer4: Aka's and Ao's blinking)
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    QTimer *Timer1, *Timer2, *Timer3, *Timer4;

    // ---- the procedures
    // starten: start the clock unless it shows 0:00.
    void starten();
    // stoppen: stop the clock.
    void stoppen();
    // knipperuit: stop all blinking, every score's digits shown.
    void knipperuit();
    // eindewedstrijd: a side that leads by the winning gap wins (end signal).
    void eindewedstrijd();
    // scoreknipper: the winner at time-up blinks.
    void scoreknipper();
    // eindstrafbl / eindstrafro: Ao's / Aka's final penalty, the other side wins.
    void eindstrafbl();
    void eindstrafro();
    // eindstraf: the KO count ran out, both scores blink.
    void eindstraf();
    // reset: a new match with the match time loaded.
    void reset();
    // resettime: stop the clock and load the match time.
    void resettime();
    // extime / zessec: a new match of 1:00 / of 0:60.
    void extime();
    void zessec();
    // ko: the clock stops and the KO count starts at 00.
    void ko();
    // waargeluid / eindgeluid: the warning / the end signal.
    void waargeluid();
    void eindgeluid();

    // ---- bouts: names, categories, the draw and the decision
    const BoutCard &boutCard() const { return bout_; }
    // Names shown at once (not an action: loading, undo, restore).
    void setBoutCard(const BoutCard &card);
    // The same as the operator's action (recorded, can be taken back).
    void enterBoutCard(const BoutCard &card);
    Decision decision() const { return decision_; }
    std::optional<Side> decisionWinner() const { return decisionWinner_; }
    // Time is up, the scores are level, nobody holds Senshu and nothing is
    // decided yet: the official decides by Hantei or calls Hikiwake.
    bool decisionOpen() const;
    // Hantei for a side (the side blinks as a winner) or Hikiwake (no side).
    void decide(Decision d, std::optional<Side> winner = std::nullopt);
    void setDraw(const QList<DrawRow> &rows);
    const QList<DrawRow> &draw() const { return draw_; }
    int drawRow() const { return state_.drawRow; }
    // What each bout of the draw ended with ("Aka 8:2", "Hantei Ao"), or "".
    const QStringList &drawResults() const { return drawResults_; }
    // The draw with its results as kept beside a match that comes back; the
    // place in it is the state's (applyState).
    void restoreDraw(const draw::Kept &kept);
    // Loads a bout of the draw: its names, its category's time, then the
    // match reset. The bout left keeps its result in the list.
    void loadBout(int row);
    void nextBout();
    QString boutResult() const;
    QList<Category> categoryList() const { return categories_; }
    void setCategoryList(const QList<Category> &list) { categories_ = list; }
    // The category's time into the match time setting, and what else it
    // carries: its rule set, whether its bouts may end level, and its video
    // review cards.
    bool applyCategoryTime(const QString &category);

    // ---- team matches (teambouts.cpp): two teams bout after bout on one
    // mat; the state's `team` holds the whole match and the sides hold the
    // bout on the mat. Each bout's result counts for the team as soon as the
    // rule set has decided the bout; taking it back takes it off again.
    // Starts the match with its first bout on the mat and the category's
    // time; refused (false) while the setup has problems.
    bool startTeamMatch(const TeamSetup &setup);
    // The next bout of the fighting order, with the category's time; what
    // nextBout() does while a team match runs.
    bool nextTeamBout();
    // A reserve of the team fights bout `index` (from 0) in place of the
    // fighter named in the order, who becomes a reserve.
    bool substitute(Side team, int index, const QString &reserve);
    // The bout on the mat has begun: a score, a penalty, Senshu or the clock
    // away from the match time (no substitute in it any more).
    bool boutBegun() const;
    // The extra bout between the fighters each team chose, on the mat.
    bool startExtraBout(const QString &akaFighter, const QString &aoFighter);
    // Back to single bouts; the bout on the mat stays as it is.
    void endTeamMatch();
    // Whether a level bout may be decided so: within a team match, its
    // bouts end in Hikiwake and only the extra bout takes Hantei.
    bool decisionAllowed(Decision d) const;
    // ---- the rule set, and what only the WKF rules have (wkfsession.cpp);
    // under the program's own rules the WKF operations change nothing.
    Rules rules() const { return state_.rules; }
    void setRules(Rules rules);
    // One step along the penalty line, and one back. H ends the bout for
    // the opponent, as do Shikkaku and Kiken.
    void stepPenalty(Side side);
    void stepPenaltyBack(Side side);
    void setShikkaku(Side side, bool on);
    void setKiken(Side side, bool on);
    // Torimasen: the holder loses Senshu; with less than 15 s left neither
    // side can be given it for the rest of the bout.
    void withdrawSenshu();
    // Whether Senshu can be given now (not after such a withdrawal).
    bool senshuAllowed() const;
    // A side's video review: requested (the clock stops, the 30 s review
    // runs) while the side holds a card and no review runs; ended with the
    // card kept (a valid request, or the camera could not see) or lost.
    void startReview(Side side);
    void endReview(Side side, bool kept);
    bool reviewAllowed(Side side) const;
    // Cards per side per bout, from the category (1 unless it says).
    int reviewCardsPerBout() const { return reviewCards_; }
    // A side's medical time: 3:00 that can be started (the clock stops),
    // stopped, resumed and extended by a minute; ended, its panel goes.
    void startMedical(Side side);
    void stopMedical(Side side);
    void extendMedical(Side side);
    void endMedical(Side side);
    // The ten-second count for a downed athlete; at 10 the side withdraws
    // (Kiken). Stopped when the athlete stands.
    void startDownCount(Side side);
    void stopDownCount(Side side);
    // Rest between bouts; the clock's start ends it.
    void startRest(int seconds);
    void stopRest();
    // The rest offered after "Next bout": the length of the bout just
    // fought (or of the match time set, before any), in seconds.
    int restOffer() const;
    // Hikiwake can be called: always under the program's own rules, where
    // the bout allows a draw under the WKF's.
    bool hikiwakeAllowed() const;
    // The timers of the times beside the clock.
    QTimer *reviewTimer() const { return review_.timer(); }
    QTimer *medicalTimer(Side side) const { return medical_[static_cast<size_t>(sideIndex(side))]->timer(); }
    QTimer *downCountTimer(Side side) const
    {
        return downCount_[static_cast<size_t>(sideIndex(side))]->timer();
    }
    QTimer *restTimer() const { return rest_.timer(); }

    // ---- undo, redo and restore
    // Puts the scores, penalties, Senshu, the blinking, the field number,
    // the bout and its place in the draw, the rule set with what it shows,
    // and a team match of `state` back without sounding a signal. The clock
    // and the match time are left alone unless `includingClock`: then the
    // clock stops and shows the state's, and the match time is the state's.
    void applyState(const MatchState &state, bool includingClock);

    // Runs `change` as one action: nested actions belong to the outermost.
    void act(const MatchAction &action, const std::function<void()> &change);
    // Emits stateChanged at once if the match differs from the last state
    // emitted.
    void publishState();

    // The clock as three numbers, and as shown.
    ClockDigits clockDigits() const;
    ClockTexts clockTexts() const;

signals:
    // The views show `state` now; `signalFollows` tells that a signal sounds
    // right after, so that what changed must be on screen first.
    void updated(const MatchState &state, bool signalFollows);
    // An operator action, or the match's own (time up, KO time out, a
    // signal), with the state before and after it. Signals that sound
    // during an action are reported right after it.
    void actionTaken(const MatchAction &action, const MatchState &before, const MatchState &after);
    // The match changed (one notice per event at most).
    void stateChanged(const MatchState &state);
    // The bout, its names, the draw or its results changed.
    void boutChanged();
    // The field number was Set, or taken by the scoreboard's opening; also
    // when it stays as it was.
    void fieldNumberSet(const QString &fieldNumber);

private:
    class Scope {
    public:
        Scope(MatchSession &s, const MatchAction &action);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        MatchSession &s_;
        bool outermost_;
    };

    void changed();
    void flush(bool signalFollows);
    void touch();
    void playSignal(SignalKind kind);
    void setWinner(Side side, const QString &how);
    void showDigits(Side side, bool shown);
    void writeClock(const ClockTexts &t);
    void writeClock(const ClockDigits &d);
    void loadClock(const ClockTexts &t);
    void clockStep();
    void koStep();
    void stopKoTimer();
    void refreshMatchTime();
    void refreshBout();
    QString clockShown() const;
    void loadTeamBout(int index);
    void refreshTeam();
    // WKF (wkfsession.cpp).
    void settleWkf();
    void stopBlinking();
    void reviewStep();
    void medicalStep(Side side);
    void downCountStep(Side side);
    void restStep();
    void resetWkf();
    void applyWkf(const MatchState &state, bool includingClock);
    void applyCategory(const Category &category);
    int clockSecondsLeft() const;

    MatchState state_;
    MatchState lastShown_;
    bool anyShown_ = false;
    SoundPlayer *sound_ = nullptr;
    QString gapText_ = QStringLiteral("8");
    QString endFile_, warningFile_;
    QString minutesSetting_ = QStringLiteral("1");
    QString secondsSetting_ = QStringLiteral("30");

    // Actions and notices.
    int depth_ = 0;
    MatchAction current_;
    MatchState before_;
    QList<MatchAction> signalsInAction_;
    bool publishPending_ = false;
    MatchState published_;
    bool anyPublished_ = false;

    // The clock keeps true time; a start from the display it stopped at
    // resumes the interrupted second.
    Pacer clockPacer_{std::chrono::seconds(1)};
    QString clockAtStop_;
    Pacer koPacer_{std::chrono::seconds(1)};

    // Bouts.
    BoutCard bout_;
    Decision decision_ = Decision::None;
    std::optional<Side> decisionWinner_;
    QList<DrawRow> draw_;
    QStringList drawResults_;
    QList<Category> categories_ = categories::wkf();

    // WKF.
    int reviewCards_ = 1;
    int restOffer_ = -1;
    Countdown review_;
    std::array<std::unique_ptr<Countdown>, 2> medical_, downCount_;
    Countdown rest_;
};
