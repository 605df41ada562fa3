// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's own interface: which translations are
// carried, how a choice is stored, when a translation is installed, what the
// menu "Language" does, and that without a choice every caption is the
// window's own English one.
#include "app/language.h"
#include "app/overfrm.h"
#include "app/preferences.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "fakes.h"
#include "journal/journalcontrols.h"
#include "scenario.h"
#include "version.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// A control window with a settings store, as the program creates it.
struct LanguageFixture {
    // Every start of this fixture keeps its store in the temporary directory, so no choice leaks
    // between tests, and its messages go to dialogs, where messages_followTheChosenLanguage reads
    // them back from dialogs.messages.
    LanguageFixture()
    {
        services.settingsDir = dir.path();
        services.dialogs = &dialogs;
    }
    // The same path at every start, so a start reads what the store of the start before it wrote.
    QString preferencesFile() const { return dir.filePath(QStringLiteral("vurodo.ini")); }
    // A start of the program: the chosen language installed, then the window.
    Vurodo &start()
    {
        // The window goes first because it holds services.preferences; destroying the store first
        // would leave the window pointing at a freed store.
        window.reset();
        // The last run's store is written out before the next one reads.
        preferences.reset();
        // The new store reads the file, so a choice made through the old store counts from here.
        preferences = std::make_unique<Preferences>(preferencesFile());
        // Without this, a translation from the previous start would stay installed beside the new
        // one and the start would not show the chosen language alone.
        removeTranslations();
        // The translation is installed before the window is built, so captions set while the
        // window is created come out in the chosen language.
        language::apply(QCoreApplication::instance(), language::chosen(*preferences));
        // Set before the window is constructed, because the window takes its store from services,
        // and the language menu depends on there being a store.
        services.preferences = preferences.get();
        window = std::make_unique<Vurodo>(services);
        return *window;
    }
    static void removeTranslations()
    {
        // Deletes every translator the application owns, whatever language it came from. It is
        // static so tests that install a translation without a fixture can start and end in
        // English too.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }
    // The window is destroyed before the translators, and the translators before the test ends, so
    // the next test starts in English.
    ~LanguageFixture()
    {
        window.reset();
        removeTranslations();
    }

    // Declared first, so it is destroyed last: the store, destroyed before it, writes its file
    // while the directory still exists, and the directory is then removed with everything in it.
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    VurodoServices services;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Vurodo> window;
};

// Items are named "language_" plus the code, so "de" looks for "language_de"; the result is null
// when the menu has no such item.
QAction *languageItem(Vurodo &w, const char *code)
{
    return w.languageMenu()->findChild<QAction *>(QStringLiteral("language_") + QLatin1String(code));
}

// The texts of the menu bar's top-level actions in their order, which are the menu titles, for
// example "Menu", "Match", "Language" in English.
QStringList menuTitles(Vurodo &w)
{
    QStringList titles;
    for (QAction *a : w.menuBar()->actions())
        titles << a->text();
    return titles;
}

// The text a control shows, whatever kind of control it is.
QString shownText(QObject *o)
{
    // The first kind that matches decides which text is returned. An object of none of these kinds
    // gives "<no text>", so the comparison fails with a readable value rather than an empty one.
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *l = qobject_cast<DesignLabel *>(o))
        return l->text();
    if (auto *f = qobject_cast<DesignFrame *>(o))
        return f->caption();
    if (auto *m = qobject_cast<QMenu *>(o))
        return m->title();
    if (auto *a = qobject_cast<QAction *>(o))
        return a->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    return QStringLiteral("<no text>");
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void translated_carriesTheOfficialsLanguages();
    void choose_countsWhenTranslated_data();
    void choose_countsWhenTranslated();
    void apply_installsOnlyARealTranslation_data();
    void apply_installsOnlyARealTranslation();
    void languageMenu_choiceShowsOnTheNextStart_data();
    void languageMenu_choiceShowsOnTheNextStart();
    void languageMenu_onlyWithASettingsStore();
    void captions_englishByDefaultTranslatedWhenChosen_data();
    void captions_englishByDefaultTranslatedWhenChosen();
    void messages_followTheChosenLanguage();
    void qtDialogs_followTheChosenLanguage_data();
    void qtDialogs_followTheChosenLanguage();
    void stepNames_followTheChosenLanguage_data();
    void stepNames_followTheChosenLanguage();
    void aboutLicence_fitsItsLineInEveryLanguage_data();
    void aboutLicence_fitsItsLineInEveryLanguage();
};

