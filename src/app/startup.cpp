#include "app/startup.h"

#include "timing/sound/audiosignalplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

QString settingsDirectoryFor(const QString &exeDir)
{
    // A copy run from its build or unpacked folder keeps its settings beside
    // it; an installed copy under a system prefix cannot write there.
    if (::access(QFile::encodeName(exeDir).constData(), W_OK) == 0)
        return exeDir;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/tavor-vurodo");
    QDir().mkpath(config);
    return config;
}

QString settingsDirectory()
{
    return settingsDirectoryFor(QCoreApplication::applicationDirPath());
}

} // namespace startup
