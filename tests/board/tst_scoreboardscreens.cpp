// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreboard opened on simulated desktops. The offscreen platform takes
// its screens from a file given when the application starts, so each desktop
// runs in a child process of this test, which reports what it saw.
#include "board/flagmark.h"
#include "board/kubord.h"
#include "fakes.h"
#include "screenchild.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QtTest>
#include <cstdlib>

namespace {

// main compares argv[1] with these strings to choose which child mode to run; argv[2] is the
// desktop file.
const char childOption[] = "--open-on-screens";
const char statesOption[] = "--check-states";
const char placeOption[] = "--place-windows";
const char namesOption[] = "--check-names";

// The parent compares these objects with QCOMPARE, so every rectangle is written with the same
// four keys.
QJsonObject rectJson(const QRect &r)
{
    return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

// Opens the scoreboard on the desktop of configFile and prints a report.
int runChild(int argc, char *argv[], const QByteArray &configFile)
{
    // The desktop must be chosen before QApplication is built, because the offscreen platform
    // reads its screens only at start.
    screenchild::useDesktop(configFile.constData());
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    // One click gives Aka 3 points, so the score label has text when scrPixels is read.
    w.Command6->click(); // Aka 3, so the score is drawn in white on red
    w.show();
    w.startscoreb();
    // Pending events are handled so the board's show and placement on its screen are done before
    // anything is measured.
    QApplication::processEvents();

    kubord &board = w.kb();
    // The picture has the screen's device pixel ratio, so the image's size in pixels is the
    // logical size times that ratio.
    const QPixmap picture = board.grab();
    const QImage image = picture.toImage();
    // Visible fields whose pixel box leaves the window.
    QJsonArray outside;
    const QRect window(QPoint(0, 0), board.size());
    // findChildren returns every descendant; hidden and unnamed widgets are skipped, and each box
    // is mapped into the board's coordinates before the check.
    for (QWidget *f : board.findChildren<QWidget *>()) {
        if (!f->isVisibleTo(&board) || f->objectName().isEmpty())
            continue;
        const QRect r(f->mapTo(&board, QPoint(0, 0)), f->size());
        if (!window.contains(r))
            outside.append(f->objectName());
    }
    // Widgets found outside the window are only reported; the parent logs them and does not fail
    // on them.
    const QJsonObject report{
        {"screen", board.screen()->name()},
        {"screenGeometry", rectJson(board.screen()->geometry())},
        {"geometry", rectJson(board.frameGeometry())},
        {"visible", board.isVisible()},
        {"sbtxt", w.sbtxt->text()},
        {"shtxt", w.shtxt->text()},
        {"pictureWidth", image.width()},
        {"pictureHeight", image.height()},
        {"pictureRatio", picture.devicePixelRatio()},
        {"topLeft", QColor(image.pixel(0, 0)).name()},
        {"bottomRight", QColor(image.pixel(image.width() - 1, image.height() - 1)).name()},
        {"scrPixels", board.scr->font().pixelSize()},
        {"outside", outside},
    };
    // The report is written to stdout as one line of compact JSON, which is what the parent reads
    // back.
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// Where a label's text puts ink, in the coordinates of `in`, drawn alone so
// that nothing its parents clip is lost; and whether the ink reaches the
// label's own edge, where the label itself would cut it.
struct Ink {
    // Union of every ink pixel, in the coordinates of the widget given to inkOf; a null QRect when
    // no pixel counts as ink.
    QRect rect;
    // Set when any ink pixel lies on the label's outermost row or column.
    bool touchesOwnEdge = false;
};

Ink inkOf(DesignLabel *label, QWidget *in)
{
    // Rendering into a transparent image of the label's own size leaves out parents and siblings,
    // so nothing clipped by a parent is lost.
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QColor fore = label->foreColor();
    const QColor back = label->backColor();
    // The distance is the sum of the absolute differences in red, green and blue, with alpha
    // ignored.
    auto distance = [](QRgb p, const QColor &c) {
        return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue());
    };
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as ink only when it is mostly opaque and, if the label has a
            // background colour, nearer the foreground: with white text on red (192,0,0), the
            // pixel (230,200,200) lies 135 from white and 438 from red, so it counts.
            if (qAlpha(p) < 128 || (back.isValid() && distance(p, back) <= distance(p, fore)))
                continue;
            // The union with a null rectangle is the new pixel itself, so the first ink pixel
            // starts the rectangle.
            ink.rect |= QRect(x, y, 1, 1);
            // Ink on the label's outer rows or columns means the text may run past the label and
            // be cut there.
            if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1)
                ink.touchesOwnEdge = true;
        }
    }
    // An empty result is left as the default QRect, so callers can test it with isNull.
    if (!ink.rect.isNull())
        ink.rect.translate(label->mapTo(in, QPoint(0, 0)));
    return ink;
}

