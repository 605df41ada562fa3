// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The text as a QR code in SVG: black modules on white with the standard
// quiet zone, drawn as one path so that it scales without seams. Empty when
// the text does not fit in a QR code.
QByteArray qrSvg(const QByteArray &text);
