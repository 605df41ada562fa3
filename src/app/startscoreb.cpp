// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vurodo.h"
#include "board/hallboard.h"
#include "board/halllayout.h"
#include "board/kubord.h"
#include "layout/scaling.h"
#include "layout/screenchoice.h"
#include "layout/twips.h"
#include "match/textnumber.h"
#include "widgets/controls.h"
#include "widgets/design.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QScreen *scoreboardTarget()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> areas;
    for (const QScreen *s : screens)
        areas.append(s->geometry());
    const int i =
        scoreboardScreen(areas, static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen())));
    return i < 0 ? nullptr : screens.at(i);
}

} // namespace

void Vurodo::startscoreb()
{
    session_->act({Action::ScoreboardOpen}, [this] {
        // A fresh window from the design values, so that opening again never
        // scales what an earlier opening already scaled.
        discardScoreboard();
        kubord *board = newScoreboard();

        QScreen *screen = scoreboardTarget();
        const QRect area = screen ? screen->geometry() : board->geometry();
        if (screen) {
            board->setScreen(screen);
            design::setWindowDpi(board, screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
        }
        const double dpiX = design::dpiX(board);
        const double dpiY = design::dpiY(board);

        if (Check[18]->value() == 1)
            kubordspiegel();

        sbtxt->setText(shortestText(twips::fromPixels(area.width(), dpiX)));
        shtxt->setText(shortestText(twips::fromPixels(area.height(), dpiY)));

        scaling::Request request;
        request.width = leadingNumber(sbtxt->text(), true);
        request.height = leadingNumber(shtxt->text(), true);
        request.horizontal = hsch->text();
        request.vertical = vsch->text();
        request.font = fsch->text();
        request.mirrored = Check[18]->value() == 1;

        // The number typed so far is the one the scoreboard shows.
        session_->scoreboardOpened(Text1->text());
        const MatchState &s = session_->state();
        board->Label5->setText(s.clock.minutes);
        board->Label6->setText(s.clock.tens);
        board->Label8->setText(s.clock.units);
        board->Label4->setText(s.fieldNumber);

        const scaling::Result scaled = scaling::scaleBoard(board->layout(), request);
        hsch->setText(scaled.horizontal);
        fsch->setText(scaled.font);
        vsch->setText(scaled.vertical);
        board->setLayout(scaled.layout);

        for (DesignLabel *l : {board->scb, board->scr, board->Label4})
            l->setCentred(true);
        board->fitTexts(request.width);
        haaldata();

        board->setGeometry(area);
        board->setWindowState(Qt::WindowFullScreen);
        // Under the WKF rules and in a team match the board for the hall
        // opens on that screen instead; the design's stays ready, hidden.
        if (hall::layoutFor(s).isEmpty())
            board->show();
        else
            openHallBoard(screen);
    });
}

void Vurodo::openHallBoard(QScreen *screen)
{
    discardHallBoard();
    auto *board = new HallBoard();
    hallBoard_ = board;
    // A click on its field number closes it, as on the design's board.
    connect(board, &HallBoard::closeRequested, this, [this, board] {
        if (hallBoard_ == board)
            hallBoard_ = nullptr;
        board->hide();
        board->deleteLater();
        session_->scoreboardClosed();
    });
    board->openOn(screen);
    board->show(session_->state());
}

void Vurodo::discardHallBoard()
{
    delete hallBoard_.data();
    hallBoard_ = nullptr;
}

HallBoard *Vurodo::hallBoardIfAny() const
{
    return hallBoard_;
}

void Vurodo::haaldata()
{
    // Everything the match holds, onto a scoreboard that shows nothing of it
    // yet: the blink phase, the clock's colour and the KO display too.
    kubord &board = scoreboard_ ? *scoreboard_ : *newScoreboard();
    boardShown_.reset();
    renderBoard(board, session_->state());
    boardShown_ = session_->state();
}

void Vurodo::kubordspiegel()
{
    kubord &board = kb();
    design::setLeft(board.label1(11), 13500);
    design::setLeft(board.label1(12), 480);
    design::setLeft(board.Frame3, 11160);
    design::setLeft(board.Frame4, 360);
    design::setLeft(board.Shape1, 8000);
    design::setLeft(board.Shape2, 0);
    design::setLeft(board.scr, 12700);
    design::setLeft(board.scb, 1800);
    design::setLeft(board.Shape4(37), 9875);
    design::setLeft(board.Shape4(38), 4020);
    design::setLeft(board.label1(15), 10050);
    design::setLeft(board.label1(16), 4205);
}
