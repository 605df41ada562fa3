// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences.h"
#include "app/vurodo.h"
#include "fakes.h"
#include "livehttp.h"
#include "match/matchstate.h"
#include "match/teammatch.h"
#include "net/liveserver.h"
#include "net/liveview.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QJsonArray>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWebSocket>
#include <memory>

namespace {

// A control window with the live view switched on at a free port.
struct LiveFixture {
    // Builds the preferences in a temporary directory, applies the extra settings, and creates the
    // window and its LiveView. The limits are set before the action is triggered. It then waits up
    // to 5 s for started, whose first argument is the bound port. If the server never starts, port
    // stays 0, which tests check with f.port != 0.
    explicit LiveFixture(const LiveLimits &limits = {}, const QVariantMap &settings = {})
    {
        preferences = std::make_unique<Preferences>(dir.filePath(QStringLiteral("vurodo.ini")));
        // Port 0 lets the system pick a free port. The real port is read from the started signal.
        preferences->setValue(QStringLiteral("liveView/port"), 0);
        for (auto it = settings.begin(); it != settings.end(); ++it)
            preferences->setValue(it.key(), it.value());
        window = &windows.create();
        view = std::make_unique<LiveView>(*window, preferences.get());
        // Set before switching on. idleAndVanishingClientsAreClosed restarts the server after
        // changing the limits, so the limits are taken when the server starts.
        view->server().setLimits(limits);
        // The spy exists before the trigger, so the started emission is recorded.
        QSignalSpy started(&view->server(), &LiveServer::started);
        view->action()->trigger();
        if (started.wait(5000))
            port = started.at(0).at(0).value<quint16>();
    }
    // The window's match state in the JSON form the server sends. Every /state and feed comparison
    // is made against it.
    QJsonObject shown() const { return toJson(window->matchState()); }

    QTemporaryDir dir;
    std::unique_ptr<Preferences> preferences;
    WindowFixture windows;
    Vurodo *window = nullptr;
    std::unique_ptr<LiveView> view;
    quint16 port = 0;
};

// A live feed client that keeps every message.
struct Feed {
    // The handler is connected before the socket opens, so the first message is not missed. A
    // message that is not a JSON object is stored as an empty object.
    explicit Feed(quint16 port, const QString &path = QStringLiteral("/events"))
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &m) {
            messages.append(QJsonDocument::fromJson(m.toUtf8()).object());
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    }
    QWebSocket socket;
    QList<QJsonObject> messages;
};

// The status of the answer to a WebSocket upgrade of /events, sent as a
// page of `origin` would (no Origin header when empty).
int upgradeStatus(quint16 port, const QByteArray &origin)
{
    // A minimal upgrade request with a fixed key. The blank line that ends the head is added when
    // it is written below.
    QByteArray request = "GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                         "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    if (!origin.isEmpty())
        request += "Origin: " + origin + "\r\n";
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    // 0 stands for no connection, the same value returned when no status line can be parsed.
    if (!s.waitForConnected(5000))
        return 0;
    s.write(request + "\r\n");
    QByteArray in;
    QElapsedTimer t;
    t.start();
    // Reads until the status line's CRLF arrives, until 5 s pass, or until the socket is closed
    // with nothing left to read. The readAll after the loop picks up what came with the last wait.
    while (!in.contains("\r\n") && !t.hasExpired(5000) &&
           (s.waitForReadyRead(50) || s.state() == QAbstractSocket::ConnectedState))
        in += s.readAll();
    in += s.readAll();
    // The status is the second space-separated word of the first line. For example, "HTTP/1.1 101
    // Switching Protocols" gives 101. A line with fewer words gives 0.
    const QList<QByteArray> parts = in.left(in.indexOf("\r\n")).split(' ');
    return parts.size() > 1 ? parts[1].toInt() : 0;
}