void TestLanguage::translated_carriesTheOfficialsLanguages()
{
    // Sorted, so the check holds whatever order translated() returns; English is not in the list
    // because it needs no translation.
    QStringList codes = language::translated();
    codes.sort();
    QCOMPARE(codes, (QStringList{"de", "es", "fr", "ja", "nl"}));
}

void TestLanguage::choose_countsWhenTranslated_data()
{
    // A null QString stands for a store in which choose() was never called, which differs from
    // storing a code.
    QTest::addColumn<QString>("stored"); // null: nothing stored
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing stored") << QString() << "en";
    QTest::newRow("Dutch") << "nl"
                           << "nl";
    QTest::newRow("Japanese") << "ja"
                              << "ja";
    QTest::newRow("English") << "en"
                             << "en";
    // A code without a translation is not kept as the choice; chosen() falls back to "en".
    QTest::newRow("a language without a translation") << "xx"
                                                      << "en";
    // Only an exact code counts: "nl_BE" is not taken as "nl" and gives "en".
    QTest::newRow("a region instead of a language") << "nl_BE"
                                                    << "en";
}

void TestLanguage::choose_countsWhenTranslated()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    // A fresh directory per row, so each row starts without a stored choice.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    {
        // This store lives only in the block; its destruction writes the file that the second
        // store then reads.
        Preferences preferences(path);
        if (!stored.isNull())
            language::choose(preferences, stored);
    }
    // It counts from the next start: a new store reads it from the file.
    const Preferences again(path);
    // For the rows "xx" and "nl_BE" this is "en", although those codes were passed to choose().
    QCOMPARE(language::chosen(again), chosen);
    // The choice never goes into the design's settings file.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kumite.tvr"))));
}

void TestLanguage::apply_installsOnlyARealTranslation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("installed");

    // English and an unknown code install nothing and apply() returns false for them.
    QTest::newRow("English") << "en" << false;
    QTest::newRow("unknown") << "xx" << false;
    // Each of the five translated languages must install a translator and return true.
    for (const char *code : {"nl", "de", "fr", "es", "ja"})
        QTest::newRow(code) << code << true;
}

void TestLanguage::apply_installsOnlyARealTranslation()
{
    QFETCH(QString, code);
    QFETCH(bool, installed);
    QCoreApplication *app = QCoreApplication::instance();
    // The return value of apply() and the translators the application owns must agree on whether a
    // translation went in.
    QCOMPARE(language::apply(app, code), installed);
    QCOMPARE(!app->findChildren<QTranslator *>().isEmpty(), installed);
    // Every translation answers the string Qt takes its writing direction from.
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
             installed ? QStringLiteral("LTR") : QStringLiteral("QT_LAYOUT_DIRECTION"));
    // A deleted translator leaves the application, so the next row starts in English.
    qDeleteAll(app->findChildren<QTranslator *>());
}

