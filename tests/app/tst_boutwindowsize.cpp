// SPDX-License-Identifier: GPL-3.0-or-later
// The Bout window on small screens: it fits on the screen with a window
// manager's frame around it, and its draw list shows enough bouts to work
// from. The offscreen platform takes its screen from a file given when the
// application starts, so each screen runs in a child process of this test.
#include "app/boutwindow.h"
#include "fakes.h"
#include "screenchild.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTableView>
#include <QtTest>

namespace {

const char childOption[] = "--bout-window-on";
// A window manager's title bar and borders, as the control window reserves
// them (4 pixels of border, a 23-pixel title bar).
const QMargins frame(4, 27, 4, 4);

// Opens the Bout window with a long draw on the screen of configFile and
// prints where it stands and how many bouts of the draw it shows whole.
int runChild(int argc, char *argv[], const QByteArray &configFile)
{
    screenchild::useDesktop(configFile.constData());
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    QList<DrawRow> draw;
    for (int i = 1; i <= 40; ++i) {
        BoutCard c;
        c.number = QString::number(i);
        c.category = QStringLiteral("Senior");
        c.competitor(Side::Aka) = {QStringLiteral("Sato"), QStringLiteral("JPN")};
        c.competitor(Side::Ao) = {QStringLiteral("Dupont"), QStringLiteral("FRA")};
        draw.append(DrawRow(c));
    }
    w.session().setDraw(draw);
    w.show();
    w.boutAction->trigger();
    BoutWindow *bout = w.boutWindow();
    QApplication::processEvents();
    QTableView *list = bout->drawList;
    int wholeRows = 0;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const int top = list->rowViewportPosition(row);
        if (top >= 0 && top + list->rowHeight(row) <= list->viewport()->height())
            ++wholeRows;
    }
    const QRect outer = bout->geometry().marginsAdded(frame);
    const QRect room = bout->screen()->availableGeometry();
    const QJsonObject report{{"fits", room.contains(outer)},
                             {"outer", QStringLiteral("%1x%2 at %3,%4")
                                           .arg(outer.width())
                                           .arg(outer.height())
                                           .arg(outer.x())
                                           .arg(outer.y())},
                             {"wholeRows", wholeRows}};
    printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}

} // namespace

class TestBoutWindowSize : public QObject {
    Q_OBJECT
private slots:
    void boutWindow_fitsScreenAndShowsTheDraw_data();
    void boutWindow_fitsScreenAndShowsTheDraw();
};

void TestBoutWindowSize::boutWindow_fitsScreenAndShowsTheDraw_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rows"); // the fewest bouts of the draw shown whole
    QTest::newRow("1366x768") << 1366 << 768 << 8;
    QTest::newRow("1280x1024") << 1280 << 1024 << 8;
    QTest::newRow("1024x600") << 1024 << 600 << 3;
}

void TestBoutWindowSize::boutWindow_fitsScreenAndShowsTheDraw()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rows);
    const QJsonObject report =
        screenchild::run(QJsonArray{screenchild::screen("only", 0, 0, width, height)}, childOption);
    QVERIFY(!report.isEmpty());
    QVERIFY2(report["fits"].toBool(), qPrintable(report["outer"].toString()));
    QVERIFY2(report["wholeRows"].toInt() >= rows, qPrintable(QString::number(report["wholeRows"].toInt())));
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], childOption) == 0)
        return runChild(argc, argv, QByteArray(argv[2]));
    QApplication app(argc, argv);
    TestBoutWindowSize test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boutwindowsize.moc"
