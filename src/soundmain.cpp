// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/soundhelper.h"

int main(int argc, char *argv[])
{
    // The whole program is soundhelper::run; its result becomes the exit status.
    return soundhelper::run(argc, argv);
}
