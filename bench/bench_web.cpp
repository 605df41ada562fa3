// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the live view: an operator click to the change arriving at a
// WebSocket client (one client, then 500), a click to both score labels
// repainted with the server off and with 500 clients, and the same clicks
// while 10 000 malformed or hostile requests arrive, after which the board
// must still serve. Loopback only. Run by hand; see --help.

#include "app/dialogs.h"
#include "app/preferences.h"
#include "app/vurodo.h"
#include "benchsupport.h"
#include "board/kubord.h"
#include "match/matchstate.h"
#include "net/liveview.h"
#include "timing/soundplayer.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

// Arrival counters and times, in memory shared with the client process.
// Client 0 is the probe.
struct Arrivals {
    std::atomic<long> probeMessages{0};
    std::atomic<long> allMessages{0};
    std::atomic<Clock::rep> probeAt{0}; // steady clock, the same in both processes
    std::atomic<Clock::rep> lastAt{0};
};

// Live feed clients in a process of their own, as browsers elsewhere would
// be: they take no time from the window's process.
class Viewers : public QObject {
public:
    // Keeps a reference to the Arrivals block in shared memory, so every counter and time it
    // writes is seen by the window's process.
    explicit Viewers(Arrivals &a) : a_(a) {}
    void open(quint16 port, int count)
    {
        // Each socket is a child of this object, so closeAll finds them all; the captured index
        // makes the first socket opened, i == 0, the probe.
        for (int i = 0; i < count; ++i) {
            auto *ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            connect(ws, &QWebSocket::textMessageReceived, this, [this, i] {
                // The time is stored before the counters are raised, so once the other process
                // sees a count go up, the matching time is already there to read.
                const Clock::rep now = Clock::now().time_since_epoch().count();
                if (i == 0) {
                    a_.probeAt = now;
                    ++a_.probeMessages;
                }
                // Every client overwrites lastAt, so once all expected messages are counted it
                // holds the latest arrival among them, that of the last client to hear.
                a_.lastAt = now;
                ++a_.allMessages;
            });
            ws->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/events").arg(port)));
        }
    }
    // Deleting each child QWebSocket closes its connection; the next open therefore starts from an
    // empty set.
    void closeAll() { qDeleteAll(findChildren<QWebSocket *>()); }

private:
    Arrivals &a_;
};

// The client process: reads "open <port> <count>" and "close" lines.
int runViewers(int argc, char *argv[], int commands, Arrivals &arrivals)
{
    // Runs only in the forked child, with its own Qt application and event loop; it returns when
    // the parent closes its end of the pipe.
    QCoreApplication app(argc, argv);
    Viewers viewers(arrivals);
    QSocketNotifier notifier(commands, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char buf[256];
        // A return of 0 means the parent closed the write end, and a negative one an error; either
        // ends the loop and with it the child process.
        const ssize_t n = ::read(commands, buf, sizeof buf);
        if (n <= 0) {
            app.quit();
            return;
        }
        // A read may hold part of a line or several lines, so bytes wait in pending until a
        // newline completes a command.
        pending.append(buf, n);
        qsizetype eol;
        while ((eol = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> words = pending.left(eol).split(' ');
            pending.remove(0, eol + 1);
            // Every complete line, "open" or "close", first drops all current sockets, so "open"
            // replaces the crowd rather than adding to it; any other word acts as a plain close.
            viewers.closeAll();
            if (words.value(0) == "open")
                viewers.open(static_cast<quint16>(words.value(1).toUInt()), words.value(2).toInt());
        }
    });
    return app.exec();
}

// Notes when each watched label was last painted.

template <typename F> bool waitFor(F done, int ms = 2000)
{
    // Polls the event loop until done() holds, giving true, or until ms milliseconds pass, giving
    // false; 2000 ms by default.
    const auto giveUp = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > giveUp)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Times are in milliseconds from the click; each list only gets entries for clicks that completed
// that stage.
struct ClickRun {
    std::vector<double> repaint, probe, all;
    int unpainted = 0; // clicks whose repaint did not come within 2 s
    int unarrived = 0; // clicks whose change did not reach every client within 2 s
};

