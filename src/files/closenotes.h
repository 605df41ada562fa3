// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the program's close left unwritten (a writer that hung and was left
// behind), kept in a small file so that the next start can say so.
namespace closenotes {

// $XDG_CONFIG_HOME/tavor-vurodo/not-written.txt (~/.config when unset).
QString defaultPath();
// The file this process's notes go to: the default until set (tests keep
// their own).
QString path();
void setPath(const QString &path);

// Adds one line for the next start. Waits a short while at most: the folder
// may hang like the one that was not written.
void add(const QString &line);

// The notes a close left at `path`, which are then removed; the reading
// waits a short while at most as well.
QStringList take(const QString &path);

} // namespace closenotes
