// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/pcmaudio.h"

#include <QByteArrayView>
#include <QString>

// Why a WAVE file could not be used. The player falls back to its own tone
// for every one of these, so they only matter for logging and tests.
enum class WaveError {
    None,
    NotRiffWave,         // no "RIFF....WAVE" header
    TruncatedChunk,      // a chunk claims more bytes than the file holds
    MissingFormat,       // no usable "fmt " chunk before the file ends
    MissingData,         // no "data" chunk
    UnsupportedEncoding, // compressed or an unknown sample layout
    BadChannelCount,
    BadSampleRate,
    BadBlockAlign, // frame size does not match channels times sample size
    EmptyData,     // not one whole frame of sound
    Unreadable,    // the file could not be opened or read
    TooLarge,      // the file exceeds the size we are willing to load
};

QString waveErrorText(WaveError error);

struct WaveDecodeResult {
    WaveError error = WaveError::None;
    PcmAudio audio;

    bool ok() const { return error == WaveError::None; }
};

// Operators pick their own files, so every signal file is untrusted: this
// never reads outside `bytes`, and anything it does not fully understand is
// an error rather than noise.
WaveDecodeResult decodeWave(QByteArrayView bytes);

// A signal is a few seconds of sound; the limit keeps a mistaken pick of some
// huge file from stalling the player.
inline constexpr qint64 kMaxWaveFileBytes = 32 * 1024 * 1024;

WaveDecodeResult loadWaveFile(const QString &path, qint64 maxBytes = kMaxWaveFileBytes);