// The widget's whole rectangle in the coordinates of `in`, whatever it draws; `in` must be one of
// its ancestors, as mapTo needs.
QRect boxIn(QWidget *w, QWidget *in)
{
    return QRect(w->mapTo(in, QPoint(0, 0)), w->size());
}

// Opens the scoreboard on the desktop of configFile, plain and mirrored, and
// writes two-digit and one-digit scores and field numbers onto it; prints
// every place where a digit is cut or runs into its neighbours.
int runStates(int argc, char *argv[], const QByteArray &configFile, const QString &horizontal)
{
    screenchild::useDesktop(configFile.constData());
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    // The correction has to be written before startscoreb, which reads it when the board opens.
    w.hsch->setText(horizontal);
    // A horizontal correction narrows the clock panel under digits that keep
    // their size: that is the operator's choice, not checked here.
    const bool checkClock = horizontal == QLatin1String("1");
    setClock(w, QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("8"));
    w.show();

    QJsonArray problems;
    int states = 0;
    QJsonObject fontPixels;
    QJsonObject measures;
    // Each pass calls startscoreb again, which replaces the board, so kb() is read afresh inside
    // the loop.
    for (bool mirrored : {false, true}) {
        {
            // The inner block ends the blocker before startscoreb, and the check is set without
            // triggering its handler.
            QSignalBlocker quiet(w.Check[18]);
            w.Check[18]->setValue(mirrored ? 1 : 0);
        }
        w.startscoreb();
        QApplication::processEvents();
        kubord &board = w.kb();
        const QRect window(QPoint(0, 0), board.size());
        // The clock area is the union of Shape3's and Frame1's boxes, so a score touching either
        // of them counts.
        const QRect clockBox = boxIn(board.Shape3, &board) | boxIn(board.Frame1, &board);
        const QRect numberBox = boxIn(board.Shape5, &board);

        // Five scores times four field numbers make 20 states for each layout and 40 in all, the
        // count the parent expects.
        for (const char *score : {"0", "9", "10", "88", "99"}) {
            for (const char *number : {"1", "9", "12", "99"}) {
                ++states;
                // The score labels are written directly, bypassing the match, so any text can be
                // tried in both halves at once.
                board.scr->setText(QString::fromLatin1(score));
                board.scb->setText(QString::fromLatin1(score));
                w.Text1->setText(QString::fromLatin1(number));
                w.Command12->click();
                const QString state =
                    QStringLiteral("%1 scores %2 field %3: ")
                        .arg(mirrored ? QStringLiteral("mirrored") : QStringLiteral("plain"))
                        .arg(QLatin1String(score), QLatin1String(number));
                // Every problem is prefixed with its layout, score and field number, so the report
                // says which state failed.
                auto problem = [&](const QString &what) { problems.append(state + what); };

                // scores[0] holds scr and scores[1] holds scb, in the order of the loop below.
                Ink scores[2];
                int i = 0;
                for (DesignLabel *l : {board.scr, board.scb}) {
                    const Ink ink = inkOf(l, &board);
                    scores[i++] = ink;
                    const QString name = l->objectName();
                    if (ink.rect.isNull())
                        problem(name + QStringLiteral(" shows nothing"));
                    if (ink.touchesOwnEdge)
                        problem(name + QStringLiteral(" cut by its label"));
                    if (!window.contains(ink.rect))
                        problem(name + QStringLiteral(" leaves the window"));
                    if (ink.rect.intersects(clockBox))
                        problem(name + QStringLiteral(" runs into the clock"));
                }
                if (scores[0].rect.intersects(scores[1].rect))
                    problems.append(state + QStringLiteral("the scores meet"));

                // The field number must show ink, touch none of its label's edges and lie wholly
                // inside Shape5's box.
                const Ink field = inkOf(board.Label4, &board);
                if (field.rect.isNull() || field.touchesOwnEdge || !numberBox.contains(field.rect))
                    problem(QStringLiteral("field number not wholly in its box"));

                for (DesignLabel *digit : {board.Label5, board.Label6, board.Label8}) {
                    // With a horizontal correction the loop stops before its first digit, so the
                    // clock digits go unchecked.
                    if (!checkClock)
                        break;
                    // The ink is measured in Frame1's coordinates so that it can be checked
                    // against Frame1's own rectangle.
                    const Ink ink = inkOf(digit, board.Frame1);
                    if (ink.rect.isNull() || ink.touchesOwnEdge || !board.Frame1->rect().contains(ink.rect))
                        problem(digit->objectName() + QStringLiteral(" cut by the clock panel"));
                }
                // The font sizes come only from the plain layout; the parent compares scr88 with
                // scr0 to see whether two digits were drawn smaller.
                if (!mirrored && qstrcmp(score, "88") == 0 && qstrcmp(number, "12") == 0) {
                    fontPixels[QStringLiteral("scr88")] = board.scr->font().pixelSize();
                    fontPixels[QStringLiteral("Label4_12")] = board.Label4->font().pixelSize();
                }
                if (!mirrored && qstrcmp(score, "0") == 0 && qstrcmp(number, "1") == 0)
                    fontPixels[QStringLiteral("scr0")] = board.scr->font().pixelSize();
            }
        }

        // The captions and the clock: the digits stand together in the
        // middle of their panel, each caption inside its box, the column
        // heads apart, the categories in the middle of the board.
        if (checkClock) {
            const QString layout = mirrored ? QStringLiteral("mirrored: ") : QStringLiteral("plain: ");
            auto problem = [&](const QString &what) { problems.append(layout + what); };
            QList<QRect> clock;
            // The three digit labels and Label7 are measured, then sorted by x, so the check runs
            // left to right in either layout.
            for (DesignLabel *l : {board.Label5, board.Label7, board.Label6, board.Label8})
                clock.append(inkOf(l, &board).rect);
            std::sort(clock.begin(), clock.end(),
                      [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
            QRect whole;
            for (int i = 0; i < clock.size(); ++i) {
                whole |= clock[i];
                // Arial's digits leave about a fifth of their height between
                // them; the colon a little more.
                if (i > 0 && clock[i].left() - clock[i - 1].right() > clock[i].height() / 3)
                    problem(QStringLiteral("the clock's digits stand apart"));
            }
            const QRect panel = boxIn(board.Frame1, &board);
            // The offset is recorded for the log whether or not it passes.
            measures[layout + QStringLiteral("clockOffset")] = whole.center().x() - panel.center().x();
            // The clock may sit off the panel's centre by at most a twentieth of the panel's
            // width, 15 pixels for a 300-pixel panel.
            if (std::abs(whole.center().x() - panel.center().x()) > panel.width() / 20)
                problem(QStringLiteral("the clock is not in the middle of its panel"));

            auto inside = [&](DesignLabel *caption, Shape *box) {
                // Caption and box are made visible first, since in this state they may be hidden
                // and would then draw nothing.
                caption->setVisible(true);
                box->setVisible(true);
                const int border = box->borderWidth();
                // The room is the box shrunk on each side by its border plus one pixel, so ink
                // touching the border's inner edge already fails.
                const QRect room =
                    boxIn(box, &board).adjusted(border + 1, border + 1, -border - 1, -border - 1);
                const Ink ink = inkOf(caption, &board);
                measures[layout + caption->objectName() + QStringLiteral(" air")] =
                    double(ink.rect.top() - room.top()) / ink.rect.height();
                // Clear of the border by a fifth of the letters' height.
                if (ink.rect.isNull() || !room.contains(ink.rect) ||
                    5 * (ink.rect.top() - room.top()) < ink.rect.height())
                    problem(caption->text() + QStringLiteral(" not inside its box"));
            };
            inside(board.label1(13), board.Shape5);
            for (Side s : bothSides)
                inside(board.senshuCaption(s), board.senshuBox(s));

            // Two groups of column heads are checked, label1(1) to (4) and label1(5) to (8), each
            // sorted by x.
            for (int first : {1, 5}) {
                QList<QRect> heads;
                for (int n = first; n < first + 4; ++n)
                    heads.append(inkOf(board.label1(n), &board).rect);
                std::sort(heads.begin(), heads.end(),
                          [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
                for (int i = 1; i < heads.size(); ++i) {
                    measures[layout + QStringLiteral("heads %1 gap").arg(first + i)] =
                        double(heads[i].left() - heads[i - 1].right()) / heads[i].height();
                    // Neighbouring heads must be at least two fifths of a head's height apart:
                    // heads 30 pixels high need a 12-pixel gap.
                    if (5 * (heads[i].left() - heads[i - 1].right()) < 2 * heads[i].height())
                        problem(QStringLiteral("penalty heads crowd together"));
                }
            }
            // label1(9) and label1(10) may sit off the board's middle by at most a fiftieth of its
            // width, 38 pixels on a 1920-pixel board.
            for (int n : {9, 10}) {
                const QRect ink = inkOf(board.label1(n), &board).rect;
                measures[layout + board.label1(n)->objectName()] = ink.center().x() - board.width() / 2;
                if (std::abs(ink.center().x() - board.width() / 2) > board.width() / 50)
                    problem(board.label1(n)->text() + QStringLiteral(" not in the middle"));
            }
        }

        // The KO count in its own panel; Senshu stays in sight beside it,
        // and no empty clock box stands below it.
        w.session().setSenshu(Side::Aka, true);
        w.session().ko();
        const Ink ko = inkOf(board.label1(14), board.Frame2);
        // The KO count is judged only without a correction, but the Senshu and empty-box checks
        // below run in every case.
        if (checkClock && (ko.rect.isNull() || ko.touchesOwnEdge || !board.Frame2->rect().contains(ko.rect) ||
                           !window.contains(boxIn(board.Frame2, &board))))
            problems.append(QStringLiteral("KO count cut"));
        const QRect senshu = inkOf(board.senshuCaption(Side::Aka), &board).rect;
        // Each corner of the Senshu ink must hit the caption itself in childAt, so no other field
        // lies over any part of it.
        for (const QPoint corner :
             {senshu.topLeft(), senshu.topRight(), senshu.bottomLeft(), senshu.bottomRight()}) {
            if (board.childAt(corner) != board.senshuCaption(Side::Aka))
                problems.append(QStringLiteral("Senshu covered during the KO count"));
        }
        if (board.Shape3->isVisibleTo(&board))
            problems.append(QStringLiteral("empty clock box under the KO count"));
        // Senshu is cleared and Command15_Click is called before the next pass, which reopens the
        // board on whatever state this pass left.
        w.session().setSenshu(Side::Aka, false);
        w.Command15_Click();
    }
    const QJsonObject report{
        {"states", states}, {"problems", problems}, {"fontPixels", fontPixels}, {"measures", measures}};
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// Opens the scoreboard on the desktop of configFile, plain and mirrored, with
// short, long and flagged names, one- and two-digit scores, both Senshu marks
// and a result below the clock; prints every place where a name or the
// result is cut or runs into another field.
int runNames(int argc, char *argv[], const QByteArray &configFile)
{
    screenchild::useDesktop(configFile.constData());
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.show();
    struct Names {
        const char *aka, *akaClub, *ao, *aoClub;
    };
    // One short pair with an empty club line, one ordinary pair, and one very long pair with
    // accented letters, read as UTF-8.
    const Names names[] = {
        {"Li", "", "Ng", "CHN"},
        {"Sato Kenji", "JPN", "Dupont Jean-Baptiste", "FRA"},
        {"Alexandrina Konstantinopoulou-Papadimitriou", "Karate Club Nordrhein-Westfalen e.V.",
         "Maximiliano Fernández de la Torre y Villanueva", "Real Federación Española de Karate"},
    };
    QJsonArray problems;
    int states = 0;
    QJsonObject fontPixels;
    for (bool mirrored : {false, true}) {
        {
            QSignalBlocker quiet(w.Check[18]);
            w.Check[18]->setValue(mirrored ? 1 : 0);
        }
        for (const Names &n : names) {
            BoutCard card;
            card.competitor(Side::Aka) = {QString::fromUtf8(n.aka), QString::fromUtf8(n.akaClub)};
            card.competitor(Side::Ao) = {QString::fromUtf8(n.ao), QString::fromUtf8(n.aoClub)};
            // The bout card is set before startscoreb, so the names are laid out as the board
            // opens.
            w.session().setBoutCard(card);
            w.startscoreb();
            QApplication::processEvents();
            kubord &board = w.kb();
            const QRect window(QPoint(0, 0), board.size());
            const QRect clockBox = boxIn(board.Shape3, &board) | boxIn(board.Frame1, &board);
            const QRect numberBox = boxIn(board.Shape5, &board);
            // Both Senshu boxes are forced visible, so the names are checked against boxes that
            // may stand beside them.
            for (Side s : bothSides) {
                board.senshuBox(s)->setVisible(true);
                board.senshuCaption(s)->setVisible(true);
            }
            // The result holds Aka's name, so with the longest pair it is also the longest result.
            board.showResult(QStringLiteral("Hantei  ") + QString::fromUtf8(n.aka), QColor(0xC0, 0, 0));
            for (const char *score : {"0", "88"}) {
                ++states;
                board.scr->setText(QString::fromLatin1(score));
                board.scb->setText(QString::fromLatin1(score));
                const QString state =
                    QStringLiteral("%1 %2 scores %3: ")
                        .arg(mirrored ? QStringLiteral("mirrored") : QStringLiteral("plain"),
                             QString::fromUtf8(n.aka), QLatin1String(score));
                auto problem = [&](const QString &what) { problems.append(state + what); };
                // Fields a name or the result must not meet: the two boxes, then the ink of the
                // scores and of label1(11), (12) and (9), then both Senshu boxes.
                QList<QPair<QString, QRect>> others{{QStringLiteral("the clock"), clockBox},
                                                    {QStringLiteral("the field number"), numberBox}};
                for (DesignLabel *l :
                     {board.scr, board.scb, board.label1(11), board.label1(12), board.label1(9)})
                    others.append({l->objectName(), inkOf(l, &board).rect});
                for (Side s : bothSides)
                    others.append({board.senshuBox(s)->objectName(), boxIn(board.senshuBox(s), &board)});
                for (Side s : bothSides) {
                    DesignLabel *name = board.competitorName(s);
                    const Ink ink = inkOf(name, &board);
                    const QString what = name->objectName();
                    // An invisible or empty name is reported once and its other checks are
                    // skipped.
                    if (!name->isVisibleTo(&board) || ink.rect.isNull()) {
                        problem(what + QStringLiteral(" shows nothing"));
                        continue;
                    }
                    if (ink.touchesOwnEdge)
                        problem(what + QStringLiteral(" cut by its label"));
                    // In the half where the side's own heading stands.
                    const bool leftHalf = (s == Side::Aka) != mirrored;
                    // The right half takes what is left over, so an odd width is fully covered: at
                    // 1367 the left half is 683 wide and the right half 684.
                    const QRect half = leftHalf ? QRect(0, 0, board.width() / 2, board.height())
                                                : QRect(board.width() / 2, 0,
                                                        board.width() - board.width() / 2, board.height());
                    // The name's drawn area grows by the flag's box and the club line's ink, so
                    // both must also keep to the half.
                    QRect drawn = ink.rect;
                    if (board.flag(s)->isVisibleTo(&board))
                        drawn |= boxIn(board.flag(s), &board);
                    if (DesignLabel *club = board.clubLine(s); club->isVisibleTo(&board)) {
                        const Ink clubInk = inkOf(club, &board);
                        if (clubInk.rect.isNull() || clubInk.touchesOwnEdge)
                            problem(club->objectName() + QStringLiteral(" cut or empty"));
                        if (clubInk.rect.intersects(ink.rect))
                            problem(club->objectName() + QStringLiteral(" runs into the name"));
                        drawn |= clubInk.rect;
                    }
                    if (!window.contains(drawn) || !half.contains(drawn))
                        problem(what + QStringLiteral(" leaves its half"));
                    for (const auto &[other, box] : others) {
                        if (drawn.intersects(box))
                            problem(what + QStringLiteral(" runs into ") + other);
                    }
                    // Font sizes are keyed by the first eight characters of Aka's name and the
                    // label's name, only for the plain layout at score 0.
                    if (!mirrored && qstrcmp(score, "0") == 0)
                        fontPixels[QString::fromUtf8(n.aka).left(8) + u'_' + what] = name->font().pixelSize();
                }
                const Ink result = inkOf(board.resultCaption, &board);
                // The result's whole box, not just its ink, is tested against the other fields.
                const QRect resultBox = boxIn(board.resultCaption, &board);
                if (result.rect.isNull() || result.touchesOwnEdge || !window.contains(resultBox))
                    problem(QStringLiteral("result cut"));
                for (const auto &[other, box] : others) {
                    if (resultBox.intersects(box))
                        problem(QStringLiteral("result runs into ") + other +
                                QStringLiteral(" %1,%2 %3x%4 vs %5,%6 %7x%8")
                                    .arg(resultBox.x())
                                    .arg(resultBox.y())
                                    .arg(resultBox.width())
                                    .arg(resultBox.height())
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height()));
                }
                // Both panels are cast to QWidget so that the initializer list holds one type.
                for (QWidget *panel :
                     {static_cast<QWidget *>(board.Frame3), static_cast<QWidget *>(board.Frame4)}) {
                    if (resultBox.intersects(boxIn(panel, &board)))
                        problem(QStringLiteral("result runs into ") + panel->objectName());
                }
            }
        }
    }
    const QJsonObject report{{"states", states}, {"problems", problems}, {"fontPixels", fontPixels}};
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// Shows the control window and opens the scoreboard; prints where each went.
int runPlacement(int argc, char *argv[], const QByteArray &configFile)
{
    screenchild::useDesktop(configFile.constData());
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.show();
    w.startscoreb();
    QApplication::processEvents();
    const QJsonObject report{
        {"primary", QGuiApplication::primaryScreen()->name()},
        {"primaryGeometry", rectJson(QGuiApplication::primaryScreen()->geometry())},
        {"controlScreen", QGuiApplication::screenAt(w.frameGeometry().center())->name()},
        {"controlPosition", rectJson(w.frameGeometry())},
        {"boardScreen", w.kb().screen()->name()},
    };
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

using screenchild::screen;

} // namespace

class TestScoreboardScreens : public QObject {
    Q_OBJECT
private slots:
    void start_onDesktop_fillsChosenScreen_data();
    void start_onDesktop_fillsChosenScreen();
    void digits_inEveryState_stayWholeAndClear_data();
    void digits_inEveryState_stayWholeAndClear();
    void names_atEverySize_fitTheirHalf_data();
    void names_atEverySize_fitTheirHalf();
    void controlWindow_opensOnPrimaryScreen_data();
    void controlWindow_opensOnPrimaryScreen();
};

void TestScoreboardScreens::start_onDesktop_fillsChosenScreen_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("sbtxt");
    QTest::addColumn<QString>("shtxt");
    QTest::addColumn<double>("ratio");

    const QJsonObject primary = screen("primary", 0, 0, 1920, 1080);
    // The second screen sits just right of the 1920-pixel primary, at x 1920, with its own DPI and
    // pixel ratio.
    auto beside = [&](int w, int h, int dpi = 96, double dpr = 1.0) {
        return QJsonArray{primary, screen("second", 1920, 0, w, h, dpi, dpr)};
    };
    auto row = [](const char *name, const QJsonArray &screens, const char *chosen, const char *sbtxt,
                  const char *shtxt, double ratio) {
        QTest::newRow(name) << screens << QString::fromLatin1(chosen) << QString::fromLatin1(sbtxt)
                            << QString::fromLatin1(shtxt) << ratio;
    };
    // At 15 twips a pixel, 1920 x 1080 gives 28800 x 16200 twips.
    row("1920x1080 beside", beside(1920, 1080), "second", "28800", "16200", 1.0);
    row("1280x1024 beside, narrow", beside(1280, 1024), "second", "19200", "15360", 1.0);
    row("1024x768 beside, narrow", beside(1024, 768), "second", "15360", "11520", 1.0);
    // 1366 x 15 = 20490, so an odd pixel width gives an exact twip width.
    row("1366x768 beside", beside(1366, 768), "second", "20490", "11520", 1.0);
    row("2560x1080 beside, very wide", beside(2560, 1080), "second", "38400", "16200", 1.0);
    row("3840x2160 beside", beside(3840, 2160), "second", "57600", "32400", 1.0);
    // 1920 x 1080 logical pixels at ratio 2: the twips follow the logical size, while the picture
    // is 3840 x 2160.
    row("3840x2160 at pixel ratio 2", beside(1920, 1080, 96, 2.0), "second", "28800", "16200", 2.0);
    // 120 DPI on a 96 DPI base: 1536 x 864 logical pixels at a ratio of 1.25.
    row("1920x1080 at 120 DPI", beside(1920, 1080, 120), "second", "23040", "12960", 1.25);
    // With no screen to the right, the board takes the one at x -1280 on the left.
    row("screen on the left when none on the right",
        QJsonArray{primary, screen("second", -1280, 0, 1280, 1024)}, "second", "19200", "15360", 1.0);
    // With only the primary screen, the board fills it.
    row("one screen alone", QJsonArray{primary}, "primary", "28800", "16200", 1.0);
}

void TestScoreboardScreens::start_onDesktop_fillsChosenScreen()
{
    QFETCH(QJsonArray, screens);
    QFETCH(QString, chosen);
    QFETCH(QString, sbtxt);
    QFETCH(QString, shtxt);
    QFETCH(double, ratio);

    // The report comes back empty when the child did not give one, which fails the QVERIFY below.
    const QJsonObject report = screenchild::run(screens, childOption);
    QVERIFY(!report.isEmpty());

    QCOMPARE(report["screen"].toString(), chosen);
    QVERIFY(report["visible"].toBool());
    // The whole screen and nothing beyond it.
    QCOMPARE(report["geometry"].toObject(), report["screenGeometry"].toObject());
    QCOMPARE(report["sbtxt"].toString(), sbtxt);
    QCOMPARE(report["shtxt"].toString(), shtxt);
    const QJsonObject geometry = report["geometry"].toObject();
    QCOMPARE(report["pictureRatio"].toDouble(), ratio);
    // The picture's size in pixels is the logical size times the ratio, rounded: 1536 x 1.25 =
    // 1920.
    QCOMPARE(report["pictureWidth"].toInt(), qRound(geometry["width"].toInt() * ratio));
    QCOMPARE(report["pictureHeight"].toInt(), qRound(geometry["height"].toInt() * ratio));
    // The red half reaches the top left corner, the blue half the bottom right.
    QCOMPARE(report["topLeft"].toString(), QStringLiteral("#c00000"));
    QCOMPARE(report["bottomRight"].toString(), QStringLiteral("#0000c0"));
    // Fields outside the window are only logged and never fail the test.
    qInfo("fields leaving the window: %s",
          QJsonDocument(report["outside"].toArray()).toJson(QJsonDocument::Compact).constData());
}

void TestScoreboardScreens::digits_inEveryState_stayWholeAndClear_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<QString>("hsch");
    QTest::addColumn<bool>("shrinks"); // two digits drawn smaller than one
    const QJsonObject primary = screen("primary", 0, 0, 1920, 1080);
    auto beside = [&](int w, int h) { return QJsonArray{primary, screen("second", 1920, 0, w, h)}; };
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(1366, 768), QSize(1024, 768),
                             QSize(3840, 2160), QSize(2560, 1080), QSize(3840, 1080)}) {
        const QByteArray name = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        // With no correction, two-digit scores keep the one-digit font size.
        QTest::newRow(name.constData()) << beside(size.width(), size.height()) << "1" << false;
    }
    // Fields moved closer together leave less room than two digits need.
    QTest::newRow("1920x1080, horizontal correction 1.25") << beside(1920, 1080) << "1.25" << true;
    QTest::newRow("1024x768, horizontal correction 1.25") << beside(1024, 768) << "1.25" << true;
}

void TestScoreboardScreens::digits_inEveryState_stayWholeAndClear()
{
    QFETCH(QJsonArray, screens);
    QFETCH(QString, hsch);
    QFETCH(bool, shrinks);
    // The correction goes to the child as its fourth argument, which main passes to runStates.
    const QJsonObject report = screenchild::run(screens, statesOption, {hsch});
    QVERIFY(!report.isEmpty());
    // Both layouts, five scores, four field numbers.
    QCOMPARE(report["states"].toInt(), 2 * 5 * 4);
    const QJsonObject pixels = report["fontPixels"].toObject();
    qInfo("score and field number font pixels: %s",
          QJsonDocument(pixels).toJson(QJsonDocument::Compact).constData());
    qInfo("clock and categories off the middle: %s",
          QJsonDocument(report["measures"].toObject()).toJson(QJsonDocument::Compact).constData());
    // scr88 below scr0 means two digits were drawn smaller; that must happen only in the rows that
    // expect it.
    QCOMPARE(pixels["scr88"].toInt() < pixels["scr0"].toInt(), shrinks);
    const QJsonArray problems = report["problems"].toArray();
    // Every problem the child found is printed when the list is not empty.
    QVERIFY2(problems.isEmpty(), QJsonDocument(problems).toJson().constData());
}

void TestScoreboardScreens::names_atEverySize_fitTheirHalf_data()
{
    QTest::addColumn<QJsonArray>("screens");
    const QJsonObject primary = screen("primary", 0, 0, 1920, 1080);
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
                             QSize(3840, 2160), QSize(2560, 1080), QSize(3440, 1440)}) {
        const QByteArray name = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow(name.constData())
            << QJsonArray{primary, screen("second", 1920, 0, size.width(), size.height())};
    }
}

