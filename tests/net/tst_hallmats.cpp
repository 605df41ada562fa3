// SPDX-License-Identifier: GPL-3.0-or-later
// Many mats publishing to one broker: every state arrives, a broker killed
// mid-match loses no event record and holds up nobody, a mat that dies
// shows offline through its last will (across a restart of the broker too),
// and a mat that changes its field number leaves other mats alone.

#include "hallbroker.h"
#include "match/matchaction.h"
#include "match/matchstate.h"
#include "net/hallpublisher.h"
#include "net/hallqueue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>

using hallcheck::Broker;
using hallcheck::Subscriber;

namespace {

const char *const shippedConfig = VURODO_TESTS_DIR "/../packaging/mosquitto-hall.conf";
const char *const credentialsScript = VURODO_TESTS_DIR "/../scripts/hall-credentials.sh";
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

// The match as a state message carries it (besides who sent it and when).
MatchState stateIn(const QByteArray &payload)
{
    return matchStateFromJson(parsed(payload));
}

bool allStatesRight(const Subscriber &sub, const std::vector<Mat> &mats)
{
    for (const Mat &m : mats) {
        if (!sub.has(topic(m.number, "state")) || stateIn(sub.last(topic(m.number, "state"))) != m.state)
            return false;
    }
    return true;
}

int recordCount(const Subscriber &sub)
{
    int n = 0;
    for (const auto &msg : sub.all())
        n += msg.topic.endsWith(QLatin1String("/events")) ? 1 : 0;
    return n;
}

QString client(const QByteArray &payload)
{
    return parsed(payload).value(QStringLiteral("client")).toString();
}

HallSettings settingsFor(int port)
{
    HallSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.event = eventName;
    return s;
}

// The child process of killedMat_showsOffline: one mat that publishes, a
// second later publishes again, and then waits to be killed.
int runChildMat(int port, const QString &mat, const QString &queueDir)
{
    HallSettings s = settingsFor(port);
    s.user = qEnvironmentVariable("HALL_CHILD_USER");
    s.password = qEnvironmentVariable("HALL_CHILD_PASSWORD");
    HallPublisher publisher(s, queueDir);
    publisher.setMat(mat);
    MatchState state;
    state.fieldNumber = mat;
    state.side(Side::Ao).score = 3;
    publisher.publishState(state);
    QTimer::singleShot(1200, &publisher, [&] {
        state.side(Side::Ao).score = 4;
        publisher.publishState(state);
    });
    return QCoreApplication::exec();
}

} // namespace

