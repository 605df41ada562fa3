// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private PulseAudio server with a null sink, and a recording of its
// monitor, so tests and benchmarks can hear what the program plays. Header
// only, so benchmarks can use it without the test support library.

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

class PulseNullSink {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kRate = 48000;

    // Empty when the needed programs are installed, else why they are not.
    static QString missingTools()
    {
        QStringList missing;
        for (const char *tool : {"pulseaudio", "parec", "pactl"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                missing << QString::fromLatin1(tool);
        }
        if (missing.isEmpty())
            return QString();
        return QStringLiteral("not installed: %1 (Debian packages pulseaudio, pulseaudio-utils)")
            .arg(missing.join(QStringLiteral(", ")));
    }

    PulseNullSink() = default;
    PulseNullSink(const PulseNullSink &) = delete;
    PulseNullSink &operator=(const PulseNullSink &) = delete;
    ~PulseNullSink() { stop(); }

    // Starts the server and the recording, and points this process's
    // PulseAudio clients at the server (set it before Qt's audio is used).
    bool start(QString *error)
    {
        if (!m_dir.isValid())
            return fail(error, QStringLiteral("no temporary directory"));
        const QString root = m_dir.path();
        QDir().mkpath(root + QStringLiteral("/run"));
        QDir().mkpath(root + QStringLiteral("/state"));
        m_socket = root + QStringLiteral("/native");
        const QString server = QStringLiteral("unix:") + m_socket;

        const QStringList env = {
            QStringLiteral("HOME=") + root,
            QStringLiteral("XDG_RUNTIME_DIR=") + root + QStringLiteral("/run"),
            QStringLiteral("PULSE_RUNTIME_PATH=") + root + QStringLiteral("/run"),
            QStringLiteral("PULSE_STATE_PATH=") + root + QStringLiteral("/state"),
            QStringLiteral("PULSE_SERVER=") + server,
        };
        m_server =
            spawn(QStandardPaths::findExecutable(QStringLiteral("pulseaudio")),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                   QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                   QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2").arg(sinkName()).arg(kRate),
                   QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket},
                  env, -1);
        if (m_server <= 0)
            return fail(error, QStringLiteral("cannot start pulseaudio"));
        if (!waitForSocket())
            return fail(error, QStringLiteral("pulseaudio did not come up"));
        qputenv("PULSE_SERVER", server.toLocal8Bit());

        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return fail(error, QStringLiteral("no pipe"));
        m_recorder = spawn(
            QStandardPaths::findExecutable(QStringLiteral("parec")),
            {QStringLiteral("--server=") + server, QStringLiteral("--device=%1.monitor").arg(sinkName()),
             QStringLiteral("--format=float32le"), QStringLiteral("--rate=%1").arg(kRate),
             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5"), QStringLiteral("--raw")},
            env, fds[1]);
        ::close(fds[1]);
        if (m_recorder <= 0) {
            ::close(fds[0]);
            return fail(error, QStringLiteral("cannot start parec"));
        }
        m_readFd = fds[0];
        m_reader = std::thread([this] { readLoop(); });
        // Wait for the first samples, so that callers can rely on the
        // recording covering everything they play from now on. An idle null
        // sink first renders at its longest latency, two seconds; suspending
        // and resuming it once the recorder is connected starts it at the
        // recorder's pace.
        const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        for (int attempt = 0; sampleCount() < kRate / 20; ++attempt) {
            if (Clock::now() > deadline)
                return fail(error, QStringLiteral("parec records nothing"));
            if (attempt % 20 == 5) {
                for (const char *state : {"1", "0"}) {
                    pid_t p = spawn(pactl,
                                    {QStringLiteral("--server=") + server, QStringLiteral("suspend-sink"),
                                     sinkName(), QString::fromLatin1(state)},
                                    env, -1);
                    waitpid(p, nullptr, 0);
                }
            }
            QThread::msleep(10);
        }
        return true;
    }

    void stop()
    {
        freeze(false);
        terminate(m_recorder);
        if (m_reader.joinable())
            m_reader.join();
        if (m_readFd >= 0)
            ::close(m_readFd);
        m_readFd = -1;
        terminate(m_server);
    }

    static QString sinkName() { return QStringLiteral("vurodo_null"); }
    // What PULSE_SERVER is set to for this server.
    QByteArray serverAddress() const { return "unix:" + m_socket.toLocal8Bit(); }
    // Freezes the server the way a hung one behaves (SIGSTOP), or thaws it.
    void freeze(bool frozen)
    {
        if (m_server > 0)
            ::kill(m_server, frozen ? SIGSTOP : SIGCONT);
    }

    std::vector<float> recorded() const
    {
        std::lock_guard lock(m_mutex);
        return m_samples;
    }

    qint64 sampleCount() const
    {
        std::lock_guard lock(m_mutex);
        return qint64(m_samples.size());
    }

    // When a recorded sample passed through the sink. The mapping uses the
    // fastest delivery seen within a second after the sample, so it is late
    // by at most the recorder's smallest delay (an upper bound, never
    // flattering) and follows any drift between the sink's clock and ours.
    Clock::time_point timeOfSample(qint64 index) const
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), index,
                                         [](qint64 i, const Arrival &a) { return i < a.samplesSoFar; });
        return originNear(std::size_t(it - m_arrivals.begin())) + toDuration(double(index) / kRate);
    }

    // When the recorder received the sample: later than timeOfSample() by
    // the recorder's own buffering, so a plain upper bound.
    Clock::time_point arrivalOfSample(qint64 index) const
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), index,
                                         [](qint64 i, const Arrival &a) { return i < a.samplesSoFar; });
        return it == m_arrivals.end() ? Clock::time_point::max() : it->time;
    }

    qint64 sampleAt(Clock::time_point t) const
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::lower_bound(m_arrivals.begin(), m_arrivals.end(), t,
                                         [](const Arrival &a, Clock::time_point x) { return a.time < x; });
        const Clock::time_point origin = originNear(std::size_t(it - m_arrivals.begin()));
        return qint64(std::floor(std::chrono::duration<double>(t - origin).count() * kRate));
    }

    // Waits until the recording reaches the given time.
    bool waitUntilRecorded(Clock::time_point t,
                           std::chrono::milliseconds timeout = std::chrono::seconds(5)) const
    {
        const auto deadline = Clock::now() + timeout;
        while (sampleCount() <= sampleAt(t)) {
            if (Clock::now() > deadline)
                return false;
            QThread::msleep(2);
        }
        return true;
    }

