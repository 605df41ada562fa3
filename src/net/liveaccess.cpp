// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/liveaccess.h"

#include <QUrl>

namespace {

// The port a scheme implies when an address names none: 443 for https and wss, 80 for http, ws and
// anything else.
int defaultPort(const QString &scheme)
{
    return scheme == QLatin1String("https") || scheme == QLatin1String("wss") ? 443 : 80;
}

// scheme://host[:port] in lower case, the scheme's own port left out; empty
// for anything that is not such an address.
QString origin(const QString &text, const QStringList &schemes)
{
    const QUrl u(text.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || !schemes.contains(scheme))
        return {};
    QUrl o;
    o.setScheme(scheme);
    o.setHost(u.host().toLower());
    const int port = u.port(defaultPort(scheme));
    if (port != defaultPort(scheme))
        o.setPort(port);
    return o.toString(QUrl::FullyEncoded);
}

const QStringList webSchemes{QStringLiteral("http"), QStringLiteral("https")};
const QStringList socketSchemes{QStringLiteral("ws"), QStringLiteral("wss")};

// The host of a Host header, or empty for a header that is no host.
QString hostOf(const QByteArray &host)
{
    QUrl u;
    // The port of the header is parsed but dropped, so "Mat.local:8080" gives "mat.local"; a
    // header carrying user info such as "a@b" gives empty.
    u.setAuthority(QString::fromLatin1(host), QUrl::StrictMode);
    if (!u.isValid() || !u.userInfo().isEmpty())
        return {};
    return u.host().toLower();
}

bool anyOrigin(const LiveAccess &access)
{
    // Only an entry that is exactly "*" opens the feed and the state to every origin.
    return access.origins.contains(QStringLiteral("*"));
}

bool listed(const QString &o, const LiveAccess &access)
{
    // An origin that did not parse is empty and never matches, even an entry that also normalizes
    // to empty.
    if (o.isEmpty())
        return false;
    // Each entry is normalized the same way as the header before comparing, so differences of case
    // or an explicit default port in the settings do not matter.
    for (const QString &entry : access.origins) {
        if (origin(entry, webSchemes) == o)
            return true;
    }
    return false;
}

} // namespace

namespace liveaccess {

bool feedAllowed(const QByteArray &originHeader, const QByteArray &host, const LiveAccess &access)
{
    // No Origin header, or a "*" entry, lets the request through before anything is parsed.
    if (originHeader.isEmpty() || anyOrigin(access))
        return true;
    const QString o = origin(QString::fromLatin1(originHeader), webSchemes);
    if (listed(o, access))
        return true;
    // The same origin: the page came from the address the feed is asked of.
    const QUrl page(o);
    QUrl server;
    server.setAuthority(QString::fromLatin1(host), QUrl::StrictMode);
    if (o.isEmpty() || !server.isValid() || server.host().isEmpty() || !server.userInfo().isEmpty())
        return false;
    const int port = defaultPort(page.scheme());
    return page.host() == server.host().toLower() && page.port(port) == server.port(port);
}

QByteArray corsOrigin(const QByteArray &originHeader, const LiveAccess &access)
{
    // With "*" the answer is "*" even for a request without an origin; otherwise a listed header
    // is echoed as the browser sent it, not in its normalized form.
    if (anyOrigin(access))
        return "*";
    if (originHeader.isEmpty())
        return {};
    return listed(origin(QString::fromLatin1(originHeader), webSchemes), access) ? originHeader
                                                                                 : QByteArray();
}

QStringList brokers(const QByteArray &host, const LiveAccess &access)
{
    QStringList out;
    auto add = [&out](const QString &b) {
        if (!b.isEmpty() && !out.contains(b))
            out.append(b);
    };
    for (const QString &h : {hostOf(host), access.hallHost.trimmed().toLower()}) {
        if (h.isEmpty())
            continue;
        for (const QString &scheme : socketSchemes) {
            QUrl u;
            u.setScheme(scheme);
            u.setHost(h);
            u.setPort(defaultBrokerPort);
            add(origin(u.toString(), socketSchemes));
        }
    }
    for (const QString &b : access.brokers)
        add(origin(b, socketSchemes));
    return out;
}

QByteArray brokerSources(const QByteArray &host, const LiveAccess &access)
{
    QByteArray out;
    for (const QString &b : brokers(host, access)) {
        // A policy names hosts by name or IPv4 address only.
        if (b.contains(u'['))
            continue;
        out += ' ' + b.toLatin1();
    }
    // Every source was prefixed with a space; mid(1) drops the leading one and leaves an empty
    // list empty.
    return out.mid(1);
}

} // namespace liveaccess