class TestHallMats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sixteenMats_surviveBrokerOutage();
    void killedMat_showsOffline_data();
    void killedMat_showsOffline();
    void fieldNumberChange_movesTheMat();
    void leavingFieldNumber_clearsOnlyItsOwn_data();
    void leavingFieldNumber_clearsOnlyItsOwn();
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
    const HallSettings settings = settingsFor(broker.port);
    std::vector<Mat> mats(matCount);
    for (int i = 0; i < matCount; ++i) {
        Mat &m = mats[size_t(i)];
        m.number = QString::number(i + 1);
        m.state.fieldNumber = m.number;
        m.publisher = std::make_unique<HallPublisher>(settings, queues.filePath(m.number));
        m.publisher->setMat(m.number);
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
    // The desk has every record so far: what the broker had not yet passed
    // on when it is killed would be lost with it, unless it had saved it.
    QTRY_VERIFY_WITH_TIMEOUT(recordCount(desk) >= matCount * 4, 5000);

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
    QTRY_VERIFY_WITH_TIMEOUT(recordCount(desk) >= matCount * 14, 5000);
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

void TestHallMats::killedMat_showsOffline_data()
{
    QTest::addColumn<bool>("crash");
    QTest::newRow("broker restarted") << false;
    QTest::newRow("broker crashed after saving") << true;
}

void TestHallMats::killedMat_showsOffline()
{
    QFETCH(bool, crash);
    // The broker as shipped: a user for every mat and viewer, and persistence.
    QTemporaryDir credentials;
    QVERIFY(hallcheck::makeCredentials(QString::fromUtf8(credentialsScript), credentials.path(), eventName, 9,
                                       1));
    const QHash<QString, QString> users = hallcheck::readCredentials(credentials.path());
    Broker broker;
    QVERIFY(broker.startShipped(QString::fromUtf8(shippedConfig), credentials.path()));
    const QString filter = QStringLiteral("kumite/%1/#").arg(eventName);
    const QString viewer = QStringLiteral("viewer1");
    Subscriber hall;
    QVERIFY(hall.start(broker.port, filter, {}, viewer, users.value(viewer)));

    QTemporaryDir queue;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HALL_CHILD_PORT"), QString::number(broker.port));
    env.insert(QStringLiteral("HALL_CHILD_QUEUE"), queue.path());
    env.insert(QStringLiteral("HALL_CHILD_USER"), QStringLiteral("mat9"));
    env.insert(QStringLiteral("HALL_CHILD_PASSWORD"), users.value(QStringLiteral("mat9")));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    const QString status = topic(QStringLiteral("9"), "status");
    const QString state = topic(QStringLiteral("9"), "state");
    QTRY_VERIFY_WITH_TIMEOUT(stateIn(hall.last(state)).side(Side::Ao).score == 4, 5000);
    const QJsonObject online = parsed(hall.last(status));
    QVERIFY(online.value(QStringLiteral("online")).toBool());

    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(
        hall.has(status) && !parsed(hall.last(status)).value(QStringLiteral("online")).toBool(true), 5000);
    const QDateTime willSeen = QDateTime::currentDateTime();
    // The will is the mat's, and claims no time: the broker sends it when
    // the mat is gone. The state's time tells when the mat was last heard, a
    // second after it came online.
    const QJsonObject will = parsed(hall.last(status));
    QVERIFY2(!will.contains(QStringLiteral("time")), hall.last(status).constData());
    const QJsonObject lastState = parsed(hall.last(state));
    QCOMPARE(will.value(QStringLiteral("client")).toString(),
             lastState.value(QStringLiteral("client")).toString());
    QVERIFY(!lastState.value(QStringLiteral("client")).toString().isEmpty());
    QVERIFY2(lastState.value(QStringLiteral("time")).toInteger() >=
                 online.value(QStringLiteral("time")).toInteger() + 1000,
             hall.last(state).constData());
    QCOMPARE(stateIn(hall.last(state)).side(Side::Ao).score, 4);

    // The broker goes down and comes back: the dead mat still shows, offline,
    // with its last state.
    hall.stop();
    if (crash) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(broker.databaseFile()).lastModified() > willSeen, 10000);
        broker.kill();
    } else {
        broker.terminate();
    }
    QVERIFY(broker.run());
    Subscriber after;
    QVERIFY(after.start(broker.port, filter, {}, viewer, users.value(viewer)));
    QTRY_VERIFY_WITH_TIMEOUT(after.has(status) && after.has(state), 5000);
    QCOMPARE(parsed(after.last(status)).value(QStringLiteral("online")).toBool(true), false);
    QCOMPARE(stateIn(after.last(state)).side(Side::Ao).score, 4);
}

void TestHallMats::fieldNumberChange_movesTheMat()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/%1/#").arg(eventName)));
    QTemporaryDir queue;
    Mat m;
    m.publisher = std::make_unique<HallPublisher>(settingsFor(broker.port), queue.path());
    m.state.fieldNumber = QStringLiteral("3");
    m.publisher->setMat(QStringLiteral("3"));
    m.act({Action::Award, Side::Ao, 2});
    QTRY_VERIFY_WITH_TIMEOUT(stateIn(hall.last(topic(QStringLiteral("3"), "state"))) == m.state, 5000);

    m.state.fieldNumber = QStringLiteral("4");
    m.publisher->setMat(QStringLiteral("4"));
    m.act({Action::FieldNumberSet});
    QTRY_VERIFY_WITH_TIMEOUT(stateIn(hall.last(topic(QStringLiteral("4"), "state"))) == m.state, 5000);
    QTRY_VERIFY(
        parsed(hall.last(topic(QStringLiteral("4"), "status"))).value(QStringLiteral("online")).toBool());
    // The old mat's retained topics are cleared, so the hall drops its tile.
    QTRY_VERIFY(hall.has(topic(QStringLiteral("3"), "state")) &&
                hall.last(topic(QStringLiteral("3"), "state")).isEmpty());
    QTRY_VERIFY(hall.last(topic(QStringLiteral("3"), "status")).isEmpty());
    // The record of the change is the new mat's.
    QCOMPARE(parsed(hall.last(topic(QStringLiteral("4"), "events"))).value(QStringLiteral("mat")).toString(),
             QStringLiteral("4"));

    // The new last will is the new mat's.
    m.publisher.reset();
    QTRY_VERIFY(!parsed(hall.last(topic(QStringLiteral("4"), "status")))
                     .value(QStringLiteral("online"))
                     .toBool(true));
}

