// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// The acoustic signals of the program: the end of a match and the warning
// before it, and under the WKF rules one short signal at 15 s left and two
// short ones at the end of time. The short ones sound the warning's and the
// end's file where the operator chose one.
enum class SignalKind { End, Warning, OneShort, TwoShort };

// The signal whose sound file a kind plays: End or Warning.
constexpr SignalKind fileKind(SignalKind kind)
{
    return kind == SignalKind::End || kind == SignalKind::TwoShort ? SignalKind::End : SignalKind::Warning;
}

// What the operator needs to know about the signals: whether they can sound
// at all, and whether a chosen file is being replaced by the built-in tone.
struct SoundHealth {
    bool noOutput = false;            // no sound device or server: signals are silent
    bool endFileUnusable = false;     // the end signal's file could not be used
    bool warningFileUnusable = false; // the warning signal's file could not be used

    bool ok() const { return !noOutput && !endFileUnusable && !warningFileUnusable; }
    friend bool operator==(const SoundHealth &, const SoundHealth &) = default;
};

// Plays a signal. play() must return at once (the sound goes on in the
// background) and a new call cuts off whatever is still sounding. The file
// name is exactly the text of the setup entry at the moment of the call;
// what an empty or unusable name sounds like is up to the implementation.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(SignalKind kind, const QString &fileName) = 0;

    // The last known health of the signals. Implementations that cannot tell
    // report everything well.
    virtual SoundHealth health() const { return {}; }
    // Called on the GUI thread whenever health() changes.
    std::function<void()> onHealthChanged;
};
