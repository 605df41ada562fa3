// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "timing/sound/helpersignalplayer.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace startup {

namespace {

// True only for a pointer to a non-empty C string, so an unset variable (null from getenv) and one
// set to an empty value count alike.
bool set(const char *value)
{
    return value && *value;
}

// Shared by the help text and every usage error, so both print the same line.
const char usageLine[] = "Usage: vurodo [--help] [--version]";

// Options of Qt itself that an operator may still give, each with whether a
// value follows it.
bool isQtOption(const QString &arg, bool *takesValue)
{
    // Built once on the first call; "-reverse" is the only accepted option that takes no value.
    static const QStringList withValue{QStringLiteral("-platform"),        QStringLiteral("-style"),
                                       QStringLiteral("-stylesheet"),      QStringLiteral("-display"),
                                       QStringLiteral("-qwindowgeometry"), QStringLiteral("-session")};
    *takesValue = withValue.contains(arg);
    return *takesValue || arg == QLatin1String("-reverse");
}

CommandLineAnswer usageError(const QString &problem)
{
    // Status 2 marks a usage error, so the text goes to standard error; for "--foo" it reads
    // "vurodo: unknown argument --foo", then the usage line.
    return {QStringLiteral("vurodo: ") + problem + u'\n' + QString::fromLatin1(usageLine) + u'\n', 2};
}

QString helpText()
{
    return QString::fromLatin1(usageLine) +
           QStringLiteral("\n"
                          "Scoreboard for karate kumite matches: a control window for the table official\n"
                          "and a scoreboard window for a second screen.\n"
                          "\n"
                          "  -h, --help     show this help and end\n"
                          "  -v, --version  show the version and end\n"
                          "\n"
                          "An installed copy keeps its settings (kumite.tvr, vurodo.ini) in\n"
                          "$XDG_CONFIG_HOME/tavor-vurodo (~/.config/tavor-vurodo) and the match journal\n"
                          "in $XDG_DATA_HOME/tavor-vurodo (~/.local/share/tavor-vurodo). A copy run from\n"
                          "its build or unpacked folder saves kumite.tvr beside itself when it can.\n");
}

} // namespace

QString versionLine()
{
    return QStringLiteral("Tavor Vurodo " VURODO_VERSION);
}

std::optional<CommandLineAnswer> commandLine(const QStringList &arguments)
{
    // Arguments are taken in order and the first one that decides ends the scan: ["--foo",
    // "--help"] gives a usage error, while ["--help", "--foo"] gives the help.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return CommandLineAnswer{helpText(), 0};
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            return CommandLineAnswer{versionLine() + u'\n', 0};
        bool takesValue = false;
        if (!isQtOption(arg, &takesValue))
            return usageError(QStringLiteral("unknown argument %1").arg(arg));
        // The ++i steps over the option's value, so for ["-style", "fusion"] the word "fusion" is
        // never checked as an argument; ["-style"] alone runs past the end and is refused.
        if (takesValue && ++i == arguments.size())
            return usageError(QStringLiteral("option %1 needs a value").arg(arg));
    }
    return std::nullopt;
}

std::optional<QString> displayProblem(const char *qpaPlatform, const char *waylandDisplay,
                                      const char *display)
{
    // No X probe is made here; either of these means Qt or Wayland will choose the display.
    if (set(qpaPlatform) || set(waylandDisplay))
        return std::nullopt;
    if (!set(display))
        return QStringLiteral("Tavor Vurodo needs a graphical display: no X11 or Wayland display is set "
                              "(DISPLAY is empty).");
    // Asked here, so that an X server out of reach gives one clear line
    // instead of the toolkit's own list of failed platform plugins.
    xcb_connection_t *c = xcb_connect(display, nullptr);
    // xcb_connect hands back a connection object even when it fails, so the error is read first
    // and the object is then released in every case.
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

bool isSystemFolder(const QString &dir)
{
    // canonicalPath follows links and gives an empty path for a folder that does not exist, which
    // matches no prefix. The added '/' keeps "/optx" from counting as "/opt", while
    // "/usr/local/bin" counts.
    const QString path = QDir(dir).canonicalPath();
    for (const char *prefix : {"/usr", "/opt", "/bin", "/sbin"}) {
        const QString p = QString::fromLatin1(prefix);
        if (path == p || path.startsWith(p + u'/'))
            return true;
    }
    return false;
}

bool isInstalledLayout(const QString &exeDir)
{
    // For /home/u/app/bin this looks for /home/u/app/bin/../libexec/tavor-vurodo/vurodo-sound; a
    // folder of that name does not count.
    return QFileInfo(QDir(exeDir).filePath(QStringLiteral("../libexec/tavor-vurodo/vurodo-sound"))).isFile();
}

QString settingsDirectoryFor(const QString &exeDir)
{
    // A copy run from its build or unpacked folder keeps its settings beside
    // it; an installed copy, under a system prefix or any other (~/.local),
    // keeps them in the user's config folder, also when run by root, who
    // could write beside it.
    if (!isSystemFolder(exeDir) && !isInstalledLayout(exeDir) &&
        ::access(QFile::encodeName(exeDir).constData(), W_OK) == 0)
        return exeDir;
    // Reached when the folder is a system one, an installed layout or not writable for the real
    // user (access checks the real ids). If mkpath fails, the path is still returned.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/tavor-vurodo");
    QDir().mkpath(config);
    return config;
}

QString settingsFileToRead(const QString &saveDir, const QString &fallbackDir)
{
    const QString own = QDir(saveDir).filePath(QStringLiteral("kumite.tvr"));
    // Whatever has the name, even a broken link, is the operator's own.
    struct stat st {};
    // lstat does not follow links, so a dangling link named kumite.tvr still counts as present. An
    // empty fallbackDir always gives the file in saveDir.
    if (fallbackDir.isEmpty() || ::lstat(QFile::encodeName(own).constData(), &st) == 0)
        return own;
    return QDir(fallbackDir).filePath(QStringLiteral("kumite.tvr"));
}

QString settingsDirectory()
{
    // applicationDirPath needs the QCoreApplication to exist already.
    return settingsDirectoryFor(QCoreApplication::applicationDirPath());
}

} // namespace startup
