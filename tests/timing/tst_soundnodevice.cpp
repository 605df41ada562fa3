// SPDX-License-Identifier: GPL-3.0-or-later
// Without a working sound server the program must carry on: play() returns
// at once, nothing hangs or crashes, and Close ends the program promptly and
// cleanly. Each case runs in a child process, so that how that process ends
// can be watched.

#include "app/startup.h"
#include "app/vurodo.h"
#include "fakes.h"
#include "pulsenullsink.h"
#include "signalanalysis.h"
#include "timing/sound/helpersignalplayer.h"
#include "wavewriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <atomic>
#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kScenarioVar[] = "VURODO_SOUND_SCENARIO";

// A socket that accepts connections into its backlog but never answers,
// like a sound server that has locked up.
int listenWithoutAnswering(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0)
        return -1;
    return fd;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns the process exit code: 0 when play() stayed fast and the player
// shut down in bounded time.
int runScenario(int argc, char *argv[], const QByteArray &scenario)
{
    QTemporaryDir dir;
    std::unique_ptr<PulseNullSink> server;
    if (scenario == "no-server") {
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("none"))));
    } else if (scenario == "server-never-answers") {
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("mute")));
        if (listenWithoutAnswering(path) < 0)
            return 3;
        qputenv("PULSE_SERVER", "unix:" + path);
    } else if (scenario == "server-dies-while-playing") {
        server = std::make_unique<PulseNullSink>();
        if (!server->start(nullptr))
            return 3;
    } else {
        return 3;
    }
    QApplication app(argc, argv);

    const QString file = dir.filePath(QStringLiteral("long.wav"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return 3;
    f.write(makeWave(WaveLayout{}, sineSamples(440, 3.0, 48000)));
    f.close();

    qint64 slowestPlayNs = 0;
    QElapsedTimer timer;
    auto player = std::make_unique<HelperSignalPlayer>();
    for (int i = 0; i < 10; ++i) {
        if (i == 4 && server) // the sound server goes away in the middle of a signal
            server.reset();
        timer.start();
        player->play(i % 2 ? SignalKind::Warning : SignalKind::End, i % 3 ? file : QString());
        slowestPlayNs = std::max(slowestPlayNs, timer.nsecsElapsed());
        spin(100);
    }
    timer.start();
    player.reset();
    const qint64 shutdownMs = timer.elapsed();
    std::printf("slowest play() %lld us, shutdown %lld ms\n", slowestPlayNs / 1000, shutdownMs);
    // play() typically takes microseconds; the margin is for a loaded
    // machine. Waiting on a server that never answers would take 30 s.
    return slowestPlayNs < 100'000'000 && shutdownMs < 3000 ? 0 : 1;
}

// The program as main() builds it, with a sound server the parent controls:
// sounds the end signal, then follows the parent's commands on stdin
// ("signal", "close") by clicking the window's buttons.
int runWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir settings;
    RecordingDialogs dialogs;
    std::unique_ptr<SoundPlayer> sound = startup::makeSoundPlayer();
    VurodoServices services;
    services.sound = sound.get();
    services.dialogs = &dialogs;
    services.settingsDir = settings.path();
    auto *window = new Vurodo(services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    auto click = [window](const char *name) { window->findChild<QAbstractButton *>(name)->click(); };

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        if (::read(STDIN_FILENO, line, sizeof line - 1) <= 0)
            return;
        if (QByteArray(line).startsWith("signal"))
            click("MyButton3");
        else if (QByteArray(line).startsWith("close"))
            click("Command14");
    });
    click("MyButton2");
    std::printf("playing\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void carriesOnWithoutSound_data();
    void carriesOnWithoutSound();
    void closeEndsPromptly_data();
    void closeEndsPromptly();
    void missingHelperShowsNoOutput();
    void lostOutputIsToldOnceAndLookedForQuietly();
};

void TestSoundNoDevice::carriesOnWithoutSound_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::newRow("no server") << QByteArray("no-server");
    QTest::newRow("server never answers") << QByteArray("server-never-answers");
    QTest::newRow("server dies while playing") << QByteArray("server-dies-while-playing");
}

void TestSoundNoDevice::carriesOnWithoutSound()
{
    QFETCH(QByteArray, scenario);
    if (scenario == "server-dies-while-playing" && !PulseNullSink::missingTools().isEmpty())
        QSKIP(qPrintable(PulseNullSink::missingTools()));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kScenarioVar), QString::fromLatin1(scenario));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the program hung");
    }
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the program crashed:\n" + output);
    QVERIFY2(child.exitCode() == 0, output.constData());
    qInfo("%s", output.trimmed().split('\n').last().constData());
}

void TestSoundNoDevice::closeEndsPromptly_data()
{
    QTest::addColumn<QByteArray>("server"); // what happens to it, and when
    QTest::newRow("frozen before start-up") << QByteArray("frozen-before");
    QTest::newRow("frozen while a signal sounds") << QByteArray("frozen-while-playing");
    QTest::newRow("gone while a signal sounds") << QByteArray("gone-while-playing");
}

