// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sound helper process: the program runs all of its audio in a process of
// its own (the `vurodo-sound` executable beside it), so a sound server that
// hangs or vanishes can stall or crash only that process, which the program
// replaces or simply kills when it quits.
namespace soundhelper {

// The helper talks to the program over this inherited socket.
inline constexpr int kChannelFd = 3;

int run(int argc, char *argv[]);

} // namespace soundhelper
