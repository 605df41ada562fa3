// SPDX-License-Identifier: GPL-3.0-or-later
// The bouts of a tournament day on the control window: names, the decision
// of a level bout, the draw and the categories' match times.
#include "app/boutwindow.h"
#include "app/drawlistmodel.h"
#include "app/preferences.h"
#include "board/flagmark.h"
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <sys/stat.h>

// Together with qRegisterMetaType in initTestCase, this lets QSignalSpy store the MatchAction and
// MatchState arguments of actionTaken, and lets value<>() read them back.
Q_DECLARE_METATYPE(MatchAction)
Q_DECLARE_METATYPE(MatchState)

namespace {

// Builds a BoutCard from UTF-8 literals. Category and bout number default to empty strings, as in
// a card with names only.
BoutCard card(const char *aka, const char *akaClub, const char *ao, const char *aoClub,
              const char *category = "", const char *number = "")
{
    BoutCard c;
    c.number = QString::fromUtf8(number);
    c.category = QString::fromUtf8(category);
    c.competitor(Side::Aka) = {QString::fromUtf8(aka), QString::fromUtf8(akaClub)};
    c.competitor(Side::Ao) = {QString::fromUtf8(ao), QString::fromUtf8(aoClub)};
    return c;
}

// Runs the clock out from 0:01 with the step-down arrow.
void timeUp(Vurodo &w)
{
    setClock(w, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    w.tijdd->click();
}

// Clicks the Aka or Ao scoring button once per award. The tests read one click as three points:
// one each gives "level 3:3", and three for Aka give "Aka 9:0".
void award(Vurodo &w, Side s, int ippons)
{
    for (int i = 0; i < ippons; ++i)
        (s == Side::Aka ? w.Command6 : w.SanbonB)->click();
}

QString clockShown(Vurodo &w)
{
    // Joins Label1, a colon, then Label2 and Label7, the two seconds digits. The starting clock
    // reads "1:30" and a clock run out reads "0:00".
    return w.Label1->text() + u':' + w.Label2->text() + w.Label7->text();
}

// What the draw list shows in a cell, as the view asks for it.
QVariant cell(BoutWindow *bout, int row, int column, int role = Qt::DisplayRole)
{
    // Reads a cell through the model index, with the same role a view would ask for, so the test
    // sees what the list would display.
    return bout->drawModel->index(row, column).data(role);
}

bool bold(BoutWindow *bout, int row)
{
    // The bout column's font is bold only for the current bout of the draw, as the next-bout tests
    // check.
    return cell(bout, row, DrawListModel::BoutColumn, Qt::FontRole).value<QFont>().bold();
}

// If the file cannot be opened, nothing is written but the path is still returned. The import
// under test then reports the read failure instead of this helper.
QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return f.fileName();
}

const QByteArray drawHeader = "bout,category,aka name,aka club,ao name,ao club\n";

// A draw of that many bouts whose every field but the bout number is that
// long.
QByteArray bigDraw(int rows, int fieldLength)
{
    // Each line is the bout number followed by five fields of fieldLength 'x'. The reserve
    // estimates 5 * (fieldLength + 1) bytes for the fields with their commas, plus room for the
    // number and newline. For example, 10,000 rows of 256 give 1,292 bytes each, about 12.9 MB,
    // computed in qsizetype.
    const QByteArray field(fieldLength, 'x');
    QByteArray bytes = drawHeader;
    bytes.reserve(static_cast<qsizetype>(rows) * (5 * (fieldLength + 1) + 7));
    for (int i = 1; i <= rows; ++i)
        bytes += QByteArray::number(i) + ',' + field + ',' + field + ',' + field + ',' + field + ',' + field +
                 '\n';
    return bytes;
}

// The largest gap between the ticks of a 1 ms timer: how long the window's
// thread was kept from its events.
class GapMeter {
public:
    // Each tick of a 1 ms timer stores the time since the previous tick and keeps the largest. If
    // the thread is blocked for 200 ms, the next tick records a gap of about 200 ms.
    GapMeter()
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            worst_ = std::max(worst_, now - last_);
            last_ = now;
        });
        clock_.start();
        // Starting from the construction time means the first tick measures from here, not from
        // zero.
        last_ = clock_.nsecsElapsed();
        timer_.start();
    }
    // worst_ is in nanoseconds; dividing by 1e6 gives milliseconds.
    double worstMs() const { return static_cast<double>(worst_) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 worst_ = 0;
};

} // namespace

class BoutsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void timeUp_offersDecisionOnlyWhenLevelWithoutSenshu_data();
    void timeUp_offersDecisionOnlyWhenLevelWithoutSenshu();
    void decision_showsOnBoard_isRecorded_andResetClearsIt_data();
    void decision_showsOnBoard_isRecorded_andResetClearsIt();
    void names_showOnBothWindows();
    void namesClearedAgain_windowsLookAsUntouched();
    void nextBout_loadsCategoryTime_andKeepsResult();
    void nextBoutUndone_putsBackClockMatchTimeAndPlaceInDraw_data();
    void nextBoutUndone_putsBackClockMatchTimeAndPlaceInDraw();
    void startCategory_setsMatchTimeOnlyWhenChosen();
    void importDraw_loadsAllOrNothing();
    void importDraw_readsOnlyPlainFiles_data();
    void importDraw_readsOnlyPlainFiles();
    void importDraw_atAndBeyondLimits_keepsWindowResponsive_data();
    void importDraw_atAndBeyondLimits_keepsWindowResponsive();
    void closingWindow_cancelsReading();
    void typingNames_leavesClockAlone();
};

void BoutsTest::initTestCase()
{
    qRegisterMetaType<MatchAction>();
    qRegisterMetaType<MatchState>();
}

// The counts are clicks of award(), so 1 and 1 make a level 3:3. A decision is offered only for a
// level score with no Senshu.
void BoutsTest::timeUp_offersDecisionOnlyWhenLevelWithoutSenshu_data()
{
    QTest::addColumn<int>("akaIppons");
    QTest::addColumn<int>("aoIppons");
    QTest::addColumn<bool>("akaSenshu");
    QTest::addColumn<bool>("offered");
    QTest::newRow("0:0, no Senshu") << 0 << 0 << false << true;
    QTest::newRow("level 3:3, no Senshu") << 1 << 1 << false << true;
    QTest::newRow("level 3:3, Senshu for Aka") << 1 << 1 << true << false;
    QTest::newRow("Aka ahead") << 2 << 1 << false << false;
}

void BoutsTest::timeUp_offersDecisionOnlyWhenLevelWithoutSenshu()
{
    QFETCH(int, akaIppons);
    QFETCH(int, aoIppons);
    QFETCH(bool, akaSenshu);
    QFETCH(bool, offered);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.session().setBoutCard(card("Sato", "JPN", "Dupont", "FRA"));
    award(w, Side::Aka, akaIppons);
    award(w, Side::Ao, aoIppons);
    // A value of 1 in Aka's Senshu box gives Aka the Senshu, which settles a level score without a
    // decision.
    if (akaSenshu)
        w.senshuBox(Side::Aka)->setValue(1);
    QVERIFY(!w.hanteiAkaAction->isEnabled()); // not before time-up
    timeUp(w);
    QCOMPARE(clockShown(w), QStringLiteral("0:00"));
    // Once offered, all three decision actions are enabled together, and none of them is enabled
    // when no decision is offered.
    QCOMPARE(w.session().decisionOpen(), offered);
    for (QAction *a : {w.hanteiAkaAction, w.hanteiAoAction, w.hikiwakeAction})
        QCOMPARE(a->isEnabled(), offered);
    // Offered in the corner, beside the clock, which goes on as ever.
    QCOMPARE(w.statusCorner->text().contains(QStringLiteral("Decision")), offered);
    // A disabled QAction ignores trigger(). Where no decision is offered, this click must
    // therefore leave the decision at None.
    w.hanteiAoAction->trigger();
    QCOMPARE(w.session().decision() != Decision::None, offered);
}

