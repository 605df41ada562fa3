// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/pcmconversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace PcmConversion {

// Output channel c averages inputs c, c+channels, c+2*channels and so on. When there are more
// outputs than inputs, it starts at c modulo the input count and takes only that one input. So 6
// inputs to 2 give out0 = (in0+in2+in4)/3 and out1 = (in1+in3+in5)/3, and 1 input to 2 copies in0
// to both.
PcmAudio remix(const PcmAudio &in, int channels)
{
    // Matching counts, or a non-positive count on either side, return the input as it is.
    if (in.channels == channels || in.channels <= 0 || channels <= 0)
        return in;
    PcmAudio out;
    out.sampleRate = in.sampleRate;
    out.channels = channels;
    const std::size_t frames = in.frameCount();
    out.samples.resize(frames * std::size_t(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const float *src = in.samples.data() + f * std::size_t(in.channels);
        float *dst = out.samples.data() + f * std::size_t(channels);
        for (int c = 0; c < channels; ++c) {
            // Output channel c collects every input channel that maps onto it;
            // with more outputs than inputs, the inputs repeat cyclically.
            float sum = 0.0f;
            int count = 0;
            for (int i = channels > in.channels ? c % in.channels : c; i < in.channels; i += channels) {
                sum += src[i];
                ++count;
            }
            dst[c] = count > 0 ? sum / float(count) : 0.0f;
        }
    }
    return out;
}

PcmAudio resample(const PcmAudio &in, int sampleRate)
{
    if (in.sampleRate == sampleRate || in.sampleRate <= 0 || sampleRate <= 0 || in.channels <= 0)
        return in;
    PcmAudio out;
    out.sampleRate = sampleRate;
    out.channels = in.channels;
    const std::size_t inFrames = in.frameCount();
    if (inFrames == 0)
        return out;
    // Length scales with the rate ratio, rounded and at least one frame. For example, 44100 frames
    // taken from 44100 to 48000 Hz become 48000, read at steps of 0.91875 input frames, so output
    // frame 1 blends input frames 0 and 1 with t = 0.91875.
    const std::size_t outFrames =
        std::max<std::size_t>(1, std::size_t(std::llround(double(inFrames) * sampleRate / in.sampleRate)));
    const double step = double(in.sampleRate) / sampleRate;
    const std::size_t ch = std::size_t(in.channels);
    out.samples.resize(outFrames * ch);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double pos = f * step;
        // Both neighbours are clamped to the last input frame; where they coincide a equals b, so
        // t no longer matters.
        const std::size_t i0 = std::min(std::size_t(pos), inFrames - 1);
        const std::size_t i1 = std::min(i0 + 1, inFrames - 1);
        const float t = float(pos - double(i0));
        for (std::size_t c = 0; c < ch; ++c) {
            const float a = in.samples[i0 * ch + c];
            const float b = in.samples[i1 * ch + c];
            out.samples[f * ch + c] = a + (b - a) * t;
        }
    }
    return out;
}

namespace {

// Each sample is clamped to +-1.0 before conversion and copied with memcpy in host byte order, one
// T per sample.
template <typename T, typename Convert> QByteArray encodeAs(const PcmAudio &audio, Convert convert)
{
    QByteArray bytes(qsizetype(audio.samples.size() * sizeof(T)), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const T v = convert(std::clamp(audio.samples[i], -1.0f, 1.0f));
        std::memcpy(out + i * sizeof(T), &v, sizeof(T));
    }
    return bytes;
}

} // namespace

QByteArray encode(const PcmAudio &audio, QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        // UInt8 centres on 128, so -1.0, 0 and 1.0 become 1, 128 and 255; Int16 scales by 32767,
        // so -1.0 gives -32767.
        return encodeAs<quint8>(audio, [](float v) { return quint8(std::lround(v * 127.0f) + 128); });
    case QAudioFormat::Int16:
        return encodeAs<qint16>(audio, [](float v) { return qint16(std::lround(v * 32767.0f)); });
    case QAudioFormat::Int32:
        // Scaled in double, where 2147483647 is exact; as a float that factor rounds to 2^31,
        // which qint32 cannot hold.
        return encodeAs<qint32>(audio,
                                [](float v) { return qint32(std::llround(double(v) * 2147483647.0)); });
    case QAudioFormat::Float:
        return encodeAs<float>(audio, [](float v) { return v; });
    case QAudioFormat::Unknown:
    case QAudioFormat::NSampleFormats:
        break;
    }
    return QByteArray();
}

} // namespace PcmConversion