void TestScoreboardScreens::names_atEverySize_fitTheirHalf()
{
    QFETCH(QJsonArray, screens);
    const QJsonObject report = screenchild::run(screens, namesOption);
    QVERIFY(!report.isEmpty());
    // Both layouts, three pairs of names, two scores.
    QCOMPARE(report["states"].toInt(), 2 * 3 * 2);
    qInfo("name font pixels: %s",
          QJsonDocument(report["fontPixels"].toObject()).toJson(QJsonDocument::Compact).constData());
    const QJsonArray problems = report["problems"].toArray();
    QVERIFY2(problems.isEmpty(), QJsonDocument(problems).toJson().constData());
}

void TestScoreboardScreens::controlWindow_opensOnPrimaryScreen_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<QString>("board");
    // The first screen listed is the primary one.
    QTest::newRow("public screen on the right")
        << QJsonArray{screen("primary", 0, 0, 1920, 1080), screen("second", 1920, 0, 1920, 1080)} << "second";
    QTest::newRow("public screen on the left")
        << QJsonArray{screen("primary", 1920, 0, 1366, 768), screen("second", 0, 0, 1920, 1080)} << "second";
    QTest::newRow("public screen above")
        << QJsonArray{screen("primary", 0, 1080, 1920, 1080), screen("second", 0, 0, 1920, 1080)} << "second";
}

