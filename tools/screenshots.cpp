// Renders the control window (and the scoreboard) to PNG files, for the
// README and for looking at the layout without a display.
#include "app/vurodo.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outDir);

    // A settings folder of its own, so no saved setup changes the pictures.
    QTemporaryDir settings;
    VurodoServices services;
    services.settingsDir = settings.path();

    Vurodo w(services);
    w.show();
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(QStringLiteral("control-window.png"));
    if (!w.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s\n", qPrintable(file));
    return 0;
}
