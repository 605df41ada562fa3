// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes WAVE files for tests, independent of the program's own decoder.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

// Describes the file to write. `bits` is the sample width, rounded up to whole bytes in the file.
// With `isFloat`, 32 bits are written as floats and any other width as 8-byte doubles.
struct WaveLayout {
    bool isFloat = false;
    int bits = 16;
    int channels = 1;
    int sampleRate = 48000;
    bool extensible = false;
    // Written between the format and the data chunk, each padded to even size.
    QList<QPair<QByteArray, QByteArray>> extraChunks;
};

// Little-endian, low byte first. Bits above 8*bytes are dropped, so a negative code cast to
// quint64 keeps its two's-complement low bytes. Example: 0x1234 in 2 bytes gives 0x34 then 0x12.
inline void appendLe(QByteArray &out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The size field counts the body without the pad byte: a 3-byte body is recorded as size 3 but
// takes 4 bytes in the file.
inline void appendChunk(QByteArray &out, const QByteArray &id, const QByteArray &body)
{
    out.append(id);
    appendLe(out, quint64(body.size()), 4);
    out.append(body);
    if (body.size() % 2)
        out.append('\0');
}

// `samples` are interleaved, full scale +-1; integer formats scale them by
// 2^(bits-1), so values on that grid survive exactly.
inline QByteArray makeWave(const WaveLayout &layout, const std::vector<double> &samples)
{
    // Container width in bytes: (12+7)/8 = 2, and 24 bits give 3.
    const int bytesPerSample = (layout.bits + 7) / 8;
    QByteArray fmt;
    const quint16 tag = layout.isFloat ? 3 : 1;
    // In the extensible form the plain tag moves down into the sub-format field written below.
    appendLe(fmt, layout.extensible ? 0xFFFE : tag, 2);
    appendLe(fmt, quint64(layout.channels), 2);
    appendLe(fmt, quint64(layout.sampleRate), 4);
    // Byte rate, then block align: 48000 Hz with 2 channels of 2 bytes gives 192000 and 4.
    appendLe(fmt, quint64(layout.sampleRate) * quint64(layout.channels * bytesPerSample), 4);
    appendLe(fmt, quint64(layout.channels * bytesPerSample), 2);
    appendLe(fmt, quint64(layout.bits), 2);
    if (layout.extensible) {
        appendLe(fmt, 22, 2);
        appendLe(fmt, quint64(layout.bits), 2);
        appendLe(fmt, layout.channels == 2 ? 3 : 4, 4);
        appendLe(fmt, tag, 4);
        fmt.append(QByteArray::fromHex("000010008000"
                                       "00aa00389b71"));
    }

    QByteArray data;
    for (double v : samples) {
        if (layout.isFloat && layout.bits == 32) {
            appendLe(data, qFromUnaligned<quint32>(std::array<float, 1>{float(v)}.data()), 4);
        } else if (layout.isFloat) {
            appendLe(data, qFromUnaligned<quint64>(std::array<double, 1>{v}.data()), 8);
        } else {
            // The scale comes from the container width, not from bits, so 12-bit samples in 2
            // bytes scale by 32768. At 16 bits, 1.0 rounds to 32768 and is clamped to 32767, while
            // -1.0 stays -32768. At 8 bits, codes -128..127 become 0..255.
            const double scale = std::ldexp(1.0, bytesPerSample * 8 - 1);
            const qint64 code =
                std::clamp<qint64>(std::llround(v * scale), qint64(-scale), qint64(scale) - 1);
            // 8-bit WAVE samples are unsigned, all wider ones signed.
            appendLe(data, quint64(bytesPerSample == 1 ? code + 128 : code), bytesPerSample);
        }
    }

    QByteArray body("WAVE");
    appendChunk(body, "fmt ", fmt);
    for (const auto &chunk : layout.extraChunks)
        appendChunk(body, chunk.first, chunk.second);
    appendChunk(body, "data", data);
    QByteArray file("RIFF");
    // The RIFF size counts everything after it: "WAVE", every chunk header, body and pad byte.
    appendLe(file, quint64(body.size()), 4);
    file.append(body);
    return file;
}

// A sine on every channel, interleaved.
inline std::vector<double> sineSamples(double frequency, double seconds, int rate, int channels = 1,
                                       double amplitude = 0.5)
{
    // Frames are rounded to the nearest whole one: 0.1 s at 48000 Hz gives 4800 frames, each
    // holding `channels` copies of the same value.
    const int frames = int(std::lround(seconds * rate));
    std::vector<double> out;
    out.reserve(std::size_t(frames) * std::size_t(channels));
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate);
        out.insert(out.end(), std::size_t(channels), v);
    }
    return out;
}
