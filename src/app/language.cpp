// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include "app/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace language {

namespace {

const QString english = QStringLiteral("en");
// Qt reads a translation's writing direction from this string ("LTR" or
// "RTL"), so every translation carries it.
[[maybe_unused]] const char *const layoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
const QString translationsDir = QStringLiteral(":/translations");

const QString languageKey = QStringLiteral("language");

} // namespace

QStringList translated()
{
    QStringList codes;
    for (const QString &file : QDir(translationsDir).entryList({QStringLiteral("vurodo_*.qm")}, QDir::Files))
        codes << file.mid(7, file.size() - 7 - 3);
    return codes;
}

QString chosen(const Preferences &preferences)
{
    const QString code = preferences.value(languageKey).toString();
    return translated().contains(code) ? code : english;
}

void choose(Preferences &preferences, const QString &code)
{
    preferences.setValue(languageKey, code);
}

bool apply(QCoreApplication *app, const QString &code)
{
    if (!translated().contains(code))
        return false;
    // Qt's own texts (the file dialog, the buttons of standard dialogs, the
    // context menu of a text field) in the same language, from Qt's
    // translations where they are installed; else they stay English. The
    // program's own, installed after, come first.
    auto *qtTranslator = new QTranslator(app);
    if (qtTranslator->load(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        delete qtTranslator;
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("vurodo_") + code, translationsDir)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace language
