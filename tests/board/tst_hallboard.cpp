// SPDX-License-Identifier: GPL-3.0-or-later
// The board for the hall: what it reads from the match, which board the
// control window opens and switches to, and that it leaves the operator's
// keys where they were.
#include "board/hallboard.h"
#include "board/halllayout.h"
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A WKF bout with names, as the tests start from.
MatchState wkf()
{
    MatchState s;
    s.rules = Rules::Wkf;
    s.clock = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"), false, false};
    // Field number 3 is what the field item shows as Tatami 3 in the rows below.
    s.fieldNumber = QStringLiteral("3");
    // Both sides have names; several rows clear Ao's name or replace it to test what the board
    // shows instead.
    s.side(Side::Aka).name = QStringLiteral("Sato Kenji");
    s.side(Side::Ao).name = QStringLiteral("Dupont Jean");
    return s;
}

// Builds on wkf() a five-bout team match with two bouts finished and the third, index 2, on the
// mat; the strip, stage and points rows below read these numbers.
MatchState team()
{
    MatchState s = wkf();
    TeamState &t = s.team;
    t.active = true;
    t.akaTeam = QStringLiteral("Japan");
    t.aoTeam = QStringLiteral("France");
    t.boutCount = 5;
    // Every bout starts as an unfinished pair of placeholder names, so the list has boutCount
    // entries before the finished ones are overwritten.
    for (int i = 0; i < 5; ++i)
        t.bouts.append({QStringLiteral("A%1").arg(i), QStringLiteral("B%1").arg(i), {}, 0, 0, {}});
    // Aka won bout 0 by 5 to 2 and bout 1 was drawn 1 to 1; the strip shows these as 5:2 and 1:1,
    // and the mirrored board turns the first into 2:5.
    t.bouts[0] = {QStringLiteral("A0"),  QStringLiteral("B0"), QStringLiteral("aka"), 5, 2,
                  QStringLiteral("time")};
    t.bouts[1] = {QStringLiteral("A1"),  QStringLiteral("B1"), QStringLiteral("hikiwake"), 1, 1,
                  QStringLiteral("time")};
    // Index 2 is the third bout; the board's next: argument counts from one, so the stage reads
    // Bout 3/5.
    t.boutIndex = 2;
    // The totals agree with the bouts: one win for Aka, 5 + 1 = 6 points for Aka and 2 + 1 = 3 for
    // Ao; Ao has no victories, which the aoWins row checks as 0.
    t.akaVictories = 1;
    t.akaPoints = 6;
    t.aoPoints = 3;
    return s;
}

// The texts the board shows, by item name.
QMap<QString, QString> textsOf(const MatchState &s)
{
    // Places the board at 1920×1080 and keeps only text items, keyed by name; an item the board
    // leaves out is absent, so value() on the map yields an empty string for it.
    QMap<QString, QString> out;
    for (const HallBoard::Item &item : HallBoard::place(toJson(s), QSizeF(1920, 1080))) {
        if (item.kind == HallBoard::Item::Kind::Text)
            out[item.name] = item.text;
    }
    return out;
}

// Returns a pointer into the list, valid only while that list lives; null when no item has the
// name, which the tests use to check that an item is not placed.
const HallBoard::Item *itemNamed(const QList<HallBoard::Item> &items, const QString &name)
{
    for (const HallBoard::Item &i : items) {
        if (i.name == name)
            return &i;
    }
    return nullptr;
}

} // namespace

using Change = std::function<void(MatchState &)>;
// Registers the edit function type so data rows can carry it through QTest's columns.
Q_DECLARE_METATYPE(Change)

class TestHallBoard : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void conditions_readTheStateAsThePageDoes_data();
    void conditions_readTheStateAsThePageDoes();
    void arguments_andFormats_data();
    void arguments_andFormats();
    void board_showsWhatTheStateHolds_data();
    void board_showsWhatTheStateHolds();
    void mirrored_swapsTheHalvesAndTheStrip();
    void layoutFor_matchReadsAsItsJson_data();
    void layoutFor_matchReadsAsItsJson();
    void change_repaintsOnlyWhatChanged_data();
    void change_repaintsOnlyWhatChanged();
    void longName_breaksOntoTwoLinesOnlyWhenTheClubNeedsNone();

    void rules_chooseTheBoardTheControlWindowOpens();
    void rulesChange_switchesTheOpenBoard();
    void hallBoard_leavesKeysWithTheControlWindow();
    void fieldNumberClick_closesHallBoard();

