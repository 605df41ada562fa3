// SPDX-License-Identifier: GPL-3.0-or-later
// The windows are laid out for Arial's widths: whatever else is installed,
// the text they ask for in Arial comes out in Arial or a face with its
// widths. Runs with a font configuration in which another installed font
// claims Arial's name first.

#include "widgets/design.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

namespace {

const QStringList arialWidths{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Arimo")};

} // namespace

class TestFontChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void arialComesWithItsWidths_data();
    void arialComesWithItsWidths();
};

void TestFontChoice::initTestCase()
{
    // The configuration really puts another font first.
    QCOMPARE(qgetenv("FONTCONFIG_FILE").endsWith("arial-elsewhere.conf"), true);
    bool any = false;
    for (const QString &family : arialWidths)
        any = any || QFontDatabase::hasFamily(family);
    if (!any)
        QSKIP("neither Arial nor a face with its widths is installed (scripts/deps.sh installs one)");
}

void TestFontChoice::arialComesWithItsWidths_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("a design label, bold") << design::arial(8.25);
    QTest::newRow("a design label, plain") << design::arial(8.25, false);
    QTest::newRow("a large scoreboard digit") << design::arial(200);
    QFont plain(QStringLiteral("Arial"));
    plain.setPixelSize(24);
    QTest::newRow("Arial asked for by name") << plain;
}

void TestFontChoice::arialComesWithItsWidths()
{
    QFETCH(QFont, font);
    const QString family = QFontInfo(font).family();
    QVERIFY2(arialWidths.contains(family), qPrintable(family));
}

int main(int argc, char *argv[])
{
    // Read by fontconfig when the first font is asked for, so set before.
    qputenv("FONTCONFIG_FILE", QByteArrayLiteral(VURODO_TESTS_DIR "/app/arial-elsewhere.conf"));
    QApplication app(argc, argv);
    TestFontChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontchoice.moc"