void BoutsTest::decision_showsOnBoard_isRecorded_andResetClearsIt_data()
{
    // Decision and winner are stored as int in the data columns; winner -1 means a draw with no
    // side. On the board, the decision word and the winner's name are separated by two spaces.
    QTest::addColumn<int>("decision");
    QTest::addColumn<int>("winner"); // -1 none, else Side
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("control");
    QTest::newRow("Hantei for Aka") << int(Decision::Hantei) << int(Side::Aka) << "Hantei  Sato"
                                    << "Hantei Aka";
    QTest::newRow("Hantei for Ao") << int(Decision::Hantei) << int(Side::Ao) << "Hantei  Dupont"
                                   << "Hantei Ao";
    QTest::newRow("Hikiwake") << int(Decision::Hikiwake) << -1 << "Hikiwake"
                              << "Hikiwake";
}

void BoutsTest::decision_showsOnBoard_isRecorded_andResetClearsIt()
{
    QFETCH(int, decision);
    QFETCH(int, winner);
    QFETCH(QString, board);
    QFETCH(QString, control);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.session().setBoutCard(card("Sato", "JPN", "Dupont", "FRA"));
    award(w, Side::Aka, 1);
    award(w, Side::Ao, 1);
    timeUp(w);
    // Before any choice, the status corner must not already begin with the decision text, so the
    // check after the choice proves something.
    QVERIFY(!w.statusCorner->text().startsWith(control));
    QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
    // Picks the action that matches the data row: Hikiwake, or Hantei for the winner's side.
    QAction *chosen = decision == int(Decision::Hikiwake) ? w.hikiwakeAction
                      : winner == int(Side::Aka)          ? w.hanteiAkaAction
                                                          : w.hanteiAoAction;
    chosen->trigger();

    QCOMPARE(int(w.session().decision()), decision);
    // Only the winner's timer, Timer3 for Aka and Timer4 for Ao, runs after a decision; a Hikiwake
    // runs neither.
    QCOMPARE(w.Timer3->isActive(), winner == int(Side::Aka));
    QCOMPARE(w.Timer4->isActive(), winner == int(Side::Ao));
    QVERIFY(!w.hanteiAkaAction->isEnabled()); // decided once
    QVERIFY(w.kb().resultCaption->isVisibleTo(&w.kb()));
    QCOMPARE(w.kb().resultCaption->text(), board);
    // And in the control window.
    QVERIFY2(w.statusCorner->text().startsWith(control), qPrintable(w.statusCorner->text()));

    // One recorded action, with the state before and after it.
    QCOMPARE(actions.size(), 1);
    // actionTaken carries three arguments: the action, the match state before it and the state
    // after it.
    const auto action = actions.at(0).at(0).value<MatchAction>();
    const auto before = actions.at(0).at(1).value<MatchState>();
    const auto after = actions.at(0).at(2).value<MatchState>();
    QCOMPARE(action.action, Action::Decision);
    QVERIFY(isUndoable(action.action));
    QCOMPARE(before.decision, QString());
    QCOMPARE(after.decision, decisionKey(Decision(decision)));

    // Taking it back to the state before gives the decision back to the
    // official.
    w.session().applyState(before, false);
    QCOMPARE(w.session().decision(), Decision::None);
    QVERIFY(w.hanteiAkaAction->isEnabled() || !w.session().decisionOpen());
    QVERIFY(w.session().decisionOpen());

    // Reset match clears a decision made again.
    chosen->trigger();
    QCOMPARE(int(w.session().decision()), decision);
    // Command13 is the reset control; it must clear the decision both in the session and in the
    // saved match state.
    w.Command13->click();
    QCOMPARE(w.session().decision(), Decision::None);
    QCOMPARE(w.matchState().decision, QString());
    // The winner's blinking stops and the result caption is hidden again.
    QVERIFY(!w.Timer3->isActive() && !w.Timer4->isActive());
    QVERIFY(!w.kb().resultCaption->isVisibleTo(&w.kb()));
    QVERIFY(!w.statusCorner->text().startsWith(control));
}