// Looks up a header name case-insensitively in the raw header block. Lines are split on '\n' and
// trimmed, so a trailing CR does not matter. The first match wins, and the result is empty when
// the name is absent.
QByteArray header(const HttpAnswer &a, const QByteArray &name)
{
    for (const QByteArray &line : a.headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

class tst_LiveServer : public QObject {
    Q_OBJECT
private slots:
    void stateFollowsTheOperator();
    void feedSendsStateAtOnceAndEachChange();
    void oneClientTooManyIsRefused();
    void hostileRequestsAreAnswered_data();
    void hostileRequestsAreAnswered();
    void idleAndVanishingClientsAreClosed();
    void slowReaderIsDropped();
    void offByDefaultAndPortFromSettings();
    void hallPageIsServedWithItsBrokerAllowed();
    void slowRequestsCannotKeepViewersOut();
    void feedsHaveSlotsOfTheirOwn();
    void closesAfterTheAnswerWhenAsked_data();
    void closesAfterTheAnswerWhenAsked();
    void trickledOversizedHeadIsRefused();
    void otherOriginsOnlyWhenAllowed();
    void pagesMayReachOnlyAllowedBrokers();
    void hallBoardTextsAreInTheProgramsLanguage();
};

// Clicks on the window must show up in /state. QTRY is used because the server publishes after the
// click is handled, not during it. The test asserts that the four clicks together give a total
// score of 3.
void tst_LiveServer::stateFollowsTheOperator()
{
    LiveFixture f;
    QVERIFY(f.port != 0);
    QCOMPARE(get(f.port, "/state").json(), f.shown());

    f.window->SanbonB->click();
    f.window->Check[1]->click();
    f.window->Check[19]->click();
    f.window->Command3->click(); // clock start
    QCOMPARE(f.window->matchState().sides[0].score + f.window->matchState().sides[1].score, 3);
    QTRY_COMPARE(get(f.port, "/state").json(), f.shown());
    const QJsonObject s = get(f.port, "/state").json();
    // Which side holds senshu is not fixed here; only that one of them does.
    QVERIFY(s[QStringLiteral("aka")][QStringLiteral("senshu")].toBool() ||
            s[QStringLiteral("ao")][QStringLiteral("senshu")].toBool());

    // A team match: the teams and the bout on the mat, for the team board.
    TeamSetup team;
    team.aka = {QStringLiteral("Japan"), QStringLiteral("JPN"), {QStringLiteral("Sato")}, {}};
    team.ao = {QStringLiteral("France"), QStringLiteral("FRA"), {QStringLiteral("Dupont")}, {}};
    team.boutCount = 1;
    // startTeamMatch returns false for a rejected setup. With one bout, boutIndex is 0 and
    // bouts[0] names that bout's fighters.
    QVERIFY(f.window->session().startTeamMatch(team));
    QTRY_COMPARE(get(f.port, "/state").json(), f.shown());
    const QJsonObject t = get(f.port, "/state").json().value(QStringLiteral("team")).toObject();
    QCOMPARE(t.value(QStringLiteral("akaTeam")).toString(), QStringLiteral("Japan"));
    QCOMPARE(t.value(QStringLiteral("boutIndex")).toInt(), 0);
    QCOMPARE(
        t.value(QStringLiteral("bouts")).toArray().at(0).toObject().value(QStringLiteral("ao")).toString(),
        QStringLiteral("Dupont"));
}

void tst_LiveServer::feedSendsStateAtOnceAndEachChange()
{
    LiveFixture f;
    Feed feed(f.port);
    // The first message comes unasked on connect, holding the current state and a positive seq.
    QTRY_COMPARE(feed.messages.size(), 1);
    QCOMPARE(feed.messages[0][QStringLiteral("state")].toObject(), f.shown());
    qint64 seq = feed.messages[0][QStringLiteral("seq")].toInteger();
    QVERIFY(seq > 0);

    // Each click must bring at least one new message. Its state equals the window's and its seq is
    // above the previous one.
    for (MyButton *b : {f.window->SanbonB, f.window->NihonB, f.window->Command6}) {
        const qsizetype before = feed.messages.size();
        b->click();
        QTRY_VERIFY(feed.messages.size() > before);
        const QJsonObject last = feed.messages.last();
        QCOMPARE(last[QStringLiteral("state")].toObject(), f.shown());
        QVERIFY(last[QStringLiteral("seq")].toInteger() > seq);
        seq = last[QStringLiteral("seq")].toInteger();
    }
    // A second feed starts from the current state and number.
    Feed late(f.port);
    QTRY_COMPARE(late.messages.size(), 1);
    // A late client's first seq equals the last one the early client saw. So seq numbers states,
    // not messages per client.
    QCOMPARE(late.messages[0][QStringLiteral("seq")].toInteger(), seq);

    // Only /events is a feed; anything a viewer sends changes nothing.
    Feed wrong(f.port, QStringLiteral("/board"));
    // A WebSocket on any other path is closed without a single message.
    QTRY_COMPARE(wrong.socket.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(wrong.messages.isEmpty());
    // A viewer's text is ignored: the state checked at the end is still the window's.
    feed.socket.sendTextMessage(QStringLiteral("{\"aka\":{\"score\":99}}"));
    feed.socket.sendBinaryMessage(QByteArray(4096, 'x')); // over the message limit: closed
    QTRY_COMPARE(feed.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(get(f.port, "/state").json(), f.shown());
}

// Raw connections that send nothing each take a client slot. With 500 held, the next /state gets
// 503 with "too many viewers" and refusedCount becomes 1. Dropping one connection lets a request
// through again.
void tst_LiveServer::oneClientTooManyIsRefused()
{
    LiveFixture f;
    // Held open without a request: each counts as a client.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 500; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QStringLiteral("127.0.0.1"), f.port);
    }
    // A longer timeout, since the server must accept all 500 connections before the count is
    // reached.
    QTRY_COMPARE_WITH_TIMEOUT(f.view->server().clientCount(), 500, 10000);
    const HttpAnswer refused = get(f.port, "/state");
    QCOMPARE(refused.status(), 503);
    QVERIFY(refused.body.contains("too many viewers"));
    QCOMPARE(f.view->server().refusedCount(), 1);

    // Destroying the socket closes it, freeing its slot.
    held.pop_back();
    QTRY_COMPARE(f.view->server().clientCount(), 499);
    QCOMPARE(get(f.port, "/state").status(), 200);
}

// Each request ends with Connection: close, so the exchange ends after the answer. A status of 0
// means the server closed without answering.
void tst_LiveServer::hostileRequestsAreAnswered_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status"); // 0: closed without an answer

    const QByteArray end = "Host: x\r\nConnection: close\r\n\r\n";
    QTest::newRow("write method") << "DELETE /state HTTP/1.1\r\n" + end << 405;
    // A body does not change the verdict: the method alone gets 405.
    QTest::newRow("post with body") << "POST /state HTTP/1.1\r\nContent-Length: 5\r\n" + end + "aka=9" << 405;
    QTest::newRow("traversal") << "GET /../../etc/passwd HTTP/1.1\r\n" + end << 404;
    QTest::newRow("traversal via assets") << "GET /assets/../board HTTP/1.1\r\n" + end << 404;
    // Percent-encoded dots do not lead out of the assets either.
    QTest::newRow("encoded traversal") << "GET /assets/%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n" + end << 404;
    // A path naming a Qt resource directly is not served.
    QTest::newRow("resource path") << "GET /:/live/board.html HTTP/1.1\r\n" + end << 404;
    QTest::newRow("feed without upgrade") << "GET /events HTTP/1.1\r\n" + end << 426;
    QTest::newRow("huge header") << "GET /state HTTP/1.1\r\nX-Big: " + QByteArray(100000, 'a') + "\r\n" + end
                                 << 431;
    // The body counts toward the size limit as well as the header.
    QTest::newRow("huge body") << "GET /state HTTP/1.1\r\nContent-Length: 1000000\r\n" + end +
                                      QByteArray(1000000, 'b')
                               << 431;
    // The length is given explicitly because the bytes contain NULs. Bytes that do not form a
    // request line get no answer at all.
    QTest::newRow("garbage") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03garbage\r\n\r\n", 22)
                             << 0;
    QTest::newRow("no version") << "GET /state\r\n\r\n" + end << 0;
    // The explicit length keeps the NUL inside the path, so the path matches nothing and gets 404.
    QTest::newRow("NUL in path") << QByteArray("GET /st\0ate HTTP/1.1\r\n", 22) + end << 404;
}

// After every hostile request the server still serves the window's state, and its client count
// returns to 0.
void tst_LiveServer::hostileRequestsAreAnswered()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    LiveFixture f;
    QCOMPARE(exchange(f.port, request).status(), status);
    QCOMPARE(get(f.port, "/state").json(), f.shown());
    QTRY_COMPARE(f.view->server().clientCount(), 0);
}

void tst_LiveServer::idleAndVanishingClientsAreClosed()
{
    LiveFixture f;
    LiveLimits limits;
    limits.idleMs = 300;
    f.view->server().setLimits(limits);
    // Limits are taken when the server starts, so it is switched off and on again. The port is
    // read anew from the new started signal.
    f.view->action()->trigger(); // off
    QSignalSpy started(&f.view->server(), &LiveServer::started);
    f.view->action()->trigger(); // on again, with the short idle limit
    QVERIFY(started.wait());
    const quint16 port = started.at(0).at(0).value<quint16>();

    // silent never writes, halfRequest sends a head without its end, and vanished aborts in the
    // middle of a header. All of them must be gone within the 300 ms idle limit.
    QTcpSocket silent, halfRequest, vanished;
    silent.connectToHost(QStringLiteral("127.0.0.1"), port);
    halfRequest.connectToHost(QStringLiteral("127.0.0.1"), port);
    vanished.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(halfRequest.waitForConnected() && vanished.waitForConnected());
    halfRequest.write("GET /state HTTP/1.1\r\nHost: x\r\n");
    vanished.write("GET /board HTTP/1.1\r\nHo");
    vanished.waitForBytesWritten();
    vanished.abort();
    // A feed that goes in the middle of a frame.
    QTcpSocket midFrame;
    midFrame.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(midFrame.waitForConnected());
    midFrame.write("GET /events HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray handshake;
    QTRY_VERIFY((handshake += midFrame.readAll()).contains("101 Switching Protocols"));
    // A partial frame, after which the socket is aborted. The server must drop this feed as well.
    midFrame.write(QByteArray("\x81\xfe\x10\x00\x01\x02\x03\x04partial", 15));
    midFrame.waitForBytesWritten();
    midFrame.abort();

    QTRY_COMPARE(silent.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(halfRequest.state(), QAbstractSocket::UnconnectedState);
    // A count of 0 also covers the aborted sockets, whose states are not checked directly.
    QTRY_COMPARE(f.view->server().clientCount(), 0);
    QCOMPARE(get(port, "/state").json(), f.shown());
}

// A one-byte read buffer makes Qt stop reading from the kernel. The kernel's receive window fills,
// and the server's output to this viewer backs up.
void tst_LiveServer::slowReaderIsDropped()
{
    LiveFixture f;
    QTcpSocket slow;
    // A small receive window, so that the server's side fills soon.
    slow.setReadBufferSize(1);
    slow.connectToHost(QStringLiteral("127.0.0.1"), f.port);
    QVERIFY(slow.waitForConnected());
    slow.write("GET /events HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    // The raw socket counts as a viewer once upgraded, even though it never reads the answer.
    QTRY_COMPARE(f.view->server().viewerCount(), 1);
    Feed reader(f.port);
    QTRY_COMPARE(f.view->server().viewerCount(), 2);

    // States well beyond what the kernel buffers between the two sockets.
    MatchState m = f.window->matchState();
    QByteArray padding(4000, 'p');
    int sent = 0;
    // Each state carries about 4000 bytes of padding, so 40000 states would be about 160 MB. The
    // loop stops as soon as the server drops a viewer. Every 200 states, events are processed so
    // the server can write and notice the backlog.
    for (; sent < 40000 && f.view->server().viewerCount() == 2; ++sent) {
        m.fieldNumber = QString::number(sent) + QString::fromLatin1(padding);
        f.view->server().publish(m);
        if (sent % 200 == 0)
            QCoreApplication::processEvents();
    }
    QTRY_COMPARE(f.view->server().viewerCount(), 1);
    // The slow viewer was dropped before every state had been sent.
    QVERIFY(sent < 40000);
    // The reader that keeps up still gets the newest state.
    QTRY_COMPARE(reader.messages.last()[QStringLiteral("state")][QStringLiteral("fieldNumber")].toString(),
                 m.fieldNumber);
}

// With no settings, the live view is off, not listening, set to localhost on port 8080, and its
// action sits in the match menu. The inner scope ends that view before a second one reads the same
// file.
void tst_LiveServer::offByDefaultAndPortFromSettings()
{
    WindowFixture windows;
    Vurodo &w = windows.create();
    QTemporaryDir dir;
    {
        Preferences p(dir.filePath(QStringLiteral("vurodo.ini")));
        LiveView view(w, &p);
        QVERIFY(!view.action()->isChecked());
        QVERIFY(!view.server().isListening());
        QCOMPARE(view.address(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(view.port(), quint16(8080));
        QCOMPARE(view.action()->parent(), w.matchMenu());
    }
    Preferences p(dir.filePath(QStringLiteral("vurodo.ini")));
    // With enabled set, the server starts without a trigger. The ::1 address appears in brackets
    // in the action text, and switching off writes enabled false.
    p.setValue(QStringLiteral("liveView/enabled"), true);
    p.setValue(QStringLiteral("liveView/port"), 0);
    p.setValue(QStringLiteral("liveView/address"), QStringLiteral("::1"));
    LiveView view(w, &p);
    QSignalSpy started(&view.server(), &LiveServer::started);
    QVERIFY(view.action()->isChecked());
    QVERIFY(started.wait());
    QVERIFY(view.action()->text().contains(QStringLiteral("http://[::1]:")));
    view.action()->trigger();
    QVERIFY(!view.server().isListening());
    QCOMPARE(p.value(QStringLiteral("liveView/enabled")).toBool(), false);
}

void tst_LiveServer::hallPageIsServedWithItsBrokerAllowed()
{
    LiveFixture f;
    const HttpAnswer bare = get(f.port, "/hall");
    // The relative Location "hall/" puts the page under /hall/, so its relative script links
    // resolve there.
    QCOMPARE(bare.status(), 301);
    QVERIFY(bare.headers.contains("Location: hall/"));
    const HttpAnswer page = get(f.port, "/hall/");
    QCOMPARE(page.status(), 200);
    QVERIFY(page.body.contains("mqtt.min.js"));
    // The page may reach the broker on its own host, and no other.
    QVERIFY(page.headers.contains("connect-src 'self' ws://127.0.0.1:9001 wss://127.0.0.1:9001; worker-src"));
    QVERIFY(!page.headers.contains("ws: wss:"));
    QCOMPARE(get(f.port, "/hall/mqtt.min.js").status(), 200);
    QCOMPARE(get(f.port, "/hall/hall.js").status(), 200);
    QCOMPARE(get(f.port, "/hall/mqtt.LICENSE.md").status(), 404);
}

// Four page slots are each taken by a request that grows a byte at a time. The 400 ms request
// limit bounds the whole head, however often bytes arrive. The one feed holds a separate slot and
// must keep following the match.
void tst_LiveServer::slowRequestsCannotKeepViewersOut()
{
    LiveLimits limits;
    limits.maxClients = 4;
    limits.requestMs = 400;
    LiveFixture f(limits);
    Feed watching(f.port);
    QTRY_COMPARE(f.view->server().viewerCount(), 1);

    // Every page slot taken by a request that trickles in a byte at a time,
    // each byte well within the idle limit.
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int i = 0; i < limits.maxClients; ++i) {
        slow.push_back(std::make_unique<QTcpSocket>());
        slow.back()->connectToHost(QStringLiteral("127.0.0.1"), f.port);
        QVERIFY(slow.back()->waitForConnected());
    }
    const QByteArray request = "GET /state HTTP/1.1\r\nHost: x\r\nX-Slow: ";
    QElapsedTimer since;
    since.start();
    QByteArray answers;
    int sentBytes = 0;
    while (!since.hasExpired(3000)) {
        bool anyOpen = false;
        for (auto &s : slow) {
            answers += s->readAll();
            if (s->state() != QAbstractSocket::ConnectedState)
                continue;
            anyOpen = true;
            // Once the request text is used up, "a" is sent, so the X-Slow value grows and the
            // head never ends.
            s->write(request.mid(sentBytes, 1).isEmpty() ? QByteArray("a") : request.mid(sentBytes, 1));
            s->flush();
        }
        ++sentBytes;
        if (!anyOpen)
            break;
        // A page slot is taken, the feed is not: it still follows the match.
        if (sentBytes == 3) {
            QCOMPARE(get(f.port, "/state").status(), 503);
            const qsizetype before = watching.messages.size();
            f.window->SanbonB->click();
            QTRY_VERIFY(watching.messages.size() > before);
        }
        QTest::qWait(50);
    }
    for (auto &s : slow) {
        QTRY_COMPARE(s->state(), QAbstractSocket::UnconnectedState);
        answers += s->readAll();
    }
    // Cut off at the request limit, not after the idle limit of 15 s.
    QVERIFY2(since.elapsed() < 2500, qPrintable(QString::number(since.elapsed())));
    // At least one trickling request was answered with 408 before being closed.
    QVERIFY(answers.contains("408"));
    QCOMPARE(get(f.port, "/state").status(), 200);
    QCOMPARE(f.view->server().viewerCount(), 1);
}

// With maxFeeds 3 above maxClients 2, three feeds stay open and /board is still served. A fourth
// upgrade gets 503, and closing one feed lets the next get 101.
void tst_LiveServer::feedsHaveSlotsOfTheirOwn()
{
    LiveLimits limits;
    limits.maxClients = 2;
    limits.maxFeeds = 3;
    LiveFixture f(limits);
    std::vector<std::unique_ptr<Feed>> feeds;
    for (int i = 0; i < limits.maxFeeds; ++i) {
        feeds.push_back(std::make_unique<Feed>(f.port));
        QTRY_COMPARE(f.view->server().viewerCount(), i + 1);
    }
    // More feeds than page slots, and the pages are still served.
    QCOMPARE(get(f.port, "/board").status(), 200);
    QCOMPARE(upgradeStatus(f.port, {}), 503);
    feeds.pop_back();
    QTRY_COMPARE(f.view->server().viewerCount(), limits.maxFeeds - 1);
    QCOMPARE(upgradeStatus(f.port, {}), 101);
}

void tst_LiveServer::closesAfterTheAnswerWhenAsked_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Connection: close")
        << QByteArray("GET /state HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n") << true;
    // close is found case-insensitively among several comma-separated options.
    QTest::newRow("close among other options")
        << QByteArray("GET /board HTTP/1.1\r\nHost: x\r\nConnection: keep-alive, Close\r\n\r\n") << true;
    // Without Connection: close, HTTP/1.0 still closes, even on a 404.
    QTest::newRow("HTTP/1.0") << QByteArray("GET /state HTTP/1.0\r\nHost: x\r\n\r\n") << true;
    QTest::newRow("HTTP/1.0 not found") << QByteArray("GET /nothing HTTP/1.0\r\n\r\n") << true;
    QTest::newRow("HTTP/1.1 stays open") << QByteArray("GET /state HTTP/1.1\r\nHost: x\r\n\r\n") << false;
}

void tst_LiveServer::closesAfterTheAnswerWhenAsked()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, closed);
    LiveFixture f;
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), f.port);
    QVERIFY(s.waitForConnected());
    s.write(request);
    QByteArray in;
    QTRY_VERIFY((in += s.readAll()).contains("\r\n\r\n"));
    // The answer is always HTTP/1.1, even when the request was HTTP/1.0.
    QVERIFY(in.startsWith("HTTP/1.1 200") || in.startsWith("HTTP/1.1 404"));
    if (closed) {
        QVERIFY(in.contains("Connection: close\r\n"));
        // Well before the idle limit (15 s) would close it.
        QTRY_COMPARE_WITH_TIMEOUT(s.state(), QAbstractSocket::UnconnectedState, 3000);
        return;
    }
    // Kept open for the next request, which is answered too.
    QTest::qWait(300);
    QCOMPARE(s.state(), QAbstractSocket::ConnectedState);
    in.clear();
    s.write(request);
    QTRY_VERIFY((in += s.readAll()).startsWith("HTTP/1.1 200"));
}

