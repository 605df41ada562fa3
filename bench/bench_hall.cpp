// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the delay from a point click on one mat to its new state arriving
// at a hall subscriber, with a broker of its own on loopback and more mats
// publishing their clocks meanwhile. Run by hand; see --help.

#include "../tests/net/hallbroker.h"
#include "app/dialogs.h"
#include "app/preferences.h"
#include "app/vurodo.h"
#include "benchsupport.h"
#include "board/kubord.h"
#include "net/hallmat.h"
#include "timing/soundplayer.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Waits for the state to reach the subscriber; the time it arrived, or
// nothing after two seconds.
std::optional<Clock::time_point> arrival(const hallcheck::Subscriber &sub, qsizetype &seen,
                                         const QString &topic, const MatchState &state)
{
    // `seen` persists across calls, so each received message is examined once and skipped messages
    // are never looked at again.
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < deadline) {
        const auto all = sub.all();
        for (; seen < all.size(); ++seen) {
            const auto &m = all[seen];
            // Needs both the topic and an equal parsed state. The time returned is the
            // subscriber's receive time m.at.
            if (m.topic == topic && matchStateFromJson(QJsonDocument::fromJson(m.payload).object()) == state)
                return m.at;
        }
        // Gives the application's events a turn while waiting.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Click on a mat to its state at a hall subscriber."));
    parser.addHelpOption();
    QCommandLineOption clicksOption(QStringLiteral("clicks"), QStringLiteral("Clicks to time."),
                                    QStringLiteral("n"), QStringLiteral("500"));
    QCommandLineOption matsOption(QStringLiteral("mats"),
                                  QStringLiteral("Mats publishing in all, the timed one included."),
                                  QStringLiteral("n"), QStringLiteral("16"));
    parser.addOptions({clicksOption, matsOption});
    parser.process(app);
    const int clicks = parser.value(clicksOption).toInt();
    const int matCount = std::max(1, parser.value(matsOption).toInt());

    // An empty program path means there is no broker to start.
    if (hallcheck::Broker::program().isEmpty()) {
        std::fprintf(stderr, "mosquitto is not installed\n");
        return 1;
    }
    hallcheck::Broker broker;
    if (!broker.start()) {
        std::fprintf(stderr, "the broker did not start\n");
        return 1;
    }
    hallcheck::Subscriber hall;
    // kumite/# takes in the topics of every mat.
    if (!hall.start(broker.port, QStringLiteral("kumite/#"))) {
        std::fprintf(stderr, "the subscriber did not connect\n");
        return 1;
    }

    QTemporaryDir dir;
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = broker.port;
    settings.event = QStringLiteral("bench");

    // The other mats: their clocks tick once a second.
    std::vector<std::unique_ptr<HallPublisher>> others;
    std::vector<MatchState> otherStates;
    // Mats 2 to matCount each get their own queue folder; mat 1 is the timed one, and with
    // matCount 1 there are none.
    for (int i = 2; i <= matCount; ++i) {
        others.push_back(std::make_unique<HallPublisher>(settings, dir.filePath(QString::number(i))));
        others.back()->setMat(QString::number(i));
        MatchState s;
        s.fieldNumber = QString::number(i);
        otherStates.push_back(s);
    }
    QTimer tick;
    int second = 0;
    // Once a second each other mat publishes, with the clock's units digit running 0 to 9, so that
    // consecutive states differ.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++second;
        for (size_t i = 0; i < others.size(); ++i) {
            otherStates[i].clock.units = QString::number(second % 10);
            others[i]->publishState(otherStates[i]);
        }
    });
    tick.start(1000);

    NoSound sound;
    NoDialogs dialogs;
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    Vurodo w(services);
    Preferences preferences(dir.filePath(QStringLiteral("vurodo.ini")));
    HallMat mat(w, &preferences, dir.filePath(QStringLiteral("1")));
    mat.apply(settings);
    w.show();
    // The mat appears in the hall once its field number is Set.
    w.Command12->click();
    // Waits up to 5 s for the mat's publisher to connect, handling events meanwhile.
    const auto connectBy = Clock::now() + std::chrono::seconds(5);
    while (!mat.publisher()->isConnected() && Clock::now() < connectBy)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!mat.publisher()->isConnected()) {
        std::fprintf(stderr, "the mat did not connect\n");
        return 1;
    }

    // The state topic for the mat's field number, the one that arrival watches.
    const QString topic = hallMatTopic(settings.event, w.matchState().fieldNumber) + QStringLiteral("/state");
    qsizetype seen = 0;
    std::vector<double> ms;
    int lost = 0;
    for (int i = 0; i < clicks; ++i) {
        // Back to 0 (not timed), so that every click changes the score.
        setScores(w, w.matchState().side(Side::Aka).score, 0);
        // Publishes the reset state and waits for it, so that the timed wait below cannot match
        // it. The result of this wait is not used.
        w.session().publishState();
        arrival(hall, seen, topic, w.matchState());
        const auto start = Clock::now();
        w.SanbonB->click();
        QCoreApplication::processEvents();
        if (const auto at = arrival(hall, seen, topic, w.matchState()))
            ms.push_back(std::chrono::duration<double, std::milli>(*at - start).count());
        else
            ++lost;
    }
    std::printf("click to the state at a hall subscriber, %zu clicks, %d mats: median %.3f ms  p95 %.3f ms  "
                "worst %.3f ms%s\n",
                ms.size(), matCount, percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 1.0),
                lost ? "  (some never arrived)" : "");
    // Exits with 1 when any state failed to arrive within its 2 s.
    return lost ? 1 : 0;
}
