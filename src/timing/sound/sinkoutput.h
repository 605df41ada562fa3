// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/pcmoutput.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

// Sends sound to the default audio device through a QAudioSink of our own,
// one stream per signal. Must be created and used on one thread with a
// running event loop. (No Q_OBJECT: its meta-object would pull the audio
// library into every executable that links the program's library.)
class SinkOutput : public QObject, public PcmOutput {
public:
    explicit SinkOutput(QObject *parent = nullptr);
    ~SinkOutput() override;

    void start(PcmAudio audio) override;
    void stop() override;
    bool works() const override { return m_works; }

private:
    void feed();

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_io = nullptr;
    QAudioFormat m_format;
    QByteArray m_bytes;
    qsizetype m_written = 0;
    bool m_works = false;
    QTimer m_feedTimer;
    QTimer m_releaseTimer;
};