void tst_LiveServer::trickledOversizedHeadIsRefused()
{
    LiveFixture f;
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), f.port);
    QVERIFY(s.waitForConnected());
    s.write("GET /state HTTP/1.1\r\nHost: x\r\nX-Big: ");
    QElapsedTimer t;
    t.start();
    QByteArray in;
    // 4 KiB pieces, each after the server has read the one before.
    for (int piece = 0; piece < 8 && s.state() == QAbstractSocket::ConnectedState && in.isEmpty(); ++piece) {
        s.write(QByteArray(4096, 'a'));
        s.waitForBytesWritten(1000);
        QTest::qWait(60);
        in += s.readAll();
    }
    QTRY_VERIFY_WITH_TIMEOUT((in += s.readAll()).contains("\r\n\r\n"), 3000);
    QVERIFY2(in.startsWith("HTTP/1.1 431"), in.left(40).constData());
    // Answered at once, not when the request limit (5 s) ran out.
    QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE(s.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(get(f.port, "/state").status(), 200);
}

void tst_LiveServer::otherOriginsOnlyWhenAllowed()
{
    {
        LiveFixture f;
        const QByteArray self = "http://127.0.0.1:" + QByteArray::number(f.port);
        // By default no page gets a CORS header, whatever its Origin. A feed is refused for a
        // foreign or "null" origin and opened for its own origin or when no Origin header is sent.
        QVERIFY(header(get(f.port, "/state"), "Access-Control-Allow-Origin").isEmpty());
        QVERIFY(header(get(f.port, "/state", "Origin: http://elsewhere.example\r\n"),
                       "Access-Control-Allow-Origin")
                    .isEmpty());
        QCOMPARE(upgradeStatus(f.port, "http://elsewhere.example"), 403);
        QCOMPARE(upgradeStatus(f.port, "null"), 403);
        QCOMPARE(upgradeStatus(f.port, self), 101);
        QCOMPARE(upgradeStatus(f.port, {}), 101); // no browser page
        QCOMPARE(get(f.port, "/state").json(), f.shown());
    }
    LiveFixture f({}, {{QStringLiteral("liveView/allowedOrigins"),
                        QStringList{QStringLiteral("https://stream.example"),
                                    QStringLiteral("http://desk.example:8000")}}});
    const HttpAnswer allowed = get(f.port, "/state", "Origin: http://desk.example:8000\r\n");
    // A listed origin is echoed back exactly, with Vary: Origin. The same host on port 8001 gets
    // no header.
    QCOMPARE(header(allowed, "Access-Control-Allow-Origin"), QByteArray("http://desk.example:8000"));
    QCOMPARE(header(allowed, "Vary"), QByteArray("Origin"));
    QVERIFY(
        header(get(f.port, "/state", "Origin: http://desk.example:8001\r\n"), "Access-Control-Allow-Origin")
            .isEmpty());
    QCOMPARE(upgradeStatus(f.port, "https://stream.example"), 101);
    // An explicit 443 matches the listed https origin written without a port; http to the same
    // host does not.
    QCOMPARE(upgradeStatus(f.port, "https://stream.example:443"), 101);
    QCOMPARE(upgradeStatus(f.port, "http://stream.example"), 403);
}

