// SPDX-License-Identifier: GPL-3.0-or-later
// A match played on the control window for the browser test: the live view
// on at the given port, the scoreboard open, a few clicks, then it prints
// what the scoreboard window shows as one JSON line starting "SHOWN " and
// keeps running until it is ended. --script second plays a different match,
// for the page to find after a restart; --script ko a mirrored board with the
// KO display up. --script states puts each match state read from its input
// (one JSON object a line, with "ko" and "mirrored" as the operator would
// set them) on the windows and answers with a SHOWN line each: the state and
// the place, size and font of every field the scoreboard window shows (or
// every item of the board for the hall when the state opens that).
// --hall PORT publishes to a broker on that port, --broker lets the pages
// take the match from a broker at that websocket address.

#include "app/dialogs.h"
#include "app/preferences.h"
#include "app/vurodo.h"
#include "board/hallboard.h"
#include "board/kubord.h"
#include "net/hallmat.h"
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
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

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

// Every field the scoreboard window shows: its place and size in pixels of
// the window, and its font size in pixels where it has text.
QJsonObject fields(Vurodo &w)
{
    kubord &b = w.kb();
    QJsonObject out;
    const auto all = b.findChildren<QWidget *>();
    for (const QWidget *f : all) {
        if (f->objectName().isEmpty() || !f->isVisibleTo(&b))
            continue;
        const QPoint at = f->mapTo(&b, QPoint(0, 0));
        QJsonArray g{at.x(), at.y(), f->width(), f->height()};
        if (qobject_cast<const DesignLabel *>(f))
            g.append(f->font().pixelSize());
        out[f->objectName()] = g;
    }
    return out;
}

// Puts a state on the windows as the operator and an undo would.
void putState(Vurodo &w, const QJsonObject &o)
{
    const MatchState s = matchStateFromJson(o);
    if (s.mirrored != (w.Check[18]->value() == 1)) {
        w.Check[18]->click();
        w.startsc->trigger();
    }
    w.session().applyState(s, true);
    // An undo reports its state once it is done; so does this.
    w.session().publishState();
    const bool koShown = w.matchState().ko.shown;
    if (s.ko.shown && !koShown)
        w.Command11->click();
    else if (!s.ko.shown && koShown)
        w.Command15->click();
}

// What the board for the hall draws, when it is open: its layout and size,
// and every item: a text with its font size, left edge and baseline, a box
// or flag with its place, in pixels of the window.
QJsonObject hallShown(const HallBoard &board)
{
    QJsonArray items;
    for (const HallBoard::Item &item : board.items()) {
        QJsonObject o{{QStringLiteral("name"), item.name}};
        if (item.kind == HallBoard::Item::Kind::Text) {
            o[QStringLiteral("text")] = item.text;
            o[QStringLiteral("px")] = item.pixels;
            o[QStringLiteral("x")] = item.rect.left();
            o[QStringLiteral("baseline")] = item.baseline;
        } else {
            o[QStringLiteral("rect")] =
                QJsonArray{item.rect.left(), item.rect.top(), item.rect.width(), item.rect.height()};
        }
        items.append(o);
    }
    return {{QStringLiteral("layout"), board.layoutName()},
            {QStringLiteral("size"), QJsonArray{board.width(), board.height()}},
            {QStringLiteral("items"), items}};
}

void report(Vurodo &w, LiveView &view)
{
    QJsonObject o{{QStringLiteral("state"), toJson(w.matchState())},
                  {QStringLiteral("fields"), fields(w)},
                  {QStringLiteral("feeds"), view.server().viewerCount()}};
    if (const HallBoard *hall = w.hallBoardIfAny(); hall && hall->isVisible())
        o[QStringLiteral("hall")] = hallShown(*hall);
    std::printf("SHOWN %s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption(
        {QStringLiteral("port"), QStringLiteral("Port of the live view."), QStringLiteral("port")});
    args.addOption(
        {QStringLiteral("script"), QStringLiteral("first, second, ko or states."), QStringLiteral("name")});
    args.addOption(
        {QStringLiteral("hall"), QStringLiteral("Port of the hall's broker."), QStringLiteral("port")});
    args.addOption(
        {QStringLiteral("broker"), QStringLiteral("A broker the pages may use."), QStringLiteral("address")});
    args.process(app);

    QTemporaryDir dir;
    NoSound sound;
    NoDialogs dialogs;
    Preferences preferences(dir.filePath(QStringLiteral("vurodo.ini")));
    preferences.setValue(QStringLiteral("liveView/enabled"), true);
    preferences.setValue(QStringLiteral("liveView/port"), args.value(QStringLiteral("port")).toInt());
    if (args.isSet(QStringLiteral("broker")))
        preferences.setValue(QStringLiteral("liveView/brokers"), args.value(QStringLiteral("broker")));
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
    std::unique_ptr<HallMat> hall;
    if (args.isSet(QStringLiteral("hall"))) {
        // Field 3, set as the operator sets it, publishing for "browser".
        w.Text1->setText(QStringLiteral("3"));
        w.Command12->click();
        hall = std::make_unique<HallMat>(w, &preferences, dir.filePath(QStringLiteral("hall")));
        HallSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = args.value(QStringLiteral("hall")).toInt();
        settings.event = QStringLiteral("browser");
        hall->apply(settings);
    }
    if (args.value(QStringLiteral("script")) == QLatin1String("states")) {
        // Lines are read on a thread of their own and handled in the loop.
        std::thread([&w, &view] {
            std::string line;
            while (std::getline(std::cin, line)) {
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
                QMetaObject::invokeMethod(&w, [&w, &view, o] {
                    putState(w, o);
                    // Every change handed to the server and the board laid
                    // out before it is read.
                    QTimer::singleShot(300, &w, [&w, &view] { report(w, view); });
                });
            }
        }).detach();
        report(w, view);
        return app.exec();
    }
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
