// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/settingslines.h"

#include <QtTest>

using namespace settingslines;

namespace {

// Builds a Values with one entry per index below LineCount. QStringList::value gives an empty
// string past the list's end, so a short list leaves the remaining entries empty rather than at
// their read defaults; a two-item list, for example, gives empty entries from index 2 on.
Values values(const QStringList &list)
{
    Values v;
    for (int n = 0; n < LineCount; ++n)
        v[n] = list.value(n);
    return v;
}

// Copies the entries back into a list in index order, so QCOMPARE can show which entry differs.
QStringList listOf(const Values &v)
{
    return QStringList(v.begin(), v.end());
}

// What reading an empty file gives: two empty sound paths, three scales of "1", a point gap of "8"
// and two empty mirror entries, as the rows below name them. Every row where all lines fall back
// to their defaults compares against this list.
const QStringList initial{"", "", "1", "1", "1", "8", "", ""};

} // namespace

// Each *_data slot fills a table, and QtTest runs the paired slot once for each of its rows.
class TestSettingsLines : public QObject {
    Q_OBJECT
private slots:
    void readFile_givesFieldValues_data();
    void readFile_givesFieldValues();
    void readOversizedInput_keepsDefaultsForWhatRunsPastTheCap_data();
    void readOversizedInput_keepsDefaultsForWhatRunsPastTheCap();
    void write_givesEightLinesWithCrLfExactlyAsHeld();
    void write_choosesWesternCodePageWhenEveryCharacterFits_data();
    void write_choosesWesternCodePageWhenEveryCharacterFits();
    void write_thenRead_givesSameValues_data();
    void write_thenRead_givesSameValues();
};