void TestScoreboardScreens::controlWindow_opensOnPrimaryScreen()
{
    QFETCH(QJsonArray, screens);
    QFETCH(QString, board);
    const QJsonObject report = screenchild::run(screens, placeOption);
    QVERIFY(!report.isEmpty());
    QCOMPARE(report["primary"].toString(), QStringLiteral("primary"));
    QCOMPARE(report["controlScreen"].toString(), QStringLiteral("primary"));
    QCOMPARE(report["boardScreen"].toString(), board);
    // 2000 and 100 twips from the primary screen's corner, at 15 twips a pixel.
    const QJsonObject primary = report["primaryGeometry"].toObject();
    const QJsonObject control = report["controlPosition"].toObject();
    // 2000 / 15 = 133.3 gives 133 and 100 / 15 = 6.7 gives 7, so the twips are rounded to the
    // nearest pixel.
    QCOMPARE(control["x"].toInt() - primary["x"].toInt(), 133);
    QCOMPARE(control["y"].toInt() - primary["y"].toInt(), 7);
}

int main(int argc, char *argv[])
{
    // Child modes are chosen before any QApplication exists, because each mode builds its own
    // after choosing the desktop.
    if (argc >= 3 && qstrcmp(argv[1], childOption) == 0)
        return runChild(argc, argv, QByteArray(argv[2]));
    if (argc >= 3 && qstrcmp(argv[1], statesOption) == 0)
        return runStates(argc, argv, QByteArray(argv[2]),
                         argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("1"));
    if (argc >= 3 && qstrcmp(argv[1], namesOption) == 0)
        return runNames(argc, argv, QByteArray(argv[2]));
    if (argc >= 3 && qstrcmp(argv[1], placeOption) == 0)
        return runPlacement(argc, argv, QByteArray(argv[2]));
    QApplication app(argc, argv);
    TestScoreboardScreens test;
    // Sets the source path QtTest uses to find test data before qExec runs the test functions.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scoreboardscreens.moc"
