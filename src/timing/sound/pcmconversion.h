// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/pcmaudio.h"

#include <QAudioFormat>
#include <QByteArray>

// Turning decoded sound into what an audio device will take.
namespace PcmConversion {

// Mono is copied to both sides, stereo averaged for mono. Wider layouts
// (quad, 5.1, 7.1 in WAVE order) alternate left and right channels, so each
// side of the result averages the channels that belong to it.
PcmAudio remix(const PcmAudio &in, int channels);

// Linear interpolation: plenty for signal tones, and only used when a device
// refuses the file's own rate.
PcmAudio resample(const PcmAudio &in, int sampleRate);

// Interleaved samples in the given format; empty for an unknown format.
QByteArray encode(const PcmAudio &audio, QAudioFormat::SampleFormat format);

} // namespace PcmConversion
