// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "journal/journalcontrols.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

// The journal of a program that is killed (kill -9) at a random moment: every
// record issued more than 50 ms before the kill reads back, no record is
// corrupt, and the interrupted match can be restored at the next start.
// The kill count is VURODO_JOURNAL_KILLS (20 by default; 300 by hand).
class tst_JournalKill : public QObject {
    Q_OBJECT
private slots:
    void killedManyTimes_loseNothingOlderThan50ms();
    void restore_afterKilledProcess_bringsMatchBackStopped();
};

namespace {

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

// The child: a control window with its journal, driven by random operator
// actions every 4 ms, far faster than any operator ("random"), or by a fixed match that leaves the
// clock running ("match"). After each action it says the journal's last
// sequence number and the time.
int runChild(const QString &folder, const QString &mode)
{
    int argc = 1;
    char name[] = "child";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    WindowFixture fixture;
    fixture.journal = std::make_unique<Journal>(folder);
    Vurodo &w = fixture.create();
    Journal &journal = *fixture.journal;
    JournalControls &jc = *fixture.journalControls;
    say("run " + journal.runId().toLatin1());
    auto report = [&journal] {
        say("seq " + QByteArray::number(journal.lastSeq()) + ' ' + QByteArray::number(nowMs(), 'f', 3));
    };
    report();

    if (mode == u"match") {
        w.Text1->setText(QStringLiteral("5"));
        w.Command12->click();
        for (MyButton *b : {w.Command6, w.IpponB, w.Command8})
            b->click();
        w.Check[6]->click();
        w.Check[19]->click();
        w.Command3->click();
        // Two clock steps, then the parent kills the running match.
        QTimer::singleShot(2300, &app, [&] {
            report();
            say("done");
        });
        return app.exec();
    }

    std::vector<std::function<void()>> actions;
    for (MyButton *b : {w.Command6, w.Command8, w.Command7, w.SanbonB, w.NihonB, w.IpponB, w.Command9,
                        w.Command10, w.Command12, w.Command3, w.Command4, w.Command5})
        actions.push_back([b] { b->click(); });
    for (int n = 1; n <= 20; ++n) {
        if (n != 17 && n != 18)
            actions.push_back([&w, n] { w.Check[n]->click(); });
    }
    actions.push_back([&w] { w.Command13->click(); });
    actions.push_back([&jc] { jc.undo(); });
    actions.push_back([&jc] { jc.undo(); });
    actions.push_back([&jc] { jc.redo(); });
    QTimer timer;
    timer.setInterval(4);
    QObject::connect(&timer, &QTimer::timeout, &app, [&] {
        actions[QRandomGenerator::global()->bounded(static_cast<quint32>(actions.size()))]();
        report();
    });
    timer.start();
    say("ready");
    return app.exec();
}

struct ChildRun {
    QString run;
    QList<std::pair<qint64, double>> issued; // sequence number, time said
    bool done = false;
};

ChildRun parse(const QByteArray &out)
{
    ChildRun c;
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f[0] == "run" && f.size() == 2)
            c.run = QString::fromLatin1(f[1]);
        else if (f[0] == "seq" && f.size() == 3)
            c.issued.append({f[1].toLongLong(), f[2].toDouble()});
        else if (f[0] == "done")
            c.done = true;
    }
    return c;
}

QByteArray journalBytes(const QString &folder)
{
    QByteArray all;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

QProcess *startChild(const QString &folder, const QString &mode, QObject *parent)
{
    auto *p = new QProcess(parent);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder, mode});
    return p;
}

bool waitFor(QProcess &p, QByteArray &out, const QByteArray &word)
{
    while (!out.contains("\n" + word + "\n")) {
        if (!p.waitForReadyRead(10000))
            return false;
        out += p.readAllStandardOutput();
    }
    return true;
}

} // namespace

