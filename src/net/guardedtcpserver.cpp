// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/guardedtcpserver.h"

#include <QTcpSocket>
#include <functional>
#include <sys/socket.h>

namespace {

// Lives as a child of its socket and tells the server when the socket goes,
// whoever owns the socket by then: the HTTP server hands upgraded sockets on
// to the live feed, and drops every connection it made to the socket.
class SocketWatcher : public QObject {
public:
    SocketWatcher(QObject *socket, std::function<void()> gone) : QObject(socket), gone_(std::move(gone)) {}
    ~SocketWatcher() override
    {
        if (gone_)
            gone_();
    }
    void release() { gone_ = nullptr; }

private:
    std::function<void()> gone_;
};

constexpr char refusal[] = "HTTP/1.1 503 Service Unavailable\r\n"
                           "Content-Type: text/plain; charset=utf-8\r\n"
                           "Content-Length: 49\r\n"
                           "Retry-After: 10\r\n"
                           "Connection: close\r\n"
                           "\r\n"
                           "The scoreboard has too many viewers; try again.\r\n";
static_assert(sizeof("The scoreboard has too many viewers; try again.\r\n") - 1 == 49);

constexpr char tooLarge[] = "HTTP/1.1 431 Request Header Fields Too Large\r\n"
                            "Content-Type: text/plain; charset=utf-8\r\n"
                            "Content-Length: 19\r\n"
                            "Connection: close\r\n"
                            "\r\n"
                            "Request too large\r\n";
static_assert(sizeof("Request too large\r\n") - 1 == 19);

constexpr char timedOut[] = "HTTP/1.1 408 Request Timeout\r\n"
                            "Content-Type: text/plain; charset=utf-8\r\n"
                            "Content-Length: 18\r\n"
                            "Connection: close\r\n"
                            "\r\n"
                            "Request too slow\r\n";
static_assert(sizeof("Request too slow\r\n") - 1 == 18);

// The request line is read this far for its version, which Qt's request
// does not tell; a longer line is no request a browser sends.
constexpr qsizetype requestLineLimit = 1024;

// Sends a last answer and closes. What the peer still sends is read and
// dropped until it has the answer and closes too: closing with unread input
// would reset the connection and lose the answer. A peer that takes too long
// is cut off.
void closeWith(QTcpSocket *socket, const char *answer, int graceMs)
{
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0)
            ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(graceMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->write(answer);
}

} // namespace

GuardedTcpServer::GuardedTcpServer(const LiveLimits &limits, QObject *parent)
    : QTcpServer(parent), limits_(limits), sweeper_(this)
{
    // Pending connections are taken at once by the HTTP server; the backlog
    // only matters for a burst.
    setMaxPendingConnections(limits.maxClients);
    setListenBacklogSize(limits.maxClients);
    sweeper_.setInterval(std::max(50, std::min(1000, std::min(limits.idleMs, limits.requestMs) / 4)));
    connect(&sweeper_, &QTimer::timeout, this, &GuardedTcpServer::sweep);
    sweeper_.start();
}

GuardedTcpServer::~GuardedTcpServer()
{
    for (QObject *w : std::as_const(watchers_))
        static_cast<SocketWatcher *>(w)->release();
    watchers_.clear();
    connections_.clear();
}

QTcpSocket *GuardedTcpServer::connectionFrom(const QHostAddress &address, quint16 port) const
{
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
        if (it.key()->peerPort() == port && it.key()->peerAddress().isEqual(address))
            return it.key();
    }
    return nullptr;
}

void GuardedTcpServer::markLive(QTcpSocket *socket)
{
    auto it = connections_.find(socket);
    if (it != connections_.end())
        it->live = true;
}

void GuardedTcpServer::requestArrived(QTcpSocket *socket)
{
    auto it = connections_.find(socket);
    if (it != connections_.end())
        it->inRequest = false;
}

bool GuardedTcpServer::isHttp10(QTcpSocket *socket) const
{
    const auto it = connections_.constFind(socket);
    return it != connections_.cend() && it->http10;
}

void GuardedTcpServer::closeAfterAnswer(QTcpSocket *socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end() || it->closing)
        return;
    it->closing = true;
    // The peer sees the end of the stream once it has every byte of the
    // answer, and closes; the HTTP server then deletes the socket. A peer
    // that keeps the connection open anyway is cut off.
    auto shutWhenSent = [socket] {
        if (socket->bytesToWrite() == 0)
            ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, shutWhenSent);
    QMetaObject::invokeMethod(socket, shutWhenSent, Qt::QueuedConnection);
    QTimer::singleShot(limits_.refusalGraceMs, socket, [socket] { socket->abort(); });
}

