// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/wavefile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Format tags accepted by parseFormat; an EXTENSIBLE header is resolved to one of the other two
// through its sub-format.
constexpr quint16 kTagPcm = 0x0001;
constexpr quint16 kTagFloat = 0x0003;
constexpr quint16 kTagExtensible = 0xFFFE;
// Limits checked by parseFormat: 1 to 32 channels and 1000 to 384000 Hz, else BadChannelCount or
// BadSampleRate.
constexpr int kMaxChannels = 32;
constexpr quint32 kMinRate = 1000;
constexpr quint32 kMaxRate = 384000;

// Bytes 4..15 of the sub-format GUID that EXTENSIBLE headers use for plain
// integer PCM and IEEE float; bytes 0..3 hold the classic format tag.
constexpr unsigned char kSubFormatTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                              0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// WAVE fields are little-endian, so the bytes are assembled explicitly and the result does not
// depend on host byte order.
quint16 le16(const unsigned char *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint64 le64(const unsigned char *p)
{
    return quint64(le32(p)) | (quint64(le32(p + 4)) << 32);
}

bool isId(const unsigned char *p, const char (&id)[5])
{
    return std::memcmp(p, id, 4) == 0;
}

struct Format {
    bool isFloat = false;
    int channels = 0;
    int sampleRate = 0;
    int bytesPerSample = 0;
    int blockAlign = 0;
};

// Needs at least the 16-byte base of a format chunk, read at fixed offsets: tag 0, channels 2,
// rate 4, block align 12, bits 14.
WaveError parseFormat(const unsigned char *p, quint32 size, Format &out)
{
    if (size < 16)
        return WaveError::MissingFormat;
    quint16 tag = le16(p);
    const quint16 channels = le16(p + 2);
    const quint32 rate = le32(p + 4);
    const quint16 blockAlign = le16(p + 12);
    const quint16 bits = le16(p + 14);

    if (tag == kTagExtensible) {
        // EXTENSIBLE needs 40 bytes and an extension of at least 22, with valid bits no wider than
        // the container. The sub-format GUID at offset 24 must match the known tail before its
        // first two bytes replace the tag.
        if (size < 40 || le16(p + 16) < 22)
            return WaveError::UnsupportedEncoding;
        const quint16 validBits = le16(p + 18);
        const unsigned char *guid = p + 24;
        if (validBits > bits || guid[2] != 0 || guid[3] != 0 ||
            std::memcmp(guid + 4, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return WaveError::UnsupportedEncoding;
        // Samples narrower than their container are left-justified, so they
        // decode correctly when read at the container's width.
        tag = le16(guid);
    }

    if (tag == kTagPcm && bits >= 1 && bits <= 32) {
        out.isFloat = false;
        // Integer widths round up to whole bytes: 12 bits take 2, 24 take 3.
        out.bytesPerSample = (bits + 7) / 8;
    } else if (tag == kTagFloat && (bits == 32 || bits == 64)) {
        out.isFloat = true;
        out.bytesPerSample = bits / 8;
    } else {
        return WaveError::UnsupportedEncoding;
    }
    if (channels == 0 || channels > kMaxChannels)
        return WaveError::BadChannelCount;
    if (rate < kMinRate || rate > kMaxRate)
        return WaveError::BadSampleRate;
    // The frame size must equal channels times sample width, e.g. 6 for 24-bit stereo; this lets
    // decodeWave step through the data by bytesPerSample alone.
    if (blockAlign != channels * out.bytesPerSample)
        return WaveError::BadBlockAlign;
    out.channels = channels;
    out.sampleRate = int(rate);
    out.blockAlign = blockAlign;
    return WaveError::None;
}

float clean(double v)
{
    // Float files may carry NaN or overs; neither may reach the device.
    if (!std::isfinite(v))
        return 0.0f;
    return float(std::clamp(v, -1.0, 1.0));
}

// Integer samples are divided by 2 to the power of (container bits - 1), so the most negative
// value maps to -1.0 and the largest stays just below 1.0; float samples go through clean.
float decodeSample(const unsigned char *p, const Format &f)
{
    if (f.isFloat) {
        if (f.bytesPerSample == 4)
            return clean(std::bit_cast<float>(le32(p)));
        return clean(std::bit_cast<double>(le64(p)));
    }
    switch (f.bytesPerSample) {
    case 1:
        // 8-bit data is unsigned around 128: 0 gives -1.0 and 255 gives 127/128.
        return (int(p[0]) - 128) / 128.0f;
    case 2:
        return qint16(le16(p)) / 32768.0f;
    case 3: {
        // The three bytes fill the top of a 32-bit word, and the arithmetic shift by 8
        // sign-extends them: bytes 00 00 80 give -8388608, which is -1.0.
        const qint32 v = qint32((quint32(p[0]) << 8) | (quint32(p[1]) << 16) | (quint32(p[2]) << 24)) >> 8;
        return float(v / 8388608.0);
    }
    default:
        // Integer samples are at most 4 bytes wide, since parseFormat caps bits at 32.
        return float(qint32(le32(p)) / 2147483648.0);
    }
}

} // namespace

QString waveErrorText(WaveError error)
{
    switch (error) {
    case WaveError::None:
        return QStringLiteral("no error");
    case WaveError::NotRiffWave:
        return QStringLiteral("not a RIFF WAVE file");
    case WaveError::TruncatedChunk:
        return QStringLiteral("a chunk runs past the end of the file");
    case WaveError::MissingFormat:
        return QStringLiteral("no usable format chunk");
    case WaveError::MissingData:
        return QStringLiteral("no data chunk");
    case WaveError::UnsupportedEncoding:
        return QStringLiteral("unsupported sample encoding");
    case WaveError::BadChannelCount:
        return QStringLiteral("unsupported number of channels");
    case WaveError::BadSampleRate:
        return QStringLiteral("unsupported sample rate");
    case WaveError::BadBlockAlign:
        return QStringLiteral("frame size does not match the sample format");
    case WaveError::EmptyData:
        return QStringLiteral("no sound in the data chunk");
    case WaveError::Unreadable:
        return QStringLiteral("file cannot be read");
    case WaveError::TooLarge:
        return QStringLiteral("file is too large for a signal");
    }
    return QString();
}

WaveDecodeResult decodeWave(QByteArrayView bytes)
{
    WaveDecodeResult result;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    if (size < 12 || !isId(p, "RIFF") || !isId(p + 8, "WAVE")) {
        result.error = WaveError::NotRiffWave;
        return result;
    }

    // The RIFF length is wrong in too many real files to be trusted; chunks
    // are walked against the bytes actually present instead.
    Format format;
    bool haveFormat = false;
    const unsigned char *data = nullptr;
    qsizetype dataSize = 0;
    qsizetype pos = 12;
    // The walk ends once a format and a data chunk have both been found, or when fewer than 8
    // header bytes remain, so anything after them is never checked.
    while (size - pos >= 8 && !(haveFormat && data)) {
        const unsigned char *header = p + pos;
        const qsizetype chunkSize = le32(header + 4);
        const qsizetype body = pos + 8;
        // Compared against the remaining bytes rather than added to pos, so a huge declared size
        // cannot overflow. Any chunk that overruns fails the file, not only fmt or data.
        if (chunkSize > size - body) {
            result.error = WaveError::TruncatedChunk;
            return result;
        }
        // Only the first format chunk and the first data chunk count; later duplicates are skipped
        // like unknown chunks.
        if (isId(header, "fmt ") && !haveFormat) {
            result.error = parseFormat(p + body, quint32(chunkSize), format);
            if (!result.ok())
                return result;
            haveFormat = true;
        } else if (isId(header, "data") && !data) {
            data = p + body;
            dataSize = chunkSize;
        }
        // Odd-sized chunks are followed by one pad byte.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat) {
        result.error = WaveError::MissingFormat;
        return result;
    }
    if (!data) {
        result.error = WaveError::MissingData;
        return result;
    }

    // A partial frame at the end is what a cut-off recording leaves; the
    // whole frames before it are still good.
    const qsizetype frames = dataSize / format.blockAlign;
    // For example, 10 data bytes of 16-bit stereo (block align 4) give 2 frames and the last 2
    // bytes are ignored; fewer bytes than one frame mean EmptyData.
    if (frames == 0) {
        result.error = WaveError::EmptyData;
        return result;
    }
    PcmAudio &audio = result.audio;
    audio.sampleRate = format.sampleRate;
    audio.channels = format.channels;
    // Sized from whole frames, so the loop reads exactly frames times blockAlign bytes, all inside
    // the data chunk.
    audio.samples.resize(std::size_t(frames) * std::size_t(format.channels));
    const unsigned char *in = data;
    for (float &sample : audio.samples) {
        sample = decodeSample(in, format);
        in += format.bytesPerSample;
    }
    return result;
}

WaveDecodeResult loadWaveFile(const QString &path, qint64 maxBytes)
{
    WaveDecodeResult result;
    // Only regular files: a FIFO or device would block or never end.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        result.error = WaveError::Unreadable;
        return result;
    }
    if (info.size() > maxBytes) {
        result.error = WaveError::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = WaveError::Unreadable;
        return result;
    }
    // The file may have grown since it was measured; never read past the limit.
    const QByteArray bytes = file.read(maxBytes + 1);
    // Reading one byte beyond the limit is what shows that the file now exceeds it.
    if (bytes.size() > maxBytes) {
        result.error = WaveError::TooLarge;
        return result;
    }
    // A read error fails the load even if some bytes arrived, so a partial file is never decoded.
    if (file.error() != QFileDevice::NoError) {
        result.error = WaveError::Unreadable;
        return result;
    }
    return decodeWave(bytes);
}
