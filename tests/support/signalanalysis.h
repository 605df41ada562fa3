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