private:
    // Holds the control window fixture, created only by the window tests and null for the layout
    // tests.
    std::unique_ptr<WindowFixture> fixture_;
};

void TestHallBoard::cleanup()
{
    // Drops the fixture after each test, so a window test never starts with the windows of the one
    // before; resetting a null pointer does nothing.
    fixture_.reset();
}

// Each row is a condition and whether it holds for the state built in the test: a leading !
// negates, = compares as text, >= compares numbers, and a bare path holds when its value is
// nonzero or nonempty.
void TestHallBoard::conditions_readTheStateAsThePageDoes_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("holds");
    // The condition text doubles as the row name, so a failure names the condition.
    const auto row = [](const char *c, bool h) { QTest::newRow(c) << QString::fromLatin1(c) << h; };
    row("rules=wkf", true);
    row("!rules=wkf", false);
    row("rules=design", false);
    row("aka.review.cards", true); // 1 card
    row("ao.review.cards", false); // 0 cards
    row("!ao.review.cards", true);
    row("restSecondsLeft>=0", false); // -1: no rest
    // The test sets downCount to 3, so >=0 holds and >=4 does not.
    row("aka.medical.downCount>=0", true);
    row("aka.medical.downCount>=4", false);
    row("team.bouts.0.result=aka", true);
    row("team.bouts.1.result", false);
    // The state has only two bouts, so index 9 reads as missing and the condition fails rather
    // than erroring.
    row("team.bouts.9.result", false); // past the end
    row("aka.name", true);
    row("ao.name", false); // empty text
    row("nothing.here", false);
    row("!nothing.here", true);
    row("team.boutIndex>=0", true);
    // The score 12 is a number in the JSON, yet = matches it as the text 12.
    row("aka.score=12", true); // a number read as text
}

void TestHallBoard::conditions_readTheStateAsThePageDoes()
{
    QFETCH(QString, condition);
    QFETCH(bool, holds);
    // Starts from wkf() and sets what the rows rely on: Ao with no name and no cards, Aka with 12
    // points and a count of 3, and two bouts with only the first decided.
    MatchState s = wkf();
    s.side(Side::Ao).name.clear();
    s.side(Side::Ao).review.cards = 0;
    s.side(Side::Aka).score = 12;
    s.side(Side::Aka).medical.downCount = 3;
    s.team.bouts = {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("aka"), 3, 0, {}},
                    {QStringLiteral("c"), QStringLiteral("d"), {}, 0, 0, {}}};
    s.team.boutIndex = 0;
    // The condition is read from the JSON, so the test covers what toJson writes as well as how
    // holds reads it.
    QCOMPARE(hall::holds(toJson(s), condition), holds);
}

// An argument is a path into the JSON, optionally behind a prefix: mss: gives minutes and seconds,
// next: adds one, how: turns a how code into words.
void TestHallBoard::arguments_andFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");
    // 245 seconds is 4 minutes and 5 seconds, shown as 4:05.
    QTest::newRow("seconds as m:ss") << "%1" << QStringList{"mss:restSecondsLeft"} << "4:05";
    // The test sets reviewSecondsLeft to -3; a negative count shows as 0:00.
    QTest::newRow("no seconds left") << "%1" << QStringList{"mss:reviewSecondsLeft"} << "0:00";
    QTest::newRow("bout counted from one")
        << "Bout %1/%2" << QStringList{"next:team.boutIndex", "team.boutCount"} << "Bout 3/5";
    // how: maps the code gap to plain words and the code KK to a karate term.
    QTest::newRow("how, named") << "%1" << QStringList{"how:aka.how"} << "8-point lead";
    QTest::newRow("how, a karate term") << "%1" << QStringList{"how:ao.how"} << "Kiken";
    // %2 takes the second value and %1 the first, whatever their order in the format.
    QTest::newRow("arguments in their own order")
        << "%2 v %1" << QStringList{"aka.name", "aka.score"} << "7 v Sato Kenji";
    QTest::newRow("a per cent sign stays") << "100% %1" << QStringList{"aka.score"} << "100% 7";
    // The category holds the text %2 cup; fill substitutes once, so the %2 brought in by the first
    // value is not replaced by the second.
    QTest::newRow("an argument is not read again")
        << "%1 %2" << QStringList{"category", "aka.score"} << "%2 cup 7";
}

