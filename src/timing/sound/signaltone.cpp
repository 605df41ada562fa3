// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/signaltone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Loud enough to carry across a hall without clipping once a second
// harmonic (which makes the tone cut through crowd noise) is added.
constexpr double kAmplitude = 0.45;
constexpr double kAttackSeconds = 0.005;
constexpr double kReleaseSeconds = 0.03;

void appendTone(std::vector<float> &out, double frequency, double seconds)
{
    const int rate = SignalTone::kSampleRate;
    const int count = int(std::lround(seconds * rate));
    const int attack = int(kAttackSeconds * rate);
    const int release = int(kReleaseSeconds * rate);
    for (int i = 0; i < count; ++i) {
        // Ramps at both ends avoid the clicks of a hard-edged sine.
        const double envelope = std::min({1.0, double(i) / attack, double(count - 1 - i) / release});
        const double phase = 2.0 * std::numbers::pi * frequency * i / rate;
        const double v = std::sin(phase) + 0.3 * std::sin(2.0 * phase);
        out.push_back(float(kAmplitude * envelope * v / 1.3));
    }
}

void appendSilence(std::vector<float> &out, double seconds)
{
    out.insert(out.end(), std::size_t(std::lround(seconds * SignalTone::kSampleRate)), 0.0f);
}

} // namespace

PcmAudio SignalTone::generate(SignalKind kind)
{
    PcmAudio audio;
    audio.sampleRate = kSampleRate;
    audio.channels = 1;
    if (kind == SignalKind::End) {
        appendTone(audio.samples, kEndFrequency, kEndSeconds);
    } else if (kind == SignalKind::OneShort) {
        appendTone(audio.samples, kWarningFrequency, kBeepSeconds);
    } else {
        appendTone(audio.samples, kWarningFrequency, kBeepSeconds);
        appendSilence(audio.samples, kGapSeconds);
        appendTone(audio.samples, kWarningFrequency, kBeepSeconds);
    }
    return audio;
}
