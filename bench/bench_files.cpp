// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the program's files at their limits: reading a vurodo.ini of
// 1 MB of short keys; the hall queue's start with a backlog of 16 MB (until
// a new record is in the file, and until the backlog is read); the journal's
// start-up look for an interrupted match in a folder of many day files, and
// a close while it reads a large one. Run by hand; see --help.

#include "app/preferences.h"
#include "benchsupport.h"
#include "journal/journal.h"
#include "net/hallqueue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace bench;

// A failed open or a short write ends the process through qFatal.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

double elapsedMs(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes the vector by value, so percentiles may reorder its own copy.
void printRow(const char *what, std::vector<double> ms)
{
    const Percentiles p = percentiles(std::move(ms));
    std::printf("%-58s median %8.1f ms   max %8.1f ms\n", what, p.median, p.worst);
}

// Adds "keyN=v" lines until the size is within 32 bytes of Preferences::maxFileBytes, which keeps
// the file under that limit. It then times building Preferences from the file.
void settingsFile(int runs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    QByteArray bytes = "[General]\n";
    for (int i = 0; bytes.size() < Preferences::maxFileBytes - 32; ++i)
        bytes += "key" + QByteArray::number(i) + "=v\n";
    writeFile(path, bytes);
    std::vector<double> ms;
    qsizetype keys = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        Preferences prefs(path);
        ms.push_back(elapsedMs(t));
        // The key count is the number of newlines less the [General] line. It is 0 when key0 was
        // not found.
        keys = prefs.contains(QStringLiteral("key0")) ? bytes.count('\n') - 1 : 0;
    }
    std::printf("vurodo.ini of %lld bytes, %lld keys:\n", qlonglong(bytes.size()), qlonglong(keys));
    printRow("  read at start-up", ms);
}