void tst_LiveServer::pagesMayReachOnlyAllowedBrokers()
{
    LiveFixture f({}, {{QStringLiteral("liveView/brokers"), QStringLiteral("wss://broker.example:8443/mqtt")},
                       {QStringLiteral("hall/host"), QStringLiteral("192.168.7.2")}});
    const QStringList expected{QStringLiteral("ws://127.0.0.1:9001"), QStringLiteral("wss://127.0.0.1:9001"),
                               QStringLiteral("ws://192.168.7.2:9001"),
                               QStringLiteral("wss://192.168.7.2:9001"),
                               QStringLiteral("wss://broker.example:8443")};
    QStringList listed;
    for (const QJsonValue &v : get(f.port, "/hall/brokers.json").json()[QStringLiteral("brokers")].toArray())
        listed.append(v.toString());
    QCOMPARE(listed, expected);
    for (const QByteArray page : {"/hall/", "/board", "/overlay"}) {
        const QByteArray policy = header(get(f.port, page), "Content-Security-Policy");
        // /hall/, /board and /overlay each allow exactly those brokers, joined by spaces, followed
        // by worker-src blob:.
        QVERIFY2(
            policy.contains("connect-src 'self' " + expected.join(u' ').toLatin1() + "; worker-src blob:;"),
            policy);
    }
    // The index page and the scripts connect nowhere else.
    QVERIFY(header(get(f.port, "/"), "Content-Security-Policy").contains("connect-src 'self';"));
}