void TestHallBoard::arguments_andFormats()
{
    QFETCH(QString, format);
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    MatchState s = team();
    s.restSecondsLeft = 245;
    s.reviewSecondsLeft = -3;
    s.side(Side::Aka).how = QStringLiteral("gap");
    s.side(Side::Ao).how = QStringLiteral("KK");
    s.side(Side::Aka).score = 7;
    s.category = QStringLiteral("%2 cup");
    // Each argument is read on its own from the same JSON, then fill places the list into the
    // format.
    QStringList values;
    for (const QString &a : arguments)
        values.append(hall::argument(toJson(s), a));
    QCOMPARE(hall::fill(format, values), shown);
}

// Each row edits the wkf() state, or replaces it with team(), and names one text item and what it
// should say; an empty text means the item is not placed, since textsOf leaves it out.
void TestHallBoard::board_showsWhatTheStateHolds_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text"); // "" for not shown
    // Row names are Latin-1, texts UTF-8, so accented names and the en dash compare as written.
    const auto row = [](const char *name, const Change &c, const char *item, const char *text) {
        QTest::newRow(name) << c << QString::fromLatin1(item) << QString::fromUtf8(text);
    };
    // Shorthand for Aka's side in the rows below.
    auto aka = [](MatchState &s) -> SideState & { return s.side(Side::Aka); };
    row(
        "penalty line", [&](MatchState &s) { aka(s).wkfPenalty = WkfPenalty::HC; }, "akaPenalty", "HC");
    // Shikkaku shows as S even over the C2 penalty; in the next row Kiken in turn wins over
    // Shikkaku.
    row(
        "Shikkaku over the line",
        [&](MatchState &s) {
            aka(s).wkfPenalty = WkfPenalty::C2;
            aka(s).shikkaku = true;
        },
        "akaPenalty", "S");
    row(
        "Kiken over Shikkaku",
        [&](MatchState &s) {
            aka(s).shikkaku = true;
            aka(s).kiken = true;
        },
        "akaPenalty", "KK");
    row(
        "no penalty", [](MatchState &) {}, "akaPenalty", "");
    // Aka holds one review card in the default state, so the VR mark shows with no edit.
    row(
        "card held", [](MatchState &) {}, "akaVr", "VR");
    row(
        "card lost", [&](MatchState &s) { aka(s).review.cards = 0; }, "akaVr", "");
    // 27 seconds shows as 0:27 after the review label in the event item.
    row(
        "review running",
        [&](MatchState &s) {
            aka(s).review.inReview = true;
            s.reviewSecondsLeft = 27;
        },
        "event", "Video review 0:27");
    // Under the design's rules no VR mark is placed, even in a team match, which the control
    // window shows on the hall board.
    row(
        "no card under the design's rules",
        [](MatchState &s) {
            s.rules = Rules::Design;
            s.team.active = true;
        },
        "akaVr", "");
    // Marks in row 1 of Aka's design penalties show on the akaCategory2 item as HC.
    row(
        "design penalties in a team match",
        [&](MatchState &s) {
            s.rules = Rules::Design;
            s.team.active = true;
            aka(s).penalties[1][0] = true;
            aka(s).penalties[1][2] = true;
        },
        "akaCategory2", "HC");
    row(
        "Senshu", [&](MatchState &s) { aka(s).senshu = true; }, "akaSenshu", "Senshu");
    // Blocking Senshu for good places the Senshu text on Ao's side, though Ao never held it.
    row(
        "Senshu withdrawn for good", [](MatchState &s) { s.senshuBlocked = true; }, "aoSenshu", "Senshu");
    // 161 seconds is 2:41.
    row(
        "medical time",
        [&](MatchState &s) {
            aka(s).medical.shown = true;
            aka(s).medical.secondsLeft = 161;
        },
        "akaMedical", "Medical 2:41");
    // With downCount set, the medical item shows the count instead of the time.
    row(
        "ten-second count",
        [&](MatchState &s) {
            aka(s).medical.shown = true;
            aka(s).medical.downCount = 7;
        },
        "akaMedical", "Count 7");
    // Once Ao has won, Aka's medical item is left out even though its flag is set.
    row(
        "the end of the bout before medical time",
        [&](MatchState &s) {
            aka(s).medical.shown = true;
            s.side(Side::Ao).winner = true;
            s.side(Side::Ao).how = QStringLiteral("KK");
        },
        "akaMedical", "");
    // The winner's name and the how text are joined by two spaces; the code senshu becomes Senshu.
    row(
        "winner and how",
        [&](MatchState &s) {
            aka(s).winner = true;
            aka(s).how = QStringLiteral("senshu");
        },
        "event", "Sato Kenji  Senshu");
    // When the name is too long to sit beside the how text, the side's label Ao takes its place;
    // wazaari reads More Waza-ari.
    row(
        "winner with a name too long to read beside how",
        [&](MatchState &s) {
            s.side(Side::Ao).winner = true;
            s.side(Side::Ao).name = QStringLiteral("Maximiliano Fern\u00e1ndez de la Torre");
            s.side(Side::Ao).how = QStringLiteral("wazaari");
        },
        "event", "Ao  More Waza-ari");
    // With no name the side label stands in, and the decision hantei gives the how text.
    row(
        "Hantei without a name",
        [&](MatchState &s) {
            s.side(Side::Ao).winner = true;
            s.side(Side::Ao).name.clear();
            s.decision = QStringLiteral("hantei");
        },
        "event", "Ao  Hantei");
    // A how code the board has no words for leaves only the winner's name, with no trailing
    // spaces.
    row(
        "how the board does not name",
        [&](MatchState &s) {
            aka(s).winner = true;
            aka(s).how = QStringLiteral("whatever");
        },
        "event", "Sato Kenji");
    row(
        "Hikiwake", [](MatchState &s) { s.decision = QStringLiteral("hikiwake"); }, "event", "Hikiwake");
    row(
        "rest", [](MatchState &s) { s.restSecondsLeft = 272; }, "event", "Rest 4:32");
    // The two names on deck are joined by an en dash after Next.
    row(
        "on deck",
        [](MatchState &s) {
            s.onDeckAka = QStringLiteral("Rossi");
            s.onDeckAo = QStringLiteral("M\u00fcller");
        },
        "event", "Next: Rossi \u2013 M\u00fcller");
    // With medical time shown, the event item is left out rather than showing the pair on deck;
    // the medical text has its own item.
    row(
        "medical time before the pair on deck",
        [&](MatchState &s) {
            s.onDeckAka = QStringLiteral("Rossi");
            aka(s).medical.shown = true;
        },
        "event", "");
    // Category and round are joined by a comma; a round alone stands without one, as the next row
    // shows.
    row(
        "category and round",
        [](MatchState &s) {
            s.category = QStringLiteral("Senior Male -67 kg");
            s.round = QStringLiteral("Final");
        },
        "category", "Senior Male -67 kg, Final");
    row(
        "round alone", [](MatchState &s) { s.round = QStringLiteral("Pool A"); }, "category", "Pool A");
    // A shown KO count replaces the clock's digits in the clock item.
    row(
        "KO count in the clock",
        [](MatchState &s) {
            s.ko.shown = true;
            s.ko.count = QStringLiteral("07");
        },
        "clock", "07");
    // Shows the fieldNumber 3 from wkf() with no edit.
    row(
        "field number", [](MatchState &) {}, "field", "Tatami 3");

    // A team match.
    row(
        "bout of the match", [](MatchState &s) { s = team(); }, "stage", "Bout 3/5");
    // team() gives Aka 6 points and Ao no victories, read here from the JSON the state writes.
    row(
        "team's points", [](MatchState &s) { s = team(); }, "akaPoints", "6 pts");
    row(
        "team's victories", [](MatchState &s) { s = team(); }, "aoWins", "0");
    // Finished bouts show as Aka:Ao scores; the bout on the mat, index 2, shows its number counted
    // from one instead.
    row(
        "won bout in the strip", [](MatchState &s) { s = team(); }, "strip0Text", "5:2");
    row(
        "drawn bout in the strip", [](MatchState &s) { s = team(); }, "strip1Text", "1:1");
    row(
        "bout on the mat", [](MatchState &s) { s = team(); }, "strip2Text", "3");
    // A stage of decided or extra replaces the bout counter in the stage item.
    row(
        "match decided",
        [](MatchState &s) {
            s = team();
            s.team.stage = QStringLiteral("decided");
            s.team.winner = QStringLiteral("aka");
        },
        "stage", "Match decided");
    row(
        "extra bout",
        [](MatchState &s) {
            s = team();
            s.team.stage = QStringLiteral("extra");
            s.team.bouts.append({QStringLiteral("X"), QStringLiteral("Y"), {}, 0, 0, {}});
            s.team.boutIndex = 5;
        },
        "stage", "Extra bout");
    // A sixth bout beyond boutCount gets the cell text Extra even while the stage is not extra.
    row(
        "extra bout's cell",
        [](MatchState &s) {
            s = team();
            s.team.bouts.append({QStringLiteral("X"), QStringLiteral("Y"), {}, 0, 0, {}});
        },
        "strip5Text", "Extra");
    // In a team match the end of a bout shows its how text in the stage item; gap reads 8-point
    // lead.
    row(
        "how a team bout ended",
        [](MatchState &s) {
            s = team();
            s.side(Side::Ao).winner = true;
            s.side(Side::Ao).how = QStringLiteral("gap");
        },
        "stage", "8-point lead");
    // A review in progress leaves the strip cells out.
    row(
        "review hides the strip",
        [](MatchState &s) {
            s = team();
            s.side(Side::Ao).review.inReview = true;
        },
        "strip0Text", "");
}

