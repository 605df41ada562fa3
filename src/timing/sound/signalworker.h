// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/pcmaudio.h"
#include "timing/sound/pcmoutput.h"
#include "timing/sound/signalrequests.h"

#include <QObject>
#include <functional>
#include <memory>

// Runs on the player's own thread: reads and decodes signal files and feeds
// the output, so none of that (nor a slow or absent sound server) can hold up
// the GUI thread.
class SignalWorker : public QObject {
    Q_OBJECT
public:
    using OutputFactory = std::function<std::unique_ptr<PcmOutput>()>;
    // Told, on the worker's thread, what became of each request it served.
    using ServedHandler = std::function<void(const SignalRequest &, bool outputWorks, bool fileUnusable)>;
    // Told, on the worker's thread, whether the output found a device when
    // it was made.
    using PreparedHandler = std::function<void(bool outputWorks)>;

    SignalWorker(OutputFactory makeOutput, std::shared_ptr<SignalRequests> requests);

    // The sound a request stands for: the file if it decodes, else our tone.
    // `fileUnusable` tells whether a non-empty name had to give way to it.
    static PcmAudio soundFor(SignalKind kind, const QString &fileName, bool *fileUnusable = nullptr);

    void setServedHandler(ServedHandler handler) { m_served = std::move(handler); }
    void setPreparedHandler(PreparedHandler handler) { m_prepared = std::move(handler); }
    bool outputWorks() const { return m_output && m_output->works(); }

public slots:
    void prepare();
    void serve();
    void shutdown();

private:
    OutputFactory m_makeOutput;
    ServedHandler m_served;
    PreparedHandler m_prepared;
    std::shared_ptr<SignalRequests> m_requests;
    std::unique_ptr<PcmOutput> m_output;
    bool m_busy = false;
    bool m_closed = false;
};