// QTEST_MAIN is used rather than the GUI-less form, since the fixture builds widget windows.
QTEST_MAIN(tst_LiveServer)
namespace {
// A language in which the board for the hall counts its bouts in German.
class BoutsInGerman : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // Answers only "Bout %1/%2" in the HallBoard context. The empty string it returns for anything
    // else means no translation, so those texts stay as written.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "HallBoard") == 0 && qstrcmp(source, "Bout %1/%2") == 0
                   ? QStringLiteral("Kampf %1/%2")
                   : QString();
    }
};
} // namespace

// The browser's board for the hall takes its texts from the server in the
// language the windows show, not the build's.
void tst_LiveServer::hallBoardTextsAreInTheProgramsLanguage()
{
    LiveFixture f;
    BoutsInGerman german;
    // Installed only around the request, so the texts are built when served. It is removed before
    // the checks, so a failing check cannot leave it installed for later tests.
    QVERIFY(QCoreApplication::installTranslator(&german));
    const HttpAnswer texts = get(f.port, "/assets/halltexts.js");
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(texts.status(), 200);
    QCOMPARE(header(texts, "Content-Type"), QByteArray("text/javascript; charset=utf-8"));
    // The script maps each source text to its text in the installed language. A text with no
    // translation maps to itself.
    QVERIFY2(texts.body.contains(R"("Bout %1/%2":"Kampf %1/%2")"), texts.body.constData());
    // The rest stays as written where the language has nothing.
    QVERIFY(texts.body.contains(R"("Rest %1":"Rest %1")"));
    // The board page loads the texts script.
    QVERIFY(get(f.port, "/board").body.contains("assets/halltexts.js"));
}

#include "tst_liveserver.moc"
