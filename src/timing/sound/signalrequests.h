#pragma once

#include "timing/soundplayer.h"

#include <QMutex>
#include <QString>
#include <optional>

struct SignalRequest {
    SignalKind kind = SignalKind::End;
    QString fileName;
    quint64 serial = 0;
};

// Hands play requests from the GUI thread to the sound worker. Only the
// newest request matters: a signal that was superseded before the worker got
// to it would be cut off at once anyway, so it is dropped unplayed.
class SignalRequests {
public:
    void post(SignalKind kind, const QString &fileName);
    std::optional<SignalRequest> take();
    bool supersedes(quint64 serial) const;

private:
    mutable QMutex m_mutex;
    std::optional<SignalRequest> m_pending;
    quint64 m_serial = 0;
};
