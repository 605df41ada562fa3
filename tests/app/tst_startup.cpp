// What the program tells the operator when it cannot show a window.
#include "app/startup.h"

#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void displayProblem_explainsInOneLine_data();
    void displayProblem_explainsInOneLine();
};

void TestStartup::displayProblem_explainsInOneLine_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("problem"); // empty: a window can be shown

    QTest::newRow("platform chosen explicitly")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << "";
    QTest::newRow("Wayland display") << QByteArray() << QByteArray("wayland-0") << QByteArray() << "";
    QTest::newRow("no display at all")
        << QByteArray() << QByteArray() << QByteArray()
        << "Tavor Vurodo needs a graphical display: no X11 or Wayland display is "
           "set (DISPLAY is empty).";
    QTest::newRow("empty DISPLAY") << QByteArray() << QByteArray("") << QByteArray("")
                                   << "Tavor Vurodo needs a graphical display: no X11 or Wayland display is "
                                      "set (DISPLAY is empty).";
    QTest::newRow("X display out of reach")
        << QByteArray() << QByteArray() << QByteArray(":1937")
        << "Tavor Vurodo needs a graphical display: cannot open the X display \":1937\".";
}

void TestStartup::displayProblem_explainsInOneLine()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QString, problem);
    auto arg = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
    const std::optional<QString> got = startup::displayProblem(arg(platform), arg(wayland), arg(display));
    QCOMPARE(got.value_or(QString()), problem);
    QVERIFY(!got.value_or(QString()).contains(u'\n'));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