// Each row pairs raw file bytes with the eight entries that read must give. The rows cover
// line-end styles, short and long files, and the default that replaces a value failing its field's
// check.
void TestSettingsLines::readFile_givesFieldValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // Empty input gives every default. This matches the next row, which holds the bytes written
    // from that same state.
    QTest::newRow("empty file") << QByteArray() << initial;
    QTest::newRow("file written from the initial state")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n8\r\n\r\n\r\n") << initial;
    const QStringList full{"C:\\snd\\end.wav", "/home/op/warn.wav", "1.2", "0.9", "1.1", "10", "1", "1"};
    // These three rows differ only in their line ends. Each expects the same list, so CR LF, a
    // lone LF and a lone CR each end one line.
    QTest::newRow("every line set, CR LF")
        << QByteArray("C:\\snd\\end.wav\r\n/home/op/warn.wav\r\n1.2\r\n0.9\r\n1.1\r\n10\r\n1\r\n1\r\n")
        << full;
    QTest::newRow("every line set, lone LF")
        << QByteArray("C:\\snd\\end.wav\n/home/op/warn.wav\n1.2\n0.9\n1.1\n10\n1\n1\n") << full;
    QTest::newRow("every line set, lone CR")
        << QByteArray("C:\\snd\\end.wav\r/home/op/warn.wav\r1.2\r0.9\r1.1\r10\r1\r1\r") << full;
    // The last line needs no line end: "1" still becomes the eighth entry.
    QTest::newRow("last line without line end") << QByteArray("a\r\nb\r\n2\r\n3\r\n4\r\n5\r\n\r\n1")
                                                << QStringList{"a", "b", "2", "3", "4", "5", "", "1"};
    // The missing lines four to eight take "1", "1", "8", "" and "", not empty strings.
    QTest::newRow("short file: missing lines take their defaults")
        << QByteArray("a.wav\r\nb.wav\r\n2\r\n") << QStringList{"a.wav", "b.wav", "2", "1", "1", "8", "", ""};
    // Only the first eight lines count. The eighth line here is empty and stays empty; the "1" and
    // "more" after it are dropped.
    QTest::newRow("ninth line and beyond ignored")
        << QByteArray("a\r\nb\r\n2\r\n3\r\n4\r\n5\r\n1\r\n\r\n1\r\nmore\r\n")
        << QStringList{"a", "b", "2", "3", "4", "5", "1", ""};
    // Path lines are not trimmed: leading and trailing blanks and a tab stay in the entry.
    QTest::newRow("sound paths keep their blanks")
        << QByteArray("  my sounds/end.wav \r\n\twarn.wav\r\n")
        << QStringList{"  my sounds/end.wav ", "\twarn.wav", "1", "1", "1", "8", "", ""};

    // Only the three scale lines are given here. "0", "0.0" and " 0" each equal zero and are
    // replaced by 1, even with a leading blank.
    QTest::newRow("scale 0 gives 1") << QByteArray("\r\n\r\n0\r\n0.0\r\n 0\r\n") << initial;
    // "abc", "." and "-" give no number, so each scale falls back to 1.
    QTest::newRow("scale that is no number gives 1") << QByteArray("\r\n\r\nabc\r\n.\r\n-\r\n") << initial;
    // A scale whose text starts with a number is kept exactly as written. "1.5x" stays "1.5x", not
    // 1.5; the leading point of ".5" and the leading blank of " 2" stay as well.
    QTest::newRow("scale with leading number kept whole")
        << QByteArray("\r\n\r\n1.5x\r\n.5\r\n 2\r\n") << QStringList{"", "", "1.5x", ".5", " 2", "8", "", ""};

    // The point gap (sixth line) follows the scale pattern, but its fallback is 8: zero gives 8.
    QTest::newRow("point gap 0 gives 8") << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n0\r\n") << initial;
    QTest::newRow("point gap empty gives 8") << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n\r\n") << initial;
    // "x12" does not start with a number, so the 12 inside it does not count.
    QTest::newRow("point gap not starting with a number gives 8")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\nx12\r\n") << initial;
    // "12abc" starts with a number, so the whole text is kept, letters included.
    QTest::newRow("point gap with letters after the number kept whole")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n12abc\r\n")
        << QStringList{"", "", "1", "1", "1", "12abc", "", ""};
    QTest::newRow("point gap 10 with leading blank kept whole")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n 10\r\n") << QStringList{"", "", "1", "1", "1", " 10", "", ""};

    // The seventh and eighth lines are mirror ticks. A value that is the number 1 once surrounding
    // blanks are ignored is held as plain "1", so " 1 " and "\t1" both read back as "1".
    QTest::newRow("mirror 1 with blanks around ticks")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n8\r\n 1 \r\n\t1\r\n")
        << QStringList{"", "", "1", "1", "1", "8", "1", "1"};
    // "1.0" and "01" are numerically 1, so each becomes "1".
    QTest::newRow("mirror written as 1.0 or 01 ticks")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n8\r\n1.0\r\n01\r\n")
        << QStringList{"", "", "1", "1", "1", "8", "1", "1"};
    // "2" is a number other than 1, and "1x" is no number, so both entries are left empty.
    QTest::newRow("mirror 2, 0 or 1 with letters clears")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n8\r\n2\r\n1x\r\n") << initial;
    // A blank inside the value stops it from being the number 1, and "0" clears its entry too.
    QTest::newRow("mirror 1 1 is not the number 1")
        << QByteArray("\r\n\r\n1\r\n1\r\n1\r\n8\r\n1 1\r\n0\r\n") << initial;

    // Bytes that do not form valid UTF-8 are read in the Western 8-bit code page. The expected
    // strings show the characters this gives.
    QTest::newRow("8-bit code page bytes read as Western text")
        << QByteArray("C:\\M\xfcller\\gong.wav\r\n\x80 \x93x\x94\r\n")
        << QStringList{u"C:\\Müller\\gong.wav"_qs, u"€ “x”"_qs, "1", "1", "1", "8", "", ""};
    // Bytes that do form valid UTF-8 are read as UTF-8, so the two-byte sequence becomes one
    // character.
    QTest::newRow("UTF-8 bytes read as UTF-8")
        << QByteArray("/home/m\xc3\xbcller/gong.wav\r\n")
        << QStringList{u"/home/müller/gong.wav"_qs, "", "1", "1", "1", "8", "", ""};
}

