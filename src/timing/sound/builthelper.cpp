// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/helpersignalplayer.h"

// Compiled twice: with VURODO_BUILT_SOUND_HELPER for the copies that stay in
// the build tree (tests, benchmarks, tools), without it for the program that
// gets installed, so that the installed program holds no path of the machine
// it was built on and never runs whatever stands there later.
QString HelperSignalPlayer::builtHelperProgram()
{
#ifdef VURODO_BUILT_SOUND_HELPER
    return QStringLiteral(VURODO_BUILT_SOUND_HELPER);
#else
    return {};
#endif
}