void TestLanguage::languageMenu_choiceShowsOnTheNextStart_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("titles"); // the menu bar at the next start

    // The three menu titles in the chosen language, in the order the menu bar shows them.
    QTest::newRow("Deutsch") << "de" << QStringList{"Men\u00fc", "Kampf", "Sprache"};
    QTest::newRow("Nederlands") << "nl" << QStringList{"Menu", "Wedstrijd", "Taal"};
    QTest::newRow("Fran\u00e7ais") << "fr" << QStringList{"Menu", "Combat", "Langue"};
    QTest::newRow("Espa\u00f1ol") << "es" << QStringList{"Men\u00fa", "Combate", "Idioma"};
    QTest::newRow("Japanese") << "ja"
                              << QStringList{"\u30e1\u30cb\u30e5\u30fc", "\u8a66\u5408", "\u8a00\u8a9e"};
    // Back to English must change the titles as well, because the first start of this row runs in
    // Dutch.
    QTest::newRow("back to English") << "en" << QStringList{"Menu", "Match", "Language"};
}

void TestLanguage::languageMenu_choiceShowsOnTheNextStart()
{
    QFETCH(QString, code);
    QFETCH(QStringList, titles);
    // A fresh fixture per row, so each row begins from its own stored choice.
    LanguageFixture f;
    {
        // Started once in Dutch, so that English is a change too.
        Preferences earlier(f.preferencesFile());
        // The earlier choice is always different from the row's code: for "en" it is "nl", for
        // every other code it is "en". For example, row "de" starts in English and then picks
        // Deutsch.
        language::choose(earlier, code == QLatin1String("en") ? QStringLiteral("nl") : QStringLiteral("en"));
    }
    Vurodo &first = f.start();
    first.matchMenu();
    // The titles before the choice, to show that triggering an item does not retranslate the
    // running window.
    const QStringList before = menuTitles(first);
    QAction *notice = first.languageMenu()->findChild<QAction *>(QStringLiteral("languageNotice"));
    QVERIFY(notice);
    // The notice stays hidden until a choice is made in this run.
    QVERIFY(!notice->isVisible());

    QAction *item = languageItem(first, code.toLatin1().constData());
    QVERIFY(item);
    // Triggering stores the choice, which the next start reads through the fixture's store.
    item->trigger();
    QVERIFY(item->isChecked());
    // This run keeps its language and says when the choice counts.
    QCOMPARE(menuTitles(first), before);
    QVERIFY(notice->isVisible());

    Vurodo &second = f.start();
    second.matchMenu();
    // The second start installed the stored translation before building the window, so its titles
    // are in the chosen language.
    QCOMPARE(menuTitles(second), titles);
    QVERIFY(languageItem(second, code.toLatin1().constData())->isChecked());
    // At the start that already uses the choice, there is nothing to announce, so the notice is
    // hidden again.
    QVERIFY(!second.languageMenu()->findChild<QAction *>(QStringLiteral("languageNotice"))->isVisible());
    // Every language is offered under its own name, whatever the window shows.
    QStringList offered;
    // Only checkable actions are the languages; other entries in the menu are left out of the
    // list.
    for (QAction *a : second.languageMenu()->actions())
        if (a->isCheckable())
            offered << a->text();
    // Each name is in its own language and in a fixed order, with English first, and stays the
    // same whatever the window's language is.
    QCOMPARE(offered, (QStringList{"English", "Nederlands", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol",
                                   "\u65e5\u672c\u8a9e"}));
    // The window title is not translated; it matches Vurodo::title() in every language.
    QCOMPARE(second.windowTitle(), Vurodo::title());
}

void TestLanguage::languageMenu_onlyWithASettingsStore()
{
    // Without a store for the choice there is nothing to choose with.
    WindowFixture f;
    // Unlike LanguageFixture, this window is created without a settings store.
    Vurodo &w = f.create();
    // No store means no menu at all, not an empty or disabled one.
    QVERIFY(!w.languageMenu());
    QVERIFY(!menuTitles(w).contains(QStringLiteral("Language")));
}

