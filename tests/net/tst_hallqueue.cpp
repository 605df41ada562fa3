// SPDX-License-Identifier: GPL-3.0-or-later
// The records waiting for the broker: kept across restarts, in order, each
// number given once, and gone from the disk once acknowledged; a torn last
// line or a full disk loses none of them.

#include "app/preferences.h"
#include "fakes.h"
#include "files/closenotes.h"
#include "net/hallmat.h"
#include "net/hallqueue.h"
#include "net/hallsettings.h"
#include "tmpfsmount.h"
#include "widgets/mybutton.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The sequence numbers of the entries still pending, in queue order.
QList<qint64> seqs(const HallQueue &q)
{
    QList<qint64> l;
    for (const HallQueue::Entry &e : q.pending())
        l << e.seq;
    return l;
}

// A minimal record. The queue adds a "seq" field to it, as the payload check in
// unacknowledged_survivesRestart shows.
QJsonObject record(int score)
{
    return {{QStringLiteral("score"), score}};
}

// The sequence numbers of the records in the queue file, in file order.
QList<qint64> seqsInFile(const QString &dir)
{
    // Reads queue.jsonl directly: one JSON object per line, with the record under "record". An
    // empty or cut line parses to an empty object and is skipped, so a torn line is never counted
    // here.
    QFile f(QDir(dir).filePath(QStringLiteral("queue.jsonl")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<qint64> l;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty())
            l << o.value(QStringLiteral("record")).toObject().value(QStringLiteral("seq")).toInteger();
    }
    return l;
}

// The score read back from a pending entry's payload, which tells which appended record the entry
// is.
int scoreOf(const HallQueue::Entry &e)
{
    return QJsonDocument::fromJson(e.payload).object().value(QStringLiteral("score")).toInt();
}

} // namespace

class TestHallQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unacknowledged_survivesRestart();
    void acknowledgedOutOfOrder_leavesInOrder();
    void numbers_keepRisingAfterTheQueueEmpties();
    void tornLastLine_isMended_everyRecordOnce_data();
    void tornLastLine_isMended_everyRecordOnce();
    void fullDisk_keepsEveryRecordUntilWritten();
    void unwritableFolder_keepsRecordsInMemory();
    void recordsNeverWritten_notedForTheNextStart();
    void queueNotSaved_saidInTheCorner();
    void topicLevels_data();
    void topicLevels();

private:
    // Holds the notes file for the whole run; initTestCase points closenotes at it.
    QTemporaryDir notes_;
};

void TestHallQueue::initTestCase()
{
    // Records a close could not write are noted for the next start: here,
    // not in the user's own config folder.
    QVERIFY(notes_.isValid());
    // This must be set before any queue is destroyed with unwritten records, because
    // recordsNeverWritten_notedForTheNextStart reads the note back through closenotes::path().
    closenotes::setPath(notes_.filePath(QStringLiteral("not-written.txt")));
}

void TestHallQueue::unacknowledged_survivesRestart()
{
    QTemporaryDir dir;
    {
        // The inner scope destroys this queue before a second one opens the same folder, as a
        // restart of the program would.
        HallQueue q(dir.path());
        for (int i = 1; i <= 4; ++i)
            q.append(QStringLiteral("t/%1").arg(i), record(i));
        // Once 1 is acknowledged, the reopened queue must find 2, 3 and 4, and its next append
        // must be numbered 5.
        q.acknowledge(1);
    }
    HallQueue q(dir.path());
    QTRY_COMPARE(seqs(q), (QList<qint64>{2, 3, 4}));
    QCOMPARE(q.pending().front().topic, QStringLiteral("t/2"));
    const QJsonObject payload = QJsonDocument::fromJson(q.pending().front().payload).object();
    QCOMPARE(payload.value(QStringLiteral("seq")).toInteger(), 2);
    QCOMPARE(payload.value(QStringLiteral("score")).toInt(), 2);
    QCOMPARE(q.append(QStringLiteral("t/5"), record(5)), 5);
}

void TestHallQueue::acknowledgedOutOfOrder_leavesInOrder()
{
    QTemporaryDir dir;
    {
        HallQueue q(dir.path());
        for (int i = 1; i <= 3; ++i)
            q.append(QStringLiteral("t"), record(i));
        QTRY_COMPARE(seqs(q), (QList<qint64>{1, 2, 3}));
        // Acknowledging 2 alone removes nothing while 1 is still pending. Acknowledging 1
        // afterwards releases 1 and 2 together and leaves 3, and the reopened queue agrees.
        q.acknowledge(2);
        // Record 1 is not at the broker yet: nothing may leave before it.
        QCOMPARE(seqs(q), (QList<qint64>{1, 2, 3}));
        q.acknowledge(1);
        QCOMPARE(seqs(q), (QList<qint64>{3}));
    }
    HallQueue again(dir.path());
    QTRY_COMPARE(seqs(again), (QList<qint64>{3}));
}

