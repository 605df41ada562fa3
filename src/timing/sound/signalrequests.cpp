// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/signalrequests.h"

SignalRequests::~SignalRequests()
{
    delete m_pending.exchange(nullptr);
}

void SignalRequests::post(SignalKind kind, const QString &fileName, quint64 tag)
{
    // Only the posting thread writes the serial, so a relaxed read is enough. The new serial is
    // stored before the request is published, and an older request nobody took is deleted.
    const quint64 serial = m_serial.load(std::memory_order_relaxed) + 1;
    auto *request = new SignalRequest{kind, fileName, serial, tag};
    m_serial.store(serial, std::memory_order_release);
    delete m_pending.exchange(request, std::memory_order_acq_rel);
}

std::unique_ptr<SignalRequest> SignalRequests::take()
{
    return std::unique_ptr<SignalRequest>(m_pending.exchange(nullptr, std::memory_order_acq_rel));
}

bool SignalRequests::supersedes(quint64 serial) const
{
    // True once a later post has raised the serial.
    return m_serial.load(std::memory_order_acquire) != serial;
}