void TestLanguage::captions_englishByDefaultTranslatedWhenChosen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german"); // the same for karate terms

    // Rows are named "window name", for example "control Command3"; the captions pass through
    // fromUtf8 because some contain non-ASCII characters.
    auto row = [](const char *window, const char *name, const char *english, const char *german) {
        QTest::addRow("%s %s", window, name)
            << window << name << QString::fromUtf8(english) << QString::fromUtf8(german);
    };
    // Blanks at the end are part of a caption.
    row("control", "Command3", "Start ", "Start ");
    row("control", "Command4", "Stop", "Stopp");
    row("control", "Command11", "KO Timer", "KO-Uhr");
    row("control", "Frame1", "Timer", "Uhr");
    row("control", "Frame8", "Time", "Zeit");
    row("control", "Command5", "Reset time", "Zeit zur\u00fccksetzen");
    row("control", "Label3", "Match time", "Kampfzeit");
    row("control", "Command17", "Extra time", "Verl\u00e4ngerung");
    row("control", "Command16", "60 Seconds", "60 Sekunden");
    row("control", "Frame9", "Field number", "Mattennummer");
    row("control", "Command12", "Set", "Setzen");
    row("control", "Command13", "Reset match", "Neuer Kampf");
    row("control", "Frame11", "External scorebord", "Externe Anzeige");
    row("control", "command1", "Start Scoreboard", "Anzeige starten");
    row("control", "Command2", "Close Scoreboard", "Anzeige schlie\u00dfen");
    row("control", "MyButton1", "Setup", "Einstellungen");
    row("control", "Command14", "Close", "Schlie\u00dfen");
    row("control", "Label8", "Category 1", "Kateg. 1");
    row("control", "Label9", "Category 2", "Kateg. 2");
    row("control", "Frame13", "Setup", "Einstellungen");
    row("control", "MyButton2", "End of match", "Kampfende");
    row("control", "MyButton3", "Warning", "Warnung");
    row("control", "Label23", "Winner kumite by ", "Sieg bei ");
    row("control", "Label22", "points", "Pkt.");
    row("control", "Label24", "Mirror board", "Spiegeln");
    row("control", "Check17", "internal", "intern");
    row("control", "Check18", "external", "extern");
    row("control", "Frame15", "Scoreboard correction", "Anzeigekorrektur");
    row("control", "Label21", "Horiz. scale", "Horiz. Skala");
    row("control", "Label6", "Vert.scale", "Vert. Skala");
    row("control", "Label26", "Font scale", "Schrift");
    row("control", "MyButton7", "Save", "Sichern");
    row("control", "Menu", "Menu", "Men\u00fc");
    row("control", "startsc", "Start external scoreboard", "Externe Anzeige starten");
    row("control", "closesc", "Close external scoreboard", "Externe Anzeige schlie\u00dfen");
    row("control", "setup", "Setup", "Einstellungen");
    row("control", "resmatch", "Reset match", "Neuer Kampf");
    row("control", "restime", "Reset time", "Zeit zur\u00fccksetzen");
    row("control", "etime", "Extra time", "Verl\u00e4ngerung");
    row("control", "zes", "60 seconds", "60 Sekunden");
    row("control", "about", "About", "\u00dcber");
    row("control", "closepr", "Close", "Schlie\u00dfen");
    // Karate terms and the penalty letters are the same everywhere.
    row("control", "Label18", "Ao", "Ao");
    row("control", "Label19", "Aka", "Aka");
    row("control", "SanbonB", "Ippon", "Ippon");
    row("control", "NihonB", "Waza-ari", "Waza-ari");
    row("control", "Command7", "Yuko", "Yuko");
    row("control", "Check19", "Senshu", "Senshu");
    row("control", "Label11", "HC", "HC");
    row("control", "Command9", "-1", "-1");
    // Board rows are looked up under the object returned by kb(), not under the control window.
    row("board", "label1(9)", "CATEGORY 1", "KATEGORIE 1");
    row("board", "label1(10)", "CATEGORY 2", "KATEGORIE 2");
    row("board", "label1(13)", "Tatami", "Tatami");
    row("board", "label1(16)", "Senshu", "Senshu");
    row("board", "label1(11)", "Aka", "Aka");
    row("board", "label1(3)", "HC", "HC");
    // About rows are looked up in the window that showAbout() opens.
    row("about", "Label1", "Tavor Vurodo", "Tavor Vurodo");
    // VURODO_VERSION is joined to the literal at compile time, so the version line reads the same
    // in English and in German.
    row("about", "Label2", "Version " VURODO_VERSION, "Version " VURODO_VERSION);
    row("about", "Label3", "Programmed by :", "Programmiert von:");
    row("about", "Command2", "Close", "Schlie\u00dfen");
    row("about", "licenceLine", "Free software under the GNU GPL, version 3 or later",
        "Freie Software unter der GNU GPL, Version 3 oder sp\u00e4ter");
}

