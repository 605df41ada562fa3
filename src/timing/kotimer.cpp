#include "app/controls.h"
#include "app/design.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "layout/scaling.h"

#include <QTimer>

namespace {

// Places of the KO panel on the control window: over the clock panel while
// counting, below the visible area otherwise.
constexpr double koPanelLeft = 2400;
constexpr double koPanelTop = 500;
constexpr double koPanelAway = 7920;

// The scoreboard's reference height, which its height in twips scales.
constexpr double referenceHeight = 9000;

// The KO count as shown: always two digits.
QString koText(int n)
{
    return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

void Vurodo::ko()
{
    // A correction that cannot scale (0, empty, negative) counts as 1, as
    // when the scoreboard is opened.
    for (DesignTextEntry *e : {hsch, fsch, vsch})
        e->setText(scaling::usableCorrection(e->text()));
    // The vertical scale of the opened scoreboard, from its stored height
    // (0 while it has never been opened).
    const double fy =
        leadingNumber(shtxt->text(), true) / (leadingNumber(vsch->text(), true) * referenceHeight);

    showKoCount(QStringLiteral("00"));
    stoppen();

    design::setTop(Frame12, koPanelTop);
    design::setLeft(Frame12, koPanelLeft);
    Frame12->raise();

    kubord &board = kb();
    board.Frame1->setVisible(false);
    board.Shape4(21)->setVisible(true);
    board.label1(14)->setVisible(true);
    board.Frame2->setVisible(true);
    design::setTop(board.Shape4(21), 120 * fy);
    design::setTop(board.Frame2, 520 * fy);

    // Every count starts at 00 with a whole second.
    koPacer_.discardFraction();
    Timer2->setInterval(koPacer_.start());
    enable(Timer2);
    board.repaint();
}

// Each timeout takes exactly one KO second; the pacer only decides when the
// next timeout comes.
void Vurodo::Timer2_Timer()
{
    if (koPacer_.isRunning())
        koPacer_.stepTaken();
    koStep();
    if (Timer2->isActive())
        Timer2->setInterval(koPacer_.msUntilNext());
}

void Vurodo::koStep()
{
    const int n = leadingInt(Label20->text()) + 1;
    const QString text = koText(n);
    if (n == 7 || n == 10) {
        showKoCount(text);
        Label20->repaint();
        kb().label1(14)->repaint();
        if (n == 7) {
            waargeluid();
            return;
        }
        ActionScope scope(*this, {Action::KoEnd});
        stopKoTimer();
        eindstraf();
    } else {
        knipperuit();
    }
    showKoCount(text);
}

void Vurodo::Command15_Click()
{
    design::setTop(Frame12, koPanelAway);
    Label20->setText(QStringLiteral("00"));
    stopKoTimer();
    kubord &board = kb();
    board.Shape4(21)->setVisible(false);
    board.label1(14)->setVisible(false);
    board.Frame2->setVisible(false);
    board.Frame1->setVisible(true);
    knipperuit();
}

void Vurodo::stopKoTimer()
{
    koPacer_.stop();
    Timer2->stop();
    Timer2->setInterval(1000);
}
