// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"
#include "app/filenotices.h"
#include "app/language.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "app/teamcontrols.h"
#include "app/vurodo.h"
#include "app/wkfcontrols.h"
#include "journal/journal.h"
#include "journal/journalcontrols.h"
#include "match/matchsession.h"
#include "net/hallmat.h"
#include "net/liveview.h"
#include "timing/soundplayer.h"
#include "version.h"

#include <QApplication>
#include <cstdio>

namespace {

// Help, version and usage errors need no display, so they come first.
std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<startup::CommandLineAnswer> answer = startup::commandLine(arguments);
    if (!answer)
        return std::nullopt;
    std::fputs(qPrintable(answer->text), answer->status == 0 ? stdout : stderr);
    return answer->status;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    if (const std::optional<QString> problem = startup::displayProblem()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tavor Vurodo"));
    app.setApplicationVersion(QStringLiteral(VURODO_VERSION));
    // Lets a Wayland compositor find the menu entry and its icon.
    app.setDesktopFileName(QStringLiteral("org.example.TavorVurodo"));

    QtDialogs dialogs;
    std::unique_ptr<SoundPlayer> sound = startup::makeSoundPlayer();
    MatchSession session;
    VurodoServices services;
    services.session = &session;
    services.sound = sound.get();
    services.dialogs = &dialogs;
    services.settingsDir = startup::settingsDirectory();
    Preferences preferences;
    services.preferences = &preferences;
    language::apply(&app, language::chosen(preferences));
    services.settingsFallbackDir = QCoreApplication::applicationDirPath();
    Journal journal(Journal::defaultFolder());

    auto *window = new Vurodo(services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The features beyond the design, each given the match and a place in
    // the menu "Match": the journal with undo; the live view, off unless the
    // operator switched it on; the hall, publishing once a broker is set.
    new JournalControls(*window, journal);
    // The rule set, and the WKF's controls under its rules.
    new WkfControls(*window, &preferences);
    new LiveView(*window, &preferences, window);
    new HallMat(*window, &preferences);
    // Team matches: the Team window and its keys.
    new TeamControls(*window);
    // Settings that cannot be saved, and what the last close did not write.
    new FileNotices(*window, &preferences);
    window->show();
    const int rc = app.exec();
    return rc;
}
