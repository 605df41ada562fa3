// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/liveaccess.h"
#include "net/livelimits.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class LiveWorker;
class QThread;
struct MatchState;

// The live view's server as the window sees it. The server runs on a thread
// of its own; the window only hands it each new state, serialized once, in a
// queued call, so no browser can hold up the window.
class LiveServer : public QObject {
    Q_OBJECT
public:
    explicit LiveServer(QObject *parent = nullptr);
    ~LiveServer() override;

    // Takes effect at the next start.
    void setLimits(const LiveLimits &limits) { limits_ = limits; }
    void setAccess(const LiveAccess &access) { access_ = access; }

    // Stops a running server first. Emits started or failed.
    void start(const QHostAddress &address, quint16 port);
    void stop();
    bool isListening() const { return port_ != 0; }
    quint16 port() const { return port_; }

    void publish(const MatchState &state);
    void publishJson(const QByteArray &stateJson);

    // Asked of the server thread and waited for: for tests and measurements.
    int clientCount() const;
    int viewerCount() const;
    int refusedCount() const;

signals:
    void started(quint16 port);
    void failed(const QString &reason);

private:
    template <typename F> int ask(F f) const;

    LiveLimits limits_;
    LiveAccess access_;
    QThread *thread_ = nullptr;
    QObject *anchor_ = nullptr; // lives on the thread, for calls there
    LiveWorker *worker_ = nullptr;
    quint16 port_ = 0;
    QByteArray last_;
};