void TestSoundNoDevice::closeEndsPromptly()
{
    QFETCH(QByteArray, server);
    if (!PulseNullSink::missingTools().isEmpty())
        QSKIP(qPrintable(PulseNullSink::missingTools()));
    PulseNullSink sink;
    QString error;
    QVERIFY2(sink.start(&error), qPrintable(error));
    if (server == "frozen-before")
        sink.freeze(true);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kScenarioVar), QStringLiteral("window"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    const auto started = PulseNullSink::Clock::now();
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine(), 10000);
    QCOMPARE(child.readLine(), QByteArray("playing\n"));
    if (server != "frozen-before") {
        // The end tone sounds for a second: stop the server in the middle.
        QTRY_VERIFY_WITH_TIMEOUT(
            sink.sampleCount() > sink.sampleAt(started) &&
                !findBursts(sink.recorded(), sink.sampleAt(started), sink.sampleCount(), PulseNullSink::kRate)
                     .empty(),
            5000);
        if (server == "frozen-while-playing")
            sink.freeze(true);
        else
            sink.stop();
    }
    // One more signal against the dead or frozen server, then Close.
    child.write("signal\n");
    QTest::qWait(300);
    QElapsedTimer timer;
    timer.start();
    child.write("close\n");
    const bool ended = child.waitForFinished(10000);
    const qint64 closeMs = timer.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAllStandardError();
    QVERIFY2(ended, "the program lingered after Close:\n" + output);
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the program crashed at Close:\n" + output);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(closeMs < 3000, qPrintable(QStringLiteral("Close took %1 ms").arg(closeMs)));
    qInfo("Close took %lld ms", closeMs);
}

void TestSoundNoDevice::missingHelperShowsNoOutput()
{
    // A copy of the program without its sound helper beside it.
    HelperSignalPlayer player(QStringLiteral("/nonexistent/vurodo-sound"));
    int changes = 0;
    player.onHealthChanged = [&] { ++changes; };
    QTRY_VERIFY(player.health().noOutput);
    player.play(SignalKind::End, QString());
    QTest::qWait(100);
    QVERIFY(player.health().noOutput);
    QCOMPARE(changes, 1);
}

namespace {

std::atomic<int> noOutputWarnings{0};
QtMessageHandler testLogHandler = nullptr;

// Counts the player's own word on a lost output; the rest goes to the log.
void countNoOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "vurodo.sound") == 0 &&
        message.startsWith(QLatin1String("No sound output")))
        ++noOutputWarnings;
    else
        testLogHandler(type, context, message);
}

} // namespace

void TestSoundNoDevice::lostOutputIsToldOnceAndLookedForQuietly()
{
    // A helper that never finds an output: it notes when it starts, complains
    // on its error output as a sound library does, and says there is none.
    QTemporaryDir dir;
    const QString starts = dir.filePath(QStringLiteral("starts"));
    const QString helper = dir.filePath(QStringLiteral("helper"));
    QFile script(helper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "date +%s%N >> '" +
                 QFile::encodeName(starts) +
                 "'\n"
                 "echo 'no sound server here' >&2\n"
                 "echo 'ready 0' >&3\n"
                 "exec sleep 10\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // This process's error output, which the helpers inherit, goes to a file
    // for the length of the test.
    QTemporaryFile errors;
    QVERIFY(errors.open());
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    ::dup2(errors.handle(), STDERR_FILENO);
    noOutputWarnings = 0;
    testLogHandler = qInstallMessageHandler(countNoOutput);
    bool noOutput = false;
    {
        using namespace std::chrono_literals;
        HelperSignalPlayer player(helper, 100ms, 400ms);
        QTest::qWait(3000);
        noOutput = player.health().noOutput;
    }
    qInstallMessageHandler(testLogHandler);
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);

    QVERIFY(noOutput);
    QFile startsFile(starts);
    QVERIFY(startsFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> startTimes = startsFile.readAll().trimmed().split('\n');
    // Looked for again and again, but less and less often: at a steady
    // 100 ms there would be some 30 helpers in 3 s, doubling up to 400 ms
    // gives about 9.
    QVERIFY2(startTimes.size() >= 4, qPrintable(QStringLiteral("%1 helpers").arg(startTimes.size())));
    QVERIFY2(startTimes.size() <= 12, qPrintable(QStringLiteral("%1 helpers").arg(startTimes.size())));
    const qint64 lastGapMs =
        (startTimes.last().toLongLong() - startTimes.at(startTimes.size() - 2).toLongLong()) / 1000000;
    QVERIFY2(lastGapMs >= 300, qPrintable(QStringLiteral("last gap %1 ms").arg(lastGapMs)));
    qInfo("%lld helpers in 3 s, the last %lld ms after the one before", qint64(startTimes.size()), lastGapMs);
    // Said once: by the first helper, and once by the player.
    // The helpers wrote through a shared file offset.
    QVERIFY(errors.seek(0));
    QCOMPARE(errors.readAll().count("no sound server here"), 1);
    QCOMPARE(noOutputWarnings.load(), 1);
}

int main(int argc, char *argv[])
{
    const QByteArray scenario = qgetenv(kScenarioVar);
    if (scenario == "window")
        return runWindow(argc, argv);
    if (!scenario.isEmpty())
        return runScenario(argc, argv, scenario);
    QCoreApplication app(argc, argv);
    TestSoundNoDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soundnodevice.moc"