// Each click: the scores back to 0 (published, not timed), then a point for
// Ao, timed to both score labels repainted and, with viewers, to the change
// at the probe and at the last viewer.
ClickRun runClicks(Vurodo &w, int clicks, Arrivals *viewers, int viewerCount)
{
    ClickRun r;
    PaintWatch watch{w.scb, w.kb().scb};
    for (int i = 0; i < clicks; ++i) {
        // The reset is not an operator action, so it is not timed; it makes sure the click below
        // changes the score.
        setScores(w, w.matchState().side(Side::Aka).score, 0);
        const long probeBefore = viewers ? viewers->probeMessages.load() : 0;
        const long allBefore = viewers ? viewers->allMessages.load() : 0;
        // Publishing the reset sends it to the viewers now, and the wait below drains those
        // messages, so they cannot be mistaken for the click's change.
        w.session().publishState();
        watch.clear();
        waitFor([&] { return watch.allPainted(); });
        if (viewers)
            waitFor([&] { return viewers->allMessages.load() >= allBefore + viewerCount; });
        // The marks are taken after the reset's messages have arrived, so any count above them
        // belongs to the timed click.
        const long probeMark = viewers ? viewers->probeMessages.load() : 0;
        const long allMark = viewers ? viewers->allMessages.load() : 0;
        (void)probeBefore;

        watch.clear();
        const auto start = Clock::now();
        w.SanbonB->click();
        // A click that is not repainted within 2 s is left out of every list, the viewer ones
        // included, and only counted.
        if (!waitFor([&] { return watch.allPainted(); })) {
            ++r.unpainted;
            continue;
        }
        r.repaint.push_back(msBetween(start, Clock::now()));
        if (!viewers)
            continue;
        // Waits until viewerCount messages beyond the mark have been counted across all clients.
        if (!waitFor([&] { return viewers->allMessages.load() >= allMark + viewerCount; })) {
            ++r.unarrived;
            continue;
        }
        // The probe's time is only used if the probe itself got a message after the mark;
        // otherwise probeAt would still hold an earlier arrival.
        if (viewers->probeMessages.load() > probeMark)
            r.probe.push_back(msBetween(start, Clock::time_point(Clock::duration(viewers->probeAt.load()))));
        // The stored ticks are turned back into a time point of the same clock, which both
        // processes share.
        r.all.push_back(msBetween(start, Clock::time_point(Clock::duration(viewers->lastAt.load()))));
    }
    return r;
}

// Summarises one list through percentiles; the label is padded to 44 columns so that runs line up.
void report(const char *what, const std::vector<double> &ms)
{
    const Percentiles p = percentiles(ms);
    std::printf("  %-44s %5zu: median %7.3f ms  p95 %7.3f ms  worst %8.3f ms\n", what, ms.size(), p.median,
                p.p95, p.worst);
}

// The title line carries the counts of clicks that timed out, and the viewer lines are printed
// only when the run had viewers.
void reportRun(const char *title, const ClickRun &r)
{
    std::printf("%s", title);
    if (r.unpainted)
        std::printf("  (%d clicks not repainted within 2 s)", r.unpainted);
    if (r.unarrived)
        std::printf("  (%d clicks not at every client within 2 s)", r.unarrived);
    std::printf("\n");
    report("click to both score labels repainted", r.repaint);
    if (!r.probe.empty())
        report("click to the change at one WebSocket client", r.probe);
    if (!r.all.empty())
        report("click to the change at the last client", r.all);
    std::fflush(stdout);
}

// ---- hostile requests, from a plain thread with blocking sockets

