#include "app/controls.h"
#include "app/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "timing/soundplayer.h"

namespace {

constexpr int scoreCap = 99;

} // namespace

void Vurodo::awardPoints(bool aka, int points, SignalKind capSignal)
{
    knipperuit();
    DesignLabel *field = aka ? scr : scb;
    int score = leadingInt(field->text()) + points;
    // Reaching the cap sounds the signal, and so does every press at the cap.
    if (score >= scoreCap) {
        score = scoreCap;
        if (capSignal == SignalKind::End)
            eindgeluid();
        else
            waargeluid();
    }
    const QString text = shortestText(score);
    field->setText(text);
    (aka ? kb().scr : kb().scb)->setText(text);
    eindewedstrijd();
}

void Vurodo::correctScore(bool aka)
{
    DesignLabel *field = aka ? scr : scb;
    int score = leadingInt(field->text()) - 1;
    if (score <= 0)
        score = 0;
    const QString text = shortestText(score);
    field->setText(text);
    knipperuit();
    (aka ? kb().scr : kb().scb)->setText(text);
}

void Vurodo::Command6_Click()
{
    awardPoints(true, 3, SignalKind::End);
}

void Vurodo::Command8_Click()
{
    awardPoints(true, 2, SignalKind::End);
}

void Vurodo::Command7_Click()
{
    awardPoints(true, 1, SignalKind::End);
}

void Vurodo::SanbonB_Click()
{
    awardPoints(false, 3, SignalKind::End);
}

// Ao's Waza-ari is the one point button that answers the cap with the
// warning signal.
void Vurodo::NihonB_Click()
{
    awardPoints(false, 2, SignalKind::Warning);
}

void Vurodo::IpponB_Click()
{
    awardPoints(false, 1, SignalKind::End);
}

void Vurodo::Command10_Click()
{
    correctScore(true);
}

void Vurodo::Command9_Click()
{
    correctScore(false);
}