void tst_JournalKill::killedManyTimes_loseNothingOlderThan50ms()
{
    const int kills = qEnvironmentVariableIsSet("VURODO_JOURNAL_KILLS")
                          ? qEnvironmentVariableIntValue("VURODO_JOURNAL_KILLS")
                          : 20;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("journal"));
    qint64 records = 0;
    double worstMissingAge = 0;
    int torn = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess *p = startChild(folder, QStringLiteral("random"), this);
        QByteArray out;
        QVERIFY2(waitFor(*p, out, "ready"), "the child never got ready");
        QTest::qWait(QRandomGenerator::global()->bounded(10, 200));
        const double killedAt = nowMs();
        p->kill();
        QVERIFY(p->waitForFinished(10000));
        out += p->readAllStandardOutput();
        delete p;
        const ChildRun child = parse(out);
        QVERIFY(!child.run.isEmpty());

        const QByteArray bytes = journalBytes(folder);
        const QList<QByteArray> lines = bytes.split('\n');
        const JournalRead read = readJournal(bytes);
        // A spoilt line may only be a line torn by a kill: the file's last,
        // or one followed by the start of the next run.
        for (int n : read.skippedLines) {
            const bool last = n == lines.size() || (n == lines.size() - 1 && lines.last().isEmpty());
            const std::optional<JournalRecord> next = last ? std::nullopt : recordFromLine(lines[n]);
            QVERIFY2(last || (next && next->kind == JournalRecord::Kind::Start),
                     qPrintable(QStringLiteral("line %1 is spoilt").arg(n)));
        }
        torn = static_cast<int>(read.skippedLines.size());

        // This run's records: numbered 1, 2, 3... without a gap, no Close.
        qint64 expected = 1;
        bool inRun = false;
        for (const JournalRecord &r : read.records) {
            if (r.kind == JournalRecord::Kind::Start)
                inRun = r.run == child.run;
            if (!inRun)
                continue;
            QCOMPARE(r.seq, expected);
            QVERIFY(r.kind != JournalRecord::Kind::Close);
            ++expected;
        }
        const qint64 onDisk = expected - 1;
        QVERIFY2(onDisk >= 1, "the run's start is not on the disk");
        records += onDisk;
        for (const auto &[seq, said] : child.issued) {
            if (seq > onDisk) {
                worstMissingAge = std::max(worstMissingAge, killedAt - said);
                QVERIFY2(
                    killedAt - said < 50,
                    qPrintable(QStringLiteral("kill %1: record %2, said %3 ms before the kill, is missing")
                                   .arg(i)
                                   .arg(seq)
                                   .arg(killedAt - said, 0, 'f', 1)));
            }
        }
    }
    qInfo("%d kills, %lld records on disk, %d torn lines, oldest missing record said %.1f ms before its kill",
          kills, records, torn, worstMissingAge);
}

void tst_JournalKill::restore_afterKilledProcess_bringsMatchBackStopped()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("journal"));
    QProcess *p = startChild(folder, QStringLiteral("match"), this);
    QByteArray out;
    QVERIFY2(waitFor(*p, out, "done"), "the child's match never ended");
    p->kill();
    QVERIFY(p->waitForFinished(10000));
    delete p;

    WindowFixture fixture;
    fixture.journal = std::make_unique<Journal>(folder);
    Vurodo &w = fixture.create();
    QAction *restore = fixture.journalControls->restoreItem();
    QTRY_VERIFY(restore->isEnabled());
    // Start-up itself is as always: nothing comes back unasked.
    const MatchState atStart = w.matchState();
    QCOMPARE(atStart.side(Side::Aka).score, 0);
    QCOMPARE(atStart.clock.text(), QStringLiteral("1:30"));

    restore->trigger();
    const MatchState m = w.matchState();
    QCOMPARE(m.side(Side::Aka).score, 5);
    QCOMPARE(m.side(Side::Ao).score, 1);
    QVERIFY(m.side(Side::Ao).penalty(1, PenaltyStep::HC));
    QVERIFY(m.side(Side::Ao).senshu);
    QCOMPARE(m.fieldNumber, QStringLiteral("5"));
    // Two steps of the running clock were on the disk; it comes back stopped.
    QCOMPARE(m.clock.text(), QStringLiteral("1:28"));
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(!w.Command3->isHidden());
    for (Side s : bothSides)
        QCOMPARE(w.kb().score(s)->text(), w.scoreField(s)->text());
    QCOMPARE(w.kb().Label5->text() + w.kb().Label6->text() + w.kb().Label8->text(), QStringLiteral("128"));
    QVERIFY(w.kb().senshuBox(Side::Ao)->isVisibleTo(&w.kb()));
    QVERIFY(!restore->isEnabled());
    // The records go on under the interrupted match.
    QCOMPARE(fixture.journal->currentMatch().constLast().kind, JournalRecord::Kind::Restore);
    QVERIFY(fixture.journal->currentMatch().size() > 5);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]));
    QApplication app(argc, argv);
    tst_JournalKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journalkill.moc"