void BoutsTest::names_showOnBothWindows()
{
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    QSignalSpy actions(&w.session(), &MatchSession::actionTaken);
    w.session().enterBoutCard(card("Sato", "JPN", "Dupont", "Karate Club Lyon", "Senior", "12"));
    // The title gains an em dash, then both sides, each with the club in parentheses.
    QCOMPARE(w.windowTitle(),
             Vurodo::title() + QStringLiteral(" \u2014 Aka: Sato (JPN) | Ao: Dupont (Karate Club Lyon)"));
    kubord &board = w.kb();
    // The board shows the name and the club on one line, separated by two spaces.
    QCOMPARE(board.nameAka->text(), QStringLiteral("Sato  JPN"));
    QCOMPARE(board.nameAo->text(), QStringLiteral("Dupont  Karate Club Lyon"));
    QVERIFY(board.nameAka->isVisibleTo(&board) && board.nameAo->isVisibleTo(&board));
    // A country the program knows gets its flag; a club name does not.
    QVERIFY(board.flagAka->isVisibleTo(&board));
    QVERIFY(!board.flagAo->isVisibleTo(&board));
    const MatchState s = w.matchState();
    QCOMPARE(s.side(Side::Aka).name, QStringLiteral("Sato"));
    QCOMPARE(s.side(Side::Ao).club, QStringLiteral("Karate Club Lyon"));
    QCOMPARE(s.bout, QStringLiteral("12"));
    // Entering a bout card records exactly one NamesSet action.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.at(0).at(0).value<MatchAction>().action, Action::NamesSet);

    // A board opened later shows them too.
    w.startscoreb();
    // On one line, or the club on a line of its own where that reads larger.
    kubord &opened = w.kb();
    // If the club has its own line, the name and the club line are joined with two spaces, so both
    // layouts are compared against the same text.
    const bool twoLines = opened.clubLine(Side::Ao)->isVisibleTo(&opened);
    QCOMPARE(twoLines ? opened.nameAo->text() + QStringLiteral("  ") + opened.clubAo->text()
                      : opened.nameAo->text(),
             QStringLiteral("Dupont  Karate Club Lyon"));
    QVERIFY(opened.nameAo->isVisibleTo(&opened));
    // Drops the board opened for this check.
    w.discardScoreboard();
}

