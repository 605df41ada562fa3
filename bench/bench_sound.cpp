// SPDX-License-Identifier: GPL-3.0-or-later
// Plays 100 signals through the program's player (and its sound helper
// process) into a private PulseAudio null sink and reports how many arrived,
// how long after the play() call they reached the sink, and how long play()
// took to return.
//
// Run: build/bench/bench_sound   (about a minute; needs the Debian packages
// pulseaudio and pulseaudio-utils, and starts its own server)

#include "../tests/support/pulsenullsink.h"
#include "../tests/support/signalanalysis.h"
#include "../tests/support/wavewriter.h"
#include "timing/sound/helpersignalplayer.h"
#include "timing/sound/pcmconversion.h"
#include "timing/sound/signaltone.h"
#include "timing/sound/wavefile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

namespace {

using Clock = PulseNullSink::Clock;

struct Source {
    const char *label;
    SignalKind kind;
    QString file;
    double frequency;
};

struct Trial {
    Clock::time_point called;
    double returnUs = 0;
    const Source *source = nullptr;
};

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::size_t(std::lround(p * double(v.size() - 1)))];
}

} // namespace

int main(int argc, char *argv[])
{
    const QString missing = PulseNullSink::missingTools();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "bench_sound: %s\n", qPrintable(missing));
        return 2;
    }
    PulseNullSink sink;
    QString error;
    if (!sink.start(&error)) {
        std::fprintf(stderr, "bench_sound: %s\n", qPrintable(error));
        return 2;
    }
    QCoreApplication app(argc, argv);

    QTemporaryDir dir;
    auto writeFile = [&](const char *name, const WaveLayout &layout, double frequency) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(makeWave(layout, sineSamples(frequency, 0.2, layout.sampleRate, layout.channels)));
        return path;
    };
    const std::vector<Source> sources = {
        {"16-bit 44.1 kHz mono file", SignalKind::Warning,
         writeFile("a.wav", WaveLayout{false, 16, 1, 44100, false, {}}, 1000), 1000},
        {"24-bit 48 kHz stereo extensible file", SignalKind::End,
         writeFile("b.wav", WaveLayout{false, 24, 2, 48000, true, {{"LIST", "odd"}}}, 600), 600},
        {"float 96 kHz stereo file", SignalKind::End,
         writeFile("c.wav", WaveLayout{true, 32, 2, 96000, false, {}}, 800), 800},
        {"built-in warning tone", SignalKind::Warning, QString(), SignalTone::kWarningFrequency},
    };

    std::vector<Trial> trials;
    {
        HelperSignalPlayer player;
        wait(500); // the helper process comes up in the background
        for (int i = 0; i < 100; ++i) {
            Trial t;
            t.source = &sources[std::size_t(i) % sources.size()];
            t.called = Clock::now();
            player.play(t.source->kind, t.source->file);
            t.returnUs = std::chrono::duration<double, std::micro>(Clock::now() - t.called).count();
            trials.push_back(t);
            wait(500);
        }
        sink.waitUntilRecorded(Clock::now());
    }

    const std::vector<float> recording = sink.recorded();
    int audible = 0;
    std::vector<double> latencies, deliveries, returns;
    for (const Trial &t : trials) {
        returns.push_back(t.returnUs);
        // The search starts a little before the call: mapping samples to
        // clock time is good to a few milliseconds, and an onset cut off at
        // the window's edge would flatter the figures.
        const qint64 at = sink.sampleAt(t.called);
        const auto bursts =
            findBursts(recording, at - sink.kRate / 100, at + sink.kRate * 45 / 100, sink.kRate, 0.05);
        const bool heard =
            !bursts.empty() && std::abs(bursts.front().frequency / t.source->frequency - 1.0) < 0.1;
        if (!heard) {
            std::printf("not heard: %s\n", t.source->label);
            continue;
        }
        ++audible;

        latencies.push_back(
            std::chrono::duration<double, std::milli>(sink.timeOfSample(bursts.front().begin) - t.called)
                .count());
        deliveries.push_back(
            std::chrono::duration<double, std::milli>(sink.arrivalOfSample(bursts.front().begin) - t.called)
                .count());
    }
    std::printf("audible: %d/%zu\n", audible, trials.size());
    std::printf("play() to sound at the sink [ms]: median %.1f  p90 %.1f  worst %.1f  best %.1f\n",
                percentile(latencies, 0.5), percentile(latencies, 0.9), percentile(latencies, 1.0),
                percentile(latencies, 0.0));
    std::printf("play() to the recorder receiving it [ms]: median %.1f  p90 %.1f  worst %.1f\n",
                percentile(deliveries, 0.5), percentile(deliveries, 0.9), percentile(deliveries, 1.0));
    std::printf("play() return time [us]: median %.1f  p90 %.1f  p99 %.1f  worst %.1f (call %d)\n",
                percentile(returns, 0.5), percentile(returns, 0.9), percentile(returns, 0.99),
                percentile(returns, 1.0),
                int(std::max_element(returns.begin(), returns.end()) - returns.begin()));

    // A long file adds its reading and decoding, done on the sound thread,
    // to the delay before it sounds.
    const QString big = dir.filePath(QStringLiteral("big.wav"));
    {
        QFile f(big);
        f.open(QIODevice::WriteOnly);
        f.write(makeWave(WaveLayout{true, 32, 2, 96000, false, {}}, sineSamples(440, 10.0, 96000, 2)));
    }
    std::vector<double> decodeMs, encodeMs;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = Clock::now();
        const WaveDecodeResult wave = loadWaveFile(big);
        const auto t1 = Clock::now();
        const QByteArray bytes = PcmConversion::encode(wave.audio, QAudioFormat::Int16);
        const auto t2 = Clock::now();
        if (!wave.ok() || bytes.isEmpty())
            return 1;
        decodeMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        encodeMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf(
        "10 s float 96 kHz stereo file (%lld bytes) [ms]: read+decode median %.1f, to 16-bit median %.1f\n",
        QFileInfo(big).size(), percentile(decodeMs, 0.5), percentile(encodeMs, 0.5));
    return audible == int(trials.size()) ? 0 : 1;
}
