// SPDX-License-Identifier: GPL-3.0-or-later
// The board for the hall on the screens a hall has: for a table of WKF and
// team match states, plain and mirrored, every text stays whole inside its
// room and the window, nothing runs into anything else, and on a 1920 x 1080
// board the type is as large as reading at 20 m needs. The offscreen platform
// takes its screens from a file given when the application starts, so each
// screen runs in a child process of this test, which reports what it saw.
#include "board/hallboard.h"
#include "fakes.h"
#include "screenchild.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <cstdio>

namespace {

const char childOption[] = "--hall-states";

using Item = HallBoard::Item;

// Where an item puts ink, drawn alone, in pixels of the board.
QRect inkOf(const Item &item)
{
    const QRectF reach = item.rect.united(item.room);
    const QRect area = reach
                           .adjusted(-reach.width() / 2 - 8, -reach.height() / 2 - 8, reach.width() / 2 + 8,
                                     reach.height() / 2 + 8)
                           .toAlignedRect();
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(-area.topLeft());
    HallBoard::paintItem(p, item);
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.isNull() ? ink : ink.translated(area.topLeft());
}

// The ink height of a capital H at a size: the cap height as drawn.
int capInk(int pixels)
{
    Item h;
    h.kind = Item::Kind::Text;
    h.text = QStringLiteral("H");
    h.pixels = pixels;
    h.baseline = pixels * 2;
    h.rect = QRectF(0, pixels, pixels, pixels * 1.2);
    h.room = h.rect;
    h.ink = Qt::white;
    return inkOf(h).height();
}

// The item a text stands on (its room's fill, or a strip's cell); texts and
// that box belong together.
QString groupOf(const Item &item)
{
    if (item.kind == Item::Kind::Box) {
        if (item.name.endsWith(QLatin1String("Box")))
            return item.name.chopped(3);
        return item.name;
    }
    if (item.kind == Item::Kind::Text && item.name.endsWith(QLatin1String("Text")))
        return item.name.chopped(4);
    return item.name;
}

struct Sizes {
    int score = 1 << 20, clock = 1 << 20, name = 1 << 20, mark = 1 << 20, category = 1 << 20,
        banner = 1 << 20;
    QJsonObject json() const
    {
        return {{"score", score}, {"clock", clock},       {"name", name},
                {"mark", mark},   {"category", category}, {"banner", banner}};
    }
};

// Every place where the board shows `state` wrongly; `sizes` takes the
// smallest type of each kind where the state's names are of a usual length
// (the event row's as the banner of a bout's end where `banner`).
QStringList problemsOf(const HallBoard &board, const QString &label, bool usualNames, bool banner,
                       Sizes &sizes)
{
    QStringList problems;
    const QRectF window(QPointF(0, 0), QSizeF(board.size()));
    struct Solid {
        QString name, group;
        QRectF rect;
        bool box;
    };
    QList<Solid> solids;
    int texts = 0;
    for (const Item &item : board.items()) {
        const QString what = label + QStringLiteral(": ") + item.name;
        if (item.kind != Item::Kind::Text && !window.contains(item.rect))
            problems << what + QStringLiteral(" leaves the window");
        if (item.kind == Item::Kind::Box) {
            // The halves lie under everything of their side.
            if (!item.name.endsWith(QLatin1String("Half")))
                solids.append({item.name, groupOf(item), item.rect, true});
            continue;
        }
        if (item.kind == Item::Kind::Flag) {
            solids.append({item.name, groupOf(item), item.rect, false});
            continue;
        }
        ++texts;
        const QRect ink = inkOf(item);
        if (ink.isNull()) {
            problems << what + QStringLiteral(" shows nothing");
            continue;
        }
        if (!item.room.contains(QRectF(ink)))
            problems << what + QStringLiteral(" cut: ink %1,%2 %3x%4 outside its room %5,%6 %7x%8")
                                   .arg(ink.x())
                                   .arg(ink.y())
                                   .arg(ink.width())
                                   .arg(ink.height())
                                   .arg(item.room.x())
                                   .arg(item.room.y())
                                   .arg(item.room.width())
                                   .arg(item.room.height());
        if (!window.contains(QRectF(ink)))
            problems << what + QStringLiteral(" leaves the window");
        solids.append({item.name, groupOf(item), QRectF(ink), false});
        if (qEnvironmentVariableIsSet("HALL_DUMP"))
            std::fprintf(stderr, "%s %d ink %d cap %d room %.1fx%.1f\n", qPrintable(what), item.pixels,
                         ink.height(), capInk(item.pixels), item.room.width(), item.room.height());

        if (!usualNames)
            continue;
        const QString &n = item.name;
        if (n.endsWith(QLatin1String("Score")))
            sizes.score = std::min(sizes.score, ink.height());
        else if (n == u"clock")
            sizes.clock = std::min(sizes.clock, ink.height());
        else if (n.endsWith(QLatin1String("Name")) || n.endsWith(QLatin1String("NameLine2")))
            sizes.name = std::min(sizes.name, capInk(item.pixels));
        else if (n.endsWith(QLatin1String("Penalty")) || n.endsWith(QLatin1String("Senshu")) ||
                 n.endsWith(QLatin1String("Vr")))
            sizes.mark = std::min(sizes.mark, capInk(item.pixels));
        else if (n == u"category")
            sizes.category = std::min(sizes.category, capInk(item.pixels));
        else if (n == u"event" && banner)
            sizes.banner = std::min(sizes.banner, capInk(item.pixels));
    }
    if (texts == 0)
        problems << label + QStringLiteral(" shows no text");
    // Nothing runs into anything else: a text may lie on its own box only.
    for (qsizetype i = 0; i < solids.size(); ++i) {
        for (qsizetype j = i + 1; j < solids.size(); ++j) {
            const Solid &a = solids.at(i), &b = solids.at(j);
            if (a.group == b.group && (a.box || b.box))
                continue;
            const QRectF overlap = a.rect.intersected(b.rect);
            if (overlap.width() > 0.01 && overlap.height() > 0.01)
                problems << label + QStringLiteral(": ") + a.name + QStringLiteral(" runs into ") + b.name;
        }
    }
    return problems;
}

struct Names {
    const char *aka, *akaClub, *ao, *aoClub;
    bool usual;
};

// The states shown, each with a label and whether its names are of a usual
// length (the long ones may shrink, but must stay whole).
QList<std::pair<QString, MatchState>> states()
{
    QList<std::pair<QString, MatchState>> out;
    const Names names[] = {
        {"Li", "", "Ng", "CHN", true},
        {"Sato Kenji", "JPN", "Dupont Jean-Baptiste", "FRA", true},
        {"Sato Kenji", "Budokan Tokyo", "Weber Anna", "KC Bonn", true},
        {"Alexandrina Konstantinopoulou-Papadimitriou", "Karate Club Nordrhein-Westfalen e.V.",
         "Maximiliano Fern\u00e1ndez de la Torre y Villanueva",
         "Real Federaci\u00f3n Espa\u00f1ola de Karate", false},
    };
    for (const Names &n : names) {
        for (int scores : {0, 1}) {
            MatchState s;
            s.rules = Rules::Wkf;
            s.fieldNumber = QStringLiteral("12");
            s.category = QStringLiteral("Senior Male -67 kg");
            s.round = QStringLiteral("Final");
            s.clock = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"), false, false};
            SideState &aka = s.side(Side::Aka);
            SideState &ao = s.side(Side::Ao);
            aka.name = QString::fromUtf8(n.aka);
            aka.club = QString::fromUtf8(n.akaClub);
            ao.name = QString::fromUtf8(n.ao);
            ao.club = QString::fromUtf8(n.aoClub);
            aka.score = scores ? 88 : 0;
            ao.score = scores ? 99 : 7;
            // Every mark at once, the widest symbols.
            aka.wkfPenalty = WkfPenalty::HC;
            ao.kiken = true;
            aka.senshu = true;
            ao.review.inReview = true;
            s.reviewSecondsLeft = 30;
            if (scores) {
                // The bout decided, the winner's name in the event row.
                ao.review.inReview = false;
                ao.winner = true;
                ao.how = QStringLiteral("ippon");
                s.clock = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), false, true};
            }
            out.append(
                {QStringLiteral("%1 %2").arg(QString::fromUtf8(n.aka).left(10), scores ? "88:99" : "0:7"),
                 s});
            out.last().first += n.usual ? QString() : QStringLiteral(" (long)");
        }
    }
    // The event row's other uses: medical time on both sides (one counting),
    // rest (with Senshu struck through and a Shikkaku), the pair on deck,
    // Hikiwake.
    MatchState base = out.at(2).second;
    base.side(Side::Ao).review.inReview = false;
    MatchState medical = base;
    medical.side(Side::Aka).medical = {true, true, 180, -1};
    medical.side(Side::Ao).medical = {false, true, 35, 10};
    out.append({QStringLiteral("medical"), medical});
    MatchState rest = base;
    rest.restSecondsLeft = 300;
    rest.senshuBlocked = true;
    rest.side(Side::Aka).senshu = false;
    rest.side(Side::Aka).shikkaku = true;
    out.append({QStringLiteral("rest"), rest});
    MatchState deck = base;
    deck.onDeckAka = QStringLiteral("Maximiliano Fern\u00e1ndez de la Torre");
    deck.onDeckAo = QStringLiteral("Alexandrina Konstantinopoulou");
    out.append({QStringLiteral("on deck"), deck});
    MatchState draw = base;
    draw.decision = QStringLiteral("hikiwake");
    draw.ko = {true, true, QStringLiteral("10")};
    out.append({QStringLiteral("hikiwake, KO count"), draw});

    // Team matches: in progress, with the extra bout and long team names,
    // decided, with a review, under the design's rules.
    MatchState team = base;
    team.category = QStringLiteral("Team Male");
    team.round = QStringLiteral("Bronze");
    team.side(Side::Aka).club.clear();
    team.side(Side::Ao).club.clear();
    TeamState &t = team.team;
    t.active = true;
    t.akaTeam = QStringLiteral("Japan");
    t.akaClub = QStringLiteral("JPN");
    t.aoTeam = QStringLiteral("France");
    t.aoClub = QStringLiteral("FRA");
    t.boutCount = 5;
    for (int i = 0; i < 5; ++i)
        t.bouts.append({QStringLiteral("A"), QStringLiteral("B"), {}, 0, 0, {}});
    t.bouts[0] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("aka"), 8, 0,
                  QStringLiteral("KK")};
    t.bouts[1] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("hikiwake"), 10, 10, {}};
    t.boutIndex = 2;
    t.akaVictories = 1;
    t.akaPoints = 18;
    t.aoPoints = 10;
    out.append({QStringLiteral("team"), team});
    MatchState extra = team;
    extra.team.akaTeam = QStringLiteral("Bundesrepublik Deutschland Nationalmannschaft");
    extra.team.akaClub = QStringLiteral("GER");
    extra.team.aoTeam = QStringLiteral("Confederation of Independent Karate Clubs");
    extra.team.aoClub.clear();
    extra.team.boutCount = 6;
    extra.team.bouts.clear();
    for (int i = 0; i < 7; ++i)
        extra.team.bouts.append({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ao"), 88, 99, {}});
    extra.team.bouts[6].result.clear();
    extra.team.boutIndex = 6;
    extra.team.stage = QStringLiteral("extra");
    extra.team.akaVictories = 88;
    extra.team.aoVictories = 88;
    extra.team.akaPoints = 888;
    extra.team.aoPoints = 888;
    out.append({QStringLiteral("team extra bout, long names (long)"), extra});
    MatchState decided = team;
    decided.team.stage = QStringLiteral("decided");
    decided.team.winner = QStringLiteral("ao");
    decided.side(Side::Ao).winner = true;
    decided.side(Side::Ao).how = QStringLiteral("gap");
    out.append({QStringLiteral("team decided"), decided});
    MatchState review = team;
    review.side(Side::Aka).review.inReview = true;
    review.side(Side::Ao).medical = {true, true, 95, -1};
    out.append({QStringLiteral("team review"), review});
    MatchState design = team;
    design.rules = Rules::Design;
    design.side(Side::Aka).penalties[0] = {true, true, true, true};
    design.side(Side::Ao).penalties[1] = {true, true, true, false};
    out.append({QStringLiteral("team, design rules"), design});
    return out;
}

// Opens the board on the desktop of configFile and shows every state on it;
// prints the problems found and the smallest type.
int runChild(int argc, char *argv[], const QByteArray &configFile)
{
    screenchild::useDesktop(configFile.constData());
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.show();
    setMatch(w, [](MatchState &s) { s.rules = Rules::Wkf; });
    w.startscoreb();
    QApplication::processEvents();
    HallBoard *board = w.hallBoardIfAny();
    if (!board)
        return 2;
    QStringList problems;
    Sizes sizes;
    int shown = 0;
    for (auto [label, state] : states()) {
        for (bool mirrored : {false, true}) {
            state.mirrored = mirrored;
            board->show(state);
            const QString name = label + (mirrored ? QStringLiteral(", mirrored") : QString());
            const bool banner =
                state.side(Side::Aka).winner || state.side(Side::Ao).winner || !state.decision.isEmpty();
            problems << problemsOf(*board, name, !label.endsWith(QLatin1String("(long)")), banner, sizes);
            ++shown;
        }
    }
    // The window itself: the whole screen, drawn as its items say.
    board->show(states().constFirst().second);
    const QImage picture = board->grab().toImage();
    const QJsonObject report{
        {"screenGeometry", QJsonArray{board->screen()->geometry().x(), board->screen()->geometry().width(),
                                      board->screen()->geometry().height()}},
        {"geometry", QJsonArray{board->geometry().x(), board->width(), board->height()}},
        {"visible", board->isVisible()},
        {"topLeft", QColor(picture.pixel(0, 0)).name()},
        {"middleLeft", QColor(picture.pixel(2, picture.height() / 2)).name()},
        {"middleRight", QColor(picture.pixel(picture.width() - 3, picture.height() / 2)).name()},
        {"states", shown},
        {"problems", QJsonArray::fromStringList(problems)},
        {"sizes", sizes.json()},
    };
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

} // namespace

class TestHallBoardScreens : public QObject {
    Q_OBJECT
private slots:
    void everyState_staysWholeAndClear_data();
    void everyState_staysWholeAndClear();
};

void TestHallBoardScreens::everyState_staysWholeAndClear_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(1366, 768), QSize(1024, 768),
                             QSize(3840, 2160), QSize(2560, 1080), QSize(3840, 1080)}) {
        const QByteArray name = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow(name.constData()) << size;
    }
}

