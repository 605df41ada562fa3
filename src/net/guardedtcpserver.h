#pragma once

#include "net/livelimits.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// The listening socket of the live view. It counts the open connections and
// refuses those beyond the limit before any HTTP is read, holds each request
// to its size, and closes page connections that stay idle. Live feeds, once
// upgraded, are exempt from the last two: they are held to their own limits.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(const LiveLimits &limits, QObject *parent = nullptr);
    ~GuardedTcpServer() override;

    int clientCount() const { return static_cast<int>(connections_.size()); }
    int refusedCount() const { return refused_; }
    // The accepted connection with this peer, or null.
    QTcpSocket *connectionFrom(const QHostAddress &address, quint16 port) const;
    // The connection now carries a live feed.
    void markLive(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        qint64 unanswered = 0; // bytes received since the last bytes sent
        qint64 leftUnread = 0; // what the HTTP server left in the buffer
        bool afterParser = false;
        QElapsedTimer quiet; // since the last traffic either way
        bool live = false;
    };
    void refuse(qintptr descriptor);
    void received(QTcpSocket *socket);
    void sent(QTcpSocket *socket);
    void sweep();
    void forget(QTcpSocket *socket);

    LiveLimits limits_;
    QHash<QTcpSocket *, Connection> connections_;
    QHash<QTcpSocket *, QObject *> watchers_;
    QTimer sweeper_;
    int refused_ = 0;
};
