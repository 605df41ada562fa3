// SPDX-License-Identifier: GPL-3.0-or-later
// The hall's broker with a backlog and with strangers: a mat sends thousands
// of waiting records at the broker's pace without holding up its live state,
// a results desk on the broker as shipped gets every one of them, and the
// shipped users and ACL let each mat write only its own topics and viewers
// only read.

#include "hallbroker.h"
#include "net/hallpublisher.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSet>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using hallcheck::Broker;
using hallcheck::Publisher;
using hallcheck::Subscriber;

namespace {

const char *const shippedConfig = VURODO_TESTS_DIR "/../packaging/mosquitto-hall.conf";
const char *const credentialsScript = VURODO_TESTS_DIR "/../scripts/hall-credentials.sh";
// With a space, as venues write them.
const QString eventName = QStringLiteral("Open 2026");
constexpr int backlog = 4000;

QJsonObject parsed(const QByteArray &payload)
{
    return QJsonDocument::fromJson(payload).object();
}

const QString viewer = QStringLiteral("viewer1");

// The records' numbers, as they arrive on the receiving thread.
class SeqCounter {
public:
    qint64 add(const QByteArray &payload)
    {
        const qint64 seq = parsed(payload).value(QStringLiteral("seq")).toInteger();
        std::lock_guard lock(mutex_);
        seqs_.insert(seq);
        return seq;
    }
    qsizetype distinct() const
    {
        std::lock_guard lock(mutex_);
        return seqs_.size();
    }
    bool hasAllUpTo(qint64 last) const
    {
        std::lock_guard lock(mutex_);
        for (qint64 seq = 1; seq <= last; ++seq) {
            if (!seqs_.contains(seq))
                return false;
        }
        return true;
    }

private:
    mutable std::mutex mutex_;
    QSet<qint64> seqs_;
};

} // namespace

class TestHallBroker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void backlog_doesNotHoldUpTheState();
    void backlog_keepsItsOrderAcrossReconnection();
    void resultsDesk_getsEveryRecordOfABacklog();
    void access_data();
    void access();
    void matOnAnotherNumber_isRefused();

private:
    HallSettings settingsFor(int port, const QString &user) const
    {
        HallSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.event = eventName;
        s.user = user;
        s.password = users_.value(user);
        return s;
    }

    // Two mats and a viewer for eventName.
    QTemporaryDir credentials_;
    QHash<QString, QString> users_;
};

void TestHallBroker::initTestCase()
{
    if (Broker::program().isEmpty())
        QSKIP("mosquitto is not installed (scripts/deps.sh installs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd")).isEmpty())
        QSKIP("mosquitto_passwd is not installed (scripts/deps.sh installs it)");
    QVERIFY(hallcheck::makeCredentials(QString::fromUtf8(credentialsScript), credentials_.path(), eventName,
                                       2, 1));
    users_ = hallcheck::readCredentials(credentials_.path());
    QCOMPARE(users_.size(), 3);
}

void TestHallBroker::backlog_doesNotHoldUpTheState()
{
    QTemporaryDir queue(hallcheck::memoryTempTemplate());
    const QString mat = QStringLiteral("2");
    hallcheck::makeBacklog(queue.path(), eventName, mat, backlog);
    Broker broker;
    QVERIFY(broker.startShipped(QString::fromUtf8(shippedConfig), credentials_.path()));
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/#"), {}, viewer, users_.value(viewer)));

    std::unique_ptr<HallPublisher> publisher;
    MatchState state;
    state.fieldNumber = mat;
    MatchState scored = state;
    scored.side(Side::Ao).score = 7;
    SeqCounter seqs;
    std::atomic<qint64> lastSeq{0};
    std::atomic<qint64> lastSeqBeforeScore{-1};
    // As the backlog starts to arrive, the operator scores.
    hall.setWatcher([&](const Subscriber::Message &msg) {
        if (msg.topic.endsWith(QLatin1String("/events"))) {
            const qint64 seq = seqs.add(msg.payload);
            if (lastSeq.exchange(std::max(lastSeq.load(), seq)) == 0) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&] { publisher->publishState(scored); },
                    Qt::QueuedConnection);
            }
        } else if (msg.topic.endsWith(QLatin1String("/state")) &&
                   matchStateFromJson(parsed(msg.payload)) == scored) {
            qint64 none = -1;
            lastSeqBeforeScore.compare_exchange_strong(none, lastSeq.load());
        }
    });
    publisher =
        std::make_unique<HallPublisher>(settingsFor(broker.port, QStringLiteral("mat2")), queue.path());
    publisher->setMat(mat);
    publisher->publishState(state);
    QTRY_VERIFY_WITH_TIMEOUT(lastSeqBeforeScore >= 0, 10000);
    qInfo("the new state arrived after record %lld of %d", lastSeqBeforeScore.load(), backlog);
    QVERIFY2(lastSeqBeforeScore < backlog, "the state waited for the whole backlog");
    QTRY_COMPARE_WITH_TIMEOUT(seqs.distinct(), qsizetype(backlog), 30000);
    hall.setWatcher({});
    QVERIFY(seqs.hasAllUpTo(backlog));
}