void TestLanguage::captions_englishByDefaultTranslatedWhenChosen()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, german);
    LanguageFixture f;
    // The lookup root depends on the window column. A missing child gives "<missing>", so a
    // renamed control fails with a readable value.
    auto shown = [&](Vurodo &w) -> QString {
        QObject *root = &w;
        if (window == QLatin1String("board"))
            root = &w.kb();
        if (window == QLatin1String("about")) {
            w.showAbout();
            root = w.aboutIfAny();
        }
        QObject *o = root->findChild<QObject *>(name);
        return o ? shownText(o) : QStringLiteral("<missing>");
    };
    // Nothing chosen: the window's own English, blanks and all.
    QCOMPARE(shown(f.start()), english);
    // The about window opened by this start is deleted before the next start replaces the window
    // it was opened from.
    delete f.window->aboutIfAny();
    // Stored through the live store, which the next start destroys (writing it) before a new store
    // reads the choice.
    language::choose(*f.preferences, QStringLiteral("de"));
    QCOMPARE(shown(f.start()), german);
    delete f.window->aboutIfAny();
}

void TestLanguage::messages_followTheChosenLanguage()
{
    LanguageFixture f;
    // Each call clears the recorded messages. Typing '.' into Text5 brings the "only full numbers"
    // message, and MyButton7, the Save button, brings the saved message.
    auto messagesOf = [&f](Vurodo &w) {
        f.dialogs.messages.clear();
        QTest::keyClick(w.Text5, '.');
        w.MyButton7->click();
        // The save's message comes back from the window's saving thread.
        [[maybe_unused]] const bool both =
            QTest::qWaitFor([&f] { return f.dialogs.messages.size() >= 2; }, 10000);
        QStringList texts;
        for (const RecordingDialogs::Message &m : f.dialogs.messages)
            texts << m.text;
        return texts;
    };
    // The leading blank belongs to the message and is compared with it.
    QCOMPARE(messagesOf(f.start()), (QStringList{" only full numbers allowed !", "Ini-file saved"}));
    language::choose(*f.preferences, QStringLiteral("de"));
    QCOMPARE(messagesOf(f.start()), (QStringList{" nur ganze Zahlen erlaubt !", "Ini-Datei gespeichert"}));
}

void TestLanguage::qtDialogs_followTheChosenLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lookIn"); // the file dialog's label over its folders
    QTest::addColumn<QString>("cancel");

    auto row = [](const char *name, const char *code, const char *lookIn, const char *cancel) {
        QTest::newRow(name) << code << QString::fromUtf8(lookIn) << QString::fromUtf8(cancel);
    };
    row("English", "en", "Look in:", "Cancel");
    row("Nederlands", "nl", "Zoeken in:", "Annuleren");
    row("Deutsch", "de", "Suchen in:", "Abbrechen");
    row("Fran\u00e7ais", "fr", "Voir dans :", "Annuler");
    row("Espa\u00f1ol", "es", "Ver en:", "Cancelar");
    row("Japanese", "ja", "\u30a2\u30c9\u30ec\u30b9:", "\u30ad\u30e3\u30f3\u30bb\u30eb");
}

