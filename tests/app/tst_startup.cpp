// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the operator when it cannot show a window.
#include "app/startup.h"
#include "version.h"

#include <QTest>

// Both functions are checked without any window, which is why the test runs under
// QTEST_GUILESS_MAIN.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void displayProblem_explainsInOneLine_data();
    void displayProblem_explainsInOneLine();
    void commandLine_answersBeforeAnyWindow_data();
    void commandLine_answersBeforeAnyWindow();
};

void TestStartup::displayProblem_explainsInOneLine_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    // The three byte arrays give the platform, Wayland and X display values; a null array means
    // the value is unset.
    QTest::addColumn<QString>("problem"); // empty: a window can be shown

    // An explicit platform means no problem, even with no display at all.
    QTest::newRow("platform chosen explicitly")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << "";
    QTest::newRow("Wayland display") << QByteArray() << QByteArray("wayland-0") << QByteArray() << "";
    QTest::newRow("no display at all")
        << QByteArray() << QByteArray() << QByteArray()
        << "Tavor Vurodo needs a graphical display: no X11 or Wayland display is "
           "set (DISPLAY is empty).";
    // Empty but set values count the same as unset ones.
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
    // A null array becomes nullptr and an empty one a pointer to an empty string, so unset and
    // empty values reach displayProblem differently.
    auto arg = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
    const std::optional<QString> got = startup::displayProblem(arg(platform), arg(wayland), arg(display));
    // No problem (nullopt) compares as an empty string, matching the rows whose expected text is
    // "".
    QCOMPARE(got.value_or(QString()), problem);
    QVERIFY(!got.value_or(QString()).contains(u'\n'));
}

void TestStartup::commandLine_answersBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A status of -1 stands for no answer, so the program goes on to start.
    QTest::addColumn<int>("status"); // -1: the program starts
    QTest::addColumn<QString>("firstLine");

    const QString usage = QStringLiteral("Usage: vurodo [--help] [--version]");
    QTest::newRow("no arguments") << QStringList() << -1 << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage;
    // A Qt option's value is skipped, so -h after "-style fusion" is still read as help.
    QTest::newRow("short help after a Qt option") << QStringList{"-style", "fusion", "-h"} << 0 << usage;
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Tavor Vurodo " VURODO_VERSION;
    // Help answers at once; a later unknown argument is not reported.
    QTest::newRow("help wins over what follows") << QStringList{"--help", "--bogus"} << 0 << usage;
    QTest::newRow("Qt options pass through")
        << QStringList{"-platform", "xcb", "-reverse", "-style", "fusion"} << -1 << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "vurodo: unknown argument --bogus";
    QTest::newRow("a file name") << QStringList{"kumite.tvr"} << 2 << "vurodo: unknown argument kumite.tvr";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << 2 << "vurodo: option -platform needs a value";
    QTest::newRow("single dash for a long option")
        << QStringList{"-help"} << 2 << "vurodo: unknown argument -help";
}

void TestStartup::commandLine_answersBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, firstLine);
    const std::optional<startup::CommandLineAnswer> answer = startup::commandLine(arguments);
    // Without an answer the status is taken as -1, to match the data rows.
    QCOMPARE(answer ? answer->status : -1, status);
    if (!answer)
        return;
    // Every answer ends with a newline, and its first line is compared on its own.
    QVERIFY(answer->text.endsWith(u'\n'));
    QCOMPARE(answer->text.section(u'\n', 0, 0), firstLine);
    // A usage error shows the usage line too.
    if (status != 0)
        QCOMPARE(answer->text.section(u'\n', 1, 1), QStringLiteral("Usage: vurodo [--help] [--version]"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