void BoutsTest::namesClearedAgain_windowsLookAsUntouched()
{
    // One window is never touched and serves as the reference. The other gets names, which are
    // then cleared, and both must end up identical in title and pixels.
    WindowFixture untouchedFixture, usedFixture;
    Vurodo &untouched = untouchedFixture.create();
    Vurodo &used = usedFixture.create();
    for (Vurodo *w : {&untouched, &used}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Names typed into the Bout window, shown on both windows, then cleared.
    used.boutAction->trigger();
    BoutWindow *bout = used.boutWindow();
    QVERIFY(bout->isVisible());
    bout->akaName->setText(QStringLiteral("Sato"));
    bout->akaClub->setText(QStringLiteral("JPN"));
    bout->aoName->setText(QStringLiteral("Dupont"));
    bout->applyNames->click();
    QVERIFY(used.windowTitle() != untouched.windowTitle());
    QVERIFY(used.kb().nameAka->isVisibleTo(&used.kb()));
    bout->clearNames->click();
    bout->close();
    // A level time-up on both: the decision waits in the menu only.
    timeUp(untouched);
    timeUp(used);
    // Lets pending repaints and updates run before the windows are grabbed.
    QCoreApplication::processEvents();

    QCOMPARE(used.windowTitle(), untouched.windowTitle());
    // The first drawing of a glyph at a new size in this process can differ
    // from later ones in its antialiasing: draw each window once first.
    (void)untouched.grab();
    (void)untouched.kb().grab();
    // Pixel-for-pixel comparison of the control windows, then of the scoreboards.
    QCOMPARE(used.grab().toImage(), untouched.grab().toImage());
    QCOMPARE(used.kb().grab().toImage(), untouched.kb().grab().toImage());
    // The status corner stays hidden, unlike in a window where the decision is offered.
    QVERIFY(!used.statusCorner->isVisible());
}

void BoutsTest::nextBout_loadsCategoryTime_andKeepsResult()
{
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    // A draw of two bouts whose categories give 3:00 and 2:00, as the clock checks below expect.
    w.session().setDraw({{card("Sato", "JPN", "Dupont", "FRA", "Senior", "1")},
                         {card("Rossi", "ITA", "Weber", "GER", "Cadet", "2")}});
    QVERIFY(w.nextBoutAction->isEnabled());
    w.nextBoutAction->trigger();
    // The first trigger loads row 0: the category's time goes into the match-time fields, the
    // clock and the board's minutes.
    QCOMPARE(w.session().drawRow(), 0);
    QCOMPARE(w.Text5->text() + u':' + w.Text6->text(), QStringLiteral("3:00"));
    QCOMPARE(clockShown(w), QStringLiteral("3:00"));
    QCOMPARE(w.kb().Label5->text(), QStringLiteral("3"));
    QCOMPARE(w.kb().nameAka->text(), QStringLiteral("Sato  JPN"));

    // Aka wins by the gap: the name shows on the board while the score
    // blinks.
    award(w, Side::Aka, 3);
    QVERIFY(w.Timer3->isActive());
    QCOMPARE(w.kb().resultCaption->text(), QStringLiteral("Sato"));
    BoutWindow *bout = w.boutWindow();
    // QTRY because the result cell of the list is filled in after the win, not at once.
    QTRY_COMPARE(cell(bout, 0, DrawListModel::ResultColumn).toString(), QStringLiteral("Aka 9:0"));

    w.nextBoutAction->trigger();
    QCOMPARE(w.session().drawRow(), 1);
    // The result stays with its row after moving on, while the clock, the score and the blinking
    // start over.
    QCOMPARE(w.session().drawResults().value(0), QStringLiteral("Aka 9:0"));
    QCOMPARE(clockShown(w), QStringLiteral("2:00"));
    QCOMPARE(w.scr->text(), QStringLiteral("0"));
    QVERIFY(!w.Timer3->isActive());
    QVERIFY(!w.kb().resultCaption->isVisibleTo(&w.kb()));
    QCOMPARE(w.kb().nameAo->text(), QStringLiteral("Weber  GER"));
    QVERIFY(!w.nextBoutAction->isEnabled()); // the last bout of the draw

    // The list shows the current bout and the result of the one before.
    QCOMPARE(bout->drawModel->rowCount(), 2);
    QCOMPARE(cell(bout, 0, DrawListModel::ResultColumn).toString(), QStringLiteral("Aka 9:0"));
    // The current bout is bold, and the bout before it is no longer bold.
    QVERIFY(bold(bout, 1));
    QVERIFY(!bold(bout, 0));
}

void BoutsTest::nextBoutUndone_putsBackClockMatchTimeAndPlaceInDraw_data()
{
    QTest::addColumn<bool>("byKey"); // Ctrl+Z to the window, or the menu item
    QTest::newRow("menu item") << false;
    QTest::newRow("Ctrl+Z") << true;
}

void BoutsTest::nextBoutUndone_putsBackClockMatchTimeAndPlaceInDraw()
{
    QFETCH(bool, byKey);
    WindowFixture fixture;
    // This fixture provides journalControls, whose undo() the menu row uses.
    Vurodo &w = fixture.createWithJournal();
    w.show();
    w.activateWindow();
    // Ctrl+Z is sent to the window's handle, so the window must be active for the shortcut to
    // reach it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.session().setDraw({{card("Sato", "JPN", "Dupont", "FRA", "Senior", "1")},
                         {card("Rossi", "ITA", "Weber", "GER", "Cadet", "2")},
                         {card("Kim", "KOR", "Lee", "CHN", "Senior", "3")}});
    w.nextBoutAction->trigger();
    award(w, Side::Ao, 1);
    // The clock stopped at 2:56 of the Senior's 3:00.
    setClock(w, QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6"));
    // The full state before the mistaken step, compared as a whole after the undo.
    const MatchState running = w.matchState();

    w.nextBoutAction->trigger(); // by mistake: the Cadets' 2:00
    QCOMPARE(clockShown(w), QStringLiteral("2:00"));
    if (byKey)
        QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    else
        fixture.journalControls->undo();

    // Undo restores the running clock (2:56), the category's match time (3:00), the draw row, the
    // names and the bold current row.
    QCOMPARE(clockShown(w), QStringLiteral("2:56"));
    QCOMPARE(w.Text5->text() + u':' + w.Text6->text(), QStringLiteral("3:00"));
    QCOMPARE(w.session().drawRow(), 0);
    QCOMPARE(w.kb().nameAo->text(), QStringLiteral("Dupont  FRA"));
    QCOMPARE(w.matchState(), running);
    QCOMPARE(w.boutWindow()
                 ->drawModel->index(0, DrawListModel::BoutColumn)
                 .data(Qt::FontRole)
                 .value<QFont>()
                 .bold(),
             true);
    // The next bout is the one after it, not one further.
    w.nextBoutAction->trigger();
    // After the undo the draw row is 0 again, so the next step goes to row 1, not row 2.
    QCOMPARE(w.session().drawRow(), 1);
    QCOMPARE(w.kb().nameAo->text(), QStringLiteral("Weber  GER"));
}

