// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/signalrequests.h"
#include "timing/soundplayer.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

class QObject;

// The program's sound. The audio itself runs in the sound helper process
// (see soundhelper.h); this side only passes requests on and watches the
// helper, so this process never touches the audio library: a sound server
// that hangs or vanishes can neither block the GUI nor hold up or crash the
// exit. A helper that dies, stops answering, or found no output is replaced
// at the next signal; while there is no output, a fresh helper also looks for
// one after firstRetry, then after twice that each time up to longestRetry
// (starting one costs some 50 ms of processor time), which is how sound
// comes back by itself once a device or server appears.
class HelperSignalPlayer : public SoundPlayer {
public:
    // Starts `helperProgram` at once, so that health() knows about the
    // output before the first signal.
    explicit HelperSignalPlayer(const QString &helperProgram = defaultHelperProgram(),
                                std::chrono::milliseconds firstRetry = std::chrono::seconds(1),
                                std::chrono::milliseconds longestRetry = std::chrono::seconds(5));
    ~HelperSignalPlayer() override;

    HelperSignalPlayer(const HelperSignalPlayer &) = delete;
    HelperSignalPlayer &operator=(const HelperSignalPlayer &) = delete;

    void play(SignalKind kind, const QString &fileName) override;
    SoundHealth health() const override { return m_health; }

    // `vurodo-sound` beside this executable or where an installation keeps
    // it, else, for a copy run from its build tree, the one built with it.
    static QString defaultHelperProgram();
    // The helper in the build folder, for copies that run from there; empty
    // in the installed program.
    static QString builtHelperProgram();

private:
    class Link;

    void publish(const SoundHealth &health);

    const QByteArray m_program;
    const std::chrono::milliseconds m_firstRetry;
    const std::chrono::milliseconds m_longestRetry;
    const std::shared_ptr<SignalRequests> m_requests = std::make_shared<SignalRequests>();
    quint64 m_lastId = 0;
    int m_wakeFd = -1;
    std::atomic<bool> m_stopping{false};
    // Lives on the creating thread; health reports are delivered through it.
    std::unique_ptr<QObject> m_context;
    SoundHealth m_health;
    std::thread m_thread;
};