int connectTo(quint16 port)
{
    // A blocking socket to loopback with 2 s send and receive timeouts, so a server that never
    // answers holds the thread for at most that long; -1 when the connect fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The status of the answer, 0 when the server closed without one, -1 when
// the connection failed.
int sendAndRead(quint16 port, const std::string &bytes, bool vanish)
{
    // Connection failure gives -1 before anything is sent.
    const int fd = connectTo(port);
    if (fd < 0)
        return -1;
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a send to a closed peer into an error rather than a SIGPIPE; the loop
        // then stops with whatever was sent.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    if (vanish) {
        // Gone at once, with a reset rather than a goodbye.
        linger l{1, 0};
        // Lingering on with a zero timeout makes close reset the connection at once.
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::close(fd);
        return 0;
    }
    char buf[64] = {};
    // Only the first 63 bytes are read, enough for the status line; the zeroed buffer keeps them
    // terminated.
    const ssize_t n = ::recv(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    // Twelve bytes cover "HTTP/1.1 " and a three-digit status; for example "HTTP/1.1 404 Not
    // Found" gives 404.
    if (n >= 12 && std::strncmp(buf, "HTTP/1.1 ", 9) == 0)
        return std::atoi(buf + 9);
    return 0;
}

struct HostileResult {
    int requests = 0;
    int answered4xx5xx = 0;
    int closedUnanswered = 0;
    int vanished = 0;
    int failedToConnect = 0;
    int other = 0;
};

HostileResult hostile(quint16 port, int count)
{
    // Each well-formed request ends with Connection: close, so the server should close after its
    // answer and recv returns.
    const std::string end = "Host: x\r\nConnection: close\r\n\r\n";
    const std::string kinds[] = {
        "DELETE /state HTTP/1.1\r\n" + end,
        "POST /state HTTP/1.1\r\nContent-Length: 5\r\n" + end + "aka=9",
        "GET /../../etc/passwd HTTP/1.1\r\n" + end,
        "GET /state HTTP/1.1\r\nX-Big: " + std::string(64 * 1024, 'a') + "\r\n" + end,
        std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03garbage\r\n\r\n", 22),
        "GET /board HTTP/1.1\r\nHo", // vanishes mid-request
        "GET /events HTTP/1.1\r\n" + end,
        std::string("GET /st\0ate HTTP/1.1\r\n", 22) + end,
        "BREW /pot HTCPCP/1.0\r\n\r\n",
        "GET /assets/%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n" + end,
    };
    // Ten kinds; request i uses kind i % 10, so request 13 is the oversized header.
    constexpr int kindCount = sizeof kinds / sizeof kinds[0];
    HostileResult r;
    for (int i = 0; i < count; ++i) {
        const int kind = i % kindCount;
        // Only kind 5, the request cut off mid-header, is sent with a reset instead of waiting for
        // an answer.
        const int status = sendAndRead(port, kinds[kind], kind == 5);
        ++r.requests;
        // The order of the tests matters: the vanished kind is counted as such whatever it
        // returned; a status from 1 to 399, such as 101 or 200, lands in other.
        if (kind == 5)
            ++r.vanished;
        else if (status < 0)
            ++r.failedToConnect;
        else if (status >= 400)
            ++r.answered4xx5xx;
        else if (status == 0)
            ++r.closedUnanswered;
        else
            ++r.other;
    }
    return r;
}

// Connections that are opened and then say nothing, and live feeds that
// never read, held while the hostile requests run.
std::vector<int> holdSilentAndSlow(quint16 port, int silent, int slow)
{
    // Failed connects go into the list as -1; the caller skips them when closing.
    std::vector<int> fds;
    for (int i = 0; i < silent; ++i)
        fds.push_back(connectTo(port));
    const std::string upgrade =
        "GET /events HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    for (int i = 0; i < slow; ++i) {
        const int small = 1024;
        const int c = connectTo(port);
        if (c >= 0) {
            // The receive buffer is shrunk and the socket never read, so data the server sends on
            // this feed backs up quickly.
            setsockopt(c, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            ::send(c, upgrade.data(), upgrade.size(), MSG_NOSIGNAL);
        }
        fds.push_back(c);
    }
    return fds;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A shared anonymous mapping stays shared across fork, so both processes use the same
    // Arrivals; placement new constructs the atomics in it.
    auto *arrivals =
        new (mmap(nullptr, sizeof(Arrivals), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Arrivals;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 1;
    // The fork comes before any Qt application object exists, so the child builds its own
    // QCoreApplication in runViewers.
    const pid_t child = fork();
    if (child == 0) {
        // The child is killed if the parent dies, so no client process is left behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Browsers run on other machines; here they stand behind the window
        // as the server thread does, instead of competing with it.
        setpriority(PRIO_PROCESS, 0, 10);
        ::close(pipeFds[1]);
        return runViewers(argc, argv, pipeFds[0], *arrivals);
    }
    ::close(pipeFds[0]);
    // The parent keeps only the write end; closing it later is what stops the child.
    const int commands = pipeFds[1];
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Live view timings and hostile requests, on loopback."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("clicks"), QStringLiteral("Clicks per run (default 1000)."),
                      QStringLiteral("n"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("clients"), QStringLiteral("Clients in the crowded runs (default 500)."),
                      QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("hostile"), QStringLiteral("Hostile requests (default 10000)."),
                      QStringLiteral("n"), QStringLiteral("10000")});
    parser.process(app);
    // Clicks and hostile counts are taken as given; the crowd is clamped to 1 to 500, so --clients
    // 800 gives 500.
    const int clicks = parser.value(QStringLiteral("clicks")).toInt();
    const int crowd = std::clamp(parser.value(QStringLiteral("clients")).toInt(), 1, 500);
    const int hostileCount = parser.value(QStringLiteral("hostile")).toInt();

    QTemporaryDir dir;
    NoSound silent;
    NoDialogs dialogs;
    Preferences preferences(dir.filePath(QStringLiteral("vurodo.ini")));
    // The stored port is set to 0, and the run learns the port in use from the started signal
    // below rather than assuming one.
    preferences.setValue(QStringLiteral("liveView/port"), 0);
    VurodoServices services;
    services.sound = &silent;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    services.preferences = &preferences;
    Vurodo w(services);
    w.show();
    w.kb().show();
    LiveView view(w, &preferences);
    std::printf("platform %s, %d clicks per run, clients in a process of their own at nice 10\n",
                qPrintable(QGuiApplication::platformName()), clicks);

    // The run without the server gives the baseline for the repaint times of the later runs.
    reportRun("live view off", runClicks(w, clicks, nullptr, 0));

    quint16 port = 0;
    QObject::connect(&view.server(), &LiveServer::started, [&port](quint16 p) { port = p; });
    view.action()->trigger();
    // If the server has not reported a port within 5 s, the benchmark ends with status 1.
    if (!waitFor([&] { return port != 0; }, 5000)) {
        std::printf("the live view did not start\n");
        return 1;
    }

    Arrivals &viewers = *arrivals;
    // Returns false if a pipe write fails or if fewer than n messages arrive within 30 s.
    auto openViewers = [&](int n) {
        // The previous crowd leaves the server first, so that the new one
        // fits under the connection limit.
        if (::write(commands, "close\n", 6) != 6)
            return false;
        // The result of this wait is not checked; after 30 s the new crowd is opened regardless.
        waitFor([&] { return view.server().clientCount() == 0; }, 30000);
        // The counters restart at 0 so that the wait below counts only the new crowd's first
        // messages.
        viewers.allMessages = 0;
        viewers.probeMessages = 0;
        const QByteArray line = "open " + QByteArray::number(port) + ' ' + QByteArray::number(n) + '\n';
        if (::write(commands, line.constData(), static_cast<size_t>(line.size())) != line.size())
            return false;
        // Each gets the current state on connecting.
        return waitFor([&] { return viewers.allMessages.load() >= n; }, 30000);
    };

    if (!openViewers(1)) {
        std::printf("the client did not connect\n");
        return 1;
    }
    reportRun("live view on, 1 client", runClicks(w, clicks, arrivals, 1));

    if (!openViewers(crowd)) {
        std::printf("not every client connected (%ld of %d)\n", viewers.allMessages.load(), crowd);
        return 1;
    }
    std::printf("(%d connections open at the server)\n", view.server().clientCount());
    const std::string title = "live view on, " + std::to_string(crowd) + " clients";
    reportRun(title.c_str(), runClicks(w, clicks, arrivals, crowd));

    if (hostileCount > 0) {
        // 100 clients fewer, so that the held connections fit under the limit.
        const int viewerCount = std::max(1, crowd - 100);
        if (!openViewers(viewerCount)) {
            std::printf("not every client connected (%ld of %d)\n", viewers.allMessages.load(), viewerCount);
            return 1;
        }
        // 70 connections are held: 50 that never send and 20 feeds that never read.
        std::vector<int> held = holdSilentAndSlow(port, 50, 20);
        HostileResult hr;
        std::atomic<bool> hostileDone{false};
        // The hostile requests run on a plain thread with blocking sockets and no Qt objects,
        // while the main thread keeps serving through the event loop inside runClicks.
        std::thread attacker([&] {
            hr = hostile(port, hostileCount);
            hostileDone = true;
        });
        ClickRun during;
        const auto t0 = Clock::now();
        // Clicks run in batches of 50 until the thread finishes, so the last batch may end after
        // the requests do.
        while (!hostileDone) {
            ClickRun r = runClicks(w, 50, arrivals, viewerCount);
            during.repaint.insert(during.repaint.end(), r.repaint.begin(), r.repaint.end());
            during.probe.insert(during.probe.end(), r.probe.begin(), r.probe.end());
            during.all.insert(during.all.end(), r.all.begin(), r.all.end());
            during.unpainted += r.unpainted;
            during.unarrived += r.unarrived;
        }
        attacker.join();
        // Rounded to whole seconds in the title: 12.6 s is shown as 13.
        const double seconds = msBetween(t0, Clock::now()) / 1000;
        const std::string t = std::to_string(hostileCount) + " hostile requests in " +
                              std::to_string(static_cast<int>(seconds + 0.5)) +
                              " s, 50 silent and 20 unread feeds held, " + std::to_string(viewerCount) +
                              " clients:";
        reportRun(t.c_str(), during);
        std::printf("  requests %d: answered 4xx/5xx %d, closed unanswered %d, vanished mid-request %d, "
                    "refused %d, other %d\n",
                    hr.requests, hr.answered4xx5xx, hr.closedUnanswered, hr.vanished, hr.failedToConnect,
                    hr.other);
        // The held connections are closed before the final check, so the server can be seen to
        // serve again.
        for (int fd : held)
            if (fd >= 0)
                ::close(fd);
        // A plain board request after the storm; its status is printed, 0 if no answer came.
        const int board =
            sendAndRead(port, "GET /board HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", false);
        std::printf("afterwards: GET /board answers %d; open connections %d, feeds %d\n", board,
                    view.server().clientCount(), view.server().viewerCount());
        // A shorter run, a quarter of the clicks, checks that timings recover with the same
        // clients.
        reportRun("afterwards, same clients", runClicks(w, clicks / 4, arrivals, viewerCount));
    }
    ::close(commands);
    // Closing the write end above makes the child's read return 0 and quit; waitpid then reaps it.
    waitpid(child, nullptr, 0);
    return 0;
}
