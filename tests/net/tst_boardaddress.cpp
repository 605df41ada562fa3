// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/boardaddress.h"
#include "net/qrsvg.h"

#include <QTest>

// Checks the address offered to phones for the board, built from where a request came from, and
// the QR code drawn from that address.
class tst_BoardAddress : public QObject {
    Q_OBJECT
private slots:
    void addressForPhones_data();
    void addressForPhones();
    void qrCodeSizes();
};

void tst_BoardAddress::addressForPhones_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("proto");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QString>("lan");
    QTest::addColumn<QString>("expected");

    // An empty string here means the test leaves the origin's LAN address unset.
    const QString none;
    QTest::newRow("as reached") << QByteArray("192.168.1.20:8080") << QByteArray() << QByteArray() << none
                                << "http://192.168.1.20:8080/board";
    QTest::newRow("loopback, server on loopback only")
        << QByteArray("127.0.0.1:8080") << QByteArray() << QByteArray() << none
        << "http://127.0.0.1:8080/board";
    QTest::newRow("loopback, server on the network")
        << QByteArray("localhost:8080") << QByteArray() << QByteArray() << "10.0.0.5"
        << "http://10.0.0.5:8080/board";
    QTest::newRow("IPv6 loopback") << QByteArray("[::1]:8080") << QByteArray() << QByteArray() << "10.0.0.5"
                                   << "http://10.0.0.5:8080/board";
    QTest::newRow("behind a proxy") << QByteArray("board.example") << QByteArray("https")
                                    << QByteArray("/mat1") << "10.0.0.5"
                                    << "https://board.example/mat1/board";
    QTest::newRow("script in host") << QByteArray("x\"><script>") << QByteArray() << QByteArray() << none
                                    << "http://127.0.0.1:8080/board";
    QTest::newRow("missing host") << QByteArray() << QByteArray() << QByteArray() << none
                                  << "http://127.0.0.1:8080/board";
    QTest::newRow("prefix climbing out")
        << QByteArray("h") << QByteArray("ftp") << QByteArray("/a/../b") << none << "http://h/board";
    QTest::newRow("prefix with markup")
        << QByteArray("h") << QByteArray() << QByteArray("/a\"b") << none << "http://h/board";
}

void tst_BoardAddress::addressForPhones()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, proto);
    QFETCH(QByteArray, prefix);
    QFETCH(QString, lan);
    QFETCH(QString, expected);
    RequestOrigin o;
    o.host = host;
    o.forwardedProto = proto;
    o.forwardedPrefix = prefix;
    o.local = QHostAddress(QHostAddress::LocalHost);
    o.port = 8080;
    if (!lan.isEmpty())
        o.lan = QHostAddress(lan);
    QCOMPARE(boardAddress(o), expected);
}

// Two sizes: a usual LAN address, and one far too long for any code.
void tst_BoardAddress::qrCodeSizes()
{
    // Version 3 (29 modules) holds a LAN address at level M; four modules
    // of quiet zone on each side.
    QVERIFY(qrSvg("http://192.168.1.20:8080/board").contains("viewBox=\"0 0 37 37\""));
    // Too much data for a code gives an empty result, not an SVG.
    QVERIFY(qrSvg(QByteArray(3000, 'x')).isEmpty());
}

QTEST_APPLESS_MAIN(tst_BoardAddress)
#include "tst_boardaddress.moc"
