/*
 * Opens the scoreboard window full screen and fills it with what the control window shows.
 * startscoreb always starts from a fresh window, picks the target screen and its DPI, and moves
 * the fields to mirrored places when Check[18] is set. It then writes the screen size in twips
 * into sbtxt and shtxt, scales the design layout by that size and the hsch, vsch and fsch texts,
 * and writes the resulting factors back. kubordspiegel has to run before board.layout() is read,
 * so that the moved places are scaled along with the rest.
 */
#include "app/controls.h"
#include "app/design.h"
#include "match/textnumber.h"
#include "layout/twips.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "layout/scaling.h"
#include "layout/screenchoice.h"
#include "match/penaltyboxes.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Hands every screen's geometry and the primary screen's index to scoreboardScreen; a negative
// answer means no screen was chosen, and null is returned.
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
    // A fresh window from the design values, so that opening again never
    // scales what an earlier opening already scaled.
    discardScoreboard();
    kubord &board = kb();

    QScreen *screen = scoreboardTarget();
    // With no screen chosen, the window's own geometry stands for the area to fill.
    const QRect area = screen ? screen->geometry() : board.geometry();
    if (screen) {
        board.setScreen(screen);
        design::setWindowDpi(&board, screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
    }
    const double dpiX = design::dpiX(&board);
    const double dpiY = design::dpiY(&board);

    if (Check[18]->value() == 1)
        kubordspiegel();

    // The size goes through its shortest text and back through leadingNumber, so the request uses
    // exactly the number the operator sees in the field.
    sbtxt->setText(shortestText(twips::fromPixels(area.width(), dpiX)));
    shtxt->setText(shortestText(twips::fromPixels(area.height(), dpiY)));

    scaling::Request request;
    request.width = leadingNumber(sbtxt->text(), true);
    request.height = leadingNumber(shtxt->text(), true);
    request.horizontal = hsch->text();
    request.vertical = vsch->text();
    request.font = fsch->text();
    request.mirrored = Check[18]->value() == 1;

    board.Label5->setText(Label1->text());
    board.Label6->setText(Label2->text());
    board.Label8->setText(Label7->text());
    board.Label4->setText(Text1->text());

    const scaling::Result scaled = scaling::scaleBoard(board.layout(), request);
    // The factors the scaling chose replace the operator's texts, so the control window shows what
    // was applied.
    hsch->setText(scaled.horizontal);
    fsch->setText(scaled.font);
    vsch->setText(scaled.vertical);
    board.setLayout(scaled.layout);

    // Centring is set before fitTexts so that it measures the two-digit texts as they will stand.
    for (DesignLabel *l : {board.scb, board.scr, board.Label4})
        l->setCentred(true);
    board.fitTexts(request.width);
    board.Label4->setText(Text1->text());
    haaldata();

    // The geometry is set before full-screen state so the window opens on the chosen screen.
    board.setGeometry(area);
    board.setWindowState(Qt::WindowFullScreen);
    board.show();
}

// Copies the scores and the penalty and senshu marks that are set; nothing is cleared, since a
// fresh window already has every lamp hidden.
void Vurodo::haaldata()
{
    kubord &board = kb();
    // A set box shows its lamp; a clear one leaves it as the fresh window
    // has it, hidden.
    for (int box = firstPenaltyBox; box <= lastPenaltyBox; ++box) {
        if (Check[box]->value() == 1)
            showLamp(box, true);
    }
    for (Side s : {Side::Aka, Side::Ao}) {
        if (senshuBox(s)->value() == 1)
            showSenshu(s, true);
    }
    board.scb->setText(scb->text());
    board.scr->setText(scr->text());
}

void Vurodo::Command12_Click()
{
    kb().Label4->setText(Text1->text());
}

// Swaps the two sides' fields in design twips (16000 wide): the red score moves to 12700 and the
// blue one to 1800, with each senshu box and caption following its score.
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