void BoutsTest::startCategory_setsMatchTimeOnlyWhenChosen()
{
    // Three windows are opened one after another on the same preferences file. Each block flushes
    // before the next block reads the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    WindowFixture fixture;
    // Builds a window on the fixture's fakes, with a Preferences object chosen by the caller.
    auto open = [&](Preferences &prefs) {
        VurodoServices services;
        services.sound = &fixture.sound;
        services.dialogs = &fixture.dialogs;
        services.settingsDir = fixture.dir.path();
        services.preferences = &prefs;
        return std::make_unique<Vurodo>(services);
    };
    {
        Preferences prefs(path);
        auto w = open(prefs);
        // With no start category chosen, the clock opens at 1:30.
        QCOMPARE(clockShown(*w), QStringLiteral("1:30"));
        QList<Category> list = w->categoryList();
        // 150 seconds is shown as 2:30, and the board's minutes as 2.
        list.append({QStringLiteral("Veterans"), 150});
        w->setCategoryList(list);
        w->setStartCategory(QStringLiteral("Veterans"));
        prefs.flush();
    }
    {
        Preferences prefs(path);
        auto w = open(prefs);
        QCOMPARE(w->Text5->text() + u':' + w->Text6->text(), QStringLiteral("2:30"));
        QCOMPARE(clockShown(*w), QStringLiteral("2:30"));
        QCOMPARE(w->kb().Label5->text(), QStringLiteral("2"));
        // An empty start category clears the choice: the next window opens at 1:30, but Veterans
        // stays in the category list.
        w->setStartCategory({});
        prefs.flush();
    }
    Preferences prefs(path);
    auto w = open(prefs);
    QCOMPARE(clockShown(*w), QStringLiteral("1:30"));
    QVERIFY(categories::find(w->categoryList(), QStringLiteral("Veterans")));
    // Nothing of it goes into the eight lines of kumite.tvr.
    QVERIFY(!QFile::exists(fixture.settingsFile()));
}

