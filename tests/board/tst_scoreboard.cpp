// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <cmath>

// The scoreboard opened on the offscreen platform's only screen (800 x 800 at
// 96 DPI, 12000 x 12000 twips: a narrow screen).
class TestScoreboard : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts from a new fixture and a new control
    // window with no scoreboard left over from an earlier test.
    void init();
    // Runs after each test function, including a failed one, so the next test never sees this
    // test's windows.
    void cleanup();

    void start_singleScreen_fillsPrimaryAndWritesSize();
    void start_unusableCorrections_becomeOne();
    void start_twice_givesLayoutOfOnce();
    void start_clockDigits_drawnWhollyInTheirPlaces();
    void start_mirrored_placesAkaRightAndAoLeft();
    void start_copiesExactlyTheSetLampsSenshuAndScores();
    void start_afterWritesWhileClosed_showsThem();
    void set_whileOpen_showsFieldNumberInPlace();
    void set_whileClosed_showsAtNextStart();
    void clickFieldNumber_closesScoreboardOnly();
    void close_whileClosed_doesNothing();
    void closeProgram_discardsScoreboard();
    void controlWindowScores_twoDigits_stayInTheirHalves_data();
    void controlWindowScores_twoDigits_stayInTheirHalves();

private:
    // Owns the control window; w_ points into it and is valid only while the fixture lives.
    std::unique_ptr<WindowFixture> fixture_;
    Vurodo *w_ = nullptr;
};