void TestLanguage::qtDialogs_followTheChosenLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, lookIn);
    QFETCH(QString, cancel);
    // These labels come from Qt's own translations rather than the program's, so a missing qtbase
    // file for the code skips the row; English needs no file.
    if (code != QLatin1String("en") &&
        !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                       code + QStringLiteral(".qm")))
        QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
    LanguageFixture f;
    // A first start, then the choice, then a second start that installs it, as a user would see
    // it.
    f.start();
    language::choose(*f.preferences, code);
    // The file dialog the setup row opens for a sound file, at the next start.
    Vurodo &w = f.start();
    QFileDialog dialog(&w);
    // Only the dialog Qt builds from widgets has the children named lookInLabel and buttonBox that
    // are looked up below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(label && buttons);
    QCOMPARE(label->text(), lookIn);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
}

void TestLanguage::stepNames_followTheChosenLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("undo"); // the Undo item after the script

    auto row = [](const char *name, const char *code, const char *script, const char *undo) {
        QTest::newRow(name) << code << script << QString::fromUtf8(undo);
    };
    // Box 6 is HC of category 2.
    row("English penalty", "en", "box:6", "Undo Ao penalty HC, category 2");
    row("German penalty", "de", "box:6", "Ao Strafe HC, Kategorie 2 r\u00fcckg\u00e4ngig");
    // The second "senshu:aka" takes away the Senshu the first one gave, so the last step is a
    // withdrawal.
    row("German Senshu taken away", "de", "senshu:aka senshu:aka",
        "Aka Senshu entzogen r\u00fcckg\u00e4ngig");
    row("Dutch Senshu taken away", "nl", "senshu:ao senshu:ao", "Ao Senshu ingetrokken ongedaan maken");
    row("Japanese penalty", "ja", "box:6",
        "Ao \u53cd\u5247 HC\u3001\u30ab\u30c6\u30b4\u30ea\u30fc 2 \u3092\u5143\u306b\u623b\u3059");
    // Karate terms are the same in every language.
    row("French points", "fr", "ao+2", "Annuler Ao Waza-ari");
}

void TestLanguage::stepNames_followTheChosenLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, script);
    QFETCH(QString, undo);
    // No fixture is used here, so translations are cleared by hand before and after the row.
    LanguageFixture::removeTranslations();
    // Installed before the scenario is built, so the step names it creates use the row's language.
    language::apply(QCoreApplication::instance(), code);
    {
        // The scenario ends inside the block, before the translations are removed at the end of
        // the row.
        Scenario s{Scenario::WithJournal{}};
        s.run(script);
        // The Undo item names the last step of the script in the installed language.
        QCOMPARE(s.fixture.journalControls->undoItem()->text(), undo);
    }
    LanguageFixture::removeTranslations();
}

void TestLanguage::aboutLicence_fitsItsLineInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // English is checked too, because the untranslated line must fit in the same space.
    for (const char *code : {"en", "nl", "de", "fr", "es", "ja"})
        QTest::newRow(code) << code;
}

void TestLanguage::aboutLicence_fitsItsLineInEveryLanguage()
{
    QFETCH(QString, code);
    LanguageFixture::removeTranslations();
    language::apply(QCoreApplication::instance(), code);
    {
        // The about window on its own, without a control window.
        Overfrm about;
        about.show();
        // Sizes and positions are checked only after the window is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QLabel *line = about.licenceLine;
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().contains(QLatin1String("GNU GPL")), qPrintable(line->text()));
        // On one line, whole, between the logo and the disclaimer.
        const QFontMetrics metrics(line->font());
        // The text's width in the label's font must fit the label, so it is neither wrapped nor
        // cut.
        QVERIFY2(metrics.horizontalAdvance(line->text()) <= line->width(), qPrintable(line->text()));
        // The label must be at least one line of its font high.
        QVERIFY(metrics.height() <= line->height());
        // The line sits at or below the bottom of Image1 and above the top of Label8.
        QVERIFY(line->geometry().top() >= about.Image1->geometry().bottom());
        QVERIFY(line->geometry().bottom() < about.Label8->geometry().top());
    }
    LanguageFixture::removeTranslations();
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