void BoutsTest::importDraw_loadsAllOrNothing()
{
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    QTemporaryDir dir;
    const QString good = writeFile(
        dir, "good.csv", drawHeader + "1,Senior,Sato,JPN,Dupont,FRA\n2,Cadet,Rossi,ITA,Weber,GER\n");
    const QString bad =
        writeFile(dir, "bad.csv", drawHeader + "1,Senior,Sato,JPN,Dupont,FRA\n2,Cadet,Rossi\n");

    BoutWindow *bout = w.boutWindow();
    QSignalSpy imported(bout, &BoutWindow::drawImported);
    // The fake file dialog returns this path when the import button asks for a file.
    fixture.dialogs.nextFile = good;
    bout->importButton->click();
    // QTRY because the import finishes later and reports through drawImported, whose first
    // argument tells whether it succeeded.
    QTRY_COMPARE(imported.size(), 1);
    QCOMPARE(imported.at(0).at(0).toBool(), true);
    QCOMPARE(bout->drawModel->rowCount(), 2);
    QCOMPARE(cell(bout, 1, DrawListModel::AkaColumn).toString(), QStringLiteral("Rossi (ITA)"));

    // A failed import reports false, shows its errors, and leaves the draw already loaded
    // untouched.
    bout->importDraw(bad);
    QTRY_COMPARE(imported.size(), 2);
    QCOMPARE(imported.at(1).at(0).toBool(), false);
    QVERIFY(bout->drawErrors->isVisibleTo(bout));
    QVERIFY(bout->drawErrors->text().contains(QStringLiteral("line 3: 3 columns")));
    // The draw loaded before stays.
    QCOMPARE(w.session().draw().size(), 2);

    // Picking a bout from the list loads it.
    bout->drawList->selectRow(1);
    bout->loadButton->click();
    QCOMPARE(w.session().drawRow(), 1);
    QCOMPARE(w.session().boutCard().competitor(Side::Ao).name, QStringLiteral("Weber"));
}

void BoutsTest::importDraw_readsOnlyPlainFiles_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("error");
    // A FIFO without a writer used to hold the reading for ever, and a
    // device to be read without end.
    QTest::newRow("FIFO") << "fifo"
                          << "is not a plain file";
    QTest::newRow("device") << "/dev/zero"
                            << "is not a plain file";
    QTest::newRow("folder") << "folder"
                            << "is not a plain file";
    QTest::newRow("missing file") << "missing.csv"
                                  << "cannot read";
}

