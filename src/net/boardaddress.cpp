// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/boardaddress.h"

namespace {

// Accepts 1 to 255 characters drawn only from letters, digits, dots, hyphens, colons and square
// brackets. That covers a name, an IPv4 address or a bracketed IPv6 address, each with a port. Any
// other byte, such as a space, slash or '@', makes boardAddress use a socket address instead.
bool plainHost(const QByteArray &host)
{
    if (host.isEmpty() || host.size() > 255)
        return false;
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok)
            return false;
    }
    return true;
}

bool plainPrefix(const QByteArray &prefix)
{
    // An empty prefix fails startsWith('/'), so when no proxy header is present no prefix is
    // added.
    if (prefix.size() > 200 || !prefix.startsWith('/') || prefix.endsWith('/') || prefix.contains("//"))
        return false;
    for (char c : prefix) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '/' || c == '-' || c == '_' || c == '~' || (c == '.');
        if (!ok)
            return false;
    }
    // Rejecting "/." turns away any segment that begins with a dot, such as "/a/../b" or "/./x".
    return !prefix.contains("/.");
}

// The host part of a Host header: without its port, brackets kept.
QByteArray hostName(const QByteArray &host)
{
    // For "[::1]:8080", indexOf(']') is 4 and left(5) gives "[::1]".
    if (host.startsWith('['))
        return host.left(host.indexOf(']') + 1);
    // For "example.org:8080", the colon is at 11 and the result is "example.org".
    const qsizetype colon = host.indexOf(':');
    return colon < 0 ? host : host.left(colon);
}

// Compares in lower case, so "LOCALHOST:8080" counts as this machine only.
bool onlyHere(const QByteArray &host)
{
    const QByteArray name = hostName(host).toLower();
    return name == "localhost" || name.startsWith("127.") || name == "[::1]";
}

QString withPort(const QHostAddress &address, quint16 port)
{
    // The brackets keep the port's colon apart from the address, giving for example
    // "[fe80::1]:8080".
    const QString a = address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + address.toString() + u']'
                                                                          : address.toString();
    return a + u':' + QString::number(port);
}

} // namespace

QString boardAddress(const RequestOrigin &origin)
{
    // Only a proxy that says https gets https; any other value, or none, gives http.
    const QString scheme = origin.forwardedProto.compare("https", Qt::CaseInsensitive) == 0
                               ? QStringLiteral("https")
                               : QStringLiteral("http");
    QString host;
    if (plainHost(origin.host) && !(onlyHere(origin.host) && !origin.lan.isNull()))
        host = QString::fromLatin1(origin.host);
    else if (!origin.lan.isNull())
        host = withPort(origin.lan, origin.port);
    else
        host = withPort(origin.local, origin.port);
    const QString prefix =
        plainPrefix(origin.forwardedPrefix) ? QString::fromLatin1(origin.forwardedPrefix) : QString();
    return scheme + QStringLiteral("://") + host + prefix + QStringLiteral("/board");
}
