// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/signalworker.h"

#include "timing/sound/signaltone.h"
#include "timing/sound/wavefile.h"

#include <QLoggingCategory>
#include <QThread>
#include <cmath>

Q_LOGGING_CATEGORY(lcSound, "vurodo.sound")

SignalWorker::SignalWorker(OutputFactory makeOutput, std::shared_ptr<SignalRequests> requests)
    : m_makeOutput(std::move(makeOutput)), m_requests(std::move(requests))
{}

PcmAudio SignalWorker::soundFor(SignalKind kind, const QString &fileName, bool *fileUnusable)
{
    if (fileUnusable)
        *fileUnusable = false;
    if (!fileName.isEmpty()) {
        WaveDecodeResult wave = loadWaveFile(fileName);
        if (wave.ok()) {
            // Two short signals from one file: the file twice, with the
            // built-in beeps' gap between.
            if (kind == SignalKind::TwoShort) {
                std::vector<float> &pcm = wave.audio.samples;
                const std::vector<float> once = pcm;
                const auto gap = std::size_t(std::lround(SignalTone::kGapSeconds * wave.audio.sampleRate)) *
                                 std::size_t(wave.audio.channels);
                pcm.insert(pcm.end(), gap, 0.0f);
                pcm.insert(pcm.end(), once.begin(), once.end());
            }
            return std::move(wave.audio);
        }
        qCWarning(lcSound).noquote() << "Signal file" << fileName << "not used:" << waveErrorText(wave.error);
        if (fileUnusable)
            *fileUnusable = true;
    }
    return SignalTone::generate(kind);
}

void SignalWorker::prepare()
{
    if (m_output || m_closed)
        return;
    m_output = m_makeOutput();
    if (m_prepared)
        m_prepared(outputWorks());
}

void SignalWorker::serve()
{
    if (m_closed)
        return;
    if (m_busy) {
        // Tearing down an audio stream runs the event loop, which can land
        // here again; the newest request is picked up once the current one
        // is done instead of being interleaved with it.
        QMetaObject::invokeMethod(this, &SignalWorker::serve, Qt::QueuedConnection);
        return;
    }
    const std::unique_ptr<SignalRequest> request = m_requests->take();
    if (!request)
        return;
    m_busy = true;
    prepare();
    // Cut the old signal at the moment of the new call, not after the new
    // file has been read.
    if (m_output)
        m_output->stop();
    bool fileUnusable = false;
    PcmAudio audio = soundFor(request->kind, request->fileName, &fileUnusable);
    if (m_output && !m_requests->supersedes(request->serial))
        m_output->start(std::move(audio));
    m_busy = false;
    if (m_served)
        m_served(*request, outputWorks(), fileUnusable);
}

void SignalWorker::shutdown()
{
    m_closed = true;
    m_output.reset();
    thread()->quit();
}
