// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Mosquitto broker of a test's own on loopback, and a subscriber that
// records what arrives. Used by the hall tests and the hall benchmark.

#include "match/matchaction.h"
#include "match/matchstate.h"
#include "net/hallqueue.h"
#include "net/hallsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <mutex>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hallcheck {

// A folder for a test's record queue in memory where the system has one:
// thousands of records are then made in a moment, without a disk sync each.
inline QString memoryTempTemplate()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/hallcheck-XXXXXX")
                                                     : QString();
}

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
    bool start(bool websockets = false, bool persistence = false, const QByteArray &moreConfig = {})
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
        conf += moreConfig;
        QFile f(dir_.filePath(QStringLiteral("mosquitto.conf")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(conf);
        f.close();
        return run();
    }

    // As the shipped configuration file sets the broker up, on loopback
    // ports of the test's own, with the password and ACL files of
    // `credentials` (made by scripts/hall-credentials.sh) and its
    // persistence in the broker's own folder.
    bool startShipped(const QString &configFile, const QString &credentials)
    {
        port = freePort();
        wsPort = freePort();
        QFile shipped(configFile);
        if (!shipped.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QByteArray conf;
        int listeners = 0;
        QTextStream in(&shipped);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const QString trimmed = line.trimmed();
            const auto option = [&](const char *name) {
                return trimmed.startsWith(QLatin1String(name) + u' ');
            };
            if (trimmed == QLatin1String("listener 1883")) {
                conf += "listener " + QByteArray::number(port) + " 127.0.0.1\n";
                ++listeners;
            } else if (trimmed == QLatin1String("listener 9001")) {
                // Without socket_domain, 2.0.11 listens on every address.
                conf += "listener " + QByteArray::number(wsPort) + " 127.0.0.1\nsocket_domain ipv4\n";
                ++listeners;
            } else if (option("password_file")) {
                conf +=
                    "password_file " + QDir(credentials).filePath(QStringLiteral("passwd")).toUtf8() + '\n';
            } else if (option("acl_file")) {
                conf += "acl_file " + QDir(credentials).filePath(QStringLiteral("acl")).toUtf8() + '\n';
            } else if (option("persistence_location")) {
                conf += "persistence_location " + dir_.path().toUtf8() + "/\n";
            } else {
                conf += line.toUtf8() + '\n';
            }
        }
        if (listeners != 2)
            return false;
        if (const passwd *me = ::getpwuid(::getuid()))
            conf += "user " + QByteArray(me->pw_name) + "\n";
        conf += "log_type error\nlog_type warning\n";
        QFile f(dir_.filePath(QStringLiteral("mosquitto.conf")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(conf);
        f.close();
        return run();
    }

    // Where a broker with persistence keeps its database.
    QString databaseFile() const { return dir_.filePath(QStringLiteral("mosquitto.db")); }

    bool run()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        // A test that aborts (a sanitizer's report) takes its broker with it:
        // a broker left running would hold the test's output open and keep
        // CTest waiting until its time-out.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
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

    // As a service manager stops it: it writes what it keeps first.
    void terminate()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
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
    bool start(int port, const QString &filter, const QString &clientId = {}, const QString &user = {},
               const QString &password = {})
    {
        static const int initialised = mosquitto_lib_init();
        Q_UNUSED(initialised);
        filter_ = filter.toUtf8();
        const QByteArray id = clientId.toUtf8();
        mosq_ = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), id.isEmpty(), this);
        if (!user.isEmpty())
            mosquitto_username_pw_set(mosq_, user.toUtf8().constData(), password.toUtf8().constData());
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

// A plain MQTT 5 client that publishes one message at a time and waits for
// the broker's answer.
class Publisher {
public:
    ~Publisher()
    {
        if (!mosq_)
            return;
        mosquitto_disconnect(mosq_);
        mosquitto_loop_stop(mosq_, true);
        mosquitto_destroy(mosq_);
    }

    // The broker's reason code for the connection (0: accepted), or -1 when
    // it did not answer.
    int connect(int port, const QString &user, const QString &password)
    {
        static const int initialised = mosquitto_lib_init();
        Q_UNUSED(initialised);
        mosq_ = mosquitto_new(nullptr, true, this);
        mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
        if (!user.isEmpty())
            mosquitto_username_pw_set(mosq_, user.toUtf8().constData(), password.toUtf8().constData());
        mosquitto_connect_v5_callback_set(
            mosq_, [](mosquitto *, void *obj, int rc, int, const mosquitto_property *) {
                auto *self = static_cast<Publisher *>(obj);
                std::lock_guard lock(self->mutex_);
                self->connack_ = rc;
                self->answered_.notify_all();
            });
        mosquitto_publish_v5_callback_set(
            mosq_, [](mosquitto *, void *obj, int mid, int rc, const mosquitto_property *) {
                auto *self = static_cast<Publisher *>(obj);
                std::lock_guard lock(self->mutex_);
                self->acks_.insert(mid, rc);
                self->answered_.notify_all();
            });
        if (mosquitto_connect(mosq_, "127.0.0.1", port, 10) != MOSQ_ERR_SUCCESS)
            return -1;
        mosquitto_loop_start(mosq_);
        std::unique_lock lock(mutex_);
        answered_.wait_for(lock, std::chrono::seconds(5), [this] { return connack_ >= 0; });
        return connack_;
    }

    // The broker's reason code for the message (below 0x80: taken), or -1.
    int publish(const QString &topic, const QByteArray &payload, bool retain = false)
    {
        int mid = 0;
        if (mosquitto_publish(mosq_, &mid, topic.toUtf8().constData(), int(payload.size()),
                              payload.constData(), 1, retain) != MOSQ_ERR_SUCCESS)
            return -1;
        std::unique_lock lock(mutex_);
        answered_.wait_for(lock, std::chrono::seconds(5), [&] { return acks_.contains(mid); });
        return acks_.value(mid, -1);
    }

private:
    mosquitto *mosq_ = nullptr;
    std::mutex mutex_;
    std::condition_variable answered_;
    int connack_ = -1;
    QHash<int, int> acks_;
};

// The users and passwords in credentials.txt of scripts/hall-credentials.sh.
inline QHash<QString, QString> readCredentials(const QString &dir)
{
    QHash<QString, QString> users;
    QFile f(QDir(dir).filePath(QStringLiteral("credentials.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return users;
    while (!f.atEnd()) {
        const QList<QByteArray> fields = f.readLine().trimmed().split(' ');
        if (fields.size() == 2 && !fields[0].startsWith('#'))
            users.insert(QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]));
    }
    return users;
}

// The records a mat left from an outage: `count` award records of mat
// `mat` waiting in the queue folder `dir`.
inline void makeBacklog(const QString &dir, const QString &event, const QString &mat, int count)
{
    HallQueue queue(dir);
    MatchState state;
    state.fieldNumber = mat;
    for (int i = 0; i < count; ++i) {
        state.side(Side::Aka).score = i % 20;
        queue.append(hallMatTopic(event, mat) + QStringLiteral("/events"),
                     {{QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch()},
                      {QStringLiteral("mat"), mat},
                      {QStringLiteral("action"), toJson(MatchAction{Action::Award, Side::Aka, 1})},
                      {QStringLiteral("state"), toJson(state)}});
    }
}

// Runs scripts/hall-credentials.sh into `dir`.
inline bool makeCredentials(const QString &script, const QString &dir, const QString &event, int mats,
                            int viewers)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("bash"),
            {script, QStringLiteral("-e"), event, QStringLiteral("-m"), QString::number(mats),
             QStringLiteral("-v"), QString::number(viewers), QStringLiteral("-f"), dir});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace hallcheck
