#include "app/startup.h"

#include "timing/sound/audiosignalplayer.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace startup {

namespace {

bool envSet(const char *name)
{
    const char *v = std::getenv(name);
    return v && *v;
}

} // namespace

bool displayAvailable()
{
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("QT_QPA_PLATFORM");
}

void reportNoDisplay()
{
    std::fputs(
        "Tavor Vurodo needs a graphical display: no X11 or Wayland display is set (DISPLAY is empty).\n",
        stderr);
}

std::unique_ptr<SoundPlayer> makeSoundPlayer()
{
    return std::make_unique<AudioSignalPlayer>();
}

QString settingsDirectory()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace startup