private:
    static bool fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return false;
    }

    // fork/exec rather than QProcess: the child is tied to our lifetime with
    // PR_SET_PDEATHSIG, so a crashing test leaves no server behind.
    static pid_t spawn(const QString &program, const QStringList &args, const QStringList &extraEnv,
                       int stdoutFd)
    {
        if (program.isEmpty())
            return -1;
        std::vector<QByteArray> argStore{program.toLocal8Bit()};
        for (const QString &a : args)
            argStore.push_back(a.toLocal8Bit());
        std::vector<QByteArray> envStore;
        for (char **e = environ; *e; ++e) {
            const QByteArray entry(*e);
            const QByteArray key = entry.left(entry.indexOf('=') + 1);
            const bool overridden = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const QString &x) {
                return x.toLocal8Bit().startsWith(key);
            });
            if (!overridden)
                envStore.push_back(entry);
        }
        for (const QString &x : extraEnv)
            envStore.push_back(x.toLocal8Bit());
        std::vector<char *> argv, envp;
        for (QByteArray &a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (QByteArray &e : envStore)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        const int devnull = ::open("/dev/null", O_RDWR);
        dup2(devnull, STDIN_FILENO);
        dup2(stdoutFd >= 0 ? stdoutFd : devnull, STDOUT_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    static void terminate(pid_t &pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                return;
            }
            QThread::msleep(10);
        }
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    bool waitForSocket()
    {
        const QByteArray path = m_socket.toLocal8Bit();
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            if (waitpid(m_server, nullptr, WNOHANG) == m_server) {
                m_server = -1;
                return false;
            }
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
            const bool up = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
            ::close(fd);
            if (up)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    static Clock::duration toDuration(double seconds)
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    // The earliest origin among the deliveries in the second from arrival
    // `first` on (or the last second, for times not recorded yet).
    Clock::time_point originNear(std::size_t first) const
    {
        if (m_arrivals.empty())
            return Clock::time_point();
        first = std::min(first, m_arrivals.size() - 1);
        while (first > 0 && m_arrivals.back().samplesSoFar - m_arrivals[first].samplesSoFar < kRate)
            --first;
        Clock::time_point best = m_arrivals[first].origin;
        for (std::size_t i = first;
             i < m_arrivals.size() && m_arrivals[i].samplesSoFar - m_arrivals[first].samplesSoFar <= kRate;
             ++i)
            best = std::min(best, m_arrivals[i].origin);
        return best;
    }

    void readLoop()
    {
        std::vector<char> buffer(4096);
        std::size_t carry = 0;
        for (;;) {
            const ssize_t n = ::read(m_readFd, buffer.data() + carry, buffer.size() - carry);
            if (n <= 0)
                return;
            const auto now = Clock::now();
            const std::size_t have = carry + std::size_t(n);
            const std::size_t whole = have / sizeof(float) * sizeof(float);
            std::lock_guard lock(m_mutex);
            const std::size_t old = m_samples.size();
            m_samples.resize(old + whole / sizeof(float));
            std::memcpy(m_samples.data() + old, buffer.data(), whole);
            carry = have - whole;
            std::memmove(buffer.data(), buffer.data() + whole, carry);
            m_arrivals.push_back(
                {qint64(m_samples.size()), now, now - toDuration(double(m_samples.size()) / kRate)});
        }
    }

    QTemporaryDir m_dir;
    QString m_socket;
    pid_t m_server = -1;
    pid_t m_recorder = -1;
    int m_readFd = -1;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    struct Arrival {
        qint64 samplesSoFar;
        Clock::time_point time;
        Clock::time_point origin; // when sample 0 would have passed, judging by this delivery
    };
    std::vector<float> m_samples;
    std::vector<Arrival> m_arrivals;
};
