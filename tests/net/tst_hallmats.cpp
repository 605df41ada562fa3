// Many mats publishing to one broker: every state arrives, a broker killed
// mid-match loses no event record and holds up nobody, and a mat that dies
// shows offline through its last will.

#include "hallbroker.h"
#include "match/matchaction.h"
#include "match/matchstate.h"
#include "net/hallpublisher.h"
#include "net/hallqueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>

using hallcheck::Broker;
using hallcheck::Subscriber;

namespace {

const QString eventName = QStringLiteral("hallcheck");
constexpr int matCount = 16;
// Waiting for the network would hold the GUI thread for at least one turn of
// the network loop (250 ms) or a connection attempt; a busy machine's
// scheduling alone gives gaps of a hundred milliseconds and more.
constexpr qint64 maxStallMs = 500;

QString topic(const QString &mat, const char *leaf)
{
    return hallMatTopic(eventName, mat) + u'/' + QLatin1String(leaf);
}

// A mat as the tests drive it: the publisher and the state its window would
// show.
struct Mat {
    QString number;
    MatchState state;
    std::unique_ptr<HallPublisher> publisher;
    QList<MatchState> recorded; // the state after each action, in order

    void act(const MatchAction &a)
    {
        SideState &side = state.side(a.side.value_or(Side::Aka));
        switch (a.action) {
        case Action::Award:
            side.score += a.value;
            break;
        case Action::PenaltyOn:
            side.penalties[size_t(a.value / penaltySteps)][size_t(a.value % penaltySteps)] = true;
            break;
        case Action::SenshuOn:
            side.senshu = true;
            break;
        case Action::ClockStart:
            state.clock.running = true;
            break;
        default:
            break;
        }
        publisher->publishAction(a, state);
        publisher->publishState(state);
        recorded.append(state);
    }
    void tick(int secondsLeft)
    {
        state.clock.minutes = QString::number(secondsLeft / 60);
        state.clock.tens = QString::number(secondsLeft % 60 / 10);
        state.clock.units = QString::number(secondsLeft % 10);
        state.clock.warning = secondsLeft <= 15;
        publisher->publishState(state);
    }
};

QJsonObject parsed(const QByteArray &payload)
{
    return QJsonDocument::fromJson(payload).object();
}

bool allStatesRight(const Subscriber &sub, const std::vector<Mat> &mats)
{
    for (const Mat &m : mats) {
        if (parsed(sub.last(topic(m.number, "state"))) != toJson(m.state))
            return false;
    }
    return true;
}

// The child process of killedMat_showsOfflineThroughLastWill: one mat that
// publishes and then waits to be killed.
int runChildMat(int port, const QString &mat, const QString &queueDir)
{
    HallSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.event = eventName;
    HallPublisher publisher(s, queueDir);
    MatchState state;
    state.fieldNumber = mat;
    state.side(Side::Ao).score = 4;
    publisher.publishState(state);
    return QCoreApplication::exec();
}

} // namespace

class TestHallMats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sixteenMats_surviveBrokerOutage();
    void killedMat_showsOfflineThroughLastWill();
    void fieldNumberChange_movesTheMat();
    void silentBroker_holdsUpNothing();
};

void TestHallMats::initTestCase()
{
    if (Broker::program().isEmpty())
        QSKIP("mosquitto is not installed (scripts/deps.sh installs it)");
}

