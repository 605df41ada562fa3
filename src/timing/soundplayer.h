#pragma once

#include <QString>

// The two acoustic signals of the program.
enum class SignalKind { End, Warning };

// Plays a signal. play() must return at once (the sound goes on in the
// background) and a new call cuts off whatever is still sounding. The file
// name is exactly the text of the setup entry at the moment of the call;
// what an empty or unusable name sounds like is up to the implementation.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(SignalKind kind, const QString &fileName) = 0;
};
