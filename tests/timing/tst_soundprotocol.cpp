// SPDX-License-Identifier: GPL-3.0-or-later
// The lines between the program and its sound helper: any file name the
// operator can type arrives intact, and a damaged line is never taken for a
// request.

#include "timing/sound/helperprotocol.h"

#include <QtTest>

// Lets SignalKind travel through the data columns.
Q_DECLARE_METATYPE(SignalKind)

class TestSoundProtocol : public QObject {
    Q_OBJECT
private slots:
    void playSurvivesAnyName_data();
    void playSurvivesAnyName();
    void damagedLinesAreIgnored_data();
    void damagedLinesAreIgnored();
    void repliesRoundTrip();
};

void TestSoundProtocol::playSurvivesAnyName_data()
{
    QTest::addColumn<SignalKind>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("empty name") << SignalKind::End << QString();
    QTest::newRow("spaces") << SignalKind::Warning << QStringLiteral("/home/op/my signals/end of bout.wav");
    QTest::newRow("line breaks") << SignalKind::End << QStringLiteral("/tmp/a\nplay 9 end x\r\n.wav");
    QTest::newRow("non-Latin letters")
        << SignalKind::Warning << QStringLiteral("/tmp/\u00e9\u6c34\U0001F514.wav");
}

// Even a name that holds line breaks must be encoded as exactly one line ending in '\n'. The
// parser is given that line without its newline.
void TestSoundProtocol::playSurvivesAnyName()
{
    QFETCH(SignalKind, kind);
    QFETCH(QString, fileName);
    // The id is a plain marker, checked only to see that it comes back unchanged.
    const QByteArray line = helperprotocol::encode(helperprotocol::Play{42, kind, fileName});
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    const auto parsed = helperprotocol::parsePlay(line.chopped(1));
    QVERIFY(parsed);
    QCOMPARE(parsed->id, quint64(42));
    QCOMPARE(parsed->kind, kind);
    QCOMPARE(parsed->fileName, fileName);
}

// Each damaged line must be refused by all three parsers, so it can never be taken for any kind of
// message.
void TestSoundProtocol::damagedLinesAreIgnored_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unknown kind") << QByteArray("play 1 bell ");
    QTest::newRow("id not a number") << QByteArray("play x end ");
    QTest::newRow("bad base64") << QByteArray("play 1 end ***");
    QTest::newRow("missing field") << QByteArray("play 1 end");
    // Here the doubled space gives an empty field, followed by one field too many.
    QTest::newRow("extra field") << QByteArray("play 1 end  x");
}

// A line that one parser refuses must not be accepted by the other two either.
void TestSoundProtocol::damagedLinesAreIgnored()
{
    QFETCH(QByteArray, line);
    QVERIFY(!helperprotocol::parsePlay(line));
    QVERIFY(!helperprotocol::parseDone(line));
    QVERIFY(!helperprotocol::parseReady(line));
}

// Every combination of the ready and done flags must come back unchanged. A done line must not be
// accepted as a play request.
void TestSoundProtocol::repliesRoundTrip()
{
    for (bool works : {false, true}) {
        const auto ready =
            helperprotocol::parseReady(helperprotocol::encode(helperprotocol::Ready{works}).chopped(1));
        QVERIFY(ready);
        QCOMPARE(ready->outputWorks, works);
        for (bool unusable : {false, true}) {
            const QByteArray line =
                helperprotocol::encode(helperprotocol::Done{7, works, unusable}).chopped(1);
            const auto done = helperprotocol::parseDone(line);
            QVERIFY(done);
            QCOMPARE(done->id, quint64(7));
            QCOMPARE(done->outputWorks, works);
            QCOMPARE(done->fileUnusable, unusable);
            QVERIFY(!helperprotocol::parsePlay(line));
        }
    }
    // A flag other than 0 or 1 makes the whole line invalid, and so does a word in place of a
    // flag.
    QVERIFY(!helperprotocol::parseDone("done 7 2 0"));
    QVERIFY(!helperprotocol::parseReady("ready yes"));
}

// The protocol needs no window or event loop of its own, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSoundProtocol)
#include "tst_soundprotocol.moc"
