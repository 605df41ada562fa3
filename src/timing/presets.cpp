#include "app/controls.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "timing/clockdigits.h"

// Both presets start a new bout with the match reset and then show their own
// time instead of the match time setting, which they leave as it is.

void Vurodo::extime()
{
    reset();
    loadPresetClock({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
}

void Vurodo::zessec()
{
    reset();
    loadPresetClock({QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("0")});
}

void Vurodo::loadPresetClock(const ClockTexts &t)
{
    showClock(t, ClockOrder::ControlFirst);
    clockPacer_.discardFraction();
}