int GuardedTcpServer::pageConnections() const
{
    int n = 0;
    for (const Connection &c : connections_)
        n += c.live ? 0 : 1;
    return n;
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    if (pageConnections() >= limits_.maxClients) {
        refuse(descriptor);
        return;
    }
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The HTTP server reads whatever has arrived at once; a bounded buffer
    // keeps one read from taking more than the request limit allows. One
    // byte beyond it shows a request that is over the limit.
    socket->setReadBufferSize(limits_.maxRequestBytes + 1);
    Connection c;
    c.quiet.start();
    c.request.start();
    connections_.insert(socket, c);
    watchers_.insert(socket, new SocketWatcher(socket, [this, socket] { forget(socket); }));
    // Connected before the HTTP server's own handler, so an oversized
    // request is cut off before it is parsed.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { sent(socket); });
    addPendingConnection(socket);
}

void GuardedTcpServer::refuse(qintptr descriptor)
{
    ++refused_;
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    closeWith(socket, refusal, limits_.refusalGraceMs);
}

void GuardedTcpServer::received(QTcpSocket *socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end() || it->live || it->closing)
        return;
    if (!it->afterParser) {
        // By the first read the HTTP server has connected its own handler;
        // this one runs after it and notes what it left unread.
        it->afterParser = true;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            auto c = connections_.find(socket);
            if (c != connections_.end())
                c->leftUnread = socket->bytesAvailable();
        });
    }
    it->quiet.restart();
    if (!it->inRequest) {
        // The first byte of the next request on a connection kept open.
        it->inRequest = true;
        it->request.restart();
    }
    const qint64 buffered = socket->bytesAvailable();
    const qint64 fresh = std::max<qint64>(0, buffered - it->leftUnread);
    if (!it->versionSeen)
        noteVersion(socket, *it);
    it->unanswered += fresh;
    // A request in pieces counts as a whole: the HTTP server keeps what it
    // has read of an incomplete request, so a full buffer is a request at
    // the limit that is still not complete.
    if (it->unanswered <= limits_.maxRequestBytes && buffered <= limits_.maxRequestBytes)
        return;
    cutOff(socket, *it, tooLarge);
}

void GuardedTcpServer::noteVersion(QTcpSocket *socket, Connection &c)
{
    // Only the new bytes are still unread: the HTTP server has taken the
    // earlier ones.
    c.firstLine += socket->peek(std::max<qint64>(0, socket->bytesAvailable() - c.leftUnread));
    const qsizetype end = c.firstLine.indexOf('\n');
    if (end < 0 && c.firstLine.size() < requestLineLimit)
        return;
    c.versionSeen = true;
    c.http10 = end >= 0 && c.firstLine.left(end).trimmed().endsWith(" HTTP/1.0");
    c.firstLine.clear();
}

void GuardedTcpServer::cutOff(QTcpSocket *socket, Connection &c, const char *answer)
{
    // Nothing more of this connection reaches the HTTP server; its other
    // handlers stay, so that it still frees the socket and its request.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    QObject::disconnect(socket, &QTcpSocket::bytesWritten, this, nullptr);
    socket->readAll();
    socket->setReadBufferSize(0);
    c.closing = true;
    closeWith(socket, answer, limits_.refusalGraceMs);
}

void GuardedTcpServer::sent(QTcpSocket *socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end())
        return;
    it->quiet.restart();
    it->unanswered = 0;
}

void GuardedTcpServer::sweep()
{
    QList<QTcpSocket *> slow, idle;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
        if (it->live || it->closing)
            continue;
        if (it->inRequest && it->request.hasExpired(limits_.requestMs))
            slow.append(it.key());
        else if (it->quiet.hasExpired(limits_.idleMs))
            idle.append(it.key());
    }
    for (QTcpSocket *s : slow)
        cutOff(s, connections_[s], timedOut);
    for (QTcpSocket *s : idle) {
        // The HTTP server deletes the socket once it is disconnected; the
        // watcher forgets it then.
        connections_[s].closing = true;
        s->abort();
    }
}

void GuardedTcpServer::forget(QTcpSocket *socket)
{
    connections_.remove(socket);
    watchers_.remove(socket);
}
