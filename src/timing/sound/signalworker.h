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

    SignalWorker(OutputFactory makeOutput, std::shared_ptr<SignalRequests> requests);

    // The sound a request stands for: the file if it decodes, else our tone.
    static PcmAudio soundFor(SignalKind kind, const QString &fileName);

public slots:
    void prepare();
    void serve();
    void shutdown();

private:
    OutputFactory m_makeOutput;
    std::shared_ptr<SignalRequests> m_requests;
    std::unique_ptr<PcmOutput> m_output;
    bool m_busy = false;
    bool m_closed = false;
};
