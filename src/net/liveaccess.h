// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Who may use the live view from another place than its own pages: the web
// origins that may read the state and open the live feed, and the MQTT
// brokers (websocket addresses) that the hall page and the boards may take
// the match from. Read from liveView/allowedOrigins and liveView/brokers.
struct LiveAccess {
    // "https://stream.example.org", or "*" for any; empty: same origin only.
    QStringList origins;
    // "ws://192.168.1.10:9001"; beyond them, port 9001 of the host a page
    // came from and of the hall's broker are always allowed.
    QStringList brokers;
    // The hall's broker host as the mat publishes to it, empty when none.
    QString hallHost;

    friend bool operator==(const LiveAccess &, const LiveAccess &) = default;
};

namespace liveaccess {

// The websocket port a hall broker has unless told otherwise.
inline constexpr int defaultBrokerPort = 9001;

// Whether a page of `origin` may open the live feed of the server reached as
// `host` (the Host header). A request without an origin is no browser's
// page and is let through.
bool feedAllowed(const QByteArray &origin, const QByteArray &host, const LiveAccess &access);
// The Access-Control-Allow-Origin value for a page of `origin` reading the
// state, or empty when it may not.
QByteArray corsOrigin(const QByteArray &origin, const LiveAccess &access);
// Every broker a page served as `host` may connect to, as websocket URLs
// without a path, with "ws://" and "wss://" forms of the default ones.
QStringList brokers(const QByteArray &host, const LiveAccess &access);
// The same as a Content-Security-Policy source list ("ws://h:9001 ...").
QByteArray brokerSources(const QByteArray &host, const LiveAccess &access);

} // namespace liveaccess
