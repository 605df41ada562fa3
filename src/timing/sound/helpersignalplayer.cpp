// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/helpersignalplayer.h"

#include "timing/sound/helperprocess.h"
#include "timing/sound/helperprotocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QObject>
#include <chrono>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSoundLink, "vurodo.sound")

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a helper may take to come up, or to answer a request, before it
// counts as stuck. Starting is about 0.1 s and a signal file a few ms; a
// sound server that has locked up holds the helper for 30 s.
constexpr auto kAnswerTime = 3s;
// While signals cannot sound, a signal within this time of the last helper
// started for a signal stays silent rather than start yet another: a burst of
// signals would otherwise start a process each, and take the processor from
// the GUI for nothing.
constexpr auto kRestartGap = 1s;

} // namespace

// The thread that owns the helper process. It only ever waits in poll(), on
// the wake-up from play() and the helper's socket, so it ends at once when
// the player goes.
class HelperSignalPlayer::Link {
public:
    explicit Link(HelperSignalPlayer &player) : m_player(player), m_probeGap(player.m_firstRetry) {}

    void run()
    {
        // The wake-up from play() must not hand this thread the caller's
        // processor on the spot (and with it the helper's work it sets off):
        // play() returns first, and this thread runs on the next free core.
        const sched_param normal{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
        start();
        while (!m_player.m_stopping.load()) {
            pollfd fds[2] = {{m_player.m_wakeFd, POLLIN, 0}, {m_helper ? m_helper->fd() : -1, POLLIN, 0}};
            ::poll(fds, 2, msUntil(m_helper ? m_deadline : m_nextProbe));
            if (m_player.m_stopping.load())
                break;
            if (fds[0].revents) {
                eventfd_t count;
                eventfd_read(m_player.m_wakeFd, &count);
            }
            if (m_helper && fds[1].revents)
                readHelper();
            if (m_helper && m_deadline && Clock::now() >= *m_deadline) {
                if (!m_quiet)
                    qCWarning(lcSoundLink, "The sound output stopped answering; a fresh one takes over");
                giveUp();
            }
            if (const std::unique_ptr<SignalRequest> request = m_player.m_requests->take())
                send(helperprotocol::Play{request->tag, request->kind, request->fileName}, false);
            if (m_helper || !m_health.noOutput)
                m_nextProbe.reset();
            else if (!m_nextProbe)
                m_nextProbe = Clock::now() + m_probeGap;
            else if (Clock::now() >= *m_nextProbe) {
                m_nextProbe.reset();
                m_probeGap = std::min(m_probeGap * 2, m_player.m_longestRetry);
                start();
            }
        }
        // Killed, not asked: a helper stuck in the audio library would not
        // answer anyway.
        m_helper.reset();
    }

private:
    static int msUntil(const std::optional<Clock::time_point> &when)
    {
        if (!when)
            return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*when - Clock::now());
        return int(std::max<qint64>(left.count(), 0));
    }

    bool start()
    {
        m_helper = HelperProcess::start(m_player.m_program, m_quiet);
        m_ready = false;
        m_outputWorks = false;
        m_deadline = Clock::now() + kAnswerTime;
        if (m_helper)
            return true;
        // Said once, not at every retry.
        if (!m_startFailed)
            qCWarning(lcSoundLink).noquote() << "Cannot start the sound output" << m_player.m_program;
        m_startFailed = true;
        giveUp();
        return false;
    }

    void drop()
    {
        m_helper.reset();
        m_deadline.reset();
    }

    // No sound for now; the next signal tries a fresh helper.
    void giveUp()
    {
        drop();
        m_awaiting.reset();
        setNoOutput(true);
    }

    // Publishes whether signals can sound. The loss of the output is said
    // once, by the helper that found it (the sound server's own complaint)
    // and here; the helpers that look for it again after that are quiet,
    // and look less and less often, until one finds an output.
    void setNoOutput(bool noOutput)
    {
        m_health.noOutput = noOutput;
        m_player.publish(m_health);
        if (noOutput && !m_quiet) {
            qCWarning(lcSoundLink, "No sound output; looking for one again quietly");
            m_quiet = true;
        } else if (!noOutput) {
            if (m_quiet)
                qCInfo(lcSoundLink, "Sound output found");
            m_quiet = false;
            m_probeGap = m_player.m_firstRetry;
        }
    }

    void send(const helperprotocol::Play &play, bool retry)
    {
        m_retried = retry;
        // A helper that found no output keeps finding none: the audio
        // library asks the sound server only once. A fresh one asks again.
        if (m_helper && m_ready && !m_outputWorks)
            drop();
        if (!m_helper) {
            if (m_health.noOutput && Clock::now() - m_signalStartedAt < kRestartGap)
                return;
            m_signalStartedAt = Clock::now();
            if (!start())
                return;
        }
        m_sentToWorking = m_ready && m_outputWorks;
        if (!m_helper->send(helperprotocol::encode(play))) {
            drop();
            m_sentToWorking = false;
            if (!start() || !m_helper->send(helperprotocol::encode(play))) {
                giveUp();
                return;
            }
        }
        m_awaiting = play;
        if (!m_deadline)
            m_deadline = Clock::now() + kAnswerTime;
    }