void BoutsTest::importDraw_readsOnlyPlainFiles()
{
    QFETCH(QString, what);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // An absolute path such as /dev/zero is used as given; other names go inside the temporary
    // folder. missing.csv is never created.
    QString path = what.startsWith(u'/') ? what : dir.filePath(what);
    // Creates a FIFO that no process writes to, with owner-only access.
    if (what == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (what == u"folder")
        QVERIFY(QDir().mkpath(path));
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    BoutWindow *bout = w.boutWindow();
    QSignalSpy imported(bout, &BoutWindow::drawImported);
    fixture.dialogs.nextFile = path;
    bout->importButton->click();
    QTRY_COMPARE(imported.size(), 1);
    QCOMPARE(imported.at(0).at(0).toBool(), false);
    QVERIFY2(bout->drawErrors->text().contains(error), qPrintable(bout->drawErrors->text()));
    // After a refusal the import button must be enabled again for another try.
    QVERIFY(bout->importButton->isEnabled());
}

void BoutsTest::importDraw_atAndBeyondLimits_keepsWindowResponsive_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // empty: loaded

    // Rows at each limit and past it: 10,000 bouts and 256-character fields load; one bout more,
    // one character more, a 5 MB quoted field (5 << 20 = 5,242,880 bytes) and a million bouts are
    // all refused.
    QTest::newRow("10,000 bouts, fields of 256 characters") << bigDraw(10'000, 256) << QString();
    QTest::newRow("10,001 bouts") << bigDraw(10'001, 20) << "a draw holds at most 10000 bouts";
    QTest::newRow("a field of 257 characters") << bigDraw(3, 257) << "a field longer than 256 characters";
    QTest::newRow("a quoted name of 5 MB")
        << drawHeader + "1,Senior,\"" + QByteArray(5 << 20, 'n') + "\",JPN,Dupont,FRA\n"
        << "a field longer than 256 characters";
    QTest::newRow("1,000,000 bouts") << bigDraw(1'000'000, 1) << "a draw holds at most 10000 bouts";
}

void BoutsTest::importDraw_atAndBeyondLimits_keepsWindowResponsive()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "draw.csv", file);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.show();
    w.boutAction->trigger();
    BoutWindow *bout = w.boutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(bout));
    QSignalSpy imported(bout, &BoutWindow::drawImported);

    // Started before the import. The largest gap is only reported with qInfo, never asserted.
    GapMeter gaps;
    bout->importDraw(path);
    // Large files get up to 20 s to be read.
    QTRY_COMPARE_WITH_TIMEOUT(imported.size(), 1, 20000);
    QCOMPARE(imported.at(0).at(0).toBool(), error.isEmpty());
    if (!error.isEmpty()) {
        QVERIFY2(bout->drawErrors->text().contains(error), qPrintable(bout->drawErrors->text()));
        qInfo("refused; largest gap between events %.1f ms", gaps.worstMs());
        return;
    }
    const int bouts = static_cast<int>(w.session().draw().size());
    QCOMPARE(bouts, 10'000);
    // The list is handed a first batch of rows only ...
    QCOMPARE(bout->drawModel->drawSize(), bouts);
    // The model knows the full draw size but exposes at most batchRows rows until the view asks
    // for more.
    QVERIFY(bout->drawModel->rowCount() <= DrawListModel::batchRows);
    QTest::qWait(100);
    const double filling = gaps.worstMs();
    // ... and the rest as the operator scrolls down to them.
    QScrollBar *bar = bout->drawList->verticalScrollBar();
    // Each jump to the scroll bar's end makes the view ask for the next batch. The short waits let
    // it do so until all rows are present.
    while (bout->drawModel->rowCount() < bouts) {
        bar->setValue(bar->maximum());
        QTest::qWait(2);
    }
    bar->setValue(bar->maximum());
    QTest::qWait(50);
    const QString last = cell(bout, bouts - 1, DrawListModel::BoutColumn).toString();
    // The last row's bout column must hold the last bout number, 10000.
    QCOMPARE(last, QString::number(bouts));
    qInfo("largest gap between events: %.1f ms while loading and showing the list, %.1f ms with scrolling to "
          "its end",
          filling, gaps.worstMs());
}

void BoutsTest::closingWindow_cancelsReading()
{
    QTemporaryDir dir;
    // 10,000 rows of five 100-character fields give about 510 bytes per row, about 5 MB in all.
    const QString path = writeFile(dir, "draw.csv", bigDraw(10'000, 100));
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.boutAction->trigger();
    BoutWindow *bout = w.boutWindow();
    QSignalSpy imported(bout, &BoutWindow::drawImported);
    bout->importDraw(path);
    // The import button stays disabled while the file is being read.
    QVERIFY(!bout->importButton->isEnabled());
    bout->close();
    // The reading of 5 MB ends well within this; its result is dropped.
    QTest::qWait(1500);
    // Closing the window drops the result: no signal is sent, no draw is loaded, and the button is
    // enabled again.
    QCOMPARE(imported.size(), 0);
    QVERIFY(w.session().draw().isEmpty());
    QVERIFY(bout->importButton->isEnabled());
}

void BoutsTest::typingNames_leavesClockAlone()
{
    // The S key starts the clock from the control window; a name with an S
    // typed in the Bout window must not.
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.show();
    w.boutAction->trigger();
    BoutWindow *bout = w.boutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(bout));
    bout->activateWindow();
    bout->akaName->setFocus();
    // Types into the focused name field of the Bout window, so the S keys go there and not to the
    // control window.
    QTest::keyClicks(bout->akaName, QStringLiteral("Suzuki Sakura"));
    QCOMPARE(bout->akaName->text(), QStringLiteral("Suzuki Sakura"));
    // Timer1 stays stopped and the clock still reads its starting 1:30.
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(clockShown(w), QStringLiteral("1:30"));
}

QTEST_MAIN(BoutsTest)
#include "tst_bouts.moc"