void TestHallBroker::backlog_keepsItsOrderAcrossReconnection()
{
    // The operator Sets another field number while the backlog goes out: the
    // connection is made again (for the new last will), and what the broker
    // had not acknowledged goes again, oldest first, so that a reader that
    // drops a number not above the last one loses nothing.
    QTemporaryDir queue(hallcheck::memoryTempTemplate());
    const QString mat = QStringLiteral("2");
    hallcheck::makeBacklog(queue.path(), eventName, mat, backlog);
    Broker broker;
    QVERIFY(broker.start(false, false, "max_queued_messages 100000\n"));
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/#")));
    std::unique_ptr<HallPublisher> publisher;
    SeqCounter seqs;
    std::atomic<int> records{0};
    hall.setWatcher([&](const Subscriber::Message &msg) {
        if (!msg.topic.endsWith(QLatin1String("/events")))
            return;
        seqs.add(msg.payload);
        if (++records == backlog / 10) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { publisher->setMat(QStringLiteral("3")); },
                Qt::QueuedConnection);
        }
    });
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = broker.port;
    settings.event = eventName;
    publisher = std::make_unique<HallPublisher>(settings, queue.path());
    publisher->setMat(mat);
    QTRY_COMPARE_WITH_TIMEOUT(seqs.distinct(), qsizetype(backlog), 30000);
    QTRY_VERIFY(hall.has(hallMatTopic(eventName, QStringLiteral("3")) + QStringLiteral("/status")));
    hall.setWatcher({});

    qint64 last = 0;
    QStringList ahead; // numbers that came before one below them
    for (const Subscriber::Message &msg : hall.all()) {
        if (msg.topic != hallMatTopic(eventName, mat) + QStringLiteral("/events"))
            continue;
        const qint64 seq = parsed(msg.payload).value(QStringLiteral("seq")).toInteger();
        if (seq <= last)
            continue; // sent again
        if (seq != last + 1)
            ahead << QString::number(seq);
        last = seq;
    }
    QVERIFY2(ahead.isEmpty(), qPrintable(QStringLiteral("came too early: ") + ahead.join(u',')));
    QCOMPARE(last, qint64(backlog));
}

void TestHallBroker::resultsDesk_getsEveryRecordOfABacklog()
{
    // A results desk with a lasting session that takes a millisecond for
    // each record (it writes it to its database): the mat sends far faster
    // than the desk takes, so the broker holds thousands for it.
    Broker broker;
    QVERIFY(broker.startShipped(QString::fromUtf8(shippedConfig), credentials_.path()));
    Subscriber desk;
    SeqCounter seqs;
    desk.setWatcher([&](const Subscriber::Message &msg) {
        seqs.add(msg.payload);
        QThread::usleep(1000);
    });
    QVERIFY(desk.start(broker.port, QStringLiteral("kumite/%1/mat/+/events").arg(hallTopicLevel(eventName)),
                       QStringLiteral("desk"), viewer, users_.value(viewer)));

    QTemporaryDir queue(hallcheck::memoryTempTemplate());
    const QString mat = QStringLiteral("1");
    hallcheck::makeBacklog(queue.path(), eventName, mat, backlog);
    HallPublisher publisher(settingsFor(broker.port, QStringLiteral("mat1")), queue.path());
    publisher.setMat(mat);
    QTRY_COMPARE_WITH_TIMEOUT(seqs.distinct(), qsizetype(backlog), 30000);
    QVERIFY(seqs.hasAllUpTo(backlog));
}

