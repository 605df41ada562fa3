// Without a working sound server the program must carry on: play() returns
// at once, nothing hangs or crashes, and the player still shuts down. Each
// case runs in a child process, since Qt connects to the sound server only
// once per process.

#include "pulsenullsink.h"
#include "timing/sound/audiosignalplayer.h"
#include "wavewriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>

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
    QGuiApplication app(argc, argv);

    const QString file = dir.filePath(QStringLiteral("long.wav"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return 3;
    f.write(makeWave(WaveLayout{}, sineSamples(440, 3.0, 48000)));
    f.close();

    qint64 slowestPlayNs = 0;
    QElapsedTimer timer;
    auto player = std::make_unique<AudioSignalPlayer>();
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
    const int result = slowestPlayNs < 100'000'000 && shutdownMs < 3000 ? 0 : 1;
    if (scenario == "server-never-answers") {
        // Qt's audio library is still inside its connection attempt, which
        // PulseAudio gives up after 30 s; the process cannot exit before
        // that. The GUI never waited for it, which is what counts here.
        std::fflush(stdout);
        _exit(result);
    }
    return result;
}

} // namespace

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void carriesOnWithoutSound_data();
    void carriesOnWithoutSound();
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

int main(int argc, char *argv[])
{
    const QByteArray scenario = qgetenv(kScenarioVar);
    if (!scenario.isEmpty())
        return runScenario(argc, argv, scenario);
    QCoreApplication app(argc, argv);
    TestSoundNoDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soundnodevice.moc"
