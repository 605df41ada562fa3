// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// What a request tells about how the browser reached the live view.
struct RequestOrigin {
    QByteArray host;            // the Host header
    QByteArray forwardedProto;  // X-Forwarded-Proto, from a reverse proxy
    QByteArray forwardedPrefix; // X-Forwarded-Prefix, the proxy's path
    QHostAddress local;         // the address the connection came in on
    quint16 port = 0;           // the port the server listens on
    // An address of this machine that others on the network can reach, or
    // null when the server listens on loopback only.
    QHostAddress lan;
};

// The address of the board page for the QR code: the one the browser used,
// unless that only works on this machine and another one is reachable.
// Header values that are not plain host names or paths are ignored.
QString boardAddress(const RequestOrigin &origin);
