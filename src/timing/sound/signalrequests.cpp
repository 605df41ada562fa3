#include "timing/sound/signalrequests.h"

#include <QMutexLocker>

void SignalRequests::post(SignalKind kind, const QString &fileName)
{
    QMutexLocker locker(&m_mutex);
    m_pending = SignalRequest{kind, fileName, ++m_serial};
}

std::optional<SignalRequest> SignalRequests::take()
{
    QMutexLocker locker(&m_mutex);
    return std::exchange(m_pending, std::nullopt);
}

bool SignalRequests::supersedes(quint64 serial) const
{
    QMutexLocker locker(&m_mutex);
    return m_serial != serial;
}
