// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Preferences;
class QCoreApplication;

// The language of the program's own interface. English, the default, needs
// no translation: the design's captions are written in it and stay so unless
// the operator chooses another language.
namespace language {

// The languages the program carries a translation for, as ISO 639 codes.
QStringList translated();
// The language chosen in the program's settings store (never in
// kumite.tvr): "en" when none is, or when the chosen one has no translation.
QString chosen(const Preferences &preferences);
// Remembers a choice; it counts from the next start.
void choose(Preferences &preferences, const QString &code);
// Installs the translation of code in app, and Qt's own for the same
// language where it is installed. False, with nothing installed, for English
// or a language without a translation.
bool apply(QCoreApplication *app, const QString &code);

} // namespace language
