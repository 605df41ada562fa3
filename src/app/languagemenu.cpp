// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"
#include "app/preferences.h"
#include "app/vurodo.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Each language under its own name, so that an operator finds it whatever
// language the window shows now.
struct Offered {
    const char *code;
    const char *name;
};
constexpr Offered offered[] = {
    {"en", "English"},       {"nl", "Nederlands"},   {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"}, {"es", "Espa\u00f1ol"}, {"ja", "\u65e5\u672c\u8a9e"},
};

} // namespace

QMenu *Vurodo::languageMenu()
{
    // The menu is built only once: later calls return the same menu, and without a settings store
    // none is built.
    if (languageMenu_ || !services_.preferences)
        return languageMenu_;
    Preferences &preferences = *services_.preferences;
    // What main installed before this window: the choice as it stood then.
    runningLanguage_ = language::chosen(preferences);

    languageMenu_ = menuBar()->addMenu(tr("Language"));
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    auto *group = new QActionGroup(languageMenu_);
    group->setExclusive(true);
    const QStringList available = language::translated();
    for (const Offered &o : offered) {
        const QString code = QString::fromLatin1(o.code);
        if (code != QLatin1String("en") && !available.contains(code))
            continue;
        QAction *a = languageMenu_->addAction(QString::fromUtf8(o.name));
        a->setObjectName(QStringLiteral("language_") + code);
        a->setData(code);
        a->setCheckable(true);
        // Only the running language is checked; a stored code without a translation counts as
        // English through chosen.
        a->setChecked(code == runningLanguage_);
        group->addAction(a);
    }
    languageMenu_->addSeparator();
    languageNotice_ = languageMenu_->addAction(tr("Counts from the next start"));
    languageNotice_->setObjectName(QStringLiteral("languageNotice"));
    // The notice is disabled, so it reads as a note and cannot be triggered as a command.
    languageNotice_->setEnabled(false);
    languageNotice_->setVisible(false);

    // The choice is stored at once. The notice shows only while the stored choice differs from the
    // running one: running "nl", picking "de" shows it, and picking "nl" again hides it.
    connect(group, &QActionGroup::triggered, this, [this](QAction *a) {
        language::choose(*services_.preferences, a->data().toString());
        languageNotice_->setVisible(language::chosen(*services_.preferences) != runningLanguage_);
    });
    return languageMenu_;
}