void TestHallBroker::access_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<QString>("topic");
    // The broker's reason code: for the connection when it refuses it, else
    // for the message.
    QTest::addColumn<int>("reason");
    const QString one = hallMatTopic(eventName, QStringLiteral("1")) + u'/';
    const QString two = hallMatTopic(eventName, QStringLiteral("2")) + u'/';
    const QString mat1 = QStringLiteral("mat1");
    QTest::newRow("mat 1, its state") << mat1 << true << one + QStringLiteral("state") << 0;
    QTest::newRow("mat 1, its records") << mat1 << true << one + QStringLiteral("events") << 0;
    QTest::newRow("mat 1, mat 2's state")
        << mat1 << true << two + QStringLiteral("state") << int(MQTT_RC_NOT_AUTHORIZED);
    QTest::newRow("mat 1, mat 1 of another event")
        << mat1 << true << QStringLiteral("kumite/other/mat/1/state") << int(MQTT_RC_NOT_AUTHORIZED);
    QTest::newRow("mat 1, outside the hall")
        << mat1 << true << QStringLiteral("elsewhere") << int(MQTT_RC_NOT_AUTHORIZED);
    QTest::newRow("viewer, a mat's state")
        << viewer << true << one + QStringLiteral("state") << int(MQTT_RC_NOT_AUTHORIZED);
    QTest::newRow("mat 1, wrong password") << mat1 << false << QString() << int(MQTT_RC_NOT_AUTHORIZED);
    QTest::newRow("no user") << QString() << false << QString() << int(MQTT_RC_NOT_AUTHORIZED);
}

void TestHallBroker::access()
{
    QFETCH(QString, user);
    QFETCH(bool, rightPassword);
    QFETCH(QString, topic);
    QFETCH(int, reason);
    Broker broker;
    QVERIFY(broker.startShipped(QString::fromUtf8(shippedConfig), credentials_.path()));
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("#"), {}, viewer, users_.value(viewer)));

    Publisher client;
    const int connack = client.connect(
        broker.port, user, rightPassword ? users_.value(user) : QStringLiteral("not the password"));
    if (topic.isEmpty()) {
        QCOMPARE(connack, reason);
        return;
    }
    QCOMPARE(connack, 0);
    const QByteArray payload = QByteArrayLiteral("{\"probe\":true}");
    QCOMPARE(client.publish(topic, payload), reason);

    // What mat 1 then sends on its own topic comes after the probe: once it
    // is there, the probe is there too if the broker passed it on.
    Publisher mat1;
    QCOMPARE(mat1.connect(broker.port, QStringLiteral("mat1"), users_.value(QStringLiteral("mat1"))), 0);
    const QString marker = hallMatTopic(eventName, QStringLiteral("1")) + QStringLiteral("/marker");
    QCOMPARE(mat1.publish(marker, QByteArrayLiteral("{}")), int(MQTT_RC_SUCCESS));
    QTRY_VERIFY(hall.has(marker));
    QCOMPARE(hall.has(topic), reason == 0);
}

void TestHallBroker::matOnAnotherNumber_isRefused()
{
    // Mat 1's program Set to field number 2 by mistake: the broker keeps the
    // other mat's topics, and the program knows why nothing arrives.
    Broker broker;
    QVERIFY(broker.startShipped(QString::fromUtf8(shippedConfig), credentials_.path()));
    Subscriber hall;
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/#"), {}, viewer, users_.value(viewer)));
    QTemporaryDir queue;
    QTest::ignoreMessage(QtWarningMsg, "Hall: the broker does not let user \"mat1\" publish as mat 2 (Not "
                                       "authorized); what it refuses is dropped");
    HallPublisher publisher(settingsFor(broker.port, QStringLiteral("mat1")), queue.path());
    MatchState state;
    state.fieldNumber = QStringLiteral("2");
    publisher.setMat(state.fieldNumber);
    publisher.publishState(state);
    QTRY_COMPARE_WITH_TIMEOUT(publisher.refusal(), HallRefusal::Topic, 5000);
    QVERIFY(publisher.isConnected());
    QVERIFY(!hall.has(hallMatTopic(eventName, QStringLiteral("2")) + QStringLiteral("/state")));

    // Set right, it is in the hall.
    publisher.setMat(QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(
        hall.has(hallMatTopic(eventName, QStringLiteral("1")) + QStringLiteral("/state")), 5000);
    QCOMPARE(publisher.refusal(), HallRefusal::None);
}

QTEST_GUILESS_MAIN(TestHallBroker)
#include "tst_hallbroker.moc"
