// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/liveworker.h"

#include "board/halllayout.h"
#include "net/boardaddress.h"
#include "net/guardedtcpserver.h"
#include "net/qrsvg.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QWebSocket>

namespace {

using Status = QHttpServerResponder::StatusCode;

// Scripts and styles come from this server only, and no page may run inline
// code; a page connects to this server (its live feed) and, for the views
// that take the match from the hall, to the brokers it is allowed.
constexpr char policyStart[] = "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
                               "connect-src 'self'";
constexpr char policyEnd[] = "; base-uri 'none'; form-action 'none'";

struct Page {
    const char *path;
    const char *resource;
    const char *type;
    bool toBrokers = false; // may connect to the hall's brokers
};

// Every path that is served. Nothing is looked up by a name from the
// request, so no request can reach another file.
constexpr Page pages[] = {
    {"/", ":/live/index.html", "text/html; charset=utf-8"},
    {"/board", ":/live/board.html", "text/html; charset=utf-8", true},
    {"/overlay", ":/live/overlay.html", "text/html; charset=utf-8", true},
    {"/assets/feed.js", ":/live/assets/feed.js", "text/javascript; charset=utf-8"},
    {"/assets/board.js", ":/live/assets/board.js", "text/javascript; charset=utf-8"},
    {"/assets/boardtable.js", ":/live/assets/boardtable.js", "text/javascript; charset=utf-8"},
    {"/assets/hallboard.js", ":/live/assets/hallboard.js", "text/javascript; charset=utf-8"},
    {"/assets/overlay.js", ":/live/assets/overlay.js", "text/javascript; charset=utf-8"},
    {"/assets/live.css", ":/live/assets/live.css", "text/css; charset=utf-8"},
    {"/hall/", ":/hall/index.html", "text/html; charset=utf-8", true},
    {"/hall/hall.js", ":/hall/hall.js", "text/javascript; charset=utf-8"},
    {"/hall/hall.css", ":/hall/hall.css", "text/css; charset=utf-8"},
    {"/hall/mqtt.min.js", ":/hall/mqtt.min.js", "text/javascript; charset=utf-8"},
};

QByteArray resource(const char *name)
{
    QFile f(QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What an answer carries beyond its body.
struct Headers {
    QByteArray cache = "no-cache";
    QByteArray allowOrigin; // empty: no cross-origin reading
    QByteArray brokers;     // broker sources the page may connect to
    bool close = false;     // the connection ends with this answer
};

void answer(QHttpServerResponder &&r, bool head, Status status, const QByteArray &type,
            const QByteArray &body, const Headers &h = {})
{
    r.writeStatusLine(status);
    r.writeHeader("Content-Type", type);
    r.writeHeader("Content-Length", QByteArray::number(body.size()));
    r.writeHeader("Cache-Control", h.cache);
    // The MQTT client keeps its timers in a worker of its own making, so
    // that a page in a background tab still answers the broker's pings.
    r.writeHeader("Content-Security-Policy",
                  policyStart +
                      (h.brokers.isEmpty() ? QByteArray() : ' ' + h.brokers + "; worker-src blob:") +
                      policyEnd);
    r.writeHeader("X-Content-Type-Options", "nosniff");
    r.writeHeader("Referrer-Policy", "no-referrer");
    if (!h.allowOrigin.isEmpty()) {
        r.writeHeader("Access-Control-Allow-Origin", h.allowOrigin);
        r.writeHeader("Vary", "Origin");
    }
    if (status == Status::MethodNotAllowed)
        r.writeHeader("Allow", "GET, HEAD");
    if (h.close)
        r.writeHeader("Connection", "close");
    if (head)
        r.writeBody(QByteArray());
    else
        r.writeBody(body);
}

void answerText(QHttpServerResponder &&r, bool head, Status status, const QByteArray &text, bool close)
{
    Headers h;
    h.cache = "no-store";
    h.close = close;
    answer(std::move(r), head, status, "text/plain; charset=utf-8", text + "\n", h);
}

bool isUpgrade(const QHttpServerRequest &request)
{
    return request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// The client asks to close after this answer ("Connection: close").
bool asksToClose(const QHttpServerRequest &request)
{
    const QList<QByteArray> options = request.value("Connection").split(',');
    for (const QByteArray &o : options) {
        if (o.trimmed().compare("close", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// An address of this machine that phones on the network can reach, for the
// QR code when the server listens on every address.
QHostAddress reachableAddress()
{
    const QList<QHostAddress> all = QNetworkInterface::allAddresses();
    for (const QHostAddress &a : all) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && !a.isLinkLocal())
            return a;
    }
    return {};
}

} // namespace

LiveWorker::LiveWorker(const LiveLimits &limits, const LiveAccess &access, QObject *parent)
    : QAbstractHttpServer(parent), limits_(limits), access_(access), pinger_(this)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &LiveWorker::acceptViewers);
    pinger_.setInterval(limits_.pingMs);
    connect(&pinger_, &QTimer::timeout, this, &LiveWorker::pingViewers);
}

LiveWorker::~LiveWorker()
{
    for (const Viewer &v : std::as_const(viewers_)) {
        if (v.feed)
            v.feed->abort();
    }
}

void LiveWorker::start(const QHostAddress &address, quint16 port)
{
    tcp_ = new GuardedTcpServer(limits_, this);
    if (!tcp_->listen(address, port)) {
        const QString reason = tcp_->errorString();
        delete tcp_;
        tcp_ = nullptr;
        emit failed(reason);
        return;
    }
    address_ = address;
    if (!address.isLoopback())
        lan_ =
            address == QHostAddress::Any || address == QHostAddress::AnyIPv4 ? reachableAddress() : address;
    bind(tcp_);
    pinger_.start();
    emit listening(tcp_->serverPort());
}

int LiveWorker::clientCount() const
{
    return tcp_ ? tcp_->clientCount() : 0;
}

int LiveWorker::refusedCount() const
{
    return tcp_ ? tcp_->refusedCount() : 0;
}

void LiveWorker::publish(const QByteArray &stateJson)
{
    state_ = stateJson;
    ++sequence_;
    event_ = QString::fromUtf8("{\"seq\":" + QByteArray::number(sequence_) + ",\"state\":" + stateJson + '}');
    for (Viewer &v : viewers_)
        send(v);
}

void LiveWorker::send(Viewer &v)
{
    // A feed that is closing (dropped, or gone with its page) gets nothing
    // more; it leaves the list once it is deleted.
    if (!v.feed || v.feed->state() != QAbstractSocket::ConnectedState || event_.isEmpty())
        return;
    // A viewer that does not read falls behind; rather than keep its backlog
    // it is dropped, and its page reconnects to the current state.
    if (v.socket && v.socket->bytesToWrite() > limits_.maxBacklogBytes) {
        v.feed->abort();
        return;
    }
    v.feed->sendTextMessage(event_);
    // Out now rather than when the loop next gets round to it: the first
    // viewers need not wait for the frames of all the others.
    if (v.socket)
        v.socket->flush();
}

void LiveWorker::acceptViewers()
{
    while (hasPendingWebSocketConnections()) {
        QWebSocket *feed = nextPendingWebSocketConnection().release();
        if (!feed)
            continue;
        feed->setParent(this);
        connect(feed, &QWebSocket::disconnected, feed, &QObject::deleteLater);
        if (feed->requestUrl().path() != QLatin1String("/events")) {
            feed->close(QWebSocketProtocol::CloseCodePolicyViolated,
                        QStringLiteral("only /events is a feed"));
            continue;
        }
        // Viewers only listen: anything they send beyond control frames is
        // small and ignored.
        feed->setMaxAllowedIncomingFrameSize(1024);
        feed->setMaxAllowedIncomingMessageSize(1024);
        Viewer v;
        v.feed = feed;
        v.socket = tcp_ ? tcp_->connectionFrom(feed->peerAddress(), feed->peerPort()) : nullptr;
        if (v.socket)
            tcp_->markLive(v.socket);
        connect(feed, &QWebSocket::pong, this, [this, feed] {
            for (Viewer &w : viewers_) {
                if (w.feed == feed)
                    w.unansweredPings = 0;
            }
        });
        connect(feed, &QObject::destroyed, this, [this, feed] {
            viewers_.removeIf([feed](const Viewer &w) { return w.feed.isNull() || w.feed == feed; });
        });
        viewers_.append(v);
        send(viewers_.last());
    }
}

void LiveWorker::pingViewers()
{
    for (Viewer &v : viewers_) {
        if (!v.feed)
            continue;
        if (v.unansweredPings >= 2) {
            v.feed->abort();
            continue;
        }
        ++v.unansweredPings;
        v.feed->ping();
    }
}

QByteArray LiveWorker::qrFor(const QHttpServerRequest &request, QTcpSocket *socket) const
{
    RequestOrigin o;
    o.host = request.value("Host");
    o.forwardedProto = request.value("X-Forwarded-Proto");
    o.forwardedPrefix = request.value("X-Forwarded-Prefix");
    o.local = socket->localAddress();
    o.port = tcp_ ? tcp_->serverPort() : 0;
    o.lan = lan_;
    return qrSvg(boardAddress(o).toUtf8());
}

bool LiveWorker::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (tcp_)
        tcp_->requestArrived(socket);
    const auto method = request.method();
    const bool head = method == QHttpServerRequest::Method::Head;
    // HTTP/1.0 closes after each answer unless the client asked otherwise;
    // this server keeps no such connection open.
    const bool close = asksToClose(request) || (tcp_ && tcp_->isHttp10(socket));
    auto closing = [this, close, socket] {
        if (close && tcp_)
            tcp_->closeAfterAnswer(socket);
        return true;
    };
    if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head) {
        answerText(makeResponder(request, socket), head, Status::MethodNotAllowed,
                   "The scoreboard can only be read.", close);
        return closing();
    }
    // The HTTP server upgrades a WebSocket request itself once this returns
    // true; an answer here would come before its handshake. A refused one
    // goes to missingHandler, which answers it.
    if (isUpgrade(request)) {
        refusal_ = Refusal::None;
        if (!liveaccess::feedAllowed(request.value("Origin"), request.value("Host"), access_))
            refusal_ = Refusal::Origin;
        else if (request.url().path() == QLatin1String("/events") && viewers_.size() >= limits_.maxFeeds)
            refusal_ = Refusal::Full;
        return refusal_ == Refusal::None;
    }
    Headers h;
    h.close = close;
    const QString path = request.url().path();
    if (path == QLatin1String("/state")) {
        h.cache = "no-store";
        h.allowOrigin = liveaccess::corsOrigin(request.value("Origin"), access_);
        answer(makeResponder(request, socket), head, Status::Ok, "application/json",
               state_.isEmpty() ? "{}" : state_, h);
        return closing();
    }
    if (path == QLatin1String("/hall/brokers.json")) {
        h.cache = "no-store";
        const QJsonObject list{{QStringLiteral("brokers"), QJsonArray::fromStringList(liveaccess::brokers(
                                                               request.value("Host"), access_))}};
        answer(makeResponder(request, socket), head, Status::Ok, "application/json",
               QJsonDocument(list).toJson(QJsonDocument::Compact), h);
        return closing();
    }
    if (path == QLatin1String("/assets/halltexts.js")) {
        // The board for the hall's texts in the language the windows show
        // now (the language can change while a page is open; a new page
        // takes the new one).
        h.cache = "no-store";
        QJsonObject texts;
        for (const QString &source : hall::sourceTexts())
            texts[source] = hall::translated(source);
        answer(makeResponder(request, socket), head, Status::Ok, "text/javascript; charset=utf-8",
               "'use strict';\nwindow.hallTexts = " + QJsonDocument(texts).toJson(QJsonDocument::Compact) +
                   ";\n",
               h);
        return closing();
    }
    if (path == QLatin1String("/qr.svg")) {
        answer(makeResponder(request, socket), head, Status::Ok, "image/svg+xml", qrFor(request, socket), h);
        return closing();
    }
    if (path == QLatin1String("/hall")) {
        // The hall page's files are named relative to its folder.
        QHttpServerResponder r = makeResponder(request, socket);
        r.writeStatusLine(Status::MovedPermanently);
        r.writeHeader("Location", "hall/");
        r.writeHeader("Content-Length", "0");
        if (close)
            r.writeHeader("Connection", "close");
        r.writeBody(QByteArray());
        return closing();
    }
    if (path == QLatin1String("/favicon.ico")) {
        answer(makeResponder(request, socket), head, Status::NoContent, "image/x-icon", {}, h);
        return closing();
    }
    if (path == QLatin1String("/events")) {
        answerText(makeResponder(request, socket), head, Status::UpgradeRequired,
                   "This address is a WebSocket feed.", close);
        return closing();
    }
    for (const Page &p : pages) {
        if (path == QLatin1String(p.path)) {
            if (p.toBrokers)
                h.brokers = liveaccess::brokerSources(request.value("Host"), access_);
            answer(makeResponder(request, socket), head, Status::Ok, p.type, resource(p.resource), h);
            return closing();
        }
    }
    return false;
}

void LiveWorker::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    // The HTTP server closes the connection after a refused upgrade.
    if (isUpgrade(request) && refusal_ == Refusal::Origin) {
        answerText(makeResponder(request, socket), head, Status::Forbidden,
                   "This page may not open the scoreboard's feed.", true);
        return;
    }
    if (isUpgrade(request) && refusal_ == Refusal::Full) {
        QHttpServerResponder r = makeResponder(request, socket);
        r.writeStatusLine(Status::ServiceUnavailable);
        r.writeHeader("Retry-After", "10");
        r.writeHeader("Content-Type", "text/plain; charset=utf-8");
        r.writeHeader("Connection", "close");
        r.writeBody("The scoreboard has too many viewers; try again.\n");
        return;
    }
    const bool close = asksToClose(request) || (tcp_ && tcp_->isHttp10(socket));
    answerText(makeResponder(request, socket), head, Status::NotFound, "Not found.", close);
    if (close && tcp_)
        tcp_->closeAfterAnswer(socket);
}
