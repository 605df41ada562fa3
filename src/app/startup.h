#pragma once

#include <QString>
#include <memory>

class SoundPlayer;

// What the program needs from its surroundings before the control window is
// created.
namespace startup {

// Whether a window can be shown at all: an X or Wayland display, or a Qt
// platform chosen explicitly.
bool displayAvailable();
// Says in one line why the program cannot start without a display.
void reportNoDisplay();
// The signal player of this machine.
std::unique_ptr<SoundPlayer> makeSoundPlayer();
// The folder that holds the settings file: the folder of the executable, or,
// when that cannot be written, the user's configuration folder.
QString settingsDirectory();
// The same for an executable in exeDir.
QString settingsDirectoryFor(const QString &exeDir);

} // namespace startup
