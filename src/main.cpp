#include "app/dialogs.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "app/vurodo.h"
#include "net/liveview.h"
#include "timing/soundplayer.h"
#include "version.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (const std::optional<QString> problem = startup::displayProblem()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tavor Vurodo"));
    app.setApplicationVersion(QStringLiteral(VURODO_VERSION));

    QtDialogs dialogs;
    std::unique_ptr<SoundPlayer> sound = startup::makeSoundPlayer();
    VurodoServices services;
    services.sound = sound.get();
    services.dialogs = &dialogs;
    services.settingsDir = startup::settingsDirectory();
    Preferences preferences;
    services.preferences = &preferences;

    auto *window = new Vurodo(services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Off unless the operator switched it on; it follows the window's match.
    new LiveView(*window, &preferences, window);
    window->show();
    const int rc = app.exec();
    return rc;
}