void TestSettingsLines::readFile_givesFieldValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    // The bytes are passed straight to read; no file is involved.
    QCOMPARE(listOf(read(bytes)), expected);
}

void TestSettingsLines::readOversizedInput_keepsDefaultsForWhatRunsPastTheCap_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // One character more than maxLineChars. That line keeps its default (empty), but reading goes
    // on: "w.wav" becomes entry two and "2" entry three.
    const QByteArray overEntry(maxLineChars + 1, 'a');
    QTest::newRow("line longer than an entry holds keeps its default, next lines read")
        << (overEntry + "\r\nw.wav\r\n2\r\n") << QStringList{"", "w.wav", "2", "1", "1", "8", "", ""};
    // Exactly maxLineChars is still accepted, so the limit is inclusive.
    const QByteArray entryFull(maxLineChars, 'a');
    QTest::newRow("line exactly as long as an entry holds read")
        << (entryFull + "\r\n") << QStringList{QString(entryFull), "", "1", "1", "1", "8", "", ""};
    // A first line of 1 << 20 bytes. All eight entries keep their defaults, so the well-formed
    // lines after it are never reached.
    QTest::newRow("1 MB first line: nothing after it is read")
        << (QByteArray(1 << 20, 'x') + "\r\nw.wav\r\n2\r\n3\r\n4\r\n5\r\n1\r\n1\r\n") << initial;
    // The second line alone is maxFileBytes long, so it cannot end inside the cap. It and the "2"
    // after it keep their defaults, while the first line is still read.
    QTest::newRow("line running past the cap missing, earlier lines read")
        << ("a.wav\r\n" + QByteArray(maxFileBytes, 'b') + "\r\n2\r\n")
        << QStringList{"a.wav", "", "1", "1", "1", "8", "", ""};
    // "a\r\n" is 3 bytes and the run is maxFileBytes - 4, so maxFileBytes - 1 bytes come first.
    // The CR then lands on the last byte inside the cap and its LF on the first byte beyond it.
    QByteArray edge = "a\r\n" + QByteArray(maxFileBytes - 4, 'z');
    edge += "\r\n2\r\n";
    QTest::newRow("CR at the very edge of the cap: its line is not known whole")
        << edge << QStringList{"a", "", "1", "1", "1", "8", "", ""};
    // All eight lines end well inside the cap, so they are read whole; the long run after them is
    // never needed.
    QTest::newRow("eight lines inside the cap read although the file goes on")
        << ("a\r\nb\r\n2\r\n3\r\n4\r\n5\r\n1\r\n1\r\n" + QByteArray(maxFileBytes, 'z'))
        << QStringList{"a", "b", "2", "3", "4", "5", "1", "1"};
}

void TestSettingsLines::readOversizedInput_keepsDefaultsForWhatRunsPastTheCap()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(listOf(read(bytes)), expected);
}

// Two checks. First, write puts out eight lines, each ending CR LF, with every entry copied
// unchanged. Second, each CR and each LF inside a value becomes one blank, so "c\r\nd" is written
// as "c" followed by two blanks and "d".
void TestSettingsLines::write_givesEightLinesWithCrLfExactlyAsHeld()
{
    // No check of the content: what the entries hold is what is written.
    QCOMPARE(write(values({"end.wav", "", "abc", "0", " 1.5", "12abc", "1", ""})),
             QByteArray("end.wav\r\n\r\nabc\r\n0\r\n 1.5\r\n12abc\r\n1\r\n\r\n"));
    // A line break inside a value would shift every later line.
    QCOMPARE(write(values({"a\nb", "c\r\nd", "1", "1", "1", "8", "", ""})),
             QByteArray("a b\r\nc  d\r\n1\r\n1\r\n1\r\n8\r\n\r\n\r\n"));
}