void TestHallBoard::board_showsWhatTheStateHolds()
{
    QFETCH(Change, change);
    QFETCH(QString, item);
    QFETCH(QString, text);
    MatchState s = wkf();
    // Applies the row's edit to a fresh wkf() state, so rows never see each other's changes.
    change(s);
    const QMap<QString, QString> shown = textsOf(s);
    // value() gives an empty string for an item not placed, matching the rows that expect nothing.
    QCOMPARE(shown.value(item), text);
}

void TestHallBoard::layoutFor_matchReadsAsItsJson_data()
{
    // A default MatchState is the design-rules case; team() under both rule sets covers the team
    // board.
    QTest::addColumn<MatchState>("state");
    MatchState design;
    MatchState teamDesign = team();
    teamDesign.rules = Rules::Design;
    QTest::newRow("design rules") << design;
    QTest::newRow("WKF") << wkf();
    QTest::newRow("team, WKF") << team();
    QTest::newRow("team, design rules") << teamDesign;
}

// The board is chosen from the match without its whole JSON: the choice is
// the one the live pages make from that JSON.
void TestHallBoard::layoutFor_matchReadsAsItsJson()
{
    QFETCH(MatchState, state);
    // The overload that takes the struct and the one that takes its JSON must choose the same
    // layout.
    QCOMPARE(hall::layoutFor(state), hall::layoutFor(toJson(state)));
}

