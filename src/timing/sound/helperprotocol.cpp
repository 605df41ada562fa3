// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/helperprotocol.h"

#include <QList>
#include <array>
#include <utility>

namespace helperprotocol {

namespace {

QByteArray flag(bool on)
{
    // Flags travel as the single characters "1" and "0".
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

std::optional<bool> parseFlag(const QByteArray &field)
{
    // Only exactly "1" or "0" is accepted, so "01" or "true" makes the whole message invalid.
    if (field == "1")
        return true;
    if (field == "0")
        return false;
    return std::nullopt;
}

std::optional<quint64> parseId(const QByteArray &field)
{
    bool ok = false;
    // An empty or non-numeric field sets ok to false, so the message is rejected.
    const quint64 id = field.toULongLong(&ok);
    return ok ? std::optional<quint64>(id) : std::nullopt;
}

// One table serves both directions for the four kinds, so encoding and parsing cannot disagree on
// a word.
constexpr std::array<std::pair<SignalKind, const char *>, 4> kindWords{{
    {SignalKind::End, "end"},
    {SignalKind::Warning, "warning"},
    {SignalKind::OneShort, "short"},
    {SignalKind::TwoShort, "twoshort"},
}};

QByteArray kindWord(SignalKind kind)
{
    for (const auto &[k, word] : kindWords) {
        if (k == kind)
            return word;
    }
    // A kind missing from the table is sent as "end".
    return "end";
}

std::optional<SignalKind> kindOf(const QByteArray &word)
{
    for (const auto &[k, w] : kindWords) {
        if (word == w)
            return k;
    }
    return std::nullopt;
}

} // namespace

QByteArray encode(const Play &play)
{
    // For example, Play{7, Warning, "a b"} becomes "play 7 warning YSBi\n". An empty name leaves
    // the last field empty, which split still counts as the fourth field.
    return "play " + QByteArray::number(play.id) + ' ' + kindWord(play.kind) + ' ' +
           play.fileName.toUtf8().toBase64() + '\n';
}

QByteArray encode(const Ready &ready)
{
    return "ready " + flag(ready.outputWorks) + '\n';
}

QByteArray encode(const Done &done)
{
    return "done " + QByteArray::number(done.id) + ' ' + flag(done.outputWorks) + ' ' +
           flag(done.fileUnusable) + '\n';
}

std::optional<Play> parsePlay(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    // The kind word is looked up only when there are exactly four fields, which keeps f[2] and
    // f[3] in range.
    const std::optional<SignalKind> kind = f.size() == 4 ? kindOf(f[2]) : std::nullopt;
    if (!kind || f[0] != "play")
        return std::nullopt;
    const std::optional<quint64> id = parseId(f[1]);
    // With AbortOnBase64DecodingErrors, a malformed field yields no result instead of partly
    // decoded bytes.
    const auto name = QByteArray::fromBase64Encoding(f[3], QByteArray::Base64Encoding |
                                                               QByteArray::AbortOnBase64DecodingErrors);
    if (!id || !name)
        return std::nullopt;
    return Play{*id, *kind, QString::fromUtf8(*name)};
}

std::optional<Ready> parseReady(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    // Extra spaces create extra fields, so "ready  1" is rejected.
    if (f.size() != 2 || f[0] != "ready")
        return std::nullopt;
    const std::optional<bool> works = parseFlag(f[1]);
    if (!works)
        return std::nullopt;
    return Ready{*works};
}

std::optional<Done> parseDone(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    // For example, "done 7 1 0" parses to Done{7, true, false}.
    if (f.size() != 4 || f[0] != "done")
        return std::nullopt;
    const std::optional<quint64> id = parseId(f[1]);
    const std::optional<bool> works = parseFlag(f[2]);
    const std::optional<bool> unusable = parseFlag(f[3]);
    if (!id || !works || !unusable)
        return std::nullopt;
    return Done{*id, *works, *unusable};
}

} // namespace helperprotocol
