// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class SoundPlayer;

// What the program needs from its surroundings before the control window is
// created.
namespace startup {

// The answer to a command line that asks for no window: the text, for
// standard output when the status is 0 and for standard error otherwise.
struct CommandLineAnswer {
    QString text;
    int status = 0;
};
// What the arguments after the program's name ask for: help, the version or
// a usage error are answered here, before any display is needed; nothing
// means the program starts. Qt's own window options pass through to Qt.
std::optional<CommandLineAnswer> commandLine(const QStringList &arguments);
// The program's name and version in one line.
QString versionLine();

// Why no window can be shown, in one line for the operator, or nothing when
// one can: a Qt platform chosen explicitly or a Wayland display is trusted;
// an X display must accept a connection. The arguments are the values of
// QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null when unset).
std::optional<QString> displayProblem(const char *qpaPlatform, const char *waylandDisplay,
                                      const char *display);
// The same for this process's environment.
std::optional<QString> displayProblem();
// The signal player of this machine.
std::unique_ptr<SoundPlayer> makeSoundPlayer();
// The folder that holds the settings file: the folder of the executable, or,
// when that cannot be written or the copy is installed (under a system
// prefix or in an installed layout), the user's configuration folder.
QString settingsDirectory();
// The same for an executable in exeDir.
QString settingsDirectoryFor(const QString &exeDir);
// Whether a folder lies under a system prefix (/usr, /opt, /bin, /sbin),
// where an installed copy of the program stands.
bool isSystemFolder(const QString &dir);
// Whether a program in exeDir stands in an installed layout, under any
// prefix: its sound helper in ../libexec/tavor-vurodo.
bool isInstalledLayout(const QString &exeDir);
// The settings file read at start-up: the one in saveDir, where "Save"
// writes, when there is one, else the one in fallbackDir (beside the
// program), so that a file put there for everyone counts until the operator
// saves their own.
QString settingsFileToRead(const QString &saveDir, const QString &fallbackDir);

} // namespace startup
