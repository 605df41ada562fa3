// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the control window and the scoreboard to PNG files, for the README
// and for looking at the layout without a display:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots <folder>
// The scoreboard is opened on simulated second screens of several sizes. The
// offscreen platform reads its screens once at start, so each size is drawn
// by a child run of this program.
#include "app/preferences.h"
#include "app/shortcutsheet.h"
#include "app/vurodo.h"
#include "board/hallboard.h"
#include "board/kubord.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>

namespace {

const char boardOption[] = "--scoreboard";
const char hallOption[] = "--hall-board";

bool save(const QPixmap &picture, const QString &file)
{
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
    return true;
}

// A match under way: two-digit scores that never drew 8 apart, a few
// penalties, Senshu of Aka, field 12 and 1:07 left.
void playSomeMatch(Vurodo &w)
{
    for (int round = 0; round < 3; ++round) {
        w.Command6->click(); // Aka 3
        w.SanbonB->click();  // Ao 3
    }
    w.Command6->click();           // Aka 12
    w.IpponB->click();             // Ao 10
    for (int box : {12, 8, 5, 20}) // Aka C; Ao category 2 C and K; Senshu of Aka
        w.Check[box]->setValue(1);
    w.Label1->setText(QStringLiteral("1"));
    w.Label2->setText(QStringLiteral("0"));
    w.Label7->setText(QStringLiteral("7"));
    w.Text1->setText(QStringLiteral("12"));
}

// A bout under the WKF rules: a final with names and flags, Senshu and a
// warning for Aka, HC for Ao, whose video review card is gone, and the next
// pair on deck.
MatchState wkfBout()
{
    MatchState s;
    s.rules = Rules::Wkf;
    s.category = QStringLiteral("Senior Male -67 kg");
    s.round = QStringLiteral("Final");
    s.fieldNumber = QStringLiteral("3");
    SideState &aka = s.side(Side::Aka);
    SideState &ao = s.side(Side::Ao);
    aka.name = QStringLiteral("Sato Kenji");
    aka.club = QStringLiteral("JPN");
    aka.score = 4;
    aka.senshu = true;
    aka.wkfPenalty = WkfPenalty::C1;
    ao.name = QStringLiteral("Dupont Jean-Baptiste");
    ao.club = QStringLiteral("FRA");
    ao.score = 2;
    ao.wkfPenalty = WkfPenalty::HC;
    ao.review.cards = 0;
    ao.review.last = QStringLiteral("lost");
    s.onDeckAka = QStringLiteral("Rossi Marco");
    s.onDeckAo = QStringLiteral("M\u00fcller Jonas");
    return s;
}

// The third of five bouts of a team match: one won each way so far.
MatchState teamBout()
{
    MatchState s = wkfBout();
    s.category = QStringLiteral("Team Male");
    s.round = QStringLiteral("Bronze");
    s.onDeckAka.clear();
    s.onDeckAo.clear();
    s.side(Side::Aka).name = QStringLiteral("Tanaka Ryo");
    s.side(Side::Aka).club.clear();
    s.side(Side::Ao).name = QStringLiteral("Martin Hugo");
    s.side(Side::Ao).club.clear();
    TeamState &t = s.team;
    t.active = true;
    t.akaTeam = QStringLiteral("Japan");
    t.akaClub = QStringLiteral("JPN");
    t.aoTeam = QStringLiteral("France");
    t.aoClub = QStringLiteral("FRA");
    t.boutCount = 5;
    const QStringList aka{QStringLiteral("Sato Kenji"), QStringLiteral("Ito Daiki"),
                          QStringLiteral("Tanaka Ryo"), QStringLiteral("Mori Sho"),
                          QStringLiteral("Abe Yuto")};
    const QStringList ao{QStringLiteral("Dupont Jean"), QStringLiteral("Leroy Paul"),
                         QStringLiteral("Martin Hugo"), QStringLiteral("Bernard Luc"),
                         QStringLiteral("Petit Noah")};
    for (int i = 0; i < 5; ++i)
        t.bouts.append({aka.at(i), ao.at(i), {}, 0, 0, {}});
    t.bouts[0] = {aka.at(0), ao.at(0), QStringLiteral("aka"), 5, 2, QStringLiteral("time")};
    t.bouts[1] = {aka.at(1), ao.at(1), QStringLiteral("ao"), 1, 3, QStringLiteral("senshu")};
    t.boutIndex = 2;
    t.akaVictories = 1;
    t.aoVictories = 1;
    t.akaPoints = 6;
    t.aoPoints = 5;
    return s;
}

int drawHallBoard(int argc, char *argv[], const QString &which, const QString &file)
{
    QApplication app(argc, argv);
    QTemporaryDir settings;
    VurodoServices services;
    services.settingsDir = settings.path();
    Vurodo w(services);
    MatchState s = which == u"team" ? teamBout() : wkfBout();
    s.clock = w.matchState().clock;
    s.clock.minutes = QStringLiteral("1");
    s.clock.tens = QStringLiteral("0");
    s.clock.units = QStringLiteral("7");
    w.session().applyState(s, true);
    w.startscoreb();
    QApplication::processEvents();
    HallBoard *board = w.hallBoardIfAny();
    return board && save(board->grab(), file) ? 0 : 1;
}

int drawScoreboard(int argc, char *argv[], const QString &file)
{
    QApplication app(argc, argv);
    QTemporaryDir settings;
    VurodoServices services;
    services.settingsDir = settings.path();
    Vurodo w(services);
    playSomeMatch(w);
    w.startscoreb();
    QApplication::processEvents();
    return save(w.kb().grab(), file) ? 0 : 1;
}

// Writes a desktop for the offscreen platform: the operator's 1920x1080
// screen and, unless empty, a second screen of `second` beside it.
bool writeDesktop(const QString &config, const QSize &second = {})
{
    auto screen = [](const char *name, int x, const QSize &s) {
        return QJsonObject{{"name", name}, {"x", x}, {"y", 0}, {"width", s.width()}, {"height", s.height()}};
    };
    QJsonArray screens{screen("primary", 0, QSize(1920, 1080))};
    if (!second.isEmpty())
        screens.append(screen("second", 1920, second));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    return true;
}

bool drawScoreboardOn(const QSize &size, const QString &outDir, const QString &hallLayout = {})
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    if (!writeDesktop(config, size))
        return false;

