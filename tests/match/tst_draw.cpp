// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the draw from a CSV file, and the categories' match times.
#include "match/categories.h"
#include "match/draw.h"

#include <QtTest>

// Lets QList<DrawRow> be a QTest data column.
Q_DECLARE_METATYPE(QList<DrawRow>)

namespace {

DrawRow row(const QByteArray &bout, const QByteArray &category, const QByteArray &akaName,
            const QByteArray &akaClub, const QByteArray &aoName, const QByteArray &aoClub)
{
    DrawRow r;
    r.card.number = QString::fromUtf8(bout);
    r.card.category = QString::fromUtf8(category);
    r.card.competitor(Side::Aka) = {QString::fromUtf8(akaName), QString::fromUtf8(akaClub)};
    r.card.competitor(Side::Ao) = {QString::fromUtf8(aoName), QString::fromUtf8(aoClub)};
    return r;
}

const QByteArray header = "bout,category,aka name,aka club,ao name,ao club\n";

} // namespace

class DrawTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void parse_manyRows();
    void parseTime_data();
    void parseTime();
    void storedCategories_fallBackToWkf();
};

void DrawTest::parse_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<DrawRow>>("rows");
    // The first error expected, or empty when the file must be read in full.
    QTest::addColumn<QString>("firstError"); // empty: read in full

    const QList<DrawRow> two{row("1", "Senior", "Sato", "JPN", "Dupont", "FRA"),
                             row("2", "Cadet", "Müller", "Karate Club Köln", "Rossi", "ITA")};
    const QByteArray good = header + "1,Senior,Sato,JPN,Dupont,FRA\n"
                                     "2,Cadet,Müller,Karate Club Köln,Rossi,ITA\n";
    QTest::newRow("good file") << good << two << QString();
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + good << two << QString();
    // Blank lines are skipped and fields trimmed, so " 1 " reads as "1".
    QTest::newRow("CRLF line ends, blank lines, spaces around fields")
        << QByteArray(
               "bout,category,aka name,aka club,ao name,ao club\r\n\r\n 1 , Senior ,Sato,JPN,Dupont,FRA\r\n"
               "2,Cadet,Müller,Karate Club Köln,Rossi,ITA\r\n\r\n")
        << two << QString();
    // The last line has no line end and must still be read.
    QTest::newRow("semicolons from a spreadsheet")
        << QByteArray("bout;category;aka name;aka club;ao name;ao club\n1;Senior;Sato;JPN;Dupont;FRA\n"
                      "2;Cadet;Müller;Karate Club Köln;Rossi;ITA")
        << two << QString();
    // A doubled quote inside quotes reads as one quote, and a quoted line break becomes a space.
    // The trailing comma gives an empty Ao club.
    QTest::newRow("quoted commas, quotes and a line break")
        << header + "7,U21,\"Smith, John\",\"Club \"\"Tiger\"\"\",\"Line\nbreak\",\n"
        << QList<DrawRow>{row("7", "U21", "Smith, John", "Club \"Tiger\"", "Line break", "")} << QString();
    // A name is one line of text: control characters go, line breaks and
    // tabs become spaces.
    QTest::newRow("NUL, DEL, tabs and other control characters")
        << header + "1,Sen\x01ior,\"Sa" + '\0' +
               "to\r\n\",JPN\x7f,Du\tpont,\x1b\xc2\x85"
               "FRA\n"
        << QList<DrawRow>{row("1", "Senior", "Sato", "JPN", "Du pont", "FRA")} << QString();
    // Once its control characters are removed the name is empty, so the bout has no Aka name.
    QTest::newRow("a name of control characters only")
        << header + "1,Senior," + '\0' + "\x02,JPN,Dupont,FRA\n"
        << QList<DrawRow>{} << QStringLiteral("line 2: no Aka name");

    // The limits: 10,000 bouts, 256 characters a field, 32 MB.
    const QByteArray longest(256, 'x');
    // Exactly 256 characters passes, quoted or with spaces trimmed around it.
    QTest::newRow("fields of 256 characters")
        << header + longest + ',' + longest + ',' + longest + ",\"" + longest + "\"," + longest + ",  " +
               longest + "  \n"
        << QList<DrawRow>{row(longest, longest, longest, longest, longest, longest)} << QString();
    // "x" plus 256 characters makes 257.
    QTest::newRow("a field of 257 characters")
        << header + "1,Senior,x" + longest + ",JPN,Dupont,FRA\n"
        << QList<DrawRow>{} << QStringLiteral("line 2: a field longer than 256 characters");
    // The good second row is not returned either: one error leaves no rows.
    QTest::newRow("a quoted name of 5 MB")
        << header + "1,Senior,\"" + QByteArray(5 << 20, 'n') + "\",JPN,Dupont,FRA\n2,Cadet,A,B,C,D\n"
        << QList<DrawRow>{} << QStringLiteral("line 2: a field longer than 256 characters");
    QByteArray most = header;
    QList<DrawRow> mostRows;
    // Builds exactly draw::maxRows bouts, the most that is accepted.
    for (int i = 1; i <= draw::maxRows; ++i) {
        const QByteArray n = QByteArray::number(i);
        most += n + ",Senior,Sato,JPN,Dupont,FRA\n";
        mostRows.append(row(n, "Senior", "Sato", "JPN", "Dupont", "FRA"));
    }
    QTest::newRow("10,000 bouts") << most << mostRows << QString();
    QTest::newRow("10,001 bouts, after blank lines")
        << "\n" + most + "\n10001,Senior,Sato,JPN,Dupont,FRA\n"
        << QList<DrawRow>{} << QStringLiteral("line 10004: a draw holds at most 10000 bouts");
    // 32 << 20 is 33,554,432 bytes of commas, plus the header, so just over the limit.
    QTest::newRow("more than 32 MB") << header + QByteArray(32 << 20, ',') << QList<DrawRow>{}
                                     << QStringLiteral(
                                            "the file is larger than 32 MB; a draw is far smaller");
    QTest::newRow("empty trailing columns are allowed")
        << header + "3,Junior,Ana,,Bea,,,\n"
        << QList<DrawRow>{row("3", "Junior", "Ana", "", "Bea", "")} << QString();
    QTest::newRow("missing columns name the line")
        << header + "1,Senior,Sato,JPN,Dupont,FRA\n2,Cadet,Müller\n"
        << QList<DrawRow>{} << QStringLiteral("line 3: 3 columns, six are needed");
    // The unquoted comma splits "Smith, John" into two cells, giving seven.
    QTest::newRow("an unquoted comma in a name")
        << header + "1,Senior,Smith, John,GBR,Dupont,FRA\n"
        << QList<DrawRow>{}
        << QStringLiteral("line 2: 7 columns, six are needed (a name with a comma needs double quotes)");
    QTest::newRow("a bout without an Ao name") << header + "1,Senior,Sato,JPN,,FRA\n"
                                               << QList<DrawRow>{} << QStringLiteral("line 2: no Ao name");
    QTest::newRow("Latin-1 instead of UTF-8")
        << header + "1,Senior,Sato,JPN,Dupont,FRA\n2,Cadet,M\xFCller,K\xF6ln,Rossi,ITA\n"
        << QList<DrawRow>{} << QStringLiteral("line 3: not UTF-8 text (save the file as UTF-8)");
    QTest::newRow("quote left open") << header + "1,Senior,\"Sato,JPN,Dupont,FRA\n"
                                     << QList<DrawRow>{}
                                     << QStringLiteral("line 2: a quoted field is not closed");
    QTest::newRow("header with too few columns")
        << QByteArray("bout,category\n1,Senior\n") << QList<DrawRow>{}
        << QStringLiteral("line 1: the header row needs six columns: bout, category, aka name, aka club, ao "
                          "name, ao club");
    QTest::newRow("header only") << header << QList<DrawRow>{}
                                 << QStringLiteral("the file holds no bouts below its header row");
    QTest::newRow("empty file") << QByteArray() << QList<DrawRow>{} << QStringLiteral("the file is empty");
}

