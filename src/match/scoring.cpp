#include "app/controls.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "match/scorerules.h"
#include "timing/soundplayer.h"

void Vurodo::awardPoints(Side side, int points, SignalKind capSignal)
{
    knipperuit();
    const scorerules::Award a = scorerules::award(leadingInt(scoreField(side)->text()), points);
    // Reaching the cap sounds the signal, and so does every press at the cap.
    if (a.capReached) {
        if (capSignal == SignalKind::End)
            eindgeluid();
        else
            waargeluid();
    }
    showScore(side, shortestText(a.score));
    eindewedstrijd();
}

void Vurodo::correctScore(Side side)
{
    const int score = scorerules::corrected(leadingInt(scoreField(side)->text()));
    showScore(side, shortestText(score), [this] { knipperuit(); });
}

void Vurodo::Command6_Click()
{
    awardPoints(Side::Aka, 3, SignalKind::End);
}

void Vurodo::Command8_Click()
{
    awardPoints(Side::Aka, 2, SignalKind::End);
}

void Vurodo::Command7_Click()
{
    awardPoints(Side::Aka, 1, SignalKind::End);
}

void Vurodo::SanbonB_Click()
{
    awardPoints(Side::Ao, 3, SignalKind::End);
}

// Ao's Waza-ari is the one point button that answers the cap with the
// warning signal.
void Vurodo::NihonB_Click()
{
    awardPoints(Side::Ao, 2, SignalKind::Warning);
}

void Vurodo::IpponB_Click()
{
    awardPoints(Side::Ao, 1, SignalKind::End);
}

void Vurodo::Command10_Click()
{
    correctScore(Side::Aka);
}

void Vurodo::Command9_Click()
{
    correctScore(Side::Ao);
}
