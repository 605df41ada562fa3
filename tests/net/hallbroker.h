#pragma once

// A Mosquitto broker of a test's own on loopback, and a subscriber that
// records what arrives. Used by the hall tests and the hall benchmark.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <mosquitto.h>
#include <mutex>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hallcheck {

// A port nobody listens on now.
inline int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

inline bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

class Broker {
public:
    static QString program()
    {
        return QStandardPaths::findExecutable(QStringLiteral("mosquitto"),
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    }

    ~Broker() { kill(); }

    // Persistence keeps a subscriber's session and its queued messages
    // across a kill, as a results desk's broker would.
    bool start(bool websockets = false, bool persistence = false)
    {
        port = freePort();
        wsPort = websockets ? freePort() : 0;
        // Run as root (CI), the broker would otherwise become user mosquitto
        // and lose the right to its own folder.
        const passwd *me = ::getpwuid(::getuid());
        QByteArray conf =
            "per_listener_settings false\nallow_anonymous true\nlog_type error\nlog_type warning\n";
        if (me)
            conf += "user " + QByteArray(me->pw_name) + "\n";
        conf += "listener " + QByteArray::number(port) + " 127.0.0.1\n";
        if (websockets)
            conf += "listener " + QByteArray::number(wsPort) + " 127.0.0.1\nprotocol websockets\n";
        if (persistence) {
            conf += "persistence true\npersistence_location " + dir_.path().toUtf8() +
                    "/\nautosave_interval 1\nautosave_on_changes true\n";
        }
        QFile f(dir_.filePath(QStringLiteral("mosquitto.conf")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(conf);
        f.close();
        return run();
    }

    bool run()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(program(), {QStringLiteral("-c"), dir_.filePath(QStringLiteral("mosquitto.conf"))});
        if (!process_.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (accepts(port) && (wsPort == 0 || accepts(wsPort)))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // As a power cut or a crash would end it.
    void kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(5000);
    }

    int port = 0;
    int wsPort = 0;

private:
    QTemporaryDir dir_;
    QProcess process_;
};

// Subscribes to a filter and keeps the last message of every topic and all
// messages in arrival order. libmosquitto's own thread receives.
class Subscriber {
public:
    struct Message {
        QString topic;
        QByteArray payload;
        std::chrono::steady_clock::time_point at;
    };

    ~Subscriber() { stop(); }

    // A fixed client id without a clean session keeps the subscription and
    // the messages queued for it while it is away.
    bool start(int port, const QString &filter, const QString &clientId = {})
    {
        static const int initialised = mosquitto_lib_init();
        Q_UNUSED(initialised);
        filter_ = filter.toUtf8();
        const QByteArray id = clientId.toUtf8();
        mosq_ = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), id.isEmpty(), this);
        mosquitto_reconnect_delay_set(mosq_, 1, 1, false);
        mosquitto_connect_callback_set(mosq_, [](mosquitto *m, void *obj, int rc) {
            auto *self = static_cast<Subscriber *>(obj);
            if (rc == 0)
                mosquitto_subscribe(m, nullptr, self->filter_.constData(), 1);
            self->connected_ = rc == 0;
        });
        mosquitto_subscribe_callback_set(mosq_, [](mosquitto *, void *obj, int, int, const int *) {
            static_cast<Subscriber *>(obj)->subscribed_ = true;
        });
        mosquitto_message_callback_set(mosq_, [](mosquitto *, void *obj, const mosquitto_message *m) {
            auto *self = static_cast<Subscriber *>(obj);
            Message msg{QString::fromUtf8(m->topic),
                        QByteArray(static_cast<const char *>(m->payload), m->payloadlen),
                        std::chrono::steady_clock::now()};
            std::function<void(const Message &)> watcher;
            {
                std::lock_guard lock(self->mutex_);
                self->last_.insert(msg.topic, msg.payload);
                self->all_.append(msg);
                watcher = self->watcher_;
            }
            if (watcher)
                watcher(msg);
        });
        if (mosquitto_connect(mosq_, "127.0.0.1", port, 10) != MOSQ_ERR_SUCCESS)
            return false;
        mosquitto_loop_start(mosq_);
        QDeadlineTimer deadline(5000);
        while (!subscribed_ && !deadline.hasExpired())
            QThread::msleep(10);
        return subscribed_;
    }

    void stop()
    {
        if (!mosq_)
            return;
        mosquitto_disconnect(mosq_);
        mosquitto_loop_stop(mosq_, true);
        mosquitto_destroy(mosq_);
        mosq_ = nullptr;
    }

    QByteArray last(const QString &topic) const
    {
        std::lock_guard lock(mutex_);
        return last_.value(topic);
    }
    bool has(const QString &topic) const
    {
        std::lock_guard lock(mutex_);
        return last_.contains(topic);
    }
    QList<Message> all() const
    {
        std::lock_guard lock(mutex_);
        return all_;
    }
    // Called on the receiving thread for every message.
    void setWatcher(std::function<void(const Message &)> w)
    {
        std::lock_guard lock(mutex_);
        watcher_ = std::move(w);
    }

private:
    mosquitto *mosq_ = nullptr;
    QByteArray filter_;
    mutable std::mutex mutex_;
    QHash<QString, QByteArray> last_;
    QList<Message> all_;
    std::function<void(const Message &)> watcher_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> subscribed_{false};
};

} // namespace hallcheck