namespace {

// Names of the lamps, Senshu boxes and Senshu marks shown on the board.
QStringList shownMarks(const kubord &board)
{
    // Names come out in a fixed order, Shape4 in index order and then label1(15) and label1(16),
    // which is the order the expected lists in the tests use.
    QStringList out;
    for (int n = kubord::shape4First; n <= kubord::shape4Last; ++n) {
        // Only Shape4 indices 5 to 20 and 37 upwards count here; other Shape4 indices are ignored
        // even when visible, so their state cannot change the result.
        const bool lit = (n >= 5 && n <= 20) || n >= 37;
        if (lit && !board.Shape4(n)->isHidden())
            out << board.Shape4(n)->objectName();
    }
    // The two label1 boxes are checked after the Shape4 loop, so they always end the list.
    for (int n : {15, 16}) {
        if (!board.label1(n)->isHidden())
            out << board.label1(n)->objectName();
    }
    return out;
}

// Rightmost pixel column in which the label draws dark ink, in its own
// coordinates; -1 if none.
int inkRight(QWidget *label)
{
    // grab() draws the label with its own background, so a light background counts as no ink and
    // only pixels darker than mid grey (qGray below 128) are taken.
    const QImage image = label->grab().toImage();
    // Columns are scanned from the right and the first column holding any dark pixel wins, so the
    // result is the ink's right edge and not its width.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

} // namespace

void TestScoreboard::init()
{
    // create() hands back a reference to the window the fixture owns; w_ is only a view of it and
    // must not outlive fixture_.
    fixture_ = std::make_unique<WindowFixture>();
    w_ = &fixture_->create();
}

void TestScoreboard::cleanup()
{
    // Destroying the fixture takes the control window and any scoreboard with it; w_ is cleared so
    // nothing can use the freed window.
    fixture_.reset();
    w_ = nullptr;
}

void TestScoreboard::start_singleScreen_fillsPrimaryAndWritesSize()
{
    // The offscreen screen is 800 pixels on each side at 96 DPI, which is 15 twips a pixel, so
    // both sizes should read 800 x 15 = 12000.
    w_->startscoreb();
    kubord *board = w_->scoreboardIfAny();
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QCOMPARE(board->screen(), QGuiApplication::primaryScreen());
    QCOMPARE(board->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(w_->sbtxt->text(), QStringLiteral("12000"));
    QCOMPARE(w_->shtxt->text(), QStringLiteral("12000"));
    // The half backgrounds meet the window's edges.
    QCOMPARE(board->Shape1->geometry().left(), 0);
    QCOMPARE(board->Shape2->geometry().right(), board->width() - 1);
    QCOMPARE(board->Shape2->geometry().bottom(), board->height() - 1);
    // The board carries no frame and is a tool window, so its geometry is exactly the screen's and
    // it stays out of the ordinary window list.
    QVERIFY(board->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(board->windowFlags().testFlag(Qt::Tool));
    // What task bars and window lists call it.
    QCOMPARE(board->windowHandle()->title(), QStringLiteral("Tavor Vurodo Scoreboard"));
}

void TestScoreboard::start_unusableCorrections_becomeOne()
{
    // Zero, empty and negative corrections are all unusable and each one should be rewritten as 1
    // when the board starts.
    w_->hsch->setText(QStringLiteral("0"));
    w_->vsch->setText(QString());
    w_->fsch->setText(QStringLiteral("-3"));
    w_->startscoreb();
    QCOMPARE(w_->hsch->text(), QStringLiteral("1"));
    QCOMPARE(w_->vsch->text(), QStringLiteral("1"));
    QCOMPARE(w_->fsch->text(), QStringLiteral("1"));
    // 12000 twips wide: fx = ff = 0.75.
    QCOMPARE(design::left(w_->kb().scr), 1560 * 0.75);
    QCOMPARE(design::fontSize(w_->kb().scr), 189.75 * 0.75);
}

void TestScoreboard::start_twice_givesLayoutOfOnce()
{
    w_->startscoreb();
    // The layout and geometry of a single start are recorded before the second start so the two
    // can be compared name by name.
    const scaling::BoardLayout once = w_->kb().layout();
    const QRect geometryOnce = w_->kb().geometry();
    QPointer<kubord> first = w_->scoreboardIfAny();

    w_->startscoreb();
    QVERIFY(first.isNull());
    QCOMPARE(w_->kb().geometry(), geometryOnce);
    const scaling::BoardLayout twice = w_->kb().layout();
    QCOMPARE(twice.size(), once.size());
    // QVERIFY2 prints the field name, so a failure shows which field the second start placed
    // differently.
    for (const auto &[name, g] : once)
        QVERIFY2(twice.at(name) == g, qPrintable(name));

    // Counting every top-level kubord catches an old board that was only hidden and not deleted.
    int boards = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        boards += qobject_cast<kubord *>(top) ? 1 : 0;
    QCOMPARE(boards, 1);
}

void TestScoreboard::start_clockDigits_drawnWhollyInTheirPlaces()
{
    // Writes three clock digits before the board opens, so the start must copy them onto the
    // board.
    setClock(*w_, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"));
    w_->startscoreb();
    kubord &board = w_->kb();
    // The units digit lies above the tens digit on an opaque background, and
    // the clock panel clips the units digit on its right.
    QVERIFY(inkRight(board.Label6) >= 0);
    // Label6's rightmost ink must lie left of Label8's position, or the tens digit would vanish
    // under the units digit drawn above it.
    QVERIFY(board.Label6->x() + inkRight(board.Label6) < board.Label8->x());
    QVERIFY(inkRight(board.Label8) >= 0);
    // Label8's ink must end before Frame1's width, or the panel would clip it on the right.
    QVERIFY(board.Label8->x() + inkRight(board.Label8) < board.Frame1->width());
}

void TestScoreboard::start_mirrored_placesAkaRightAndAoLeft()
{
    // The blocker keeps Check[18] from signalling while it is set, so the mirrored layout is
    // applied only by startscoreb below and not by the check's own handler.
    QSignalBlocker quiet(w_->Check[18]);
    w_->Check[18]->setValue(1);
    w_->startscoreb();
    kubord &board = w_->kb();
    // The screen is 12000 twips wide against a 16000-twip design, so every design x is multiplied
    // by 0.75.
    const double fx = 0.75; // 12000 / 16000
    QCOMPARE(design::left(board.scr), 12700 * fx);
    QCOMPARE(design::left(board.scb), 1800 * fx);
    QCOMPARE(design::left(board.Shape1), 8000 * fx);
    // In the mirrored layout Shape2 starts at the left edge and Shape1 at 8000 x 0.75 = 6000, the
    // two halves swapped.
    QCOMPARE(design::left(board.Shape2), 0.0);
    QCOMPARE(design::left(board.Frame3), 11160 * fx);
    QCOMPARE(design::left(board.Frame4), 360 * fx);
    QCOMPARE(design::left(board.Shape4(37)), 9875 * fx);
    QCOMPARE(design::left(board.Shape4(38)), 4020 * fx);
    QCOMPARE(design::left(board.label1(15)), 10050 * fx);
    QCOMPARE(design::left(board.label1(16)), 4205 * fx);
    // A narrow screen puts the side names at their own places.
    QCOMPARE(design::left(board.label1(11)), 12500 * fx);
    // On this narrow screen label1(12) takes an extra factor of 0.9: 1000 x 0.75 x 0.9 = 675.
    QCOMPARE(design::left(board.label1(12)), 1000 * fx * 0.9);
}

void TestScoreboard::start_copiesExactlyTheSetLampsSenshuAndScores()
{
    w_->Command6->click(); // Aka 3
    w_->IpponB->click();   // Ao 1
    // Aka's K and H of category 1 and Ao's Senshu, without what setting them
    // does.
    setMatch(*w_, [](MatchState &s) {
        s.side(Side::Aka).penalties[0][static_cast<size_t>(PenaltyStep::K)] = true;
        s.side(Side::Aka).penalties[0][static_cast<size_t>(PenaltyStep::H)] = true;
        s.side(Side::Ao).senshu = true;
    });
    setClock(*w_, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7"));

    w_->startscoreb();
    kubord &board = w_->kb();
    // Exactly these four marks in this order; any further lit lamp or Senshu mark would mean the
    // start copied something that was never set.
    QCOMPARE(shownMarks(board), (QStringList{"Shape4(6)", "Shape4(8)", "Shape4(38)", "label1(16)"}));
    QCOMPARE(board.scr->text(), QStringLiteral("3"));
    QCOMPARE(board.scb->text(), QStringLiteral("1"));
    // The three clock labels are joined so that one comparison checks each digit landed in its own
    // label: "1", "2" and "7" give "127".
    QCOMPARE(board.Label5->text() + board.Label6->text() + board.Label8->text(), QStringLiteral("127"));
}

void TestScoreboard::start_afterWritesWhileClosed_showsThem()
{
    // With the scoreboard discarded, kb() still hands back a board, hidden, and writes made now
    // land on it.
    w_->discardScoreboard();
    w_->SanbonB->click(); // Ao 3 while no scoreboard is shown
    QVERIFY(!w_->kb().isVisible());
    QCOMPARE(w_->kb().scb->text(), QStringLiteral("3"));

    // Reopening must keep the score written while closed and not reset it.
    w_->startscoreb();
    QVERIFY(w_->kb().isVisible());
    QCOMPARE(w_->kb().scb->text(), QStringLiteral("3"));
}

void TestScoreboard::set_whileOpen_showsFieldNumberInPlace()
{
    w_->startscoreb();
    DesignLabel *number = w_->kb().Label4;
    // The one-digit place, font and width are kept so the two-digit and back-to-one cases can be
    // measured against them.
    const double left = design::left(number), top = design::top(number), font = design::fontSize(number);
    const double oneDigitWidth = design::width(number);
    w_->Text1->setText(QStringLiteral("12"));
    // Text1 holds the new field number and Command12 applies it to Label4.
    w_->Command12->click();
    QCOMPARE(number->text(), QStringLiteral("12"));
    // Wider, around the one digit's centre, and inside the number's box.
    QVERIFY(design::width(number) > oneDigitWidth);
    // The two-digit label keeps the one-digit label's centre to within 0.1 design units, so it
    // grows equally to both sides.
    QVERIFY(std::abs((design::left(number) + design::width(number) / 2) - (left + oneDigitWidth / 2)) < 0.1);
    const Shape *box = w_->kb().Shape5;
    QVERIFY(design::left(number) > design::left(box));
    QVERIFY(design::left(number) + design::width(number) < design::left(box) + design::width(box));
    QCOMPARE(design::fontSize(number), font);

    // Back to one digit: exactly the place it had.
    w_->Text1->setText(QStringLiteral("7"));
    w_->Command12->click();
    // Going back to one digit must restore the exact left, top and width, so the place cannot
    // drift over repeated changes.
    QCOMPARE(design::left(number), left);
    QCOMPARE(design::top(number), top);
    QCOMPARE(design::width(number), oneDigitWidth);
}

void TestScoreboard::set_whileClosed_showsAtNextStart()
{
    w_->discardScoreboard();
    w_->Text1->setText(QStringLiteral("3"));
    w_->Command12->click();
    QVERIFY(!w_->kb().isVisible());
    QCOMPARE(w_->kb().Label4->text(), QStringLiteral("3"));

    // Text1 changes without Command12 being clicked, yet the next start shows 4, so startscoreb
    // reads Text1 itself.
    w_->Text1->setText(QStringLiteral("4"));
    w_->startscoreb();
    QCOMPARE(w_->kb().Label4->text(), QStringLiteral("4"));
}

void TestScoreboard::clickFieldNumber_closesScoreboardOnly()
{
    // The control window is shown so the test can check that closing the board leaves it visible.
    w_->show();
    w_->startscoreb();
    QPointer<kubord> board = w_->scoreboardIfAny();
    // Clicking Label4, the field number, closes the scoreboard.
    QTest::mouseClick(board->Label4, Qt::LeftButton);
    QVERIFY(!w_->scoreboardIfAny());
    // The board may be hidden at once and deleted later; QTRY_VERIFY runs the event loop until the
    // pointer clears or the default timeout passes.
    QVERIFY(board.isNull() || !board->isVisible());
    QTRY_VERIFY(board.isNull());
    QVERIFY(w_->isVisible());

    // A score given while the board is closed must appear once it is reopened.
    w_->Command6->click();
    w_->startscoreb();
    QCOMPARE(w_->kb().scr->text(), QStringLiteral("3"));

    // Clicks elsewhere on the board do nothing.
    QTest::mouseClick(w_->kb().Label5, Qt::LeftButton);
    // Neither the clock digit nor label1(13) reacts to a click, so only Label4 closes the board.
    QTest::mouseClick(w_->kb().label1(13), Qt::LeftButton);
    QVERIFY(w_->scoreboardIfAny());
    QVERIFY(w_->kb().isVisible());
}

void TestScoreboard::close_whileClosed_doesNothing()
{
    w_->startscoreb();
    // Command2 closes the board; clicking it again and triggering closesc with no board open must
    // leave things as they are and must not open a board.
    w_->Command2->click();
    QVERIFY(!w_->scoreboardIfAny());
    w_->Command2->click();
    w_->closesc->trigger();
    QVERIFY(!w_->scoreboardIfAny());
    // The startsc action opens the board just as startscoreb does.
    w_->startsc->trigger();
    QVERIFY(w_->kb().isVisible());
}

void TestScoreboard::closeProgram_discardsScoreboard()
{
    w_->show();
    w_->startscoreb();
    QPointer<kubord> board = w_->scoreboardIfAny();
    // Command14 ends the program: the board is deleted at once and the control window is hidden.
    w_->Command14->click();
    QVERIFY(board.isNull());
    QVERIFY(!w_->isVisible());
}

void TestScoreboard::controlWindowScores_twoDigits_stayInTheirHalves_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("plain") << false;
    QTest::newRow("mirrored") << true;
}

void TestScoreboard::controlWindowScores_twoDigits_stayInTheirHalves()
{
    QFETCH(bool, mirrored);
    // Check[17] is set without blocking its signals, so whatever its change triggers runs before
    // the positions are read.
    w_->Check[17]->setValue(mirrored ? 1 : 0);
    // The centres are taken with the starting scores, before setScores writes two digits into
    // each.
    const double aoCentre = design::left(w_->scb) + design::width(w_->scb) / 2;
    const double akaCentre = design::left(w_->scr) + design::width(w_->scr) / 2;
    setScores(*w_, 99, 88);
    // Blue half (Shape1) for Ao, red half (Shape2) for Aka, wherever they are.
    QVERIFY(w_->Shape1->geometry().contains(w_->scb->geometry()));
    QVERIFY(w_->Shape2->geometry().contains(w_->scr->geometry()));
    QVERIFY(!w_->scb->geometry().intersects(w_->scr->geometry()));
    // The centres must stay within half a unit, so a two-digit score grows around the centre its
    // label had before.
    QVERIFY(std::abs(design::left(w_->scb) + design::width(w_->scb) / 2 - aoCentre) < 0.5);
    QVERIFY(std::abs(design::left(w_->scr) + design::width(w_->scr) / 2 - akaCentre) < 0.5);
}

QTEST_MAIN(TestScoreboard)
#include "tst_scoreboard.moc"
