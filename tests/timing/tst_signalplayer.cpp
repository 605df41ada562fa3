// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalanalysis.h"
#include "timing/sound/audiosignalplayer.h"
#include "timing/sound/pcmconversion.h"
#include "timing/sound/signaltone.h"
#include "timing/sound/wavefile.h"
#include "wavewriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Needed so that SignalKind can be a QTest data column.
Q_DECLARE_METATYPE(SignalKind)

namespace {

// What the fake output has been asked to do, shared with the test thread.
struct OutputLog {
    // Guards both fields, since FakeOutput writes them from whatever thread the player calls it on
    // while the test thread reads them.
    QMutex mutex;
    // Holds "start" and "stop" entries in call order.
    QStringList events;
    // Holds the samples of the most recently started sound, or nothing before any start and after
    // a stop.
    std::optional<std::vector<float>> sounding;

    // Copies are taken under the lock so the test can compare them after the lock is released.
    QStringList eventsCopy()
    {
        QMutexLocker l(&mutex);
        return events;
    }
    std::optional<std::vector<float>> soundingCopy()
    {
        QMutexLocker l(&mutex);
        return sounding;
    }
};

// Records calls in the shared log instead of producing sound.
class FakeOutput : public PcmOutput {
public:
    FakeOutput(std::shared_ptr<OutputLog> log, int startDelayMs)
        : m_log(std::move(log)), m_delayMs(startDelayMs)
    {}
    void start(PcmAudio audio) override
    {
        // Stands in for a slow sound server.
        QThread::msleep(unsigned(m_delayMs));
        // The delay comes before the lock, so a slow start holds no lock while sleeping and is
        // logged only once it ends.
        QMutexLocker l(&m_log->mutex);
        m_log->events << QStringLiteral("start");
        m_log->sounding = std::move(audio.samples);
    }
    void stop() override
    {
        QMutexLocker l(&m_log->mutex);
        m_log->events << QStringLiteral("stop");
        m_log->sounding.reset();
    }

private:
    std::shared_ptr<OutputLog> m_log;
    int m_delayMs;
};

// Each call of the factory makes a new FakeOutput. All of them write to the same log, which the
// shared_ptr keeps alive as long as any output holds it.
SignalWorker::OutputFactory fakeOutputs(const std::shared_ptr<OutputLog> &log, int startDelayMs = 0)
{
    return [log, startDelayMs] { return std::make_unique<FakeOutput>(log, startDelayMs); };
}

// Returns an empty string when the file cannot be opened, so callers comparing the result with the
// path notice the failure. Truncate makes a rewrite replace longer earlier content.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(bytes);
    return path;
}

// Writes and decodes a 0.1 s sine with the default layout. This gives the exact samples the player
// should produce from such a file, including any rounding in the wave format.
std::vector<float> toneFile(double frequency)
{
    WaveLayout layout;
    return decodeWave(makeWave(layout, sineSamples(frequency, 0.1, layout.sampleRate))).audio.samples;
}

} // namespace

class TestSignalPlayer : public QObject {
    Q_OBJECT
private slots:
    void builtInTonesDiffer();
    void unusableFilesFallBackToTone_data();
    void unusableFilesFallBackToTone();
    void remixesChannels();
    void resampleKeepsPitchAndLength();
    void encodesSampleFormats();
    void secondPlayCutsOffFirst();
    void latestOfManyCallsWins();
    void playDoesNotWaitForSlowOutput();
    void rereadsChangedFile();
};

void TestSignalPlayer::builtInTonesDiffer()
{
    const int rate = SignalTone::kSampleRate;
    const PcmAudio end = SignalTone::generate(SignalKind::End);
    const PcmAudio warning = SignalTone::generate(SignalKind::Warning);
    QCOMPARE(end.sampleRate, rate);
    QCOMPARE(end.channels, 1);
    QCOMPARE(warning.channels, 1);
    for (const PcmAudio *tone : {&end, &warning}) {
        // Each tone must stay within [-1, 1] and peak above 0.3.
        const auto [lo, hi] = std::minmax_element(tone->samples.begin(), tone->samples.end());
        QVERIFY(*lo >= -1.0f && *hi <= 1.0f);
        QVERIFY(*hi > 0.3f); // audible, not a whisper
    }

    // The end tone must be one burst of about kEndSeconds at kEndFrequency. The warning must be
    // two beeps of about kBeepSeconds at kWarningFrequency.
    const auto endBursts = findBursts(end.samples, 0, qint64(end.samples.size()), rate);
    QCOMPARE(endBursts.size(), std::size_t(1));
    QVERIFY(qAbs(endBursts[0].seconds(rate) - SignalTone::kEndSeconds) < 0.05);
    QVERIFY(qAbs(endBursts[0].frequency - SignalTone::kEndFrequency) < 10);

    const auto beeps = findBursts(warning.samples, 0, qint64(warning.samples.size()), rate);
    QCOMPARE(beeps.size(), std::size_t(2));
    for (const Burst &b : beeps) {
        QVERIFY(qAbs(b.seconds(rate) - SignalTone::kBeepSeconds) < 0.03);
        QVERIFY(qAbs(b.frequency - SignalTone::kWarningFrequency) < 15);
    }
}

