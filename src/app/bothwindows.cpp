// SPDX-License-Identifier: GPL-3.0-or-later
// The match on both windows. Each window is given the whole state after
// every change and writes what differs from what it showed last; the writes
// keep the order the procedures have always used where it can be seen: the
// control window's fields before the scoreboard's, and the clock's digits in
// the order of its one-second step. Before a signal sounds, what was just
// written is painted at once, so that the windows show 0:15, 0:00 or the KO
// count when the signal starts.

#include "app/vurodo.h"
#include "board/hallboard.h"
#include "board/halllayout.h"
#include "board/kubord.h"
#include "layout/scaling.h"
#include "match/penaltyboxes.h"
#include "match/textnumber.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"
#include "widgets/palette.h"

#include <QSignalBlocker>

namespace {

// Places of the KO panel on the control window: over the clock panel while
// the KO count is shown, below the visible area otherwise.
constexpr double koPanelLeft = 2400;
constexpr double koPanelTop = 500;
constexpr double koPanelAway = 7920;

// The scoreboard's reference height, which its height in twips scales.
constexpr double referenceHeight = 9000;

QColor digitColour(const MatchState &s, Side side)
{
    return s.side(side).digitsShown ? palette::scoreDigits : palette::side(side);
}

QString competitorText(const QString &name, const QString &club)
{
    if (club.isEmpty())
        return name;
    return name.isEmpty() ? club : name + QStringLiteral(" (") + club + u')';
}

} // namespace

DesignLabel *Vurodo::scoreField(Side s) const
{
    return s == Side::Aka ? scr : scb;
}

DesignCheckBox *Vurodo::senshuBox(Side s) const
{
    return s == Side::Aka ? Check[20] : Check[19];
}

void Vurodo::render(const MatchState &s, bool signalFollows)
{
    const std::optional<MatchState> board = scoreboard_ ? boardShown_ : std::nullopt;
    renderControl(s);
    // The clock's digits, both windows, in the order of its step: the
    // scoreboard's tens and units, the control window's tens and units, then
    // the minutes of each.
    const MatchState *wasControl = controlShown_ ? &*controlShown_ : nullptr;
    const MatchState *wasBoard = scoreboard_ && board ? &*board : nullptr;
    auto digit = [this](DesignLabel *l, const QString &text, const QString *was) {
        if (was && *was == text)
            return;
        l->setText(text);
        writtenSinceRepaint_.append(l);
    };
    if (scoreboard_) {
        digit(scoreboard_->Label6, s.clock.tens, wasBoard ? &wasBoard->clock.tens : nullptr);
        digit(scoreboard_->Label8, s.clock.units, wasBoard ? &wasBoard->clock.units : nullptr);
    }
    digit(Label2, s.clock.tens, wasControl ? &wasControl->clock.tens : nullptr);
    digit(Label7, s.clock.units, wasControl ? &wasControl->clock.units : nullptr);
    if (scoreboard_)
        digit(scoreboard_->Label5, s.clock.minutes, wasBoard ? &wasBoard->clock.minutes : nullptr);
    digit(Label1, s.clock.minutes, wasControl ? &wasControl->clock.minutes : nullptr);
    controlShown_ = s;
    if (scoreboard_) {
        renderBoard(*scoreboard_, s);
        boardShown_ = s;
    }
    followBoardKind(s);
    if (hallBoard_) {
        hallBoard_->show(s);
        if (signalFollows)
            writtenSinceRepaint_.append(hallBoard_);
    }
    refreshBoutControls();
    if (signalFollows)
        repaintChanged();
}

void Vurodo::followBoardKind(const MatchState &s)
{
    const bool open = hallBoard_ || (scoreboard_ && scoreboard_->isVisible());
    if (!open)
        return;
    const bool hallWanted = !hall::layoutFor(s).isEmpty();
    if (hallWanted && !hallBoard_) {
        openHallBoard(scoreboard_ ? scoreboard_->screen() : nullptr);
        if (scoreboard_)
            scoreboard_->hide();
    } else if (!hallWanted && hallBoard_) {
        discardHallBoard();
        // The design's board is laid out for its screen already.
        kubord &board = kb();
        board.setWindowState(Qt::WindowFullScreen);
        board.show();
    }
}

void Vurodo::repaintChanged()
{
    // A repaint of a hidden window does nothing.
    for (QWidget *w : std::exchange(writtenSinceRepaint_, {})) {
        if (w)
            w->repaint();
    }
}

