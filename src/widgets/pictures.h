// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own pictures, drawn in code.

// The window icon, at 16 x 16 and 32 x 32 pixels.
QIcon windowIconPicture();
// Document pages under a magnifying glass, for the sound-file buttons;
// 20 x 20 pixels times `scale` (the control window's view size).
QPixmap findFilePicture(double scale = 1.0);
// Outlined arrows for the clock's step buttons, and the font that has them.
QString arrowUpGlyph();
QString arrowDownGlyph();
QFont arrowFont();