void TestHallQueue::numbers_keepRisingAfterTheQueueEmpties()
{
    QTemporaryDir dir;
    {
        HallQueue q(dir.path());
        q.append(QStringLiteral("t"), record(1));
        q.append(QStringLiteral("t"), record(2));
        QTRY_COMPARE(seqs(q).size(), 2);
        q.acknowledge(1);
        q.acknowledge(2);
        QVERIFY(q.pending().empty());
        // The file shrinks to zero once everything is acknowledged. The reopened queue still
        // numbers its next record 3, so numbering does not restart from what is left in the file.
        QTRY_COMPARE(QFile(dir.filePath(QStringLiteral("queue.jsonl"))).size(), 0);
    }
    HallQueue q(dir.path());
    QVERIFY(q.pending().empty());
    QCOMPARE(q.append(QStringLiteral("t"), record(3)), 3);
}

void TestHallQueue::tornLastLine_isMended_everyRecordOnce_data()
{
    QTest::addColumn<QByteArray>("torn");
    // "left" is the list of sequence numbers the reopened queue must report. A record cut part-way
    // is dropped; a record missing only its line feed is kept.
    QTest::addColumn<QList<qint64>>("left");
    // Cut by a full disk or a power cut in the middle of record 3.
    QTest::newRow("cut inside a record")
        << QByteArray(R"({"topic":"t","record":{"score":3,"se)") << QList<qint64>{1, 2};
    // Record 3 whole but for its line feed: it counts, and the next one must
    // not run on in its line.
    QTest::newRow("whole record without its line feed")
        << QByteArray(R"({"topic":"t","record":{"score":3,"seq":3}})") << QList<qint64>{1, 2, 3};
}

void TestHallQueue::tornLastLine_isMended_everyRecordOnce()
{
    QFETCH(QByteArray, torn);
    QFETCH(QList<qint64>, left);
    QTemporaryDir dir;
    {
        HallQueue q(dir.path());
        q.append(QStringLiteral("t"), record(1));
        q.append(QStringLiteral("t"), record(2));
    }
    QFile f(dir.filePath(QStringLiteral("queue.jsonl")));
    QVERIFY(f.open(QIODevice::Append));
    // The torn text is appended after records 1 and 2 with no line feed, so the next append would
    // land on the same line unless the queue mends it first.
    f.write(torn);
    f.close();

    // The next number follows the last record that survives: 3 when the cut record is dropped, 4
    // when the whole record counts.
    const qint64 next = left.last() + 1;
    {
        HallQueue q(dir.path());
        QTRY_COMPARE(seqs(q), left);
        QCOMPARE(q.append(QStringLiteral("t"), record(100)), next);
    }
    // The next run finds the new record whole, every number once.
    HallQueue q(dir.path());
    QList<qint64> all = left;
    all << next;
    QTRY_COMPARE(seqs(q), all);
    QCOMPARE(scoreOf(q.pending().back()), 100);
    // The file itself, not just the reloaded queue, must hold each number once and in order. This
    // shows the torn text neither swallowed the new record nor left a second copy of one.
    QCOMPARE(seqsInFile(dir.path()), all);
    QCOMPARE(q.append(QStringLiteral("t"), record(101)), next + 1);
}

