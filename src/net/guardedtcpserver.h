// SPDX-License-Identifier: GPL-3.0-or-later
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
// to its size and its time, and closes page connections that stay idle.
// Live feeds, once upgraded, are exempt from all that and counted apart:
// they are held to their own limits.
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
    // A whole request has arrived on the connection: the clock for the next
    // one starts with its first byte.
    void requestArrived(QTcpSocket *socket);
    // The connection's first request line ended in HTTP/1.0.
    bool isHttp10(QTcpSocket *socket) const;
    // Closes the connection once the answer now being written has gone out.
    void closeAfterAnswer(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        qint64 unanswered = 0; // bytes received since the last bytes sent
        qint64 leftUnread = 0; // what the HTTP server left in the buffer
        bool afterParser = false;
        QElapsedTimer quiet;   // since the last traffic either way
        QElapsedTimer request; // since the current request began
        bool inRequest = true;
        bool versionSeen = false;
        QByteArray firstLine; // until its end is seen
        bool http10 = false;
        bool live = false;
        bool closing = false; // answered for the last time, on its way out
    };
    void refuse(qintptr descriptor);
    void received(QTcpSocket *socket);
    void noteVersion(QTcpSocket *socket, Connection &c);
    void sent(QTcpSocket *socket);
    void sweep();
    void forget(QTcpSocket *socket);
    void cutOff(QTcpSocket *socket, Connection &c, const char *answer);
    int pageConnections() const;

    LiveLimits limits_;
    QHash<QTcpSocket *, Connection> connections_;
    QHash<QTcpSocket *, QObject *> watchers_;
    QTimer sweeper_;
    int refused_ = 0;
};
