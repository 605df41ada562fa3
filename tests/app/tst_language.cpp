// The language of the program's own interface: which translations are
// carried, how a choice is stored, and when a translation is installed.
#include "app/language.h"
#include "app/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void translated_carriesTheOfficialsLanguages();
    void choose_countsWhenTranslated_data();
    void choose_countsWhenTranslated();
    void apply_installsOnlyARealTranslation_data();
    void apply_installsOnlyARealTranslation();
};

void TestLanguage::translated_carriesTheOfficialsLanguages()
{
    QStringList codes = language::translated();
    codes.sort();
    QCOMPARE(codes, (QStringList{"de", "es", "fr", "ja", "nl"}));
}

void TestLanguage::choose_countsWhenTranslated_data()
{
    QTest::addColumn<QString>("stored"); // null: nothing stored
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing stored") << QString() << "en";
    QTest::newRow("Dutch") << "nl"
                           << "nl";
    QTest::newRow("Japanese") << "ja"
                              << "ja";
    QTest::newRow("English") << "en"
                             << "en";
    QTest::newRow("a language without a translation") << "xx"
                                                      << "en";
    QTest::newRow("a region instead of a language") << "nl_BE"
                                                    << "en";
}

void TestLanguage::choose_countsWhenTranslated()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    {
        Preferences preferences(path);
        if (!stored.isNull())
            language::choose(preferences, stored);
    }
    // It counts from the next start: a new store reads it from the file.
    const Preferences again(path);
    QCOMPARE(language::chosen(again), chosen);
    // The choice never goes into the design's settings file.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kumite.tvr"))));
}

void TestLanguage::apply_installsOnlyARealTranslation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("installed");

    QTest::newRow("English") << "en" << false;
    QTest::newRow("unknown") << "xx" << false;
    for (const char *code : {"nl", "de", "fr", "es", "ja"})
        QTest::newRow(code) << code << true;
}

void TestLanguage::apply_installsOnlyARealTranslation()
{
    QFETCH(QString, code);
    QFETCH(bool, installed);
    QCoreApplication *app = QCoreApplication::instance();
    QCOMPARE(language::apply(app, code), installed);
    QCOMPARE(app->findChildren<QTranslator *>().size(), installed ? 1 : 0);
    // Every translation answers the string Qt takes its writing direction from.
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
             installed ? QStringLiteral("LTR") : QStringLiteral("QT_LAYOUT_DIRECTION"));
    // A deleted translator leaves the application, so the next row starts in English.
    qDeleteAll(app->findChildren<QTranslator *>());
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