QByteArray queueLine(qint64 seq, const QString &pad)
{
    const QJsonObject record{{QStringLiteral("seq"), seq}, {QStringLiteral("pad"), pad}};
    return QJsonDocument(QJsonObject{{QStringLiteral("topic"), QStringLiteral("t")},
                                     {QStringLiteral("record"), record}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

// Each run writes 22,769 queue records, about 16 MB, before HallQueue opens the folder. It then
// appends one record and polls every 200 µs, noting when the file grows and when pending() holds
// all 22,770 records.
void hallQueue(int runs)
{
    std::vector<double> firstRecord, backlog;
    const QString pad(640, u'p');
    qint64 size = 0;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("queue.jsonl"));
        QByteArray bytes;
        for (int seq = 1; seq <= 22769; ++seq)
            bytes += queueLine(seq, pad);
        writeFile(path, bytes);
        size = bytes.size();
        QElapsedTimer t;
        t.start();
        HallQueue q(dir.path());
        q.append(QStringLiteral("t"), {{QStringLiteral("new"), true}});
        bool inFile = false;
        bool read = false;
        // There is no time limit: the loop runs until both events have been seen.
        while (!inFile || !read) {
            // Growth past the backlog's own size means the new record has reached the file.
            if (!inFile && QFileInfo(path).size() > size) {
                firstRecord.push_back(elapsedMs(t));
                inFile = true;
            }
            if (!read && q.pending().size() == 22770) {
                backlog.push_back(elapsedMs(t));
                read = true;
            }
            QThread::usleep(200);
        }
    }
    std::printf("hall queue with a backlog of %lld bytes, 22,769 records:\n", qlonglong(size));
    printRow("  a new record in the file", firstRecord);
    printRow("  the backlog read", backlog);
}

// Writes `files` day files a day apart, each holding a Start, 5000 awards and a Close. The file at
// files/2 has Aka's score at 7, no Close, and a last record one second old. Each run times
// building a Journal until interruptedMatchFound, capped at 60 s.
void journalScan(int runs, int files)
{
    // Day files of earlier runs, each closed cleanly but for one in the
    // middle of the names; then one day file of 300,000 clock records.
    QTemporaryDir dir;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    JournalRecord tick;
    tick.kind = JournalRecord::Kind::Clock;
    tick.matchId = QStringLiteral("m");
    qint64 bytesInFolder = 0;
    for (int f = 0; f < files; ++f) {
        QByteArray bytes;
        JournalRecord start;
        start.kind = JournalRecord::Kind::Start;
        start.run = QStringLiteral("run%1").arg(f);
        // With 365 files, file 0 starts 365 days ago and file 364 one day ago.
        start.wallMs = now - (files - f) * 86'400'000LL;
        bytes += toLine(start);
        MatchState s;
        // Only the interrupted file carries 7, which the check below uses to tell it apart.
        s.side(Side::Aka).score = f == files / 2 ? 7 : 1;
        JournalRecord award;
        award.kind = JournalRecord::Kind::Action;
        award.matchId = QStringLiteral("m%1").arg(f);
        award.action = {Action::Award, Side::Aka, 1};
        award.state = s;
        for (int i = 0; i < 5000; ++i) {
            award.seq = i + 2;
            award.wallMs = start.wallMs + i * 10;
            bytes += toLine(award);
        }
        if (f != files / 2) {
            JournalRecord close;
            close.kind = JournalRecord::Kind::Close;
            close.wallMs = award.wallMs + 1;
            bytes += toLine(close);
        } else {
            // The interrupted one holds the newest records.
            award.wallMs = now - 1000;
            bytes += toLine(award);
        }
        bytesInFolder += bytes.size();
        // The names 9000.jsonl and up sort in the order of f.
        writeFile(dir.filePath(QStringLiteral("%1.jsonl").arg(9000 + f)), bytes);
    }
    std::vector<double> found;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto journal = std::make_unique<Journal>(dir.path());
        QEventLoop loop;
        QObject::connect(journal.get(), &Journal::interruptedMatchFound, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        // If the 60 s cap ends the loop first, nothing has been found and qFatal ends the
        // benchmark.
        if (!journal->interrupted() || journal->interrupted()->state.side(Side::Aka).score != 7)
            qFatal("the interrupted match was not found");
        found.push_back(elapsedMs(t));
        journal.reset();
        // This run closes cleanly, after the interrupted one: the next run
        // would rightly find nothing.
        QFile::remove(dir.filePath(Journal::fileName(QDateTime::currentDateTime())));
    }
    std::printf("journal folder of %d day files, %lld bytes:\n", files, qlonglong(bytesInFolder));
    printRow("  the interrupted match found", found);

    // A separate folder with one large day file of identical clock records, one second old.
    QTemporaryDir big;
    QByteArray bytes;
    tick.wallMs = now - 1000;
    const QByteArray line = toLine(tick);
    for (int i = 0; i < 1'000'000; ++i)
        bytes += line;
    writeFile(big.filePath(QStringLiteral("2001-01-01.jsonl")), bytes);
    std::vector<double> closing;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        {
            Journal journal(big.path());
            QThread::msleep(100);
            t.start();
        }
        closing.push_back(elapsedMs(t));
    }
    std::printf("journal day file of 1,000,000 clock records, %lld bytes:\n", qlonglong(bytes.size()));
    printRow("  the close, 100 ms into the start-up look", closing);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The program's files at their limits."));
    parser.addHelpOption();
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each measurement."),
                                  QStringLiteral("n"), QStringLiteral("5"));
    QCommandLineOption filesOption(QStringLiteral("files"),
                                   QStringLiteral("Day files in the journal folder."), QStringLiteral("n"),
                                   QStringLiteral("365"));
    parser.addOptions({runsOption, filesOption});
    parser.process(app);
    // At least 2 files, so that besides the interrupted file at files/2 there is always a cleanly
    // closed one.
    const int runs = std::max(1, parser.value(runsOption).toInt());
    settingsFile(runs);
    hallQueue(runs);
    journalScan(runs, std::max(2, parser.value(filesOption).toInt()));
    return 0;
}
