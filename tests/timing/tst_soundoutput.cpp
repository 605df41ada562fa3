// SPDX-License-Identifier: GPL-3.0-or-later
// Plays through the program's player and its sound helper process into a
// private PulseAudio server with a null sink, and listens to what arrives
// there.

#include "pulsenullsink.h"
#include "signalanalysis.h"
#include "timing/sound/helpersignalplayer.h"
#include "timing/sound/signaltone.h"
#include "wavewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Registers SignalKind with the meta-type system so that addColumn and QFETCH can carry it in data
// rows.
Q_DECLARE_METATYPE(SignalKind)

namespace {

using Clock = PulseNullSink::Clock;
constexpr int kRate = PulseNullSink::kRate;

// Turns a time in milliseconds into a count of sink samples at kRate; for example, ms(10) is kRate
// / 100 samples. The result is truncated toward zero.
qint64 ms(double milliseconds)
{
    return qint64(milliseconds * kRate / 1000.0);
}

} // namespace

// Every row shares one sink and one player. initTestCase creates them, so a row can only pass once
// that set-up has heard a first signal.
class TestSoundOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void signalsArrive_data();
    void signalsArrive();
    void secondPlayCutsOffFirst();
    void cleanupTestCase();

private:
    // Writes a sine wave in the given layout into m_dir under the given name. It returns the path
    // whether or not the file could be opened.
    QString writeWave(const char *name, const WaveLayout &layout, double frequency, double seconds);

    std::unique_ptr<PulseNullSink> m_sink;
    std::unique_ptr<HelperSignalPlayer> m_player;
    QTemporaryDir m_dir;
};

QString TestSoundOutput::writeWave(const char *name, const WaveLayout &layout, double frequency,
                                   double seconds)
{
    const QString path = m_dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(makeWave(layout, sineSamples(frequency, seconds, layout.sampleRate, layout.channels)));
    return path;
}

void TestSoundOutput::initTestCase()
{
    const QString missing = PulseNullSink::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot listen to the output, ") + missing));
    m_sink = std::make_unique<PulseNullSink>();
    QString error;
    // Starting the sink points PULSE_SERVER at it, so it must come before the player is created.
    QVERIFY2(m_sink->start(&error), qPrintable(error));
    // The sink has set PULSE_SERVER, which the helper inherits.
    m_player = std::make_unique<HelperSignalPlayer>();
    // The helper comes up in the background; the rows time each signal
    // from the call, so they start once a first one has been heard.
    const Clock::time_point called = Clock::now();
    // This first signal also brings the helper up. The rows then time each signal from its call
    // without counting the helper's start-up.
    m_player->play(SignalKind::Warning, QString());
    QTRY_VERIFY_WITH_TIMEOUT(
        !findBursts(m_sink->recorded(), m_sink->sampleAt(called), m_sink->sampleCount(), kRate).empty(),
        5000);
    QVERIFY(m_player->health().ok());
    // Lets the warning's sound die away, so that it does not turn up as an extra burst in the
    // first row's window.
    QTest::qWait(500);
}

void TestSoundOutput::cleanupTestCase()
{
    // The player goes first, while its sound server is still running.
    m_player.reset();
    m_sink.reset();
}

void TestSoundOutput::signalsArrive_data()
{
    QTest::addColumn<SignalKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("frequency");
    // Each entry is the expected length, in seconds, of one separate burst of sound, in order.
    QTest::addColumn<QList<double>>("bursts"); // expected seconds of each

    QTest::newRow("built-in end tone") << SignalKind::End << QString() << SignalTone::kEndFrequency
                                       << QList<double>{SignalTone::kEndSeconds};
    // A file that does not exist still sounds: the player falls back to the built-in warning,
    // which is two beeps.
    QTest::newRow("missing file: built-in warning beeps")
        << SignalKind::Warning << m_dir.filePath(QStringLiteral("gone.wav")) << SignalTone::kWarningFrequency
        << QList<double>{SignalTone::kBeepSeconds, SignalTone::kBeepSeconds};
    QTest::newRow("built-in one short signal")
        << SignalKind::OneShort << QString() << SignalTone::kWarningFrequency
        << QList<double>{SignalTone::kBeepSeconds};
    // The file's tone is heard twice, once for each short signal.
    QTest::newRow("two short signals from the end's file")
        << SignalKind::TwoShort << writeWave("two.wav", WaveLayout{false, 16, 2, 48000, false, {}}, 880, 0.2)
        << 880.0 << QList<double>{0.2, 0.2};
    QTest::newRow("24-bit stereo 44.1 kHz file")
        << SignalKind::End << writeWave("a.wav", WaveLayout{false, 24, 2, 44100, false, {}}, 523, 0.3)
        << 523.0 << QList<double>{0.3};
    WaveLayout floatExt{true, 32, 2, 96000, true, {{"LIST", "odd"}}};
    QTest::newRow("float extensible 96 kHz file, odd chunk")
        << SignalKind::Warning << writeWave("b.wav", floatExt, 1500, 0.25) << 1500.0 << QList<double>{0.25};
    // Longer than what is queued at the start, so the rest is fed while it plays.
    QTest::newRow("3 s file, fed while playing")
        << SignalKind::End << writeWave("long3.wav", WaveLayout{false, 16, 2, 48000, false, {}}, 350, 3.0)
        << 350.0 << QList<double>{3.0};
    QTest::newRow("8-bit mono 8 kHz file")
        << SignalKind::Warning << writeWave("c.wav", WaveLayout{false, 8, 1, 8000, false, {}}, 700, 0.3)
        << 700.0 << QList<double>{0.3};
}