    void readHelper()
    {
        QList<QByteArray> lines;
        const HelperProcess *helper = m_helper.get();
        const bool alive = m_helper->receive(&lines);
        for (const QByteArray &line : lines) {
            if (const auto ready = helperprotocol::parseReady(line))
                onReady(*ready);
            else if (const auto done = helperprotocol::parseDone(line))
                onDone(*done);
            // Dropped or replaced: the rest of its words no longer matter.
            if (m_helper.get() != helper)
                return;
        }
        if (!alive)
            onHelperGone();
        else if (!lines.isEmpty())
            m_deadline = m_awaiting || !m_ready ? std::optional(Clock::now() + kAnswerTime) : std::nullopt;
    }

    void onReady(const helperprotocol::Ready &ready)
    {
        m_ready = true;
        m_outputWorks = ready.outputWorks;
        setNoOutput(!ready.outputWorks);
        if (!ready.outputWorks && !m_awaiting)
            drop();
    }

    void onDone(const helperprotocol::Done &done)
    {
        m_outputWorks = done.outputWorks;
        if (!m_awaiting || done.id != m_awaiting->id)
            return;
        const helperprotocol::Play play = *m_awaiting;
        m_awaiting.reset();
        (fileKind(play.kind) == SignalKind::End ? m_health.endFileUnusable : m_health.warningFileUnusable) =
            done.fileUnusable;
        if (!done.outputWorks && retry(play))
            return;
        setNoOutput(!done.outputWorks);
        if (!done.outputWorks)
            drop();
    }

    void onHelperGone()
    {
        const std::optional<helperprotocol::Play> play = m_awaiting;
        drop();
        m_awaiting.reset();
        if (play && retry(*play))
            return;
        if (play || !m_ready)
            setNoOutput(true);
    }

    // A helper that had sound and lost it (the server restarted, the device
    // went) gets one fresh successor for the same signal, so the signal
    // still sounds when the new server is there.
    bool retry(const helperprotocol::Play &play)
    {
        if (!m_sentToWorking || m_retried)
            return false;
        drop();
        send(play, true);
        return true;
    }

    HelperSignalPlayer &m_player;
    std::unique_ptr<HelperProcess> m_helper;
    bool m_ready = false;
    bool m_outputWorks = false;
    bool m_sentToWorking = false;
    bool m_retried = false;
    std::optional<helperprotocol::Play> m_awaiting;
    std::optional<Clock::time_point> m_deadline;
    std::optional<Clock::time_point> m_nextProbe;
    Clock::time_point m_signalStartedAt;
    bool m_startFailed = false;
    // Whether the loss of the output has been said; helpers started while it
    // is are quiet.
    bool m_quiet = false;
    std::chrono::milliseconds m_probeGap;
    SoundHealth m_health;
};

HelperSignalPlayer::HelperSignalPlayer(const QString &helperProgram, std::chrono::milliseconds firstRetry,
                                       std::chrono::milliseconds longestRetry)
    : m_program(QFile::encodeName(helperProgram)), m_firstRetry(firstRetry), m_longestRetry(longestRetry),
      m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_context(std::make_unique<QObject>())
{
    m_thread = std::thread([this] { Link(*this).run(); });
}

HelperSignalPlayer::~HelperSignalPlayer()
{
    m_stopping.store(true);
    eventfd_write(m_wakeFd, 1);
    m_thread.join();
    ::close(m_wakeFd);
}

void HelperSignalPlayer::play(SignalKind kind, const QString &fileName)
{
    m_requests->post(kind, fileName, ++m_lastId);
    eventfd_write(m_wakeFd, 1);
}

void HelperSignalPlayer::publish(const SoundHealth &health)
{
    QMetaObject::invokeMethod(
        m_context.get(),
        [this, health] {
            if (health == m_health)
                return;
            m_health = health;
            if (onHealthChanged)
                onHealthChanged();
        },
        Qt::QueuedConnection);
}

QString HelperSignalPlayer::defaultHelperProgram()
{
    // Beside the program (an unpacked copy), where an installation keeps its
    // helper programs (bin/../libexec/tavor-vurodo), else the build tree's.
    const QString dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString &candidate : {dir + QStringLiteral("/vurodo-sound"),
                                     dir + QStringLiteral("/../libexec/tavor-vurodo/vurodo-sound")}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    const QString built = builtHelperProgram();
    // Only a name that cannot be started, when there is no helper at all:
    // the player then reports no sound.
    return built.isEmpty() ? dir + QStringLiteral("/../libexec/tavor-vurodo/vurodo-sound") : built;
}
