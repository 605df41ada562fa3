// A match played on the control window for the browser test: the live view
// on at the given port, the scoreboard open, a few clicks, then it prints
// what the scoreboard window shows as one JSON line starting "SHOWN " and
// keeps running until it is ended. --script second plays a different match,
// for the page to find after a restart; --script ko a mirrored board with the
// KO display up.

#include "app/dialogs.h"
#include "app/preferences.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "net/liveview.h"
#include "timing/soundplayer.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

class NoSound : public SoundPlayer {
public:
    void play(SignalKind, const QString &) override {}
};

class NoDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &, Icon) override {}
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return std::nullopt;
    }
};

// The scoreboard window's fields, read from its widgets.
QJsonObject shown(Vurodo &w)
{
    kubord &b = w.kb();
    QJsonObject o;
    o[QStringLiteral("scr")] = b.scr->text();
    o[QStringLiteral("scb")] = b.scb->text();
    o[QStringLiteral("clock")] = b.Label5->text() + b.Label7->text() + b.Label6->text() + b.Label8->text();
    for (Side s : bothSides) {
        const QString side = s == Side::Aka ? QStringLiteral("aka") : QStringLiteral("ao");
        o[side + QStringLiteral("Senshu")] = !b.senshuBox(s)->isHidden() && !b.senshuCaption(s)->isHidden();
        // Lit lamps, category 1 C K HC H then category 2.
        const int first = s == Side::Aka ? 5 : 13;
        QJsonArray lamps;
        for (int n = first; n < first + 8; ++n)
            lamps.append(!b.Shape4(n)->isHidden());
        o[side + QStringLiteral("Lamps")] = lamps;
    }
    o[QStringLiteral("field")] = b.Label4->text();
    return o;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption(
        {QStringLiteral("port"), QStringLiteral("Port of the live view."), QStringLiteral("port")});
    args.addOption({QStringLiteral("script"), QStringLiteral("first or second."), QStringLiteral("name")});
    args.process(app);

    QTemporaryDir dir;
    NoSound sound;
    NoDialogs dialogs;
    Preferences preferences(dir.filePath(QStringLiteral("vurodo.ini")));
    preferences.setValue(QStringLiteral("liveView/enabled"), true);
    preferences.setValue(QStringLiteral("liveView/port"), args.value(QStringLiteral("port")).toInt());
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    services.preferences = &preferences;
    Vurodo w(services);
    w.show();
    LiveView view(w, &preferences);
    QObject::connect(&view.server(), &LiveServer::failed, [](const QString &reason) {
        std::fprintf(stderr, "live view failed: %s\n", qPrintable(reason));
        QCoreApplication::exit(1);
    });
    QSignalSpy started(&view.server(), &LiveServer::started);
    if (!started.wait(5000))
        return 1;

    w.startsc->trigger();
    if (args.value(QStringLiteral("script")) == QLatin1String("ko")) {
        // Mirrored, with the KO display up (for a look by hand).
        w.Check[18]->click();
        w.startsc->trigger();
        w.NihonB->click();
        w.Check[19]->click();
        w.Command11->click();
        QTest::qWait(1200);
    } else if (args.value(QStringLiteral("script")) == QLatin1String("second")) {
        w.IpponB->click();
        w.Check[20]->click();
        w.Check[16]->click();
    } else {
        w.SanbonB->click();
        w.Command8->click();
        w.Check[1]->click();
        w.Check[6]->click();
        w.Check[19]->click();
        w.Command3->click(); // the clock runs for two seconds
        QTest::qWait(2300);
        w.Command4->click();
    }
    QTest::qWait(300); // every change handed to the server
    std::printf("SHOWN %s\n", QJsonDocument(shown(w)).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    return app.exec();
}