void TestHallBoard::change_repaintsOnlyWhatChanged_data()
{
    QTest::addColumn<MatchState>("before");
    QTest::addColumn<MatchState>("after");
    // Rows pair a state before and after one change; whole marks the changes allowed to repaint
    // most of the board.
    QTest::addColumn<bool>("whole"); // the change reaches across the board
    const MatchState start = wkf();
    // Copies start and applies the edit, so every row derives from the same wkf() state.
    auto changed = [&](auto edit) {
        MatchState s = start;
        edit(s);
        return s;
    };
    QTest::newRow("a point") << start << changed([](MatchState &s) { s.side(Side::Aka).score = 1; }) << false;
    // Going from 9 to 10 adds a digit, yet must still count as a small change.
    QTest::newRow("ten points") << changed([](MatchState &s) { s.side(Side::Ao).score = 9; })
                                << changed([](MatchState &s) { s.side(Side::Ao).score = 10; }) << false;
    QTest::newRow("a second") << start << changed([](MatchState &s) { s.clock.units = QStringLiteral("9"); })
                              << false;
    QTest::newRow("a penalty") << start
                               << changed([](MatchState &s) { s.side(Side::Ao).wkfPenalty = WkfPenalty::HC; })
                               << false;
    QTest::newRow("Senshu") << start << changed([](MatchState &s) { s.side(Side::Aka).senshu = true; })
                            << false;
    // A winner changes the event line as well as the score, so this row may repaint widely.
    QTest::newRow("the winner") << start << changed([](MatchState &s) {
        s.side(Side::Aka).score = 8;
        s.side(Side::Aka).winner = true;
        s.side(Side::Aka).how = QStringLiteral("gap");
    }) << true; // the end of the bout, across the board
    QTest::newRow("another name") << start << changed([](MatchState &s) {
        s.side(Side::Ao).name = QStringLiteral("Leroy Paul");
    }) << false;
    QTest::newRow("mirrored") << start << changed([](MatchState &s) { s.mirrored = true; }) << true;
    // Going from a single bout to a team match changes the layout itself.
    QTest::newRow("a team match") << start << team() << true;
}

