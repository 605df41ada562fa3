// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/jsonlineswriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <future>
#include <mutex>

// The writer the journal and the hall queue share: whole lines after a torn
// one, what becomes of a line the disk does not take, and a close that does
// not wait for a writer that hangs.
class TestJsonLinesWriter : public QObject {
    Q_OBJECT
private slots:
    void tornLastLine_isMendedBeforeTheNextLine_data();
    void tornLastLine_isMendedBeforeTheNextLine();
    void failedLine_droppedOrKeptInItsOrder_data();
    void failedLine_droppedOrKeptInItsOrder();
    void empty_dropsTheLinesStillWaiting();
    void finish_leavesAHungWriterBehind();
};

namespace {

// A file that cannot be opened reads as an empty array, so a file never written compares equal to
// QByteArray().
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The status the writer reports, from its threads.
struct Status {
    // The callback may run on the writer's threads while the test thread polls, so every read and
    // write of on and reason takes this lock; on starts true, so isOn() holds until a failure is
    // reported.
    std::mutex mutex;
    bool on = true;
    QString reason;
    JsonLinesWriter::StatusCallback callback()
    {
        return [this](bool isOn, const QString &why) {
            std::lock_guard lock(mutex);
            on = isOn;
            reason = why;
        };
    }
    bool isOn()
    {
        std::lock_guard lock(mutex);
        return on;
    }
    QString why()
    {
        std::lock_guard lock(mutex);
        return reason;
    }
};

} // namespace

void TestJsonLinesWriter::tornLastLine_isMendedBeforeTheNextLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The torn fragment is kept as it was and given a line feed of its own, so the new line starts
    // on a fresh line and is never glued onto the fragment.
    QTest::newRow("cut inside a line")
        << QByteArray("{\"n\":1}\n{\"n\":") << QByteArray("{\"n\":1}\n{\"n\":\n{\"n\":2}\n");
    QTest::newRow("whole line without its line feed")
        << QByteArray("{\"n\":1}") << QByteArray("{\"n\":1}\n{\"n\":2}\n");
    QTest::newRow("clean end") << QByteArray("{\"n\":1}\n") << QByteArray("{\"n\":1}\n{\"n\":2}\n");
    // An empty file gets no leading line feed; only the new line is written.
    QTest::newRow("empty file") << QByteArray() << QByteArray("{\"n\":2}\n");
}

void TestJsonLinesWriter::tornLastLine_isMendedBeforeTheNextLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    {
        JsonLinesWriter writer(JsonLinesWriter::Failed::Dropped, {});
        // The writer adds the line feed itself: the bytes {"n":2} end up in the file as {"n":2}
        // followed by a line feed. The block's closing brace ends the writer before the file is
        // read.
        writer.append(path, QByteArray("{\"n\":2}"));
    }
    QCOMPARE(fileBytes(path), after);
}

void TestJsonLinesWriter::failedLine_droppedOrKeptInItsOrder_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("dropped") << false << QByteArray("2\n3\n");
    QTest::newRow("kept") << true << QByteArray("1\n2\n3\n");
}

void TestJsonLinesWriter::failedLine_droppedOrKeptInItsOrder()
{
    QFETCH(bool, keep);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    // A file where the folder should be: no line can be written.
    const QString blocker = dir.filePath(QStringLiteral("folder"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString path = dir.filePath(QStringLiteral("folder/a.jsonl"));
    Status status;
    JsonLinesWriter writer(keep ? JsonLinesWriter::Failed::Kept : JsonLinesWriter::Failed::Dropped,
                           status.callback());
    writer.append(path, QByteArray("1"));
    // Status reports come from the writer's threads, so QTRY_VERIFY polls until the failure
    // arrives instead of checking once.
    QTRY_VERIFY(!status.isOn());
    QVERIFY2(status.why().contains(QStringLiteral("is a file, not a folder")), qPrintable(status.why()));
    // Once the blocking file is gone, the folder can be made and the next lines can be written.
    QVERIFY(QFile::remove(blocker));
    writer.append(path, QByteArray("2"));
    writer.append(path, QByteArray("3"));
    // A successful write turns the status back on.
    QTRY_VERIFY(status.isOn());
    // finish() returns what was left unwritten; any() being false means every line that was not
    // dropped reached the file.
    QVERIFY(!writer.finish(std::chrono::seconds(5)).any());
    QCOMPARE(fileBytes(path), written);
}

void TestJsonLinesWriter::empty_dropsTheLinesStillWaiting()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("folder"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString path = dir.filePath(QStringLiteral("folder/a.jsonl"));
    Status status;
    JsonLinesWriter writer(JsonLinesWriter::Failed::Kept, status.callback());
    writer.append(path, QByteArray("1"));
    QTRY_VERIFY(!status.isOn());
    // Line 1 waits to be tried again; whoever empties the file no longer
    // needs it, so it is never written.
    writer.empty(path, [] { return true; });
    QVERIFY(QFile::remove(blocker));
    writer.append(path, QByteArray("2"));
    QVERIFY(!writer.finish(std::chrono::seconds(5)).any());
    QCOMPARE(fileBytes(path), QByteArray("2\n"));
}

void TestJsonLinesWriter::finish_leavesAHungWriterBehind()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    // The gate, the flag and the counter are shared pointers because the hung job and its
    // follow-up may run after the writer and this block are gone.
    auto release = std::make_shared<std::promise<void>>();
    auto followedUp = std::make_shared<std::atomic<bool>>(false);
    auto statusAfter = std::make_shared<std::atomic<int>>(0);
    {
        JsonLinesWriter writer(JsonLinesWriter::Failed::Dropped,
                               [statusAfter](bool, const QString &) { ++*statusAfter; });
        // A write that hangs, as on a network folder that went away.
        writer.post([gate = release->get_future().share(), followedUp] {
            gate.wait();
            return [followedUp] { *followedUp = true; };
        });
        writer.append(path, QByteArray("1"));
        writer.append(path, QByteArray("2"));
        QElapsedTimer closing;
        closing.start();
        // finish() is given 100 ms and must come back well under a second. It reports the one hung
        // job and both queued lines, all for the same single file.
        const JsonLinesWriter::Unwritten unwritten = writer.finish(std::chrono::milliseconds(100));
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(unwritten.jobs, 1);
        QCOMPARE(unwritten.lines, 2);
        QCOMPARE(unwritten.files, QStringList{path});
    }
    // The write that comes back later reaches nothing of its owner's.
    release->set_value();
    QTest::qWait(100);
    QVERIFY(!*followedUp);
    QCOMPARE(statusAfter->load(), 0);
    QCOMPARE(fileBytes(path), QByteArray());
}

QTEST_GUILESS_MAIN(TestJsonLinesWriter)
#include "tst_jsonlineswriter.moc"
