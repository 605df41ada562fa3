// The scoreboard opened on simulated desktops. The offscreen platform takes
// its screens from a file given when the application starts, so each desktop
// runs in a child process of this test, which reports what it saw.
#include "app/controls.h"
#include "app/mybutton.h"
#include "board/kubord.h"
#include "fakes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace {

const char childOption[] = "--open-on-screens";

QJsonObject rectJson(const QRect &r)
{
    return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

// Opens the scoreboard on the desktop of configFile and prints a report.
int runChild(int argc, char *argv[], const QByteArray &configFile)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configFile);
    QApplication app(argc, argv);
    WindowFixture fixture;
    Vurodo &w = fixture.create();
    w.Command6->click(); // Aka 3, so the score is drawn in white on red
    w.show();
    w.startscoreb();
    QApplication::processEvents();

    kubord &board = w.kb();
    const QPixmap picture = board.grab();
    const QImage image = picture.toImage();
    // Visible fields whose pixel box leaves the window.
    QJsonArray outside;
    const QRect window(QPoint(0, 0), board.size());
    for (QWidget *f : board.findChildren<QWidget *>()) {
        if (!f->isVisibleTo(&board) || f->objectName().isEmpty())
            continue;
        const QRect r(f->mapTo(&board, QPoint(0, 0)), f->size());
        if (!window.contains(r))
            outside.append(f->objectName());
    }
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
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

QJsonObject screen(const char *name, int x, int y, int w, int h, int dpi = 96, double dpr = 1.0)
{
    return QJsonObject{{"name", name},      {"x", x},    {"y", y}, {"width", w}, {"height", h},
                       {"logicalDpi", dpi}, {"dpr", dpr}};
}

} // namespace

class TestScoreboardScreens : public QObject {
    Q_OBJECT
private slots:
    void start_onDesktop_fillsChosenScreen_data();
    void start_onDesktop_fillsChosenScreen();
};

void TestScoreboardScreens::start_onDesktop_fillsChosenScreen_data()
{
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("sbtxt");
    QTest::addColumn<QString>("shtxt");
    QTest::addColumn<double>("ratio");

    const QJsonObject primary = screen("primary", 0, 0, 1920, 1080);
    auto beside = [&](int w, int h, int dpi = 96, double dpr = 1.0) {
        return QJsonArray{primary, screen("second", 1920, 0, w, h, dpi, dpr)};
    };
    auto row = [](const char *name, const QJsonArray &screens, const char *chosen, const char *sbtxt,
                  const char *shtxt, double ratio) {
        QTest::newRow(name) << screens << QString::fromLatin1(chosen) << QString::fromLatin1(sbtxt)
                            << QString::fromLatin1(shtxt) << ratio;
    };
    row("1920x1080 beside", beside(1920, 1080), "second", "28800", "16200", 1.0);
    row("1280x1024 beside, narrow", beside(1280, 1024), "second", "19200", "15360", 1.0);
    row("1024x768 beside, narrow", beside(1024, 768), "second", "15360", "11520", 1.0);
    row("1366x768 beside", beside(1366, 768), "second", "20490", "11520", 1.0);
    row("2560x1080 beside, very wide", beside(2560, 1080), "second", "38400", "16200", 1.0);
    row("3840x2160 beside", beside(3840, 2160), "second", "57600", "32400", 1.0);
    row("3840x2160 at pixel ratio 2", beside(1920, 1080, 96, 2.0), "second", "28800", "16200", 2.0);
    // 120 DPI on a 96 DPI base: 1536 x 864 logical pixels at a ratio of 1.25.
    row("1920x1080 at 120 DPI", beside(1920, 1080, 120), "second", "23040", "12960", 1.25);
    row("screen on the left when none on the right",
        QJsonArray{primary, screen("second", -1280, 0, 1280, 1024)}, "second", "19200", "15360", 1.0);
    row("one screen alone", QJsonArray{primary}, "primary", "28800", "16200", 1.0);
}

void TestScoreboardScreens::start_onDesktop_fillsChosenScreen()
{
    QFETCH(QJsonArray, screens);
    QFETCH(QString, chosen);
    QFETCH(QString, sbtxt);
    QFETCH(QString, shtxt);
    QFETCH(double, ratio);

    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    f.close();

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childOption), config});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QJsonObject report = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    QVERIFY2(!report.isEmpty(), child.readAllStandardError().constData());

    QCOMPARE(report["screen"].toString(), chosen);
    QVERIFY(report["visible"].toBool());
    // The whole screen and nothing beyond it.
    QCOMPARE(report["geometry"].toObject(), report["screenGeometry"].toObject());
    QCOMPARE(report["sbtxt"].toString(), sbtxt);
    QCOMPARE(report["shtxt"].toString(), shtxt);
    const QJsonObject geometry = report["geometry"].toObject();
    QCOMPARE(report["pictureRatio"].toDouble(), ratio);
    QCOMPARE(report["pictureWidth"].toInt(), qRound(geometry["width"].toInt() * ratio));
    QCOMPARE(report["pictureHeight"].toInt(), qRound(geometry["height"].toInt() * ratio));
    // The red half reaches the top left corner, the blue half the bottom right.
    QCOMPARE(report["topLeft"].toString(), QStringLiteral("#c00000"));
    QCOMPARE(report["bottomRight"].toString(), QStringLiteral("#0000c0"));
    qInfo("fields leaving the window: %s",
          QJsonDocument(report["outside"].toArray()).toJson(QJsonDocument::Compact).constData());
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], childOption) == 0)
        return runChild(argc, argv, QByteArray(argv[2]));
    QApplication app(argc, argv);
    TestScoreboardScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scoreboardscreens.moc"