void TestHallBoardScreens::everyState_staysWholeAndClear()
{
    QFETCH(QSize, size);
    using screenchild::screen;
    const QJsonObject report =
        screenchild::run(QJsonArray{screen("primary", 0, 0, 1920, 1080),
                                    screen("second", 1920, 0, size.width(), size.height())},
                         childOption);
    QVERIFY(!report.isEmpty());

    // The whole second screen.
    QVERIFY(report["visible"].toBool());
    QCOMPARE(report["geometry"].toArray(), report["screenGeometry"].toArray());
    QCOMPARE(report["geometry"].toArray().at(1).toInt(), size.width());
    // Aka's red on the left, Ao's blue on the right, black above.
    QCOMPARE(report["topLeft"].toString(), QStringLiteral("#000000"));
    QCOMPARE(report["middleLeft"].toString(), QStringLiteral("#c00000"));
    QCOMPARE(report["middleRight"].toString(), QStringLiteral("#0000c0"));
    QVERIFY(report["states"].toInt() >= 30);

    const QJsonArray problems = report["problems"].toArray();
    QVERIFY2(problems.isEmpty(), QJsonDocument(problems).toJson().constData());

    const QJsonObject sizes = report["sizes"].toObject();
    qInfo("smallest type in pixels of ink: %s",
          QJsonDocument(sizes).toJson(QJsonDocument::Compact).constData());
    // Read at 20 m: on 1080 lines about 90 pixels of capital letters; a
    // smaller screen scales that by its height, or by its width where it is
    // narrower than 16:9.
    const double scale = std::min(size.width() / 1920.0, size.height() / 1080.0);
    const auto atLeast = [&](const char *kind, int pixels) {
        const int needed = static_cast<int>(std::floor(pixels * scale));
        if (sizes[kind].toInt() < needed)
            QFAIL(qPrintable(
                QStringLiteral("%1: %2 pixels, %3 needed").arg(kind).arg(sizes[kind].toInt()).arg(needed)));
    };
    atLeast("score", 300);
    atLeast("clock", 200);
    atLeast("name", 90);
    atLeast("mark", 90); // penalty, Senshu and VR
    atLeast("category", 60);
    atLeast("banner", 90); // the winner and how, Hantei, Hikiwake
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], childOption) == 0)
        return runChild(argc, argv, QByteArray(argv[2]));
    QApplication app(argc, argv);
    TestHallBoardScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hallboardscreens.moc"