// Each row gives the first two entries and the exact bytes of their two lines. The code page is
// chosen per file, not per line.
void TestSettingsLines::write_choosesWesternCodePageWhenEveryCharacterFits_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("expected");
    // A character the code page holds is written as a single byte.
    QTest::newRow("e acute") << u"\u00e9.wav"_qs << "" << QByteArray("\xe9.wav\r\n\r\n");
    // The euro sign and the right quote lie above U+00FF in Unicode yet still fit. The choice goes
    // by what the code page holds, not by a code-point range.
    QTest::newRow("euro sign and u umlaut, 0x80 block")
        << u"/m\u00fcller/\u20ac.wav"_qs << u"\u2019"_qs << QByteArray("/m\xfcller/\x80.wav\r\n\x92\r\n");
    // A single character outside the code page switches both lines to UTF-8. The e acute on the
    // first line then takes two bytes.
    QTest::newRow("one character outside the code page turns the whole file to UTF-8")
        << u"\u00e9.wav"_qs << u"\u03a9.wav"_qs << QByteArray("\xc3\xa9.wav\r\n\xce\xa9.wav\r\n");
    // U+0080 lies below U+00FF, but the code page has no byte for it, so the file is written as
    // UTF-8.
    QTest::newRow("U+0080 has no byte of its own") << u"\u0080"_qs << "" << QByteArray("\xc2\x80\r\n\r\n");
    // These two characters are, byte for byte, the UTF-8 of one "e acute"
    // and would come back as that.
    QTest::newRow("code page bytes that read as UTF-8")
        << u"\u00c3\u00a9"_qs << "" << QByteArray("\xc3\x83\xc2\xa9\r\n\r\n");
}

// Checks the encoded prefix and that the remaining six lines are the fixed defaults. It then
// checks that reading the bytes gives back the same values, which catches a code-page file that
// would read back as UTF-8.
void TestSettingsLines::write_choosesWesternCodePageWhenEveryCharacterFits()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, expected);
    // Only the two path entries vary, so everything after the expected prefix is known in advance.
    const Values v = values({first, second, "1", "1", "1", "8", "", ""});
    const QByteArray bytes = write(v);
    QCOMPARE(bytes.left(expected.size()), expected);
    QCOMPARE(bytes.mid(expected.size()), QByteArray("1\r\n1\r\n1\r\n8\r\n\r\n\r\n"));
    QCOMPARE(listOf(read(bytes)), listOf(v));
}

// The values in these rows are already in the form read gives back (plain "1", empty for no tick),
// so a round trip must return them unchanged.
void TestSettingsLines::write_thenRead_givesSameValues_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("initial state") << initial;
    QTest::newRow("both mirror boxes ticked, every text set")
        << QStringList{"/snd/end.wav", "/snd/warn.wav", "1.25", "0.8", "2", "10", "1", "1"};
    // The seventh entry stays empty while the eighth is ticked, so the two mirror lines are kept
    // apart.
    QTest::newRow("only external ticked") << QStringList{"", "", "1", "1", "1", "8", "", "1"};
    // Paths with blanks and non-code-page-only characters. The euro sign and the accented letters
    // all fit the code page, so this round trip goes through the 8-bit form.
    QTest::newRow("non-ASCII paths with blanks") << QStringList{
        u"/home/m\u00fcller/Gong \u00e9t\u00e9.wav"_qs, u"C:\\\u20ac\\w.wav"_qs, "1", "1", "1", "8", "1", ""};
}

void TestSettingsLines::write_thenRead_givesSameValues()
{
    QFETCH(QStringList, fields);
    // Values to bytes to values, compared as lists.
    QCOMPARE(listOf(read(write(values(fields)))), fields);
}

// Runs without an application object; every call here works on strings and byte arrays only.
QTEST_APPLESS_MAIN(TestSettingsLines)
#include "tst_settingslines.moc"
