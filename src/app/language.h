#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the program's own interface. English, the default, needs
// no translation: the design's captions are written in it and stay so unless
// the operator chooses another language.
namespace language {

// The languages the program carries a translation for, as ISO 639 codes.
QStringList translated();
// The language chosen in the settings folder: "en" when none is, or when
// the chosen one has no translation.
QString chosen(const QString &settingsDir);
// Remembers a choice in the settings folder, beside kumite.tvr but not in
// it; it counts from the next start. False when it cannot be stored.
bool choose(const QString &settingsDir, const QString &code);
// Installs the translation of code in app. False, with nothing installed,
// for English or a language without a translation.
bool apply(QCoreApplication *app, const QString &code);

} // namespace language
