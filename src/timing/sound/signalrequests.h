// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/soundplayer.h"

#include <QString>
#include <atomic>
#include <memory>

struct SignalRequest {
    SignalKind kind = SignalKind::End;
    QString fileName;
    quint64 serial = 0;
    quint64 tag = 0; // the caller's own number for the request
};

// Hands play requests from the GUI thread to the sound worker. Only the
// newest request matters: a signal that was superseded before the worker got
// to it would be cut off at once anyway, so it is dropped unplayed. Lock
// free, so the GUI thread never waits for a worker that the scheduler has
// put aside.
class SignalRequests {
public:
    SignalRequests() = default;
    SignalRequests(const SignalRequests &) = delete;
    SignalRequests &operator=(const SignalRequests &) = delete;
    ~SignalRequests();

    // Only ever called from one thread.
    void post(SignalKind kind, const QString &fileName, quint64 tag = 0);
    std::unique_ptr<SignalRequest> take();
    bool supersedes(quint64 serial) const;

private:
    std::atomic<SignalRequest *> m_pending{nullptr};
    std::atomic<quint64> m_serial{0};
};
