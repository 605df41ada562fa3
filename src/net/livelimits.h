// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the live view allows each browser, so that no viewer, slow or hostile,
// can take more than its share of the server.
struct LiveLimits {
    // Connections that are not live feeds: pages, the state, a feed still
    // asking to be upgraded. One more is refused with 503.
    int maxClients = 500;
    // Live feeds, counted apart: connections that never finish a request
    // cannot keep a viewer from its feed. One more is refused with 503 at
    // the upgrade.
    int maxFeeds = 500;
    // Bytes a connection may send before it gets an answer: one request with
    // its headers. Browsers send well under 4 KiB.
    qint64 maxRequestBytes = 16 * 1024;
    // A request must be complete this long after the connection opened, or
    // after its first byte on a connection kept open; else 408 and closed,
    // however steadily its bytes trickle in.
    int requestMs = 5000;
    // A page connection with no traffic either way for this long is closed.
    int idleMs = 15000;
    // Unsent bytes a live feed may fall behind before it is dropped; the page
    // reconnects and starts again from the current state.
    qint64 maxBacklogBytes = 256 * 1024;
    // Live feeds are pinged this often; one that answered none of the last
    // two pings is closed.
    int pingMs = 20000;
    // A refused connection gets this long to take its answer.
    int refusalGraceMs = 2000;
};