void TestHallQueue::fullDisk_keepsEveryRecordUntilWritten()
{
    // A 64 KiB tmpfs. Where it cannot be mounted, the test is skipped instead of failing.
    TmpfsMount fs("size=64k");
    if (!fs.mounted())
        QSKIP(qPrintable("cannot mount a small file system: " + fs.error()));
    const QString dir = fs.point.filePath(QStringLiteral("hall"));
    QVERIFY(QDir().mkpath(dir));
    {
        HallQueue q(dir);
        for (int i = 1; i <= 3; ++i)
            q.append(QStringLiteral("t"), record(i));
        QTRY_COMPARE(seqsInFile(dir), (QList<qint64>{1, 2, 3}));
        // Takes up the remaining space with a file, so the writes that follow fail for lack of
        // space.
        fs.fill(QStringLiteral("filler"));
        // Records far larger than a block, so that the full disk shows.
        const QString big(3000, u'x');
        for (int i = 4; i <= 10; ++i)
            q.append(QStringLiteral("t"), {{QStringLiteral("score"), i}, {QStringLiteral("name"), big}});
        // The queue reports that it is no longer on disk but still holds all ten records in
        // memory. Its reason carries the system's "No space" text.
        QTRY_VERIFY(!q.onDisk());
        QVERIFY2(q.notSavedReason().contains(QStringLiteral("No space")), qPrintable(q.notSavedReason()));
        QCOMPARE(seqs(q).size(), 10);
        // Room again: the kept records follow in their order.
        QVERIFY(QFile::remove(fs.point.filePath(QStringLiteral("filler"))));
        QTRY_VERIFY_WITH_TIMEOUT(q.onDisk(), 5000);
        QTRY_COMPARE(seqsInFile(dir).size(), 10);
    }
    HallQueue q(dir);
    QTRY_COMPARE(seqs(q), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(q.append(QStringLiteral("t"), record(11)), 11);
}

void TestHallQueue::unwritableFolder_keepsRecordsInMemory()
{
    QTemporaryDir dir;
    // A plain file named "file" sits where a folder is needed, so file/hall can never be created.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HallQueue q(dir.filePath(QStringLiteral("file/hall")));
    // Numbering starts at 1 even when nothing can be written; the record lives only in memory, and
    // acknowledging it still removes it.
    QCOMPARE(q.append(QStringLiteral("t"), record(1)), 1);
    QTRY_VERIFY(!q.onDisk());
    QVERIFY2(q.notSavedReason().contains(QStringLiteral("is a file, not a folder")),
             qPrintable(q.notSavedReason()));
    QTRY_COMPARE(seqs(q), (QList<qint64>{1}));
    q.acknowledge(1);
    QVERIFY(q.pending().empty());
}

void TestHallQueue::recordsNeverWritten_notedForTheNextStart()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString queueDir = dir.filePath(QStringLiteral("file/hall"));
    {
        // Destroying the queue while two records are still unwritten must leave a note naming the
        // queue file, in native separators, and the count in parentheses.
        HallQueue q(queueDir);
        q.append(QStringLiteral("t"), record(1));
        q.append(QStringLiteral("t"), record(2));
        QTRY_VERIFY(!q.onDisk());
    }
    QVERIFY(closenotes::take(closenotes::path())
                .contains(QStringLiteral("Hall: records not written to %1 (2)")
                              .arg(QDir::toNativeSeparators(queueDir + QStringLiteral("/queue.jsonl")))));
}

void TestHallQueue::queueNotSaved_saidInTheCorner()
{
    WindowFixture f;
    Vurodo &w = f.create();
    Preferences prefs(f.dir.filePath(QStringLiteral("vurodo.ini")));
    QFile blocker(f.dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The mat's queue goes under the blocked path, so it cannot be saved.
    HallMat hall(w, &prefs, f.dir.filePath(QStringLiteral("file/hall")));
    w.show();
    HallSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = 1; // nothing listens: the records wait in the queue
    hall.apply(s);
    // Records are kept from the moment the mat has a field number.
    QTest::mouseClick(w.Command12, Qt::LeftButton);
    QTest::mouseClick(w.IpponB, Qt::LeftButton);
    // The corner's text says the queue is not saved, and its tooltip carries the same reason that
    // notSavedReason gives in unwritableFolder_keepsRecordsInMemory.
    QTRY_VERIFY(w.statusCorner->text().contains(QStringLiteral("Hall: queue not saved")));
    QVERIFY(w.statusCorner->toolTip().contains(QStringLiteral("is a file, not a folder")));
}

void TestHallQueue::topicLevels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("level");
    QTest::newRow("number") << "3"
                            << "3";
    QTest::newRow("spaces trimmed") << "  Open 2026 "
                                    << "Open 2026";
    // Slash, plus and hash are MQTT's level separator and wildcards. Each becomes an underscore,
    // so a name can neither split a topic nor widen a subscription.
    QTest::newRow("separators and wildcards") << "a/b+c#d"
                                              << "a_b_c_d";
    // An empty name becomes "-", so a topic never has an empty level.
    QTest::newRow("empty") << ""
                           << "-";
}

void TestHallQueue::topicLevels()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    QCOMPARE(hallTopicLevel(text), level);
    // The event and the mat name both go through the same level rule, inside
    // kumite/<event>/mat/<mat>.
    QCOMPARE(hallMatTopic(text, text), QStringLiteral("kumite/%1/mat/%1").arg(level));
}

QTEST_MAIN(TestHallQueue)
#include "tst_hallqueue.moc"
