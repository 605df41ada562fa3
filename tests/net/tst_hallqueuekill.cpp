// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallqueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <chrono>
#include <memory>
#include <unistd.h>

// The hall queue of a program that is killed (kill -9) soon after its start,
// with a backlog of 16 MB left by earlier runs: every record issued more than
// 50 ms before the kill is in the file, whatever the backlog, and no
// sequence number is given twice across the runs.
// The kill count is VURODO_HALL_KILLS (10 by default; 300 by hand).
class TestHallQueueKill : public QObject {
    Q_OBJECT
private slots:
    void killedSoonAfterStart_withBacklog_losesNothingOlderThan50ms();
};

namespace {

const QString topic = QStringLiteral("kumite/open/mat/1/events");

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void say(const QByteArray &line)
{
    const QByteArray l = line + '\n';
    // Unbuffered, so that what was said before the kill reaches the parent.
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, l.constData(), static_cast<size_t>(l.size()));
}

// The queue on a thread of its own, made there by its first event, as the
// hall's worker does.
class QueueThread : public QObject {
public:
    explicit QueueThread(QString dir) : dir_(std::move(dir)) {}
    void start() { queue_ = std::make_unique<HallQueue>(dir_); }
    void add(const QJsonObject &record) { queue_->append(topic, record); }

private:
    QString dir_;
    std::unique_ptr<HallQueue> queue_;
};

// The child: issues a record every 4 ms from its main thread, as the window
// does, and says each one's number and the time.
int runChild(const QString &dir)
{
    int argc = 1;
    char name[] = "child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QThread thread;
    auto *queue = new QueueThread(dir);
    queue->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(queue, &QueueThread::start, Qt::QueuedConnection);
    say("run " + run.toLatin1());
    int n = 0;
    QTimer timer;
    timer.setInterval(4);
    QObject::connect(&timer, &QTimer::timeout, &app, [&] {
        ++n;
        const QJsonObject record{{QStringLiteral("run"), run}, {QStringLiteral("n"), n}};
        QMetaObject::invokeMethod(
            queue, [queue, record] { queue->add(record); }, Qt::QueuedConnection);
        say("n " + QByteArray::number(n) + ' ' + QByteArray::number(nowMs(), 'f', 3));
    });
    timer.start();
    say("ready");
    return app.exec();
}

// 16 MB of records that the hall never acknowledged.
void writeBacklog(const QString &dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("queue.jsonl")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QString pad(640, u'p');
    QByteArray bytes;
    for (int seq = 1; seq <= 22769; ++seq) {
        const QJsonObject record{{QStringLiteral("seq"), seq}, {QStringLiteral("pad"), pad}};
        bytes +=
            QJsonDocument(QJsonObject{{QStringLiteral("topic"), topic}, {QStringLiteral("record"), record}})
                .toJson(QJsonDocument::Compact) +
            '\n';
    }
    QVERIFY(bytes.size() > 15'000'000);
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

void TestHallQueueKill::killedSoonAfterStart_withBacklog_losesNothingOlderThan50ms()
{
    const int kills = qEnvironmentVariableIsSet("VURODO_HALL_KILLS")
                          ? qEnvironmentVariableIntValue("VURODO_HALL_KILLS")
                          : 10;
    QTemporaryDir dir;
    writeBacklog(dir.path());
    double worstMissingAge = 0;
    int issued = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), dir.path()});
        QByteArray out;
        while (!out.contains("\nready\n")) {
            QVERIFY2(child.waitForReadyRead(10000), "the child never got ready");
            out += child.readAllStandardOutput();
        }
        // Within the first second, while the backlog is read.
        QTest::qWait(QRandomGenerator::global()->bounded(10, 1000));
        const double killedAt = nowMs();
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        out += child.readAllStandardOutput();

        QByteArray run;
        QList<std::pair<int, double>> said;
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f[0] == "run" && f.size() == 2)
                run = f[1];
            else if (f[0] == "n" && f.size() == 3)
                said.append({f[1].toInt(), f[2].toDouble()});
        }
        QVERIFY(!run.isEmpty());
        issued += int(said.size());

        QFile file(dir.filePath(QStringLiteral("queue.jsonl")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSet<int> inFile;
        qint64 lastSeq = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (o.isEmpty())
                continue; // torn by a kill
            const QJsonObject record = o.value(QStringLiteral("record")).toObject();
            const qint64 seq = record.value(QStringLiteral("seq")).toInteger();
            QVERIFY2(seq > lastSeq,
                     qPrintable(QStringLiteral("kill %1: seq %2 after %3").arg(i).arg(seq).arg(lastSeq)));
            lastSeq = seq;
            if (record.value(QStringLiteral("run")).toString().toLatin1() == run)
                inFile.insert(record.value(QStringLiteral("n")).toInt());
        }
        for (const auto &[n, at] : said) {
            if (inFile.contains(n))
                continue;
            worstMissingAge = std::max(worstMissingAge, killedAt - at);
            QVERIFY2(killedAt - at < 50,
                     qPrintable(QStringLiteral("kill %1: record %2, issued %3 ms before the kill, is missing")
                                    .arg(i)
                                    .arg(n)
                                    .arg(killedAt - at, 0, 'f', 1)));
        }
    }
    qInfo("%d kills, %d records issued, oldest missing record issued %.1f ms before its kill", kills, issued,
          worstMissingAge);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestHallQueueKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hallqueuekill.moc"