    const QString file = QDir(outDir).filePath(
        QStringLiteral("%1-%2x%3.png")
            .arg(hallLayout.isEmpty() ? QStringLiteral("scoreboard") : QStringLiteral("hall-") + hallLayout)
            .arg(size.width())
            .arg(size.height()));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    if (hallLayout.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(boardOption), file});
    else
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(hallOption), hallLayout, file});
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], boardOption) == 0)
        return drawScoreboard(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && qstrcmp(argv[1], hallOption) == 0)
        return drawHallBoard(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    // The operator's screen, large enough for every view size.
    QTemporaryDir desktop;
    const QString desktopFile = desktop.filePath(QStringLiteral("screens.json"));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && writeDesktop(desktopFile))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + desktopFile.toLocal8Bit());
    QApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outDir);

    // A settings folder of its own, so no saved setup changes the pictures;
    // with the operator's preferences, so the Language menu is there.
    QTemporaryDir settings;
    Preferences preferences(settings.filePath(QStringLiteral("vurodo.ini")));
    VurodoServices services;
    services.settingsDir = settings.path();
    services.preferences = &preferences;

    Vurodo w(services);
    w.show();
    QApplication::processEvents();
    if (!save(w.grab(), QDir(outDir).filePath(QStringLiteral("control-window.png"))))
        return 1;

    // A bout with names run out level with nobody holding Senshu: the corner
    // asks for the referees' decision.
    {
        BoutCard card;
        card.category = QStringLiteral("Senior Male -67 kg");
        card.competitor(Side::Aka) = {QStringLiteral("Sato Kenji"), QStringLiteral("JPN")};
        card.competitor(Side::Ao) = {QStringLiteral("Dupont Jean-Baptiste"), QStringLiteral("FRA")};
        w.session().setBoutCard(card);
        w.Command6->click(); // Aka 3
        w.SanbonB->click();  // Ao 3
        MatchState m = w.session().state();
        m.clock.minutes = QStringLiteral("0");
        m.clock.tens = QStringLiteral("0");
        m.clock.units = QStringLiteral("1");
        w.session().applyState(m, true);
        w.session().startClock();
        QTimerEvent tick(w.session().Timer1->timerId());
        QCoreApplication::sendEvent(w.session().Timer1, &tick);
        QApplication::processEvents();
        if (!save(w.grab(), QDir(outDir).filePath(QStringLiteral("control-window-decision.png"))))
            return 1;
        w.session().resetMatch();
        w.session().setBoutCard(BoutCard());
    }

    // The same window mid-match with its setup row open, and the About window.
    playSomeMatch(w);
    w.toggleSetup();
    QApplication::processEvents();
    if (!save(w.grab(), QDir(outDir).filePath(QStringLiteral("control-window-setup.png"))))
        return 1;
    w.showAbout();
    QApplication::processEvents();
    if (!w.aboutIfAny() || !save(w.aboutIfAny()->grab(), QDir(outDir).filePath(QStringLiteral("about.png"))))
        return 1;

    // The key table as it prints on an A4 page (at 100 DPI), and the window
    // at 150 % with the sheet open.
    {
        QImage page(827, 1169, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The printer's margins, about 10 mm.
        ShortcutSheet::paint(p, QRectF(40, 40, 827 - 80, 1169 - 80), ShortcutSheet::rows(w.shortcuts()));
        p.end();
        if (!save(QPixmap::fromImage(page), QDir(outDir).filePath(QStringLiteral("shortcut-sheet.png"))))
            return 1;
    }
    w.toggleSetup();
    w.setViewSize(150);
    QApplication::processEvents();
    if (!save(w.grab(), QDir(outDir).filePath(QStringLiteral("control-window-150.png"))))
        return 1;
    w.setViewSize(100);

    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(3840, 2160), QSize(2560, 1080)}) {
        if (!drawScoreboardOn(size, outDir))
            return 1;
    }
    // The board for the hall: a WKF bout and a team match.
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(2560, 1080)}) {
        for (const QString &layout : {QStringLiteral("wkf"), QStringLiteral("team")}) {
            if (!drawScoreboardOn(size, outDir, layout))
                return 1;
        }
    }
    return 0;
}
