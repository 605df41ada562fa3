// SPDX-License-Identifier: GPL-3.0-or-later
// The program's player tells when signals cannot sound as they should, and
// comes back by itself: a sound server that appears, comes back or answers
// again after start-up is used from the next signal on.

#include "pulsenullsink.h"
#include "signalanalysis.h"
#include "timing/sound/helpersignalplayer.h"
#include "timing/sound/signaltone.h"
#include "wavewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(SignalKind)

namespace {

using Clock = PulseNullSink::Clock;
constexpr int kRate = PulseNullSink::kRate;

// Whether the first sound after `called` has the given pitch.
bool heard(const PulseNullSink &sink, Clock::time_point called, double frequency)
{
    const std::vector<float> rec = sink.recorded();
    const auto bursts = findBursts(rec, sink.sampleAt(called), qint64(rec.size()), kRate, 0.05);
    return !bursts.empty() && qAbs(bursts.front().frequency / frequency - 1.0) < 0.05;
}

bool unusableFlag(SignalKind kind, const SoundHealth &health)
{
    return kind == SignalKind::End ? health.endFileUnusable : health.warningFileUnusable;
}

} // namespace

class TestSoundRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void soundComesBackWithServer();
    void reportsUnusableFiles_data();
    void reportsUnusableFiles();

private:
    QString writeFile(const char *name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestSoundRecovery::initTestCase()
{
    const QString missing = PulseNullSink::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot listen to the output, ") + missing));
}

QString TestSoundRecovery::writeFile(const char *name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

void TestSoundRecovery::soundComesBackWithServer()
{
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("no-server"))));
    HelperSignalPlayer player;
    QList<SoundHealth> changes;
    player.onHealthChanged = [&] { changes.append(player.health()); };
    player.play(SignalKind::End, QString()); // silent, and no harm done

    // Known at start-up, before any signal.
    QTRY_VERIFY(player.health().noOutput);
    QCOMPARE(changes.size(), 1);

    {
        PulseNullSink server; // started after the player, and points PULSE_SERVER at itself
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const Clock::time_point called = Clock::now();
        player.play(SignalKind::Warning, QString());
        QTRY_VERIFY_WITH_TIMEOUT(heard(server, called, SignalTone::kWarningFrequency), 5000);
        QTRY_VERIFY(player.health().ok());

        // A server that stops answering holds up the sound output, which is
        // then given up; once the server is back, the next signal sounds.
        QTest::qWait(500);
        server.freeze(true);
        player.play(SignalKind::End, QString());
        QTRY_VERIFY_WITH_TIMEOUT(player.health().noOutput, 8000);
        server.freeze(false);
        const Clock::time_point thawed = Clock::now();
        player.play(SignalKind::Warning, QString());
        QTRY_VERIFY_WITH_TIMEOUT(heard(server, thawed, SignalTone::kWarningFrequency), 5000);
        QTRY_VERIFY(player.health().ok());
    }

    // The server has gone: the next signal finds no output, and says so.
    player.play(SignalKind::End, QString());
    QTRY_VERIFY_WITH_TIMEOUT(player.health().noOutput, 8000);

    // A new one comes up: it shows without a signal, and the next signal
    // sounds there.
    PulseNullSink again;
    QString error;
    QVERIFY2(again.start(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(player.health().ok(), 10000);
    const Clock::time_point called = Clock::now();
    player.play(SignalKind::End, QString());
    QTRY_VERIFY_WITH_TIMEOUT(heard(again, called, SignalTone::kEndFrequency), 5000);
    QTRY_VERIFY(player.health().ok());
    for (const SoundHealth &h : changes)
        QVERIFY(!h.endFileUnusable && !h.warningFileUnusable);
}

void TestSoundRecovery::reportsUnusableFiles_data()
{
    QTest::addColumn<SignalKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("unusable");
    QTest::addColumn<double>("frequency"); // of what must be heard

    const double endTone = SignalTone::kEndFrequency;
    const double warningTone = SignalTone::kWarningFrequency;
    const QByteArray good = makeWave(WaveLayout{}, sineSamples(900, 0.3, 48000));
    QTest::newRow("empty end name: the built-in tone is no problem")
        << SignalKind::End << QString() << false << endTone;
    QTest::newRow("empty warning name") << SignalKind::Warning << QString() << false << warningTone;
    QTest::newRow("missing end file")
        << SignalKind::End << m_dir.filePath(QStringLiteral("gone.wav")) << true << endTone;
    QTest::newRow("text file as warning file")
        << SignalKind::Warning << writeFile("notes.wav", "just text") << true << warningTone;
    QTest::newRow("cut end file") << SignalKind::End << writeFile("cut.wav", good.left(300)) << true
                                  << endTone;
    QTest::newRow("usable warning file")
        << SignalKind::Warning << writeFile("good.wav", good) << false << 900.0;
    QTest::newRow("usable end file") << SignalKind::End << writeFile("good.wav", good) << false << 900.0;
}

void TestSoundRecovery::reportsUnusableFiles()
{
    QFETCH(SignalKind, kind);
    QFETCH(QString, file);
    QFETCH(bool, unusable);
    QFETCH(double, frequency);

    static PulseNullSink server;
    static std::unique_ptr<HelperSignalPlayer> player;
    if (!player) {
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        player = std::make_unique<HelperSignalPlayer>();
    }
    // From the opposite state, so that the row's state is seen to arrive.
    player->play(kind, unusable ? QString() : m_dir.filePath(QStringLiteral("absent.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(unusableFlag(kind, player->health()), !unusable, 5000);
    // The built-in tones last up to a second; the row's sound is listened
    // for after that one has ended.
    QTest::qWait(1200);

    const Clock::time_point called = Clock::now();
    player->play(kind, file);
    QTRY_COMPARE_WITH_TIMEOUT(unusableFlag(kind, player->health()), unusable, 5000);
    QVERIFY(!player->health().noOutput);
    QTRY_VERIFY_WITH_TIMEOUT(heard(server, called, frequency), 5000);
}

QTEST_MAIN(TestSoundRecovery)
#include "tst_soundrecovery.moc"
