#include "timing/sound/helperprotocol.h"

#include <QList>

namespace helperprotocol {

namespace {

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

std::optional<bool> parseFlag(const QByteArray &field)
{
    if (field == "1")
        return true;
    if (field == "0")
        return false;
    return std::nullopt;
}

std::optional<quint64> parseId(const QByteArray &field)
{
    bool ok = false;
    const quint64 id = field.toULongLong(&ok);
    return ok ? std::optional<quint64>(id) : std::nullopt;
}

} // namespace

QByteArray encode(const Play &play)
{
    return "play " + QByteArray::number(play.id) + (play.kind == SignalKind::End ? " end " : " warning ") +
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
    if (f.size() != 4 || f[0] != "play" || (f[2] != "end" && f[2] != "warning"))
        return std::nullopt;
    const std::optional<quint64> id = parseId(f[1]);
    const auto name = QByteArray::fromBase64Encoding(f[3], QByteArray::Base64Encoding |
                                                               QByteArray::AbortOnBase64DecodingErrors);
    if (!id || !name)
        return std::nullopt;
    return Play{*id, f[2] == "end" ? SignalKind::End : SignalKind::Warning, QString::fromUtf8(*name)};
}

std::optional<Ready> parseReady(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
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
