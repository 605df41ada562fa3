// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/liveaccess.h"
#include "net/livelimits.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class GuardedTcpServer;
class QTcpSocket;
class QWebSocket;

// The live view's server for one listening session, on the server thread:
// the pages, the current state and the live feeds. It only ever answers;
// nothing a client sends reaches the match.
class LiveWorker : public QAbstractHttpServer {
    Q_OBJECT
public:
    LiveWorker(const LiveLimits &limits, const LiveAccess &access, QObject *parent = nullptr);
    ~LiveWorker() override;

    // Listens; emits listening or failed.
    void start(const QHostAddress &address, quint16 port);
    // The state as JSON; every live feed gets it with the next sequence
    // number.
    void publish(const QByteArray &stateJson);

    int clientCount() const;
    int viewerCount() const { return static_cast<int>(viewers_.size()); }
    int refusedCount() const;

signals:
    void listening(quint16 port);
    void failed(const QString &reason);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Viewer {
        QPointer<QWebSocket> feed;
        QPointer<QTcpSocket> socket;
        int unansweredPings = 0;
    };
    void acceptViewers();
    void send(Viewer &v);
    void pingViewers();
    QByteArray qrFor(const QHttpServerRequest &request, QTcpSocket *socket) const;
    // Why the last WebSocket upgrade was turned down, for missingHandler.
    enum class Refusal { None, Origin, Full };

    LiveLimits limits_;
    LiveAccess access_;
    Refusal refusal_ = Refusal::None;
    GuardedTcpServer *tcp_ = nullptr;
    QHostAddress address_;
    QHostAddress lan_;
    QByteArray state_;
    QString event_; // the state with its sequence number, as sent
    quint64 sequence_ = 0;
    QList<Viewer> viewers_;
    QTimer pinger_;
};
