#include "app/controls.h"
#include "app/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"

#include <QTimer>

namespace {

const QColor white(0xFF, 0xFF, 0xFF);
const QColor akaRed(0xC0, 0x00, 0x00);
const QColor aoBlue(0x00, 0x00, 0xC0);

// The winning point gap as the operator left it. A text that holds no number
// at all (emptied, or letters typed over it) counts as the usual gap of 8,
// so a slip in the setup row never makes every point end the match; a gap
// written as 0 is a real setting and keeps its meaning.
int winningGap(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const bool hasNumber = i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    return hasNumber ? leadingInt(text) : 8;
}

// One blink step of a score: the phase lives in the scoreboard's digit
// colour, which the control window follows.
void blinkStep(DesignLabel *board, DesignLabel *control, const QColor &side)
{
    const QColor next = board->foreColor().rgb() == white.rgb() ? side : white;
    board->setForeColor(next);
    control->setForeColor(next);
}

} // namespace

void Vurodo::eindewedstrijd()
{
    // Each test reads the values afresh; Ao's comes first.
    if (leadingInt(scb->text()) - leadingInt(scr->text()) >= winningGap(kumscore->text())) {
        eindgeluid();
        enable(Timer4);
    }
    if (leadingInt(scr->text()) - leadingInt(scb->text()) >= winningGap(kumscore->text())) {
        eindgeluid();
        enable(Timer3);
    }
}

void Vurodo::scoreknipper()
{
    auto aka = [this] { return leadingInt(scr->text()); };
    auto ao = [this] { return leadingInt(scb->text()); };
    if (aka() == ao() && Check[19]->value() == 1)
        enable(Timer4);
    if (aka() == ao() && Check[20]->value() == 1)
        enable(Timer3);
    if (aka() < ao())
        enable(Timer4);
    if (ao() < aka())
        enable(Timer3);
}

void Vurodo::knipperuit()
{
    Timer3->stop();
    Timer4->stop();
    scr->setForeColor(white);
    scb->setForeColor(white);
    kb().scr->setForeColor(white);
    kb().scb->setForeColor(white);
}

void Vurodo::Timer3_Timer()
{
    blinkStep(kb().scr, scr, akaRed);
}

void Vurodo::Timer4_Timer()
{
    blinkStep(kb().scb, scb, aoBlue);
}