void Vurodo::renderControl(const MatchState &s)
{
    const MatchState *was = controlShown_ ? &*controlShown_ : nullptr;
    for (Side side : bothSides) {
        const SideState &now = s.side(side);
        DesignLabel *score = scoreField(side);
        if (!was || was->side(side).score != now.score) {
            score->setText(QString::number(now.score));
            writtenSinceRepaint_.append(score);
        }
        if (!was || was->side(side).digitsShown != now.digitsShown)
            score->setForeColor(digitColour(s, side));
    }
    // The boxes follow the match; their handlers stay quiet, as the match
    // already holds what they show.
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        const PenaltyBox b = *penaltyBox(n);
        const int value = s.side(b.side).penalty(b.category, b.step) ? 1 : 0;
        if (Check[n]->value() != value) {
            const QSignalBlocker quiet(Check[n]);
            Check[n]->setValue(value);
        }
    }
    for (Side side : bothSides) {
        const int value = s.side(side).senshu ? 1 : 0;
        if (senshuBox(side)->value() != value) {
            const QSignalBlocker quiet(senshuBox(side));
            senshuBox(side)->setValue(value);
        }
    }
    // Start and Stop take turns in one place.
    if (!was || was->clock.running != s.clock.running) {
        Command4->setVisible(s.clock.running);
        Command3->setVisible(!s.clock.running);
    }
    if (!was || was->ko.shown != s.ko.shown) {
        if (s.ko.shown) {
            design::setTop(Frame12, koPanelTop);
            design::setLeft(Frame12, koPanelLeft);
            Frame12->raise();
        } else if (was) {
            design::setTop(Frame12, koPanelAway);
        }
    }
    if (!was || was->ko.count != s.ko.count || (s.ko.shown && !was->ko.shown)) {
        Label20->setText(s.ko.count);
        writtenSinceRepaint_.append(Label20);
    }
    // The entries show what the match holds; one the operator is typing
    // into is left alone unless the match changed it.
    if (Text5->text() != session_->matchTimeMinutes() || Text6->text() != session_->matchTimeSeconds()) {
        const QSignalBlocker quiet5(Text5);
        const QSignalBlocker quiet6(Text6);
        Text5->setText(session_->matchTimeMinutes());
        Text6->setText(session_->matchTimeSeconds());
    }
    if (was && was->fieldNumber != s.fieldNumber && !Text1->hasFocus())
        Text1->setText(s.fieldNumber);
    if (!was || was->side(Side::Aka).name != s.side(Side::Aka).name ||
        was->side(Side::Aka).club != s.side(Side::Aka).club ||
        was->side(Side::Ao).name != s.side(Side::Ao).name ||
        was->side(Side::Ao).club != s.side(Side::Ao).club)
        showBoutCard();
}

void Vurodo::renderBoard(kubord &board, const MatchState &s)
{
    const MatchState *was = boardShown_ ? &*boardShown_ : nullptr;
    if (!was) {
        // A new scoreboard; on one in use the clock's digits come with the
        // control window's, in the order of the step.
        board.Label5->setText(s.clock.minutes);
        board.Label6->setText(s.clock.tens);
        board.Label8->setText(s.clock.units);
    }
    for (Side side : bothSides) {
        const SideState &now = s.side(side);
        if (!was || was->side(side).score != now.score)
            board.score(side)->setText(QString::number(now.score));
        if (!was || was->side(side).digitsShown != now.digitsShown)
            board.score(side)->setForeColor(digitColour(s, side));
    }
    // Lamps 5..20 are the sixteen penalty lamps, Aka's first.
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        const PenaltyBox b = *penaltyBox(n);
        const bool lit = s.side(b.side).penalty(b.category, b.step);
        if (!was || was->side(b.side).penalty(b.category, b.step) != lit)
            board.Shape4(b.lamp)->setVisible(lit);
    }
    for (Side side : bothSides) {
        const bool held = s.side(side).senshu;
        if (!was || was->side(side).senshu != held) {
            board.senshuBox(side)->setVisible(held);
            board.senshuCaption(side)->setVisible(held);
        }
    }
    if (!was || was->clock.warning != s.clock.warning) {
        const QColor c = s.clock.warning ? palette::clockWarning : palette::clockDigits;
        for (DesignLabel *l : {board.Label5, board.Label6, board.Label8, board.Label7})
            l->setForeColor(c);
    }
    if (!was || was->ko.shown != s.ko.shown)
        placeKoPanel(board, s.ko.shown);
    // The scoreboard's count changes while it is shown; the control
    // window's "00" after the KO display goes is not copied.
    if (s.ko.shown && (!was || !was->ko.shown || was->ko.count != s.ko.count)) {
        board.label1(14)->setText(s.ko.count);
        writtenSinceRepaint_.append(board.label1(14));
    }
    if (!was || was->fieldNumber != s.fieldNumber)
        board.Label4->setText(s.fieldNumber);
    const BoutCard &card = session_->boutCard();
    if (!was || was->side(Side::Aka).name != s.side(Side::Aka).name ||
        was->side(Side::Aka).club != s.side(Side::Aka).club ||
        was->side(Side::Ao).name != s.side(Side::Ao).name ||
        was->side(Side::Ao).club != s.side(Side::Ao).club) {
        if (was || card.hasNames())
            board.showCompetitors(card);
    }
    showBoutResult(board, s);
}

void Vurodo::placeKoPanel(kubord &board, bool shown)
{
    if (!shown) {
        board.Shape4(21)->setVisible(false);
        board.label1(14)->setVisible(false);
        board.Frame2->setVisible(false);
        board.Frame1->setVisible(true);
        board.Shape3->setVisible(true);
        return;
    }
    // The vertical scale of the opened scoreboard, from its stored height
    // (0 while it has never been opened).
    const double fy =
        leadingNumber(shtxt->text(), true) / (leadingNumber(vsch->text(), true) * referenceHeight);
    board.Frame1->setVisible(false);
    board.Shape4(21)->setVisible(true);
    board.label1(14)->setVisible(true);
    board.Frame2->setVisible(true);
    design::setTop(board.Shape4(21), 120 * fy);
    design::setTop(board.Frame2, 520 * fy);
    // The clock's box, empty while the count stands in its place, goes.
    board.Shape3->setVisible(false);
    board.repaint();
}

void Vurodo::showBoutCard()
{
    const MatchState &s = session_->state();
    QString t = title();
    if (session_->boutCard().hasNames()) {
        t += QStringLiteral(" \u2014 Aka: ") +
             competitorText(s.side(Side::Aka).name, s.side(Side::Aka).club) + QStringLiteral(" | Ao: ") +
             competitorText(s.side(Side::Ao).name, s.side(Side::Ao).club);
    }
    setWindowTitle(t);
}
