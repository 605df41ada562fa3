// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/wavefile.h"
#include "wavewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// These declarations let the layout, the error code and the sample vector be used as QTest data
// columns and read back with QFETCH.
Q_DECLARE_METATYPE(WaveLayout)
Q_DECLARE_METATYPE(WaveError)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Values that land exactly on the sample grid of `bits`, including the
// extremes and the smallest negative step (which catches sign-extension
// slips), with each channel carrying a different sequence.
std::vector<double> gridValues(int bits, int channels)
{
    // One step of a signed integer sample of `bits` bits, in the range -1 to 1. For bits = 16 that
    // is 2^-15, that is 1/32768.
    const double step = std::ldexp(1.0, -(bits - 1));
    // All seven values are whole multiples of `step`, so an exact decoder returns them unchanged.
    // 1.0 - step is the largest positive code, since +1.0 itself has no integer code.
    const std::vector<double> base = {-1.0, -step, 0.0, step, 0.5, -0.25, 1.0 - step};
    std::vector<double> out;
    // There is one frame per base value, so every layout gets seven frames. The tests that use
    // goodFile rely on this count.
    for (std::size_t f = 0; f < base.size(); ++f) {
        // Channel c starts three places further along the base list. For example, frame 0 of a
        // stereo file holds -1.0 on channel 0 and base[3] = step on channel 1.
        for (int c = 0; c < channels; ++c)
            out.push_back(base[(f + std::size_t(c) * 3) % base.size()]);
    }
    return out;
}

// `extensible` selects the extensible form of the fmt chunk. It defaults to off, so plain layouts
// need only four arguments.
WaveLayout layout(bool isFloat, int bits, int channels, int rate, bool extensible = false)
{
    WaveLayout s;
    s.isFloat = isFloat;
    s.bits = bits;
    s.channels = channels;
    s.sampleRate = rate;
    s.extensible = extensible;
    return s;
}

QByteArray goodFile()
{
    // This file has 16-bit stereo at 44.1 kHz and seven frames of 4 bytes each, so its data chunk
    // is 28 bytes. The quirk and malformed rows patch copies of it.
    return makeWave(layout(false, 16, 2, 44100), gridValues(16, 2));
}

void putLe(QByteArray &bytes, qsizetype at, quint32 value, int size)
{
    // This writes the low `size` bytes of `value` least significant first, as RIFF stores
    // integers. For example, 0x12345678 with size 4 becomes 78 56 34 12. The caller must keep at +
    // size within the array.
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Offsets in files made by makeWave() without extra chunks.
constexpr qsizetype kFmtBody = 20;
// The 12-byte RIFF/WAVE header and the 8-byte fmt header put the fmt body at 20. A 16-byte fmt
// body then puts the data chunk header at 36.
constexpr qsizetype kDataHeader = 36;

} // namespace

class TestWaveFile : public QObject {
    Q_OBJECT
private slots:
    void decodesFormats_data();
    void decodesFormats();
    void toleratesRealWorldQuirks_data();
    void toleratesRealWorldQuirks();
    void rejectsMalformed_data();
    void rejectsMalformed();
    void loadsOnlyRegularFilesWithinLimit();
};

void TestWaveFile::decodesFormats_data()
{
    QTest::addColumn<WaveLayout>("format");
    QTest::addColumn<std::vector<double>>("samples");

    auto row = [](const char *name, WaveLayout s, std::vector<double> samples = {}) {
        // Rows without their own samples use grid values. Float layouts use the 24-bit grid, whose
        // values a 32-bit float holds exactly.
        if (samples.empty())
            samples = gridValues(s.isFloat ? 24 : s.bits, s.channels);
        QTest::newRow(name) << s << samples;
    };
    row("8-bit unsigned mono 8 kHz", layout(false, 8, 1, 8000));
    row("16-bit stereo 44.1 kHz", layout(false, 16, 2, 44100));
    row("24-bit mono 96 kHz", layout(false, 24, 1, 96000));
    row("32-bit int stereo 48 kHz", layout(false, 32, 2, 48000));
    row("float32 stereo 96 kHz", layout(true, 32, 2, 96000), {0.1, -0.7, 1.0, -1.0, 0.0, 0.333});
    row("float64 mono 22.05 kHz", layout(true, 64, 1, 22050), {0.1, -0.7, 1.0, -1.0});
    row("extensible 24-bit stereo", layout(false, 24, 2, 48000, true));
    row("extensible 16-bit 6 channels", layout(false, 16, 6, 48000, true));
    row("extensible float mono", layout(true, 32, 1, 44100, true), {0.25, -0.5, 0.9});

    // The junk chunk carries one byte. Its size is therefore odd, and walking past it must follow
    // the RIFF rule that an odd-sized chunk is followed by a pad byte before data is reached.
    WaveLayout chunks = layout(false, 16, 2, 44100);
    chunks.extraChunks = {
        {"LIST", QByteArray("INFOISFT\x05\0\0\0abcd\0", 17)}, {"fact", "\x07\0\0\0"}, {"junk", "x"}};
    row("odd-sized chunks before data", chunks);
}

