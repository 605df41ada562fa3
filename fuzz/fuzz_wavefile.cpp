// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the WAVE decoder: it must never read out of
// bounds, overflow or hang, and whatever it accepts must be self-consistent.
//
//   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DVURODO_FUZZ=ON -DBUILD_TESTING=OFF
//   cmake --build build-fuzz -j2 --target fuzz_wavefile
//   mkdir -p /tmp/corpus
//   build-fuzz/fuzz/fuzz_wavefile -max_total_time=60 -dict=fuzz/wavefile.dict /tmp/corpus fuzz/seeds_wavefile
//
// The seeds are small valid files of each kind, so the run starts inside
// the sample decoding rather than having to find its way there.

#include "timing/sound/wavefile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const WaveDecodeResult result =
        decodeWave(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!result.ok()) {
        if (!result.audio.samples.empty())
            std::abort();
        return 0;
    }
    const PcmAudio &audio = result.audio;
    if (audio.channels <= 0 || audio.sampleRate <= 0 || audio.frameCount() == 0 ||
        audio.samples.size() % std::size_t(audio.channels) != 0 || audio.samples.size() > size)
        std::abort();
    for (float v : audio.samples) {
        if (!(v >= -1.0f && v <= 1.0f))
            std::abort();
    }
    return 0;
}