void TestHallMats::sixteenMats_surviveBrokerOutage()
{
    Broker broker;
    QVERIFY(broker.start(false, true));
    // The results desk: a lasting session, so that records sent while it
    // reconnects after the outage wait for it at the broker.
    Subscriber desk;
    QVERIFY(desk.start(broker.port, QStringLiteral("kumite/%1/#").arg(eventName), QStringLiteral("desk")));

    QTemporaryDir queues;
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = broker.port;
    settings.event = eventName;
    std::vector<Mat> mats(matCount);
    for (int i = 0; i < matCount; ++i) {
        Mat &m = mats[size_t(i)];
        m.number = QString::number(i + 1);
        m.state.fieldNumber = m.number;
        m.publisher = std::make_unique<HallPublisher>(settings, queues.filePath(m.number));
        m.tick(120);
    }
    // The first half of every match, each mat a little different.
    for (int i = 0; i < matCount; ++i) {
        Mat &m = mats[size_t(i)];
        m.act({Action::Award, Side::Aka, 1 + i % 3});
        m.act({Action::PenaltyOn, Side::Ao, i % 8});
        m.act({Action::SenshuOn, Side::Aka});
        m.act({Action::ClockStart});
        m.tick(90 - i);
    }
    QTRY_VERIFY_WITH_TIMEOUT(allStatesRight(desk, mats), 10000);
    for (const Mat &m : mats)
        QTRY_VERIFY(m.publisher->isConnected());

    // The broker dies for ten seconds while every mat goes on scoring. The
    // GUI thread's timer must keep its pace meanwhile.
    broker.kill();
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer pulse;
    pulse.setInterval(5);
    connect(&pulse, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    sinceTick.start();
    pulse.start();
    for (int second = 0; second < 10; ++second) {
        for (int i = 0; i < matCount; ++i) {
            Mat &m = mats[size_t(i)];
            m.act({Action::Award, second % 2 ? Side::Aka : Side::Ao, 1 + (i + second) % 3});
            m.tick(80 - second - i);
        }
        QTest::qWait(1000);
    }
    pulse.stop();
    qInfo("longest gap of a 5 ms timer on the GUI thread while the broker was down: %lld ms", longestGap);
    QVERIFY2(longestGap < maxStallMs,
             qPrintable(QStringLiteral("the GUI thread stood still for %1 ms").arg(longestGap)));
    for (const Mat &m : mats)
        QVERIFY(!m.publisher->isConnected());

    QVERIFY(broker.run());
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    QTRY_VERIFY_WITH_TIMEOUT(allStatesRight(desk, mats), 5000);
    const qint64 recovered = sinceRestart.elapsed();
    qInfo("every mat's state right again %lld ms after the broker came back", recovered);
    QVERIFY2(recovered <= 2000, qPrintable(QString::number(recovered)));

    // Every record of every mat, in order, none missing; a record sent again
    // after the outage repeats a number already seen and is dropped.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            int n = 0;
            for (const auto &msg : desk.all())
                n += msg.topic.endsWith(QLatin1String("/events")) ? 1 : 0;
            return n >= matCount * 14;
        }(),
        5000);
    QTest::qWait(300); // late repeats, if any, are checked too
    QHash<QString, QList<QJsonObject>> records;
    for (const auto &msg : desk.all()) {
        if (!msg.topic.endsWith(QLatin1String("/events")))
            continue;
        const QJsonObject r = parsed(msg.payload);
        QList<QJsonObject> &list = records[msg.topic];
        const qint64 seq = r.value(QStringLiteral("seq")).toInteger();
        if (!list.isEmpty() && seq <= list.last().value(QStringLiteral("seq")).toInteger())
            continue;
        list.append(r);
    }
    for (const Mat &m : mats) {
        const QList<QJsonObject> list = records.value(topic(m.number, "events"));
        QCOMPARE(list.size(), m.recorded.size());
        for (int k = 0; k < list.size(); ++k) {
            QCOMPARE(list[k].value(QStringLiteral("seq")).toInteger(), k + 1);
            QCOMPARE(list[k].value(QStringLiteral("mat")).toString(), m.number);
            QCOMPARE(list[k].value(QStringLiteral("state")).toObject(), toJson(m.recorded[k]));
        }
    }
}