void TestWaveFile::decodesFormats()
{
    QFETCH(WaveLayout, format);
    QFETCH(std::vector<double>, samples);

    const WaveDecodeResult result = decodeWave(makeWave(format, samples));
    QVERIFY2(result.ok(), qPrintable(waveErrorText(result.error)));
    QCOMPARE(result.audio.sampleRate, format.sampleRate);
    QCOMPARE(result.audio.channels, format.channels);
    QCOMPARE(result.audio.samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The comparison is exact, not fuzzy. Each sample must decode to the same float that the
        // double written rounds to.
        const float expected = float(samples[i]);
        if (result.audio.samples[i] != expected)
            QFAIL(qPrintable(QStringLiteral("sample %1: got %2, expected %3")
                                 .arg(i)
                                 .arg(double(result.audio.samples[i]), 0, 'g', 10)
                                 .arg(double(expected), 0, 'g', 10)));
    }
}

void TestWaveFile::toleratesRealWorldQuirks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frames");

    const QByteArray good = goodFile();
    const int frames = 7;

    // Size fields in the RIFF header are ignored: a zero or oversized outer size still decodes the
    // same seven frames.
    QByteArray riffZero = good;
    putLe(riffZero, 4, 0, 4);
    QTest::newRow("RIFF size 0, as streaming writers leave it") << riffZero << frames;

    QByteArray riffHuge = good;
    putLe(riffHuge, 4, 0xFFFFFFFFu, 4);
    QTest::newRow("RIFF size too large") << riffHuge << frames;

    // The chunk header appended after the data declares far more bytes than the two that follow.
    // Because data has already been found, the decoder must accept the file rather than report
    // truncation.
    QTest::newRow("truncated junk after the data") << good + QByteArray("LIST\xFF\xFF\0\0ab", 10) << frames;

    // A cut-off recording: the data chunk claims whole frames but the
    // last one is incomplete.
    QByteArray partial = good;
    // 31 bytes means seven whole 4-byte frames plus 3 extra bytes. Those 3 bytes are appended, so
    // the chunk is complete on disk, but the partial frame must be dropped.
    putLe(partial, kDataHeader + 4, quint32(frames * 4 + 3), 4);
    partial.append("\x01\x02\x03", 3);
    QTest::newRow("partial last frame") << partial << frames;

    // The 8-byte fmt header plus its 16-byte body, starting right after the RIFF header.
    const QByteArray fmtChunk = good.mid(12, 24);
    const QByteArray dataChunk = good.mid(kDataHeader);
    // The RIFF size stays 0 here as well, which the first quirk row shows is accepted.
    QTest::newRow("data before fmt") << QByteArray("RIFF\0\0\0\0WAVE", 12) + dataChunk + fmtChunk << frames;
}

void TestWaveFile::toleratesRealWorldQuirks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);

    const WaveDecodeResult result = decodeWave(bytes);
    QVERIFY2(result.ok(), qPrintable(waveErrorText(result.error)));
    QCOMPARE(int(result.audio.frameCount()), frames);
    // Each quirk must yield exactly the samples of the unmodified file. The frame count is checked
    // first, so the comparison never reads past the end of the result.
    const WaveDecodeResult reference = decodeWave(goodFile());
    QVERIFY(std::equal(reference.audio.samples.begin(), reference.audio.samples.end(),
                       result.audio.samples.begin()));
}

