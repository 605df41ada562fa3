// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/audiosignalplayer.h"

#include "timing/sound/sinkoutput.h"

#include <QDebug>
#include <QThread>

namespace {

// Long enough for a stream teardown, short enough not to hold up quitting
// when the sound server has stopped answering.
constexpr int kShutdownWaitMs = 2000;

} // namespace

AudioSignalPlayer::AudioSignalPlayer()
    : AudioSignalPlayer([]() -> std::unique_ptr<PcmOutput> { return std::make_unique<SinkOutput>(); })
{}

AudioSignalPlayer::AudioSignalPlayer(SignalWorker::OutputFactory makeOutput)
    : AudioSignalPlayer(std::move(makeOutput), {}, {})
{}

AudioSignalPlayer::AudioSignalPlayer(SignalWorker::OutputFactory makeOutput,
                                     SignalWorker::PreparedHandler prepared,
                                     SignalWorker::ServedHandler served)
    : m_requests(std::make_shared<SignalRequests>()), m_thread(new QThread),
      m_worker(new SignalWorker(std::move(makeOutput), m_requests))
{
    m_thread->setObjectName(QStringLiteral("signal sound"));
    m_worker->setPreparedHandler(std::move(prepared));
    m_worker->setServedHandler(std::move(served));
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::started, m_worker, &SignalWorker::prepare);
    m_thread->start();
}

AudioSignalPlayer::~AudioSignalPlayer()
{
    // A signal not yet started must not start while the player goes away.
    m_requests->take();
    QMetaObject::invokeMethod(m_worker, &SignalWorker::shutdown, Qt::QueuedConnection);
    if (m_thread->wait(kShutdownWaitMs)) {
        delete m_worker;
        delete m_thread;
        return;
    }
    // The thread is stuck inside the audio system. Deleting a running thread
    // would abort the program, so it is left behind for the process exit.
    qWarning("Sound output did not shut down in time; leaving it behind");
}

void AudioSignalPlayer::play(SignalKind kind, const QString &fileName)
{
    play(kind, fileName, 0);
}

void AudioSignalPlayer::play(SignalKind kind, const QString &fileName, quint64 tag)
{
    m_requests->post(kind, fileName, tag);
    QMetaObject::invokeMethod(m_worker, &SignalWorker::serve, Qt::QueuedConnection);
}
