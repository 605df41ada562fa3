// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/pcmaudio.h"
#include "timing/soundplayer.h"

// The tones sounded when no usable file is set, so that a fresh install is
// not silent. End is one long steady tone; Warning is two short, higher
// beeps, so the two cannot be mistaken for each other at the mat. The short
// signals are one and two of those beeps.
class SignalTone {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr double kEndFrequency = 784.0;
    static constexpr double kEndSeconds = 1.0;
    static constexpr double kWarningFrequency = 1175.0;
    static constexpr double kBeepSeconds = 0.15;
    static constexpr double kGapSeconds = 0.10;

    static PcmAudio generate(SignalKind kind);
};