void TestWaveFile::rejectsMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WaveError>("error");

    const QByteArray good = goodFile();
    auto patched = [&](qsizetype at, quint32 value, int size) {
        QByteArray b = good;
        putLe(b, at, value, size);
        return b;
    };

    QTest::newRow("empty") << QByteArray() << WaveError::NotRiffWave;
    QTest::newRow("text") << QByteArray("hello, this is no sound at all") << WaveError::NotRiffWave;
    // Only the first four bytes are changed, so everything after them is still a valid
    // little-endian file.
    QTest::newRow("big-endian RIFX") << QByteArray("RIFX") + good.mid(4) << WaveError::NotRiffWave;
    QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\4\0\0\0AVI ", 12) << WaveError::NotRiffWave;
    QTest::newRow("header only") << good.left(12) << WaveError::MissingFormat;
    // Cutting 5 bytes removes the last frame and one byte of the frame before it, so the data
    // chunk claims more than exists.
    QTest::newRow("cut inside the data") << good.left(good.size() - 5) << WaveError::TruncatedChunk;
    QTest::newRow("cut inside fmt") << good.left(30) << WaveError::TruncatedChunk;
    QTest::newRow("chunk size 0xFFFFFFFF")
        << patched(kDataHeader + 4, 0xFFFFFFFFu, 4) << WaveError::TruncatedChunk;
    QTest::newRow("chunk size past the end by one")
        << patched(kDataHeader + 4, quint32(good.size() - kDataHeader - 7), 4) << WaveError::TruncatedChunk;
    QTest::newRow("no fmt") << QByteArray("RIFF\0\0\0\0WAVE", 12) + good.mid(kDataHeader)
                            << WaveError::MissingFormat;
    QTest::newRow("no data") << good.left(kDataHeader) << WaveError::MissingData;
    // 14 is the size field of the fmt chunk itself, two bytes short of the 16-byte body read
    // above.
    QTest::newRow("fmt too short") << patched(16, 14, 4) << WaveError::MissingFormat;
    // The fields patched from here on sit at the standard offsets of the fmt body: format tag at
    // 0, channels at 2, rate at 4, block align at 12, bits at 14.
    QTest::newRow("zero channels") << patched(kFmtBody + 2, 0, 2) << WaveError::BadChannelCount;
    QTest::newRow("1000 channels") << patched(kFmtBody + 2, 1000, 2) << WaveError::BadChannelCount;
    QTest::newRow("rate 0") << patched(kFmtBody + 4, 0, 4) << WaveError::BadSampleRate;
    QTest::newRow("rate 4 GHz") << patched(kFmtBody + 4, 4000000000u, 4) << WaveError::BadSampleRate;
    // 2 bytes cannot hold a 16-bit stereo frame, which needs 4.
    QTest::newRow("block align too small") << patched(kFmtBody + 12, 2, 2) << WaveError::BadBlockAlign;
    QTest::newRow("block align 0") << patched(kFmtBody + 12, 0, 2) << WaveError::BadBlockAlign;
    QTest::newRow("ADPCM") << patched(kFmtBody, 2, 2) << WaveError::UnsupportedEncoding;
    QTest::newRow("0 bits") << patched(kFmtBody + 14, 0, 2) << WaveError::UnsupportedEncoding;
    QTest::newRow("40 bits") << patched(kFmtBody + 14, 40, 2) << WaveError::UnsupportedEncoding;
    QTest::newRow("16-bit float") << makeWave(layout(true, 16, 1, 8000), {0.5})
                                  << WaveError::UnsupportedEncoding;

    QByteArray guid = makeWave(layout(false, 16, 1, 8000, true), {0.5});
    // In the extensible fmt body the sub-format GUID begins at offset 24, after the extension
    // size, valid bits and channel mask. One byte inside it is replaced.
    guid[kFmtBody + 24 + 10] = 'X';
    QTest::newRow("extensible with foreign sub-format") << guid << WaveError::UnsupportedEncoding;
    QByteArray shortExt = makeWave(layout(false, 16, 1, 8000, true), {0.5});
    // Offset 16 is the extension size. Setting it to 0 declares an extensible format that carries
    // no extension.
    putLe(shortExt, kFmtBody + 16, 0, 2);
    QTest::newRow("extensible without its extension") << shortExt << WaveError::UnsupportedEncoding;

    // A single 2-byte sample is less than one 4-byte stereo frame, so no whole frame remains.
    QTest::newRow("data shorter than a frame")
        << makeWave(layout(false, 16, 2, 8000), {0.5}) << WaveError::EmptyData;
    QTest::newRow("empty data") << makeWave(layout(false, 16, 2, 8000), {}) << WaveError::EmptyData;
}

void TestWaveFile::rejectsMalformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WaveError, error);

    const WaveDecodeResult result = decodeWave(bytes);
    QCOMPARE(result.error, error);
    // A failed decode must return no samples at all, not a partial result.
    QVERIFY(result.audio.samples.empty());
}

void TestWaveFile::loadsOnlyRegularFilesWithinLimit()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.wav"));
    QFile f(good);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray bytes = goodFile();
    f.write(bytes);
    f.close();

    QVERIFY(loadWaveFile(good).ok());
    // The size limit is inclusive: a file exactly at the limit loads, and one byte less refuses
    // it.
    QCOMPARE(loadWaveFile(good, bytes.size() - 1).error, WaveError::TooLarge);
    QVERIFY(loadWaveFile(good, bytes.size()).ok());
    // An empty path, a missing file and a directory are all reported as unreadable, not as decode
    // errors.
    QCOMPARE(loadWaveFile(QString()).error, WaveError::Unreadable);
    QCOMPARE(loadWaveFile(dir.filePath(QStringLiteral("missing.wav"))).error, WaveError::Unreadable);
    QCOMPARE(loadWaveFile(dir.path()).error, WaveError::Unreadable);

    // This removes every permission bit, so opening the file for reading fails for ordinary users.
    QVERIFY(QFile::setPermissions(good, QFileDevice::Permissions()));
    if (geteuid() != 0) // root reads it anyway
        QCOMPARE(loadWaveFile(good).error, WaveError::Unreadable);

    // Neither may block or read forever.
    QCOMPARE(loadWaveFile(QStringLiteral("/dev/zero")).error, WaveError::Unreadable);
    const QString fifo = dir.filePath(QStringLiteral("fifo.wav"));
    // A FIFO with no writer would block an open or read that waits for one. Loading it must report
    // Unreadable instead.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(loadWaveFile(fifo).error, WaveError::Unreadable);
}

// The tests draw nothing, so the harness starts without a GUI application.
QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
