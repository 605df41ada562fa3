#include "app/startup.h"

#include "timing/sound/helpersignalplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xcb.h>

namespace startup {

namespace {

bool set(const char *value)
{
    return value && *value;
}

} // namespace

std::optional<QString> displayProblem(const char *qpaPlatform, const char *waylandDisplay,
                                      const char *display)
{
    if (set(qpaPlatform) || set(waylandDisplay))
        return std::nullopt;
    if (!set(display))
        return QStringLiteral("Tavor Vurodo needs a graphical display: no X11 or Wayland display is set "
                              "(DISPLAY is empty).");
    // Asked here, so that an X server out of reach gives one clear line
    // instead of the toolkit's own list of failed platform plugins.
    xcb_connection_t *c = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(c) != 0;
    xcb_disconnect(c);
    if (failed)
        return QStringLiteral("Tavor Vurodo needs a graphical display: cannot open the X display \"%1\".")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

std::optional<QString> displayProblem()
{
    return displayProblem(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("DISPLAY"));
}

std::unique_ptr<SoundPlayer> makeSoundPlayer()
{
    return std::make_unique<HelperSignalPlayer>();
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