void TestHallMats::leavingFieldNumber_clearsOnlyItsOwn_data()
{
    QTest::addColumn<bool>("realMatFirst");
    QTest::newRow("the real mat publishes before the other leaves") << true;
    QTest::newRow("the other leaves at once") << false;
}

void TestHallMats::leavingFieldNumber_clearsOnlyItsOwn()
{
    // Mat 1 is live. Another program is Set to 1 by mistake, then to 10:
    // mat 1 must stay in the hall as the real mat 1 has it.
    QFETCH(bool, realMatFirst);
    Broker broker;
    QVERIFY(broker.start());
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/%1/#").arg(eventName)));
    QTemporaryDir queues;
    const QString one = QStringLiteral("1");
    Mat real;
    real.publisher =
        std::make_unique<HallPublisher>(settingsFor(broker.port), queues.filePath(QStringLiteral("a")));
    real.state.fieldNumber = one;
    real.publisher->setMat(one);
    real.act({Action::Award, Side::Aka, 2});
    const QString realClient = real.publisher->clientId();
    QTRY_VERIFY_WITH_TIMEOUT(client(hall.last(topic(one, "status"))) == realClient, 5000);
    QTRY_VERIFY(stateIn(hall.last(topic(one, "state"))) == real.state);

    Mat other;
    other.publisher =
        std::make_unique<HallPublisher>(settingsFor(broker.port), queues.filePath(QStringLiteral("b")));
    other.state.fieldNumber = one;
    other.state.side(Side::Ao).score = 5;
    other.publisher->setMat(one);
    other.publisher->publishState(other.state);
    const QString otherClient = other.publisher->clientId();
    QVERIFY(otherClient != realClient);
    QTRY_VERIFY_WITH_TIMEOUT(client(hall.last(topic(one, "state"))) == otherClient, 5000);
    QTRY_VERIFY(client(hall.last(topic(one, "status"))) == otherClient);
    if (realMatFirst) {
        real.tick(90);
        QTRY_VERIFY(client(hall.last(topic(one, "state"))) == realClient);
    }

    const QString ten = QStringLiteral("10");
    other.state.fieldNumber = ten;
    other.publisher->setMat(ten);
    other.act({Action::FieldNumberSet});
    QTRY_VERIFY_WITH_TIMEOUT(stateIn(hall.last(topic(ten, "state"))) == other.state, 5000);
    QTRY_VERIFY(parsed(hall.last(topic(ten, "status"))).value(QStringLiteral("online")).toBool());

    // Mat 1 is the real mat's: its state and its status, online.
    QTRY_VERIFY_WITH_TIMEOUT(client(hall.last(topic(one, "state"))) == realClient &&
                                 stateIn(hall.last(topic(one, "state"))) == real.state,
                             5000);
    QTRY_VERIFY(client(hall.last(topic(one, "status"))) == realClient);
    QVERIFY(parsed(hall.last(topic(one, "status"))).value(QStringLiteral("online")).toBool());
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
    Mat m;
    m.publisher = std::make_unique<HallPublisher>(settingsFor(ntohs(a.sin_port)), queue.path());
    m.state.fieldNumber = QStringLiteral("5");
    m.publisher->setMat(m.state.fieldNumber);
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