void TestSignalPlayer::unusableFilesFallBackToTone_data()
{
    QTest::addColumn<SignalKind>("kind");
    QTest::addColumn<QString>("file");

    // The directory is static so that it and its files outlive this data function. The rows run
    // after the function returns, and a local QTemporaryDir would already have deleted them.
    static QTemporaryDir dir;
    QTest::newRow("empty name, end") << SignalKind::End << QString();
    QTest::newRow("empty name, warning") << SignalKind::Warning << QString();
    QTest::newRow("missing file") << SignalKind::End << dir.filePath(QStringLiteral("nothing.wav"));
    // A bare name must not be looked up as some system sound.
    QTest::newRow("bare sound name") << SignalKind::Warning << QStringLiteral("bell");
    QTest::newRow("directory") << SignalKind::Warning << dir.path();
    QTest::newRow("text file") << SignalKind::End
                               << writeFile(dir, QStringLiteral("notes.wav"), "not a sound, just text");
    // The first 500 bytes of a valid wave give a file whose data is cut short.
    QTest::newRow("truncated wave") << SignalKind::Warning
                                    << writeFile(
                                           dir, QStringLiteral("cut.wav"),
                                           makeWave(WaveLayout{}, sineSamples(440, 0.1, 48000)).left(500));
}

void TestSignalPlayer::unusableFilesFallBackToTone()
{
    QFETCH(SignalKind, kind);
    QFETCH(QString, file);
    // Every unusable file must give exactly the built-in tone for its kind.
    QCOMPARE(SignalWorker::soundFor(kind, file).samples, SignalTone::generate(kind).samples);
}

void TestSignalPlayer::remixesChannels()
{
    PcmAudio mono{8000, 1, {0.5f, -0.25f}};
    // Mono to stereo copies each sample into both channels of its frame.
    QCOMPARE(PcmConversion::remix(mono, 2).samples, (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f}));

    PcmAudio stereo{8000, 2, {0.5f, -0.25f, 1.0f, 0.0f}};
    // Stereo to mono averages each frame: (0.5 - 0.25) / 2 = 0.125 and (1.0 + 0.0) / 2 = 0.5.
    QCOMPARE(PcmConversion::remix(stereo, 1).samples, (std::vector<float>{0.125f, 0.5f}));

    // 5.1 in WAVE order: FL FR FC LFE BL BR.
    PcmAudio surround{8000, 6, {0.3f, 0.6f, 0.0f, 0.0f, 0.3f, 0.0f}};
    const PcmAudio down = PcmConversion::remix(surround, 2);
    QCOMPARE(down.channels, 2);
    // The single 5.1 frame must come out with equal left and right, although its left and right
    // inputs differ.
    QCOMPARE(down.samples, (std::vector<float>{0.2f, 0.2f}));
}

void TestSignalPlayer::resampleKeepsPitchAndLength()
{
    const std::vector<double> wave = sineSamples(440, 0.5, 8000);
    PcmAudio in{8000, 1, std::vector<float>(wave.begin(), wave.end())};
    // 4000 is below the source rate, and 440 Hz still lies under its 2000 Hz Nyquist limit.
    for (int rate : {44100, 48000, 96000, 4000}) {
        const PcmAudio out = PcmConversion::resample(in, rate);
        QCOMPARE(out.sampleRate, rate);
        QVERIFY(qAbs(out.seconds() - 0.5) < 0.001);
        const auto bursts = findBursts(out.samples, 0, qint64(out.samples.size()), rate);
        QVERIFY(!bursts.empty());
        QVERIFY2(qAbs(bursts[0].frequency - 440) < 5, qPrintable(QString::number(bursts[0].frequency)));
    }
}

void TestSignalPlayer::encodesSampleFormats()
{
    // 2.0 is out of range. In every format below, its bytes match those expected for 1.0.
    const PcmAudio audio{8000, 1, {-1.0f, 0.0f, 1.0f, 2.0f}};
    auto bytes = [&](QAudioFormat::SampleFormat f) { return PcmConversion::encode(audio, f).toHex(); };
    QCOMPARE(bytes(QAudioFormat::UInt8), QByteArray("0180ffff"));
    QCOMPARE(bytes(QAudioFormat::Int16), QByteArray("01800000ff7fff7f"));
    QCOMPARE(bytes(QAudioFormat::Int32), QByteArray("0100008000000000ffffff7fffffff7f"));
    QCOMPARE(bytes(QAudioFormat::Float), QByteArray("000080bf000000000000803f0000803f"));
}

