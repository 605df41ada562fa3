// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/signalworker.h"
#include "timing/soundplayer.h"

#include <memory>

class QThread;

// Plays the operator's WAVE files, or our own tones when a file is not set or
// cannot be used. play() only hands the request to a thread of its own and
// returns; the newest call always wins. The sound helper process runs one;
// the program itself talks to that process (HelperSignalPlayer).
class AudioSignalPlayer : public SoundPlayer {
public:
    // Sounds through the default audio device.
    AudioSignalPlayer();
    // Sounds through outputs made by `makeOutput`, which is called on the
    // player's thread.
    explicit AudioSignalPlayer(SignalWorker::OutputFactory makeOutput);
    // The same, telling on the player's thread when the output is made and
    // what became of each request.
    AudioSignalPlayer(SignalWorker::OutputFactory makeOutput, SignalWorker::PreparedHandler prepared,
                      SignalWorker::ServedHandler served);
    ~AudioSignalPlayer() override;

    AudioSignalPlayer(const AudioSignalPlayer &) = delete;
    AudioSignalPlayer &operator=(const AudioSignalPlayer &) = delete;

    void play(SignalKind kind, const QString &fileName) override;
    // `tag` comes back with the served handler's request.
    void play(SignalKind kind, const QString &fileName, quint64 tag);

private:
    std::shared_ptr<SignalRequests> m_requests;
    QThread *m_thread = nullptr;
    SignalWorker *m_worker = nullptr;
};