void DrawTest::parse()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<DrawRow>, rows);
    QFETCH(QString, firstError);
    const DrawFile read = draw::parse(file);
    // value(0) gives an empty string when there are no errors, matching an empty firstError.
    QCOMPARE(read.errors.value(0), firstError);
    // Nothing is half read: a file with an error gives no row at all.
    QCOMPARE(read.rows, rows);
}

void DrawTest::parse_manyRows()
{
    // Every bad row is named up to a limit, then counted.
    QByteArray file = header;
    for (int i = 0; i < 30; ++i)
        file += "1,Senior,Sato\n";
    const DrawFile read = draw::parse(file);
    QCOMPARE(read.errors.size(), draw::maxErrorsListed + 1);
    QCOMPARE(read.errors.last(), QStringLiteral("and 10 more rows with errors"));
    QVERIFY(read.rows.isEmpty());
}

void DrawTest::parseTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds"); // -1: refused
    QTest::newRow("senior") << "3:00" << 180;
    QTest::newRow("U14") << "1:30" << 90;
    QTest::newRow("plain seconds") << "75" << 75;
    QTest::newRow("one-digit seconds") << "1:5" << -1;
    QTest::newRow("sixty seconds") << "1:60" << -1;
    QTest::newRow("letters") << "two" << -1;
    QTest::newRow("empty") << "" << -1;
}

void DrawTest::parseTime()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    // value_or(-1) turns a refusal into -1. Accepted values must also come back unchanged through
    // timeText.
    QCOMPARE(categories::parseTime(text).value_or(-1), seconds);
    if (seconds >= 0)
        QCOMPARE(categories::parseTime(categories::timeText(seconds)), std::optional<int>(seconds));
}

void DrawTest::storedCategories_fallBackToWkf()
{
    const QList<Category> wkf = categories::wkf();
    // The lookup ignores case: "senior" finds the Senior category.
    QCOMPARE(categories::find(wkf, QStringLiteral("senior"))->seconds, 180);
    QCOMPARE(categories::find(wkf, QStringLiteral("Cadet"))->seconds, 120);
    QCOMPARE(categories::find(wkf, QStringLiteral("U14"))->seconds, 90);
    QCOMPARE(categories::fromLines(categories::toLines(wkf)), wkf);
    // A line without '=' is skipped while the good line is kept.
    QCOMPARE(categories::fromLines({QStringLiteral("Masters=2:30"), QStringLiteral("broken line")}),
             (QList<Category>{{QStringLiteral("Masters"), 150}}));
    // A nameless line and a zero time are both rejected. No category is left, so the WKF defaults
    // come back.
    QCOMPARE(categories::fromLines({QStringLiteral("=1:00"), QStringLiteral("Kids=0:00")}), wkf);
}

QTEST_GUILESS_MAIN(DrawTest)
#include "tst_draw.moc"
