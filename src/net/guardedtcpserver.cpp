#include "net/guardedtcpserver.h"

#include <QTcpSocket>
#include <functional>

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

// Sends a last answer and closes; a peer that does not take it in time is
// cut off.
void closeWith(QTcpSocket *socket, const char *answer, int graceMs)
{
    socket->write(answer);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(graceMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

} // namespace

GuardedTcpServer::GuardedTcpServer(const LiveLimits &limits, QObject *parent)
    : QTcpServer(parent), limits_(limits), sweeper_(this)
{
    // Pending connections are taken at once by the HTTP server; the backlog
    // only matters for a burst.
    setMaxPendingConnections(limits.maxClients);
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
    emit newConnection();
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
    it->quiet.restart();
    it->unanswered += socket->bytesAvailable();
    if (it->unanswered <= limits_.maxRequestBytes)
        return;
    // Nothing more of this connection reaches the HTTP server.
    socket->disconnect();
    socket->readAll();
    it->live = true; // no further sweeping: it is on its way out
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