void TestSignalPlayer::secondPlayCutsOffFirst()
{
    QTemporaryDir dir;
    const QString first =
        writeFile(dir, QStringLiteral("first.wav"), makeWave(WaveLayout{}, sineSamples(500, 0.1, 48000)));
    auto log = std::make_shared<OutputLog>();
    AudioSignalPlayer player(fakeOutputs(log));

    player.play(SignalKind::End, first);
    // QTRY_VERIFY polls while running the event loop, because the player starts sounds
    // asynchronously.
    QTRY_VERIFY(log->soundingCopy() == toneFile(500));
    player.play(SignalKind::Warning, QString());
    QTRY_VERIFY(log->soundingCopy() == SignalTone::generate(SignalKind::Warning).samples);
    // The first event is left out of the comparison. After it the log must read start, stop,
    // start, so the second play stops the first sound before starting its own.
    QCOMPARE(log->eventsCopy().mid(1),
             (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("start")}));
}

void TestSignalPlayer::latestOfManyCallsWins()
{
    QTemporaryDir dir;
    const QString a =
        writeFile(dir, QStringLiteral("a.wav"), makeWave(WaveLayout{}, sineSamples(500, 0.1, 48000)));
    const QString b =
        writeFile(dir, QStringLiteral("b.wav"), makeWave(WaveLayout{}, sineSamples(900, 0.1, 48000)));
    auto log = std::make_shared<OutputLog>();
    AudioSignalPlayer player(fakeOutputs(log, 5));

    // 40 calls alternate file a for End and file b for Warning. Each output start takes 5 ms, so
    // many calls are still pending when the last one arrives.
    for (int i = 0; i < 40; ++i)
        player.play(i % 2 ? SignalKind::Warning : SignalKind::End, i % 2 ? b : a);
    player.play(SignalKind::End, QString());
    QTRY_VERIFY(log->soundingCopy() == SignalTone::generate(SignalKind::End).samples);
    // Nothing stale may start after the last call's sound.
    QTest::qWait(100);
    QVERIFY(log->soundingCopy() == SignalTone::generate(SignalKind::End).samples);
    QCOMPARE(log->eventsCopy().last(), QStringLiteral("start"));
}

void TestSignalPlayer::playDoesNotWaitForSlowOutput()
{
    auto log = std::make_shared<OutputLog>();
    AudioSignalPlayer player(fakeOutputs(log, 300));
    QElapsedTimer timer;
    qint64 slowestNs = 0;
    // Each play() is timed on its own, and qWait lets the event loop run between calls.
    for (int i = 0; i < 5; ++i) {
        timer.start();
        player.play(SignalKind::Warning, QString());
        slowestNs = std::max(slowestNs, timer.nsecsElapsed());
        QTest::qWait(50);
    }
    // Typically microseconds; the margin is for a loaded machine, and still
    // far below the 300 ms a waiting play() would take.
    QVERIFY2(slowestNs < 100'000'000, qPrintable(QStringLiteral("play() took %1 us").arg(slowestNs / 1000)));
    // The slow output must still end up sounding.
    QTRY_VERIFY(log->soundingCopy().has_value());
}

void TestSignalPlayer::rereadsChangedFile()
{
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, QStringLiteral("signal.wav"), makeWave(WaveLayout{}, sineSamples(500, 0.1, 48000)));
    auto log = std::make_shared<OutputLog>();
    AudioSignalPlayer player(fakeOutputs(log));

    player.play(SignalKind::End, path);
    QTRY_VERIFY(log->soundingCopy() == toneFile(500));
    // The rewrite returns the same path only if the file opened, so the second content is now in
    // place under the same name.
    QCOMPARE(
        writeFile(dir, QStringLiteral("signal.wav"), makeWave(WaveLayout{}, sineSamples(900, 0.1, 48000))),
        path);
    // The new content must be played, so the file is read again on each play rather than reused by
    // path.
    player.play(SignalKind::End, path);
    QTRY_VERIFY(log->soundingCopy() == toneFile(900));
    // Once the file is removed, the same path falls back to the built-in tone.
    QVERIFY(QFile::remove(path));
    player.play(SignalKind::End, path);
    QTRY_VERIFY(log->soundingCopy() == SignalTone::generate(SignalKind::End).samples);
}

QTEST_GUILESS_MAIN(TestSignalPlayer)
#include "tst_signalplayer.moc"
