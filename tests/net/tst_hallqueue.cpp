// The records waiting for the broker: kept across restarts, in order, each
// number given once, and gone from the disk once acknowledged.

#include "net/hallqueue.h"
#include "net/hallsettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<qint64> seqs(const HallQueue &q)
{
    QList<qint64> l;
    for (const HallQueue::Entry &e : q.pending())
        l << e.seq;
    return l;
}

QJsonObject record(int score)
{
    return {{QStringLiteral("score"), score}};
}

} // namespace

class TestHallQueue : public QObject {
    Q_OBJECT
private slots:
    void unacknowledged_survivesRestart();
    void acknowledgedOutOfOrder_leavesInOrder();
    void numbers_keepRisingAfterTheQueueEmpties();
    void tornLastLine_isSkipped();
    void unwritableFolder_keepsRecordsInMemory();
    void topicLevels_data();
    void topicLevels();
};

void TestHallQueue::unacknowledged_survivesRestart()
{
    QTemporaryDir dir;
    {
        HallQueue q(dir.path());
        for (int i = 1; i <= 4; ++i)
            q.append(QStringLiteral("t/%1").arg(i), record(i));
        q.acknowledge(1);
    }
    HallQueue q(dir.path());
    QCOMPARE(seqs(q), (QList<qint64>{2, 3, 4}));
    QCOMPARE(q.pending().front().topic, QStringLiteral("t/2"));
    const QJsonObject payload = QJsonDocument::fromJson(q.pending().front().payload).object();
    QCOMPARE(payload.value(QStringLiteral("seq")).toInteger(), 2);
    QCOMPARE(payload.value(QStringLiteral("score")).toInt(), 2);
    QCOMPARE(q.append(QStringLiteral("t/5"), record(5)), 5);
}

void TestHallQueue::acknowledgedOutOfOrder_leavesInOrder()
{
    QTemporaryDir dir;
    HallQueue q(dir.path());
    for (int i = 1; i <= 3; ++i)
        q.append(QStringLiteral("t"), record(i));
    q.acknowledge(2);
    // Record 1 is not at the broker yet: nothing may leave before it.
    QCOMPARE(seqs(q), (QList<qint64>{1, 2, 3}));
    q.acknowledge(1);
    QCOMPARE(seqs(q), (QList<qint64>{3}));
    HallQueue again(dir.path());
    QCOMPARE(seqs(again), (QList<qint64>{3}));
}

void TestHallQueue::numbers_keepRisingAfterTheQueueEmpties()
{
    QTemporaryDir dir;
    {
        HallQueue q(dir.path());
        q.append(QStringLiteral("t"), record(1));
        q.append(QStringLiteral("t"), record(2));
        q.acknowledge(1);
        q.acknowledge(2);
        QVERIFY(q.pending().empty());
        QCOMPARE(QFile(dir.filePath(QStringLiteral("queue.jsonl"))).size(), 0);
    }
    HallQueue q(dir.path());
    QVERIFY(q.pending().empty());
    QCOMPARE(q.append(QStringLiteral("t"), record(3)), 3);
}

void TestHallQueue::tornLastLine_isSkipped()
{
    QTemporaryDir dir;
    {
        HallQueue q(dir.path());
        q.append(QStringLiteral("t"), record(1));
        q.append(QStringLiteral("t"), record(2));
    }
    QFile f(dir.filePath(QStringLiteral("queue.jsonl")));
    QVERIFY(f.open(QIODevice::Append));
    f.write("{\"topic\":\"t\",\"record\":{\"score\":3,\"se");
    f.close();
    HallQueue q(dir.path());
    QCOMPARE(seqs(q), (QList<qint64>{1, 2}));
    QCOMPARE(q.append(QStringLiteral("t"), record(3)), 3);
}

void TestHallQueue::unwritableFolder_keepsRecordsInMemory()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HallQueue q(dir.filePath(QStringLiteral("file/hall")));
    QVERIFY(!q.onDisk());
    QCOMPARE(q.append(QStringLiteral("t"), record(1)), 1);
    QCOMPARE(seqs(q), (QList<qint64>{1}));
    q.acknowledge(1);
    QVERIFY(q.pending().empty());
}

void TestHallQueue::topicLevels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("level");
    QTest::newRow("number") << "3"
                            << "3";
    QTest::newRow("spaces trimmed") << "  Open 2026 "
                                    << "Open 2026";
    QTest::newRow("separators and wildcards") << "a/b+c#d"
                                              << "a_b_c_d";
    QTest::newRow("empty") << ""
                           << "-";
}

void TestHallQueue::topicLevels()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    QCOMPARE(hallTopicLevel(text), level);
    QCOMPARE(hallMatTopic(text, text), QStringLiteral("kumite/%1/mat/%1").arg(level));
}

QTEST_GUILESS_MAIN(TestHallQueue)
#include "tst_hallqueue.moc"
