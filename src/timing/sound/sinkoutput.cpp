// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/sinkoutput.h"

#include "timing/sound/pcmconversion.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

namespace {

// The sound server's buffer for our stream. It bounds the delay from start()
// to sound, so it is kept short; the whole signal is queued well ahead of
// the device anyway, so a short buffer does not risk gaps.
constexpr qint64 kBufferUs = 40'000;
// How far ahead of the device the sound is queued; longer files are fed in
// steps so the server never has to hold a whole large file.
constexpr qint64 kAheadUs = 2'000'000;
constexpr int kFeedIntervalMs = 200;
// Time after the last sample is due before the stream is closed.
constexpr qint64 kTailUs = 500'000;

} // namespace

SinkOutput::SinkOutput(QObject *parent) : QObject(parent)
{
    m_feedTimer.setInterval(kFeedIntervalMs);
    connect(&m_feedTimer, &QTimer::timeout, this, &SinkOutput::feed);
    m_releaseTimer.setSingleShot(true);
    connect(&m_releaseTimer, &QTimer::timeout, this, &SinkOutput::stop);
    // The first use connects to the sound server (1-2 ms locally, up to
    // PulseAudio's 30 s timeout when the server hangs); do it now rather
    // than on the first signal.
    m_works = !QMediaDevices::defaultAudioOutput().isNull();
}

SinkOutput::~SinkOutput()
{
    stop();
}

void SinkOutput::start(PcmAudio audio)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    m_works = !device.isNull();
    if (device.isNull() || audio.frameCount() == 0)
        return;

    if (audio.channels > 2)
        audio = PcmConversion::remix(audio, 2);
    QAudioFormat format;
    format.setSampleRate(audio.sampleRate);
    format.setChannelCount(audio.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        audio =
            PcmConversion::resample(PcmConversion::remix(audio, format.channelCount()), format.sampleRate());
    }
    m_bytes = PcmConversion::encode(audio, format.sampleFormat());
    if (m_bytes.isEmpty())
        return;

    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(kBufferUs));
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        m_works = false;
        stop();
        return;
    }
    // The server starts a stream only once its buffer is full, which a short
    // signal alone would not do; trailing silence also keeps the last
    // samples from being cut off when the stream closes.
    const qsizetype padBytes =
        format.bytesForFrames(format.framesForBytes(std::max<qsizetype>(m_sink->bufferSize(), 0)) +
                              format.framesForDuration(kBufferUs));
    const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    m_bytes.append(padBytes, silence);
    m_format = format;
    m_written = 0;
    feed();
}

void SinkOutput::stop()
{
    m_feedTimer.stop();
    m_releaseTimer.stop();
    m_io = nullptr;
    m_bytes.clear();
    m_written = 0;
    if (m_sink) {
        // Take the sink out of the member first: its teardown runs the event
        // loop, which may call back into this object.
        std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        sink->stop();
    }
}

void SinkOutput::feed()
{
    if (!m_io || !m_sink)
        return;
    const qint64 playedUs = m_sink->processedUSecs();
    const qint64 wantedUs = playedUs + kAheadUs;
    const qint64 writtenUs = m_format.durationForBytes(m_written);
    if (writtenUs < wantedUs) {
        const qsizetype chunk =
            std::min(m_bytes.size() - m_written, qsizetype(m_format.bytesForDuration(wantedUs - writtenUs)));
        const qint64 n = m_io->write(m_bytes.constData() + m_written, chunk);
        if (n < 0) {
            stop();
            return;
        }
        m_written += n;
    }
    if (m_written < m_bytes.size()) {
        if (!m_feedTimer.isActive())
            m_feedTimer.start();
        return;
    }
    m_feedTimer.stop();
    // Closing the stream after the sound has played keeps finished signals
    // from lingering as idle streams in the sound server.
    const qint64 remainingUs = m_format.durationForBytes(m_bytes.size()) - playedUs + kTailUs;
    m_releaseTimer.start(int(std::max<qint64>(remainingUs, kTailUs) / 1000));
}
