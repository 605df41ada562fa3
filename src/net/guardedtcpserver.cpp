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
    sweeper_.setInterval(std::max(50, std::min(1000, limits.idleMs / 4)));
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

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    if (clientCount() >= limits_.maxClients) {
        refuse(descriptor);
        return;
    }
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The HTTP server reads whatever has arrived at once; a bounded buffer
    // keeps one read from taking more than the request limit allows.
    socket->setReadBufferSize(limits_.maxRequestBytes);
    Connection c;
    c.quiet.start();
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
    if (it == connections_.end() || it->live)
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
    const qint64 buffered = socket->bytesAvailable();
    it->unanswered += std::max<qint64>(0, buffered - it->leftUnread);
    // A full buffer is a request that is still not complete at the limit.
    if (it->unanswered <= limits_.maxRequestBytes && buffered < limits_.maxRequestBytes)
        return;
    // Nothing more of this connection reaches the HTTP server.
    socket->disconnect();
    socket->readAll();
    socket->setReadBufferSize(0);
    it->live = true; // not swept: on its way out
    closeWith(socket, tooLarge, limits_.refusalGraceMs);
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
    QList<QTcpSocket *> idle;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
        if (!it->live && it->quiet.hasExpired(limits_.idleMs))
            idle.append(it.key());
    }
    for (QTcpSocket *s : idle) {
        // The HTTP server deletes the socket once it is disconnected; the
        // watcher forgets it then.
        connections_[s].live = true;
        s->abort();
    }
}

void GuardedTcpServer::forget(QTcpSocket *socket)
{
    connections_.remove(socket);
    watchers_.remove(socket);
}
