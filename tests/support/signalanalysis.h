// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds signals in a recording: where sound starts and stops, and its pitch.

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

struct Burst {
    qint64 begin = 0; // first sample
    qint64 end = 0;   // one past the last sample
    double frequency = 0.0;

    double seconds(int rate) const { return double(end - begin) / rate; }
};

// Stretches of sound in [from, to): RMS over 2.5 ms windows above
// `threshold`, with gaps shorter than `mergeGap` samples bridged. The pitch
// comes from zero crossings, which is exact for our test tones.
inline std::vector<Burst> findBursts(const std::vector<float> &samples, qint64 from, qint64 to, int rate,
                                     double threshold = 0.05, qint64 mergeGap = 0)
{
    const qint64 window = rate / 400;
    from = std::max<qint64>(from, 0);
    to = std::min<qint64>(to, qint64(samples.size()));
    std::vector<Burst> bursts;
    for (qint64 w = from; w + window <= to; w += window) {
        double sum = 0;
        for (qint64 i = w; i < w + window; ++i)
            sum += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
        if (std::sqrt(sum / window) < threshold)
            continue;
        if (!bursts.empty() && w - bursts.back().end <= mergeGap)
            bursts.back().end = w + window;
        else
            bursts.push_back({w, w + window, 0.0});
    }
    for (Burst &b : bursts) {
        // The onset to the sample: the first loud sample in the window that
        // triggered, or in the one before it.
        for (qint64 i = std::max(from, b.begin - window); i < b.end; ++i) {
            if (std::abs(samples[std::size_t(i)]) >= threshold) {
                b.begin = i;
                break;
            }
        }
        int crossings = 0;
        for (qint64 i = b.begin + 1; i < b.end; ++i)
            crossings += (samples[std::size_t(i - 1)] < 0) != (samples[std::size_t(i)] < 0);
        b.frequency = crossings / 2.0 / b.seconds(rate);
    }
    return bursts;
}

// Amplitude of one frequency in [from, to) (Goertzel); a full-scale sine
// there gives about 1.0, whatever else sounds at the same time.
inline double toneAmplitude(const std::vector<float> &samples, qint64 from, qint64 to, int rate,
                            double frequency)
{
    from = std::max<qint64>(from, 0);
    to = std::min<qint64>(to, qint64(samples.size()));
    if (to <= from)
        return 0.0;
    const double w = 2.0 * M_PI * frequency / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (qint64 i = from; i < to; ++i) {
        const double s0 = samples[std::size_t(i)] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / double(to - from);
}
