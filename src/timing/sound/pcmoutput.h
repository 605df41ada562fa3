// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/sound/pcmaudio.h"

// Where the player's worker sends decoded sound. Lives on, and is only used
// from, the worker's thread.
class PcmOutput {
public:
    virtual ~PcmOutput() = default;

    // Starts sounding `audio` at once, cutting off anything still playing.
    virtual void start(PcmAudio audio) = 0;
    virtual void stop() = 0;
    // False once the output found no device or could not open a stream.
    virtual bool works() const { return true; }
};
