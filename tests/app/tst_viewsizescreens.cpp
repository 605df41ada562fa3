// SPDX-License-Identifier: GPL-3.0-or-later
// A larger view of the control window on the operator's screen beside the
// public one: the window never runs onto the scoreboard's screen, the menu
// offers only the sizes that fit, and a size kept from a larger screen gives
// way to the largest that fits this one.
#include "app/preferences.h"
#include "fakes.h"
#include "layout/viewsize.h"
#include "screenchild.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QtTest>

namespace {

const char childOption[] = "--view-size-on";
// A window manager's title bar and borders, as the control window reserves
// them (4 pixels of border, a 23-pixel title bar).
const QMargins frame(4, 27, 4, 4);

QJsonObject placement(Vurodo &w)
{
    const QRect outer = w.geometry().marginsAdded(frame);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    bool onOther = false;
    for (QScreen *s : QGuiApplication::screens())
        onOther = onOther || (s != QGuiApplication::primaryScreen() && s->geometry().intersects(outer));
    return QJsonObject{{"size", w.viewSize()},
                       {"fits", room.contains(outer)},
                       {"onOther", onOther},
                       {"outer", QStringLiteral("%1x%2 at %3,%4")
                                     .arg(outer.width())
                                     .arg(outer.height())
                                     .arg(outer.x())
                                     .arg(outer.y())}};
}

// Starts the control window on the operator's (primary) screen with `wanted`
// kept from an earlier start, then steps it up from the design size with
// the keys, and reports where it stood each time and what the menu offered.
int runChild(int argc, char *argv[])
{
    screenchild::useDesktop(argv[2]);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Preferences prefs(dir.filePath(QStringLiteral("vurodo.ini")));
    prefs.setValue(QStringLiteral("view/size"), QString::fromLatin1(argv[3]).toInt());
    WindowFixture fixture;
    fixture.preferences = &prefs;
    Vurodo &w = fixture.create();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    const QJsonObject atStart = placement(w);

    auto *menu = w.findChild<QMenu *>(QStringLiteral("viewSizeMenu"));
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    QJsonArray offered;
    for (int percent : viewsize::steps) {
        if (w.viewSizeAction(percent)->isEnabled())
            offered.append(percent);
    }
    menu->hide();

    w.viewSizeAction(100)->trigger();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w.windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QApplication::processEvents();
    const QJsonObject report{{"atStart", atStart}, {"offered", offered}, {"byKeys", placement(w)}};
    printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}

} // namespace

class TestViewSizeScreens : public QObject {
    Q_OBJECT
private slots:
    void largerView_staysOnOperatorScreen_data();
    void largerView_staysOnOperatorScreen();
};

void TestViewSizeScreens::largerView_staysOnOperatorScreen_data()
{
    using screenchild::screen;
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("shown"); // also the largest size offered
    auto tv = [](int x) { return screen("public", x, 0, 1920, 1080); };
    QTest::newRow("1280x1024, public screen right")
        << QJsonArray{screen("operator", 0, 0, 1280, 1024), tv(1280)} << 200 << 150;
    QTest::newRow("1280x1024, public screen left")
        << QJsonArray{screen("operator", 0, 0, 1280, 1024), tv(-1920)} << 200 << 150;
    QTest::newRow("1920x1080, room for the largest")
        << QJsonArray{screen("operator", 0, 0, 1920, 1080), tv(1920)} << 200 << 200;
    QTest::newRow("1366x768 laptop") << QJsonArray{screen("operator", 0, 0, 1366, 768), tv(1366)} << 200
                                     << 150;
    QTest::newRow("1024x768") << QJsonArray{screen("operator", 0, 0, 1024, 768), tv(1024)} << 150 << 125;
    // Fits only when moved left from where the window opens.
    QTest::newRow("1050x800, moved clear of the public screen")
        << QJsonArray{screen("operator", 0, 0, 1050, 800), tv(1050)} << 150 << 150;
    QTest::newRow("800x600 alone") << QJsonArray{screen("operator", 0, 0, 800, 600)} << 200 << 100;
}

void TestViewSizeScreens::largerView_staysOnOperatorScreen()
{
    QFETCH(QJsonArray, screens);
    QFETCH(int, wanted);
    QFETCH(int, shown);
    const QJsonObject report = screenchild::run(screens, childOption, {QString::number(wanted)});
    QVERIFY(!report.isEmpty());
    for (const char *when : {"atStart", "byKeys"}) {
        const QJsonObject p = report[QLatin1String(when)].toObject();
        const QByteArray what = QByteArray(when) + ": " + p["outer"].toString().toLatin1();
        QVERIFY2(p["size"].toInt() == shown, qPrintable(what + " at " + QString::number(p["size"].toInt())));
        if (shown != viewsize::normal)
            QVERIFY2(p["fits"].toBool(), what.constData());
        QVERIFY2(!p["onOther"].toBool(), what.constData());
    }
    QJsonArray offered;
    for (int percent : viewsize::steps) {
        if (percent <= shown)
            offered.append(percent);
    }
    QCOMPARE(report["offered"].toArray(), offered);
}

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], childOption) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestViewSizeScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewsizescreens.moc"