void TestHallMats::killedMat_showsOfflineThroughLastWill()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/%1/#").arg(eventName)));
    QTemporaryDir queue;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HALL_CHILD_PORT"), QString::number(broker.port));
    env.insert(QStringLiteral("HALL_CHILD_QUEUE"), queue.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    const QString status = topic(QStringLiteral("9"), "status");
    QTRY_VERIFY_WITH_TIMEOUT(parsed(hall.last(status)).value(QStringLiteral("online")).toBool(), 5000);
    QCOMPARE(parsed(hall.last(topic(QStringLiteral("9"), "state")))
                 .value(QStringLiteral("ao"))
                 .toObject()
                 .value(QStringLiteral("score"))
                 .toInt(),
             4);

    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(
        hall.has(status) && !parsed(hall.last(status)).value(QStringLiteral("online")).toBool(true), 5000);
    // The last state stays for the hall to show, greyed.
    QCOMPARE(parsed(hall.last(topic(QStringLiteral("9"), "state")))
                 .value(QStringLiteral("ao"))
                 .toObject()
                 .value(QStringLiteral("score"))
                 .toInt(),
             4);
}

void TestHallMats::fieldNumberChange_movesTheMat()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/%1/#").arg(eventName)));
    QTemporaryDir queue;
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = broker.port;
    settings.event = eventName;
    Mat m;
    m.publisher = std::make_unique<HallPublisher>(settings, queue.path());
    m.state.fieldNumber = QStringLiteral("3");
    m.act({Action::Award, Side::Ao, 2});
    QTRY_VERIFY_WITH_TIMEOUT(parsed(hall.last(topic(QStringLiteral("3"), "state"))) == toJson(m.state), 5000);

    m.state.fieldNumber = QStringLiteral("4");
    m.act({Action::FieldNumberSet});
    QTRY_VERIFY_WITH_TIMEOUT(parsed(hall.last(topic(QStringLiteral("4"), "state"))) == toJson(m.state), 5000);
    QTRY_VERIFY(
        parsed(hall.last(topic(QStringLiteral("4"), "status"))).value(QStringLiteral("online")).toBool());
    // The old mat's retained topics are cleared, so the hall drops its tile.
    QTRY_VERIFY(hall.has(topic(QStringLiteral("3"), "state")) &&
                hall.last(topic(QStringLiteral("3"), "state")).isEmpty());
    QTRY_VERIFY(hall.last(topic(QStringLiteral("3"), "status")).isEmpty());

    // The new last will is the new mat's.
    m.publisher.reset();
    QTRY_VERIFY(!parsed(hall.last(topic(QStringLiteral("4"), "status")))
                     .value(QStringLiteral("online"))
                     .toBool(true));
}

void TestHallMats::silentBroker_holdsUpNothing()
{
    // Takes connections (the kernel completes them) and never answers.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0);
    QVERIFY(::listen(fd, 16) == 0);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);

    QTemporaryDir queue;
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = ntohs(a.sin_port);
    settings.event = eventName;
    Mat m;
    m.publisher = std::make_unique<HallPublisher>(settings, queue.path());
    m.state.fieldNumber = QStringLiteral("5");
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer pulse;
    pulse.setInterval(5);
    connect(&pulse, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    sinceTick.start();
    pulse.start();
    for (int i = 0; i < 150; ++i) {
        m.act({Action::Award, Side::Aka, 1});
        QTest::qWait(10);
    }
    pulse.stop();
    QVERIFY(!m.publisher->isConnected());
    QVERIFY2(longestGap < maxStallMs,
             qPrintable(QStringLiteral("the GUI thread stood still for %1 ms").arg(longestGap)));
    // Closing the program does not wait for the broker either.
    QElapsedTimer closing;
    closing.start();
    m.publisher.reset();
    QVERIFY2(closing.elapsed() < 1500, qPrintable(QString::number(closing.elapsed())));
    ::close(fd);
    // Every record is still waiting on disk for the next start (which reads
    // it beside its own records).
    HallQueue next(queue.path());
    QTRY_COMPARE(next.pending().size(), size_t(150));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("HALL_CHILD_PORT")) {
        QCoreApplication app(argc, argv);
        return runChildMat(qEnvironmentVariableIntValue("HALL_CHILD_PORT"), QStringLiteral("9"),
                           qEnvironmentVariable("HALL_CHILD_QUEUE"));
    }
    QCoreApplication app(argc, argv);
    TestHallMats t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hallmats.moc"