// Drawing only the changed area over the board as it was gives the same
// pixels as drawing the new board whole, and a small change stays small.
void TestHallBoard::change_repaintsOnlyWhatChanged()
{
    QFETCH(MatchState, before);
    QFETCH(MatchState, after);
    QFETCH(bool, whole);
    const QSize size(1920, 1080);
    // Both item lists are placed at the same size, so changedArea compares rects in the same
    // coordinates.
    const QList<HallBoard::Item> was = HallBoard::place(toJson(before), size);
    const QList<HallBoard::Item> is = HallBoard::place(toJson(after), size);
    const QRegion area = HallBoard::changedArea(was, is);
    // Every row changes something, so an empty area would mean the change was missed.
    QVERIFY(!area.isEmpty());
    auto draw = [&](const QList<HallBoard::Item> &items, QImage &image, const QRegion &region) {
        QPainter p(&image);
        HallBoard::paintArea(p, items, region);
    };
    // The first draw paints the whole image with the old board; the second repaints only the
    // changed area with the new one.
    QImage updated(size, QImage::Format_RGB32);
    draw(was, updated, QRegion(QRect(QPoint(), size)));
    draw(is, updated, area);
    QImage fresh(size, QImage::Format_RGB32);
    draw(is, fresh, QRegion(QRect(QPoint(), size)));
    // Equal images show that the area covers every pixel that differs between the old and the new
    // board.
    QCOMPARE(updated, fresh);
    qint64 pixels = 0;
    for (const QRect &r : area)
        pixels += qint64(r.width()) * r.height();
    // A small change must stay under a quarter of the 1920×1080 frame, 518,400 pixels; the failure
    // message gives the count.
    if (!whole)
        QVERIFY2(pixels < qint64(size.width()) * size.height() / 4, qPrintable(QString::number(pixels)));
}

void TestHallBoard::mirrored_swapsTheHalvesAndTheStrip()
{
    // Uses the team match so the strip has finished bouts to swap.
    MatchState s = team();
    const QList<HallBoard::Item> plain = HallBoard::place(toJson(s), QSizeF(1920, 1080));
    s.mirrored = true;
    const QList<HallBoard::Item> mirrored = HallBoard::place(toJson(s), QSizeF(1920, 1080));
    // Each listed Aka item must sit left of the 960 midline unmirrored and right of it mirrored;
    // aoSenshuBox checks instead that an item absent in one layout stays absent in the other.
    for (const char *name : {"akaScore", "akaName", "akaHalf", "akaTeam", "akaWins", "aoSenshuBox"}) {
        const auto *a = itemNamed(plain, QString::fromLatin1(name));
        const auto *b = itemNamed(mirrored, QString::fromLatin1(name));
        if (qstrcmp(name, "aoSenshuBox") == 0) {
            QVERIFY(!a && !b); // nobody holds Senshu
            continue;
        }
        QVERIFY2(a && b, name);
        QVERIFY2(a->rect.center().x() < 960 && b->rect.center().x() > 960, name);
    }
    // The left team's points first.
    QCOMPARE(itemNamed(mirrored, QStringLiteral("strip0Text"))->text, QStringLiteral("2:5"));
}