void TestSoundOutput::signalsArrive()
{
    QFETCH(SignalKind, kind);
    QFETCH(QString, file);
    QFETCH(double, frequency);
    QFETCH(QList<double>, bursts);

    const Clock::time_point called = Clock::now();
    m_player->play(kind, file);
    // Adds a 0.1 s gap between beeps to the bursts themselves. For example, {0.2, 0.2} gives 0.1 +
    // 0.4 = 0.5 s, so the row listens for 800 ms.
    double expectedSeconds = 0.1 * double(bursts.size() - 1); // gaps between beeps
    for (double b : bursts)
        expectedSeconds += b;
    const int listenMs = int(expectedSeconds * 1000) + 300;
    QTest::qWait(listenMs);
    // Makes sure the recording has caught up with the present before it is read.
    QVERIFY(m_sink->waitUntilRecorded(Clock::now()));

    const qint64 at = m_sink->sampleAt(called);
    // The window opens 10 ms before the call, so that a sound which starts a little early is still
    // found and counted.
    const auto found = findBursts(m_sink->recorded(), at - ms(10), at + ms(listenMs), kRate);
    QCOMPARE(found.size(), std::size_t(bursts.size()));
    const auto latency =
        std::chrono::duration<double, std::milli>(m_sink->timeOfSample(found[0].begin) - called);
    // A signal must start sounding within 150 ms of the call.
    QVERIFY2(latency.count() < 150,
             qPrintable(QStringLiteral("sounded %1 ms after the call").arg(latency.count())));
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Each burst must last within 40 ms of its expected length and keep within 3% of the
        // expected pitch.
        QVERIFY2(qAbs(found[i].seconds(kRate) - bursts[qsizetype(i)]) < 0.04,
                 qPrintable(QStringLiteral("burst %1 lasted %2 s").arg(i).arg(found[i].seconds(kRate))));
        QVERIFY2(qAbs(found[i].frequency / frequency - 1.0) < 0.03,
                 qPrintable(QStringLiteral("burst %1 at %2 Hz").arg(i).arg(found[i].frequency)));
    }
}

// A 2 s tone at 440 Hz is interrupted after 400 ms by a 0.3 s tone at 1500 Hz. The level of each
// pitch is measured before, during and after the second signal.
void TestSoundOutput::secondPlayCutsOffFirst()
{
    const QString longFile = writeWave("long.wav", WaveLayout{false, 16, 1, 44100, false, {}}, 440, 2.0);
    const QString shortFile = writeWave("short.wav", WaveLayout{false, 16, 2, 48000, false, {}}, 1500, 0.3);

    const Clock::time_point first = Clock::now();
    m_player->play(SignalKind::End, longFile);
    QTest::qWait(400);
    const Clock::time_point second = Clock::now();
    m_player->play(SignalKind::Warning, shortFile);
    QTest::qWait(1000);
    QVERIFY(m_sink->waitUntilRecorded(Clock::now()));

    const std::vector<float> rec = m_sink->recorded();
    const qint64 a = m_sink->sampleAt(first);
    const qint64 b = m_sink->sampleAt(second);
    auto level = [&](qint64 from, qint64 to, double f) { return toneAmplitude(rec, from, to, kRate, f); };

    // The first signal sounds until the second call...
    QVERIFY(level(a + ms(50), b - ms(10), 440) > 0.3);
    QVERIFY(level(a + ms(50), b - ms(10), 1500) < 0.02);
    // ...then only the second one...
    QVERIFY(level(b + ms(40), b + ms(280), 1500) > 0.3);
    // The window runs from 40 ms to 280 ms after the second call, which lies inside the short
    // file's 300 ms.
    QVERIFY2(level(b + ms(40), b + ms(280), 440) < 0.02, "the first signal was not cut off");
    // ...and after it, silence: the first does not come back.
    const auto after = findBursts(rec, b + ms(400), b + ms(1000), kRate, 0.01);
    QVERIFY2(after.empty(), "sound after the second signal ended");
}

// Builds a QApplication around the test, which the helper player is run under.
QTEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
