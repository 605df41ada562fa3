// SPDX-License-Identifier: GPL-3.0-or-later
// Viewers served by the hall's broker: a mat publishing to a Mosquitto of
// its own on loopback, first with no one watching, then with 2000 viewers
// subscribed to its state (MQTT clients of libmosquitto in a process of
// their own, as the pages' MQTT client subscribes). Measures, for the same
// clicks in the same run, the click to both score displays repainted on the
// mat, and the click to the new state at every viewer. Run by hand; see
// --help.
//
// In a hall the broker and the viewers are other machines. Here they share
// this one: unless --no-pin, the mat's window thread keeps the first core
// and the broker and the viewers the others, so that the mat's figures show
// its own work rather than the viewers'.

#include "../tests/net/hallbroker.h"
#include "app/preferences.h"
#include "app/vurodo.h"
#include "benchsupport.h"
#include "board/kubord.h"
#include "net/hallmat.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <cstdio>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using namespace bench;

constexpr int maxClicks = 99; // each click is told apart by Aka's score, 1 to 99
constexpr int maxViewers = 4000;

// Shared by the mat's process and the viewers' process.
struct Shared {
    std::atomic<int> port{0};       // the broker's, handed to the viewers
    std::atomic<int> subscribed{0}; // viewers ready
    std::atomic<bool> stop{false};  // the viewers may leave
    std::atomic<long> messages{0};  // every message any viewer received
    std::atomic<int> arrived[maxClicks + 1];
    std::atomic<Clock::rep> at[maxClicks + 1][maxViewers]; // steady clock, the same in both processes
};

struct Viewer {
    Shared *shared;
    int index;
};

// The viewers: connected, subscribed and read by a few threads that poll
// their sockets, as many clients as the broker will have.
void runViewers(Shared *shared, int count)
{
    mosquitto_lib_init();
    const int port = [&] {
        while (shared->port.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return shared->port.load();
    }();
    std::vector<mosquitto *> clients;
    std::vector<Viewer> viewers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        viewers[static_cast<size_t>(i)] = {shared, i};
        mosquitto *m = mosquitto_new(nullptr, true, &viewers[static_cast<size_t>(i)]);
        mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
        mosquitto_connect_v5_callback_set(
            m, [](mosquitto *c, void *, int rc, int, const mosquitto_property *) {
                if (rc == 0)
                    mosquitto_subscribe_v5(c, nullptr, "kumite/bench/mat/1/state", 0, 0, nullptr);
            });
        mosquitto_subscribe_callback_set(m, [](mosquitto *, void *obj, int, int, const int *) {
            static_cast<Viewer *>(obj)->shared->subscribed.fetch_add(1);
        });
        mosquitto_message_callback_set(m, [](mosquitto *, void *obj, const mosquitto_message *msg) {
            const auto when = Clock::now().time_since_epoch().count();
            auto *v = static_cast<Viewer *>(obj);
            v->shared->messages.fetch_add(1);
            const QJsonObject s =
                QJsonDocument::fromJson(QByteArray(static_cast<const char *>(msg->payload), msg->payloadlen))
                    .object();
            const int click =
                s.value(QStringLiteral("aka")).toObject().value(QStringLiteral("score")).toInt();
            const int ao = s.value(QStringLiteral("ao")).toObject().value(QStringLiteral("score")).toInt();
            if (ao != 3 || click < 1 || click > maxClicks)
                return;
            v->shared->at[click][v->index].store(when);
            v->shared->arrived[click].fetch_add(1);
        });
        if (mosquitto_connect(m, "127.0.0.1", port, 60) != MOSQ_ERR_SUCCESS) {
            std::fprintf(stderr, "viewer %d could not connect\n", i);
            break;
        }
        clients.push_back(m);
    }
    constexpr size_t threads = 4;
    std::vector<std::thread> pollers;
    for (size_t t = 0; t < threads; ++t) {
        pollers.emplace_back([&, t] {
            std::vector<mosquitto *> mine;
            for (size_t i = t; i < clients.size(); i += threads)
                mine.push_back(clients[i]);
            std::vector<pollfd> fds(mine.size());
            auto lastMisc = Clock::now();
            while (!shared->stop.load()) {
                for (size_t i = 0; i < mine.size(); ++i) {
                    fds[i].fd = mosquitto_socket(mine[i]);
                    fds[i].events =
                        static_cast<short>(POLLIN | (mosquitto_want_write(mine[i]) ? POLLOUT : 0));
                    fds[i].revents = 0;
                }
                ::poll(fds.data(), fds.size(), 50);
                for (size_t i = 0; i < mine.size(); ++i) {
                    if (fds[i].revents & (POLLIN | POLLERR | POLLHUP))
                        mosquitto_loop_read(mine[i], 1);
                    if (fds[i].revents & POLLOUT)
                        mosquitto_loop_write(mine[i], 1);
                }
                if (Clock::now() - lastMisc > std::chrono::seconds(1)) {
                    for (mosquitto *m : mine)
                        mosquitto_loop_misc(m);
                    lastMisc = Clock::now();
                }
            }
        });
    }
    for (std::thread &p : pollers)
        p.join();
    for (mosquitto *m : clients)
        mosquitto_destroy(m);
}

// Keeps the calling thread (and the threads and processes it starts) on
// the cores from `first` on, or on the first core alone.
void keepTo(bool firstCoreOnly)
{
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    if (cores < 2)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (firstCoreOnly)
        CPU_SET(0, &set);
    for (long c = 1; !firstCoreOnly && c < cores; ++c)
        CPU_SET(static_cast<int>(c), &set);
    sched_setaffinity(0, sizeof set, &set);
}

bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    const auto giveUp = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > giveUp)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct Run {
    std::vector<double> repaint, toViewers;
    int unpainted = 0, missing = 0;
};

// Each click: Aka's score set to the click's number and Ao's to 0 (sent,
// not timed), then a point for Ao, timed to both score displays repainted
// and, with viewers, to the state at each of them.
Run clicks(Vurodo &w, int count, Shared *shared, int viewers)
{
    Run r;
    PaintWatch watch{w.scb, w.kb().scb};
    for (int k = 1; k <= count; ++k) {
        const QString number = QString::number(k);
        setScores(w, k, 0);
        const long before = shared->messages.load();
        w.session().publishState();
        watch.clear();
        waitFor([&] { return watch.allPainted(); });
        if (viewers)
            waitFor([&] { return shared->messages.load() >= before + viewers; });
        // The same pause before every timed click, watched or not, so that
        // both halves click at the same pace.
        const auto resume = Clock::now() + std::chrono::milliseconds(100);
        waitFor([&] { return Clock::now() >= resume; });

        watch.clear();
        const auto start = Clock::now();
        w.SanbonB->click();
        if (!waitFor([&] { return watch.allPainted(); }, 2000)) {
            ++r.unpainted;
            continue;
        }
        r.repaint.push_back(msBetween(start, Clock::now()));
        if (!viewers)
            continue;
        waitFor([&] { return shared->arrived[k].load() >= viewers; });
        for (int v = 0; v < viewers; ++v) {
            const Clock::rep at = shared->at[k][v].load();
            if (at != 0)
                r.toViewers.push_back(msBetween(start, Clock::time_point(Clock::duration(at))));
            else
                ++r.missing;
        }
    }
    return r;
}

void report(const char *what, const std::vector<double> &ms)
{
    const Percentiles p = percentiles(ms);
    std::printf("%-46s n %6zu  median %7.2f ms  p95 %7.2f ms  p99 %7.2f ms  worst %7.2f ms\n", what,
                ms.size(), p.median, p.p95, p.p99, p.worst);
}

} // namespace

int main(int argc, char *argv[])
{
    // Every viewer holds a socket at the broker: the usual 1024 descriptors
    // are not enough for it.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    int viewers = 2000;
    int count = 99;
    bool pin = true;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--viewers") == 0 && i + 1 < argc)
            viewers = std::clamp(atoi(argv[i + 1]), 1, maxViewers);
        if (qstrcmp(argv[i], "--clicks") == 0 && i + 1 < argc)
            count = std::clamp(atoi(argv[i + 1]), 1, maxClicks);
        if (qstrcmp(argv[i], "--no-pin") == 0)
            pin = false;
    }
    auto *shared =
        new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;
    // The viewers' process is made before anything else runs threads.
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Viewers watch on other machines; here they stand behind the mat.
        if (pin)
            keepTo(false);
        setpriority(PRIO_PROCESS, 0, 10);
        runViewers(shared, viewers);
        _exit(0);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A mat's clicks with no viewers and with many viewers on the hall's broker."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("viewers"), QStringLiteral("Viewers (2000)."), QStringLiteral("n")});
    parser.addOption({QStringLiteral("clicks"), QStringLiteral("Clicks in each half, at most 99 (99)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("no-pin"), QStringLiteral("Let every process run on any core.")});
    parser.process(app);

    // The broker starts on the viewers' cores; the window thread then
    // moves to its own.
    if (pin)
        keepTo(false);
    hallcheck::Broker broker;
    if (hallcheck::Broker::program().isEmpty() || !broker.start()) {
        std::fprintf(stderr, "no broker (mosquitto is installed by scripts/deps.sh)\n");
        kill(child, SIGKILL);
        return 1;
    }
    if (pin)
        keepTo(true);
    QTemporaryDir dir;
    NoSound sound;
    NoDialogs dialogs;
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    Vurodo w(services);
    w.show();
    w.startscoreb();
    Preferences preferences(dir.filePath(QStringLiteral("vurodo.ini")));
    HallMat mat(w, &preferences, dir.filePath(QStringLiteral("queue")));
    w.Text1->setText(QStringLiteral("1"));
    w.Command12->click();
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = broker.port;
    settings.event = QStringLiteral("bench");
    mat.apply(settings);
    if (!waitFor([&] { return mat.publisher() && mat.publisher()->isConnected(); })) {
        std::fprintf(stderr, "the mat did not connect\n");
        kill(child, SIGKILL);
        return 1;
    }

    const Run alone = clicks(w, count, shared, 0);
    shared->port.store(broker.port);
    if (!waitFor([&] { return shared->subscribed.load() >= viewers; }, 120000)) {
        std::fprintf(stderr, "only %d of %d viewers subscribed\n", shared->subscribed.load(), viewers);
        kill(child, SIGKILL);
        return 1;
    }
    for (auto &a : shared->arrived)
        a.store(0);
    const Run watched = clicks(w, count, shared, viewers);
    shared->stop.store(true);
    waitpid(child, nullptr, 0);

    std::printf("%d clicks each, %d viewers on one Mosquitto (loopback), %s\n", count, viewers,
                pin ? "the mat on the first core, the broker and viewers on the others" : "no cores pinned");
    report("click to both displays, no viewers", alone.repaint);
    report("click to both displays, with the viewers", watched.repaint);
    report("click to the state at a viewer (every viewer)", watched.toViewers);
    if (alone.unpainted || watched.unpainted || watched.missing)
        std::printf("unpainted %d / %d, states that never reached a viewer %d\n", alone.unpainted,
                    watched.unpainted, watched.missing);
    return watched.missing || alone.unpainted || watched.unpainted ? 1 : 0;
}