// Ao's name is long enough to break; whether it does depends on what the club line holds.
void TestHallBoard::longName_breaksOntoTwoLinesOnlyWhenTheClubNeedsNone()
{
    MatchState s = wkf();
    s.side(Side::Ao).name = QStringLiteral("Dupont Jean-Baptiste");
    s.side(Side::Ao).club = QStringLiteral("FRA"); // a flag: the code needs no line
    QList<HallBoard::Item> items = HallBoard::place(toJson(s), QSizeF(1920, 1080));
    // The break falls at the space, so the hyphenated part stays whole on the second line.
    QCOMPARE(itemNamed(items, QStringLiteral("aoName"))->text, QStringLiteral("Dupont"));
    QCOMPARE(itemNamed(items, QStringLiteral("aoNameLine2"))->text, QStringLiteral("Jean-Baptiste"));
    QVERIFY(itemNamed(items, QStringLiteral("aoNameFlag")));
    QVERIFY(!itemNamed(items, QStringLiteral("aoNameClub")));

    s.side(Side::Ao).club = QStringLiteral("Budokan Lyon"); // a club: it keeps its line
    items = HallBoard::place(toJson(s), QSizeF(1920, 1080));
    // With a club, the whole name stays on one line and the club takes the line below.
    QCOMPARE(itemNamed(items, QStringLiteral("aoName"))->text, QStringLiteral("Dupont Jean-Baptiste"));
    QCOMPARE(itemNamed(items, QStringLiteral("aoNameClub"))->text, QStringLiteral("Budokan Lyon"));
    QVERIFY(!itemNamed(items, QStringLiteral("aoNameLine2")));

    // A name that fits one line stays on it.
    s.side(Side::Ao).club.clear();
    s.side(Side::Ao).name = QStringLiteral("Li Na");
    items = HallBoard::place(toJson(s), QSizeF(1920, 1080));
    QCOMPARE(itemNamed(items, QStringLiteral("aoName"))->text, QStringLiteral("Li Na"));
    QVERIFY(!itemNamed(items, QStringLiteral("aoNameLine2")));
}

