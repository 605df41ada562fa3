// SPDX-License-Identifier: GPL-3.0-or-later
// Which pages may open the live feed and read the state, and which brokers a
// page may use: the addresses as browsers and settings files write them.

#include "net/liveaccess.h"

#include <QTest>

// Checks the liveaccess functions against a LiveAccess whose origins, hallHost and brokers fields
// are set for each case, using addresses written as browsers send them and as settings files hold
// them.
class tst_LiveAccess : public QObject {
    Q_OBJECT
private slots:
    void feedAllowed_data();
    void feedAllowed();
    void brokersFromSettings();
};

// Each row gives the Origin header (empty means none sent), the Host header, the allowed origins,
// whether the feed may open, and the expected CORS header value (empty means no header).
void tst_LiveAccess::feedAllowed_data()
{
    QTest::addColumn<QByteArray>("origin");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<bool>("feed");
    QTest::addColumn<QByteArray>("cors");

    const QStringList none;
    // Written with a capital letter and a trailing slash, so the rows below show that listed
    // origins match regardless of host case and path.
    const QStringList desk{QStringLiteral("http://Desk.example:8000"),
                           QStringLiteral("https://stream.example/")};
    QTest::newRow("no origin: no browser's page")
        << QByteArray() << QByteArray("mat:8080") << none << true << QByteArray();
    QTest::newRow("same origin") << QByteArray("http://mat:8080") << QByteArray("mat:8080") << none << true
                                 << QByteArray();
    QTest::newRow("same origin, host in capitals")
        << QByteArray("http://MAT:8080") << QByteArray("mat:8080") << none << true << QByteArray();
    QTest::newRow("same origin on the default port")
        << QByteArray("http://mat") << QByteArray("mat:80") << none << true << QByteArray();
    // Host carries no port and the page is https, yet it still counts as the same origin.
    QTest::newRow("behind a proxy speaking https")
        << QByteArray("https://scores.example") << QByteArray("scores.example") << none << true
        << QByteArray();
    QTest::newRow("same origin over IPv6")
        << QByteArray("http://[::1]:8080") << QByteArray("[::1]:8080") << none << true << QByteArray();
    // Same host but a different port is refused. Pages of the same origin never get a CORS value
    // in these rows; only listed origins do.
    QTest::newRow("another port") << QByteArray("http://mat:8081") << QByteArray("mat:8080") << none << false
                                  << QByteArray();
    QTest::newRow("a file's page") << QByteArray("null") << QByteArray("mat:8080") << none << false
                                   << QByteArray();
    QTest::newRow("listed, written otherwise")
        << QByteArray("http://desk.example:8000") << QByteArray("mat:8080") << desk << true
        << QByteArray("http://desk.example:8000");
    QTest::newRow("listed with a path, on its default port")
        << QByteArray("https://stream.example:443") << QByteArray("mat:8080") << desk << true
        << QByteArray("https://stream.example:443");
    // The scheme is part of the match: the host is listed only as https.
    QTest::newRow("listed host, other scheme")
        << QByteArray("http://stream.example") << QByteArray("mat:8080") << desk << false << QByteArray();
    // A "*" entry admits every origin, and the CORS value is then "*" rather than the page's own
    // origin.
    QTest::newRow("any origin") << QByteArray("http://anywhere.example") << QByteArray("mat:8080")
                                << QStringList{QStringLiteral("*")} << true << QByteArray("*");
    // A Host header with a user part is refused even though the Origin would otherwise match it.
    QTest::newRow("a Host that is no host")
        << QByteArray("http://mat:8080") << QByteArray("user@mat:8080") << none << false << QByteArray();
}

// Both functions use the same row. feedAllowed looks at the origin, the Host and the list, while
// corsOrigin looks only at the origin and the list. That is why same-origin rows expect the feed
// but no CORS value.
void tst_LiveAccess::feedAllowed()
{
    QFETCH(QByteArray, origin);
    QFETCH(QByteArray, host);
    QFETCH(QStringList, allowed);
    QFETCH(bool, feed);
    QFETCH(QByteArray, cors);
    LiveAccess access;
    access.origins = allowed;
    QCOMPARE(liveaccess::feedAllowed(origin, host, access), feed);
    QCOMPARE(liveaccess::corsOrigin(origin, access), cors);
}

void tst_LiveAccess::brokersFromSettings()
{
    LiveAccess access;
    access.hallHost = QStringLiteral("Hall.example");
    access.brokers = {QStringLiteral("ws://10.0.0.5:9001/mqtt"), QStringLiteral("wss://b.example:443"),
                      QStringLiteral("http://not-a-broker.example"), QStringLiteral("ws://mat:9001")};
    QCOMPARE(liveaccess::brokers("mat:8080", access),
             (QStringList{QStringLiteral("ws://mat:9001"), QStringLiteral("wss://mat:9001"),
                          QStringLiteral("ws://hall.example:9001"), QStringLiteral("wss://hall.example:9001"),
                          QStringLiteral("ws://10.0.0.5:9001"), QStringLiteral("wss://b.example")}));
    // A policy cannot name an IPv6 address; the page's own host is left out
    // of it then, the others stay.
    QCOMPARE(liveaccess::brokerSources("[::1]:8080", access),
             QByteArray("ws://hall.example:9001 wss://hall.example:9001 ws://10.0.0.5:9001 wss://b.example "
                        "ws://mat:9001"));
}

QTEST_GUILESS_MAIN(tst_LiveAccess)
#include "tst_liveaccess.moc"