void TestHallBoard::rules_chooseTheBoardTheControlWindowOpens()
{
    // Opens the scoreboard from the control window under each rule set and checks which board
    // comes up.
    fixture_ = std::make_unique<WindowFixture>();
    Vurodo &w = fixture_->create();
    w.show();
    // The design's rules: the design's board, as ever.
    w.startscoreb();
    QVERIFY(w.kb().isVisible());
    QVERIFY(!w.hallBoardIfAny());

    // The WKF rules: the hall's board on the same screen, the design's hidden.
    setMatch(w, [](MatchState &s) { s.rules = Rules::Wkf; });
    w.startscoreb();
    // QPointer turns null when the board is deleted, which the checks after closing rely on.
    QPointer<HallBoard> board = w.hallBoardIfAny();
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QVERIFY(!w.kb().isVisible());
    QCOMPARE(board->windowTitle(), QStringLiteral("Tavor Vurodo Scoreboard"));
    // The board does not take focus, so the control window keeps the keys.
    QVERIFY(board->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // The match records the hall board as shown, just as for the design's board.
    QVERIFY(w.matchState().scoreboardShown);

    // A team match under the design's rules is shown on it too.
    w.closesc->trigger();
    // Closing deletes the hall board rather than only hiding it.
    QVERIFY(board.isNull());
    setMatch(w, [](MatchState &s) {
        s.rules = Rules::Design;
        s.team.active = true;
        s.team.akaTeam = QStringLiteral("Japan");
    });
    w.startscoreb();
    QVERIFY(w.hallBoardIfAny());
    // A team match under the design's rules gets the team layout on the hall board.
    QCOMPARE(w.hallBoardIfAny()->layoutName(), QStringLiteral("team"));
}

void TestHallBoard::rulesChange_switchesTheOpenBoard()
{
    fixture_ = std::make_unique<WindowFixture>();
    Vurodo &w = fixture_->create();
    w.show();
    w.startscoreb();
    setScores(w, 5, 2);
    // The design's board is open first; switching the rules to WKF swaps it for the hall board
    // with no new startscoreb.
    setMatch(w, [](MatchState &s) { s.rules = Rules::Wkf; });
    QPointer<HallBoard> board = w.hallBoardIfAny();
    QVERIFY(board && board->isVisible());
    QVERIFY(!w.kb().isVisible());
    QCOMPARE(board->layoutName(), QStringLiteral("wkf"));
    // It shows the match as it stands and follows it.
    QCOMPARE(itemNamed(board->items(), QStringLiteral("akaScore"))->text, QStringLiteral("5"));
    w.Command6->click(); // Aka 3
    // The open board follows the score: 5 + 3 = 8.
    QCOMPARE(itemNamed(board->items(), QStringLiteral("akaScore"))->text, QStringLiteral("8"));

    setMatch(w, [](MatchState &s) { s.rules = Rules::Design; });
    // Back under the design's rules the hall board is deleted and kb() is shown again with the
    // same score of 8.
    QVERIFY(board.isNull());
    QVERIFY(w.kb().isVisible());
    QCOMPARE(w.kb().scr->text(), QStringLiteral("8"));
    QVERIFY(w.matchState().scoreboardShown);

    // A closed board stays closed whatever the rules.
    w.closesc->trigger();
    // After closing, a rules change opens neither board.
    setMatch(w, [](MatchState &s) { s.rules = Rules::Wkf; });
    QVERIFY(!w.hallBoardIfAny());
    QVERIFY(!w.kb().isVisible());
}

void TestHallBoard::hallBoard_leavesKeysWithTheControlWindow()
{
    fixture_ = std::make_unique<WindowFixture>();
    Vurodo &w = fixture_->create();
    w.show();
    w.activateWindow();
    // Waits for activation so the later active-window checks start from the control window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    setMatch(w, [](MatchState &s) { s.rules = Rules::Wkf; });
    w.startscoreb();
    HallBoard *board = w.hallBoardIfAny();
    QVERIFY(board);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    // QTRY_COMPARE polls, since showing the board may move activation for a moment.
    QTRY_COMPARE(QApplication::activeWindow(), &w);

    // A click on a score, as the window system delivers it.
    QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {},
                      itemNamed(board->items(), QStringLiteral("akaScore"))->rect.center().toPoint());
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QVERIFY(board->isVisible());
    // A key the window system hands to the board all the same is the
    // operator's: S starts the clock.
    QTest::keyClick(board->windowHandle(), Qt::Key_S);
    // The key typed on the board reaches the control window's handling and starts Timer1.
    QVERIFY(w.Timer1->isActive());
}

void TestHallBoard::fieldNumberClick_closesHallBoard()
{
    fixture_ = std::make_unique<WindowFixture>();
    Vurodo &w = fixture_->create();
    w.show();
    setMatch(w, [](MatchState &s) { s.rules = Rules::Wkf; });
    w.startscoreb();
    QPointer<HallBoard> board = w.hallBoardIfAny();
    QVERIFY(QTest::qWaitForWindowExposed(board.data()));
    const HallBoard::Item *field = itemNamed(board->items(), QStringLiteral("field"));
    QVERIFY(field);
    // Clicking the field number deletes the board, clears scoreboardShown in the match and leaves
    // kb() hidden.
    QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {}, field->rect.center().toPoint());
    QTRY_VERIFY(board.isNull());
    QVERIFY(!w.matchState().scoreboardShown);
    QVERIFY(!w.kb().isVisible());
}

QTEST_MAIN(TestHallBoard)
#include "tst_hallboard.moc"
