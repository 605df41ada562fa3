// SPDX-License-Identifier: GPL-3.0-or-later
// The hall page in a real browser (headless Chromium, read through
// tests/hall/hall_tiles.py): opened as a file, it
// takes every mat's state from the broker's websockets listener and shows
// all sixteen tiles right, in mat order, a departed mat as offline.

#include "hallbroker.h"
#include "match/matchstate.h"
#include "net/hallpublisher.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <memory>

using hallcheck::Broker;
using hallcheck::Subscriber;

namespace {

const QString eventName = QStringLiteral("Open 2026");
constexpr int matCount = 16;

// Returns the path of the first of the two browser names found on the PATH, or an empty string
// when neither is there; that empty result is what makes the test skip.
QString chromium()
{
    for (const char *name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Builds a different state for each mat number, so a tile showing the wrong mat or sitting in the
// wrong place fails the comparison. For mat 7: aka 7, ao 2, clock tens 1 and units 7, and aka the
// winner. Mat 7 is odd, so senshu would go to aka, but 7 % 3 is not 0, so no senshu is set.
MatchState stateOf(int mat)
{
    MatchState s;
    s.fieldNumber = QString::number(mat);
    s.side(Side::Aka).score = mat;
    s.side(Side::Ao).score = mat % 5;
    // Only row 1 of ao's penalties gets a mark, at column mat % penaltySteps; the expected text
    // built below checks exactly that one mark.
    s.side(Side::Ao).penalties[1][size_t(mat % penaltySteps)] = true;
    // Parity picks the side and divisibility by 3 decides whether senshu is set at all, so at most
    // one side ever holds it. Mat 6 gives ao senshu; mats 3 and 9 give it to aka.
    s.side(mat % 2 ? Side::Aka : Side::Ao).senshu = mat % 3 == 0;
    s.side(Side::Aka).winner = mat == 7;
    s.clock.minutes = QStringLiteral("1");
    s.clock.tens = QString::number(mat % 6);
    s.clock.units = QString::number(mat % 10);
    return s;
}

} // namespace

class TestHallPage : public QObject {
    Q_OBJECT
private slots:
    void sixteenMats_shownInHeadlessChromium();
};

void TestHallPage::sixteenMats_shownInHeadlessChromium()
{
    if (Broker::program().isEmpty())
        QSKIP("mosquitto is not installed (scripts/deps.sh installs it)");
    if (chromium().isEmpty())
        QSKIP("chromium is not installed (scripts/deps.sh installs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed (scripts/deps.sh installs it)");
    Broker broker;
    QVERIFY(broker.start(true));

    // The page as the program ships it, taken out of its resources.
    QTemporaryDir page;
    QStringList shipped;
    // Copies every file under the :/hall resource into a temporary folder, so the page opens as a
    // local file. The check below lists whatever was found if the page or its MQTT script is
    // missing.
    for (QDirIterator it(QStringLiteral(":/hall")); it.hasNext();) {
        const QString file = it.next();
        shipped << it.fileName();
        QVERIFY(QFile::copy(file, page.filePath(it.fileName())));
    }
    QVERIFY2(shipped.contains(QStringLiteral("index.html")) &&
                 shipped.contains(QStringLiteral("mqtt.min.js")),
             qPrintable(shipped.join(u' ')));

    Subscriber hall;
    // The subscriber takes every event's topics. The loop below waits until each mat's state has
    // reached the broker before the browser starts, so the page reads states that are already
    // there instead of racing the publishers.
    QVERIFY(hall.start(broker.port, QStringLiteral("kumite/#")));
    QTemporaryDir queues;
    HallSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = broker.port;
    settings.event = eventName;
    // Each publisher gets its own queue folder, named by its mat number, so no two of them share a
    // queue file.
    std::vector<std::unique_ptr<HallPublisher>> mats;
    for (int mat = 1; mat <= matCount; ++mat) {
        mats.push_back(std::make_unique<HallPublisher>(settings, queues.filePath(QString::number(mat))));
        mats.back()->setMat(QString::number(mat));
        mats.back()->publishState(stateOf(mat));
    }
    for (int mat = 1; mat <= matCount; ++mat) {
        const QString root = hallMatTopic(eventName, QString::number(mat));
        QTRY_COMPARE(
            matchStateFromJson(QJsonDocument::fromJson(hall.last(root + QStringLiteral("/state"))).object()),
            stateOf(mat));
    }
    // Mat 16 closes the program.
    mats.back().reset();
    // toBool(true) counts a missing or unparsable status as online, so only an explicit false ends
    // the wait.
    QTRY_VERIFY(!QJsonDocument::fromJson(hall.last(hallMatTopic(eventName, QString::number(matCount)) +
                                                   QStringLiteral("/status")))
                     .object()
                     .value(QStringLiteral("online"))
                     .toBool(true));

    QUrl url = QUrl::fromLocalFile(page.filePath(QStringLiteral("index.html")));
    // The page reads the broker's websockets address and the event from its query string. The
    // event name holds a space, so it is percent-encoded.
    url.setQuery(QStringLiteral("broker=ws://127.0.0.1:%1&event=%2")
                     .arg(broker.wsPort)
                     .arg(QString::fromUtf8(QUrl::toPercentEncoding(eventName))));
    // Reads the tiles once the page has connected and shows them all.
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The script gets the browser path, the page URL and the tile count. Its JSON answer on stdout
    // is parsed below, while its stderr goes straight through to the test's own log.
    reader.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 {QStringLiteral(VURODO_TESTS_DIR "/hall/hall_tiles.py"), chromium(),
                  url.toString(QUrl::FullyEncoded), QString::number(matCount), QStringLiteral("60")});
    // If the reader hangs for more than 120 seconds, the test fails here instead of waiting on.
    QVERIFY(reader.waitForFinished(120000));
    const QByteArray output = reader.readAllStandardOutput();
    const QJsonObject read = QJsonDocument::fromJson(output).object();
    // The reader's whole output is the failure message, so a page that never connected shows what
    // the reader saw.
    QVERIFY2(read.value(QStringLiteral("connected")).toBool(), output.constData());
    QList<QHash<QString, QString>> shown;
    // Each tile attribute is read with toString, which gives an empty string for any non-string
    // JSON value, so every attribute compared below must arrive as a string.
    for (const QJsonValue &v : read.value(QStringLiteral("tiles")).toArray()) {
        QHash<QString, QString> attributes;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            attributes.insert(it.key(), it.value().toString());
        shown.append(attributes);
    }
    QCOMPARE(shown.size(), matCount);
    for (int mat = 1; mat <= matCount; ++mat) {
        // Tiles are compared by position, so tile k must be mat k+1; this checks the mat order as
        // well as each tile's content.
        const QHash<QString, QString> &t = shown[mat - 1];
        const MatchState s = stateOf(mat);
        QCOMPARE(t.value(QStringLiteral("mat")), QString::number(mat));
        QCOMPARE(t.value(QStringLiteral("aka")), QString::number(s.side(Side::Aka).score));
        QCOMPARE(t.value(QStringLiteral("ao")), QString::number(s.side(Side::Ao).score));
        QString aoPenalties = QStringLiteral("0000/0000");
        // In "0000/0000" index 5 is the first place after the slash, so the mark in row 1, column
        // c, sets character 5 + c.
        aoPenalties[5 + mat % penaltySteps] = u'1';
        QCOMPARE(t.value(QStringLiteral("aoPenalties")), aoPenalties);
        QCOMPARE(t.value(QStringLiteral("akaPenalties")), QStringLiteral("0000/0000"));
        QCOMPARE(t.value(QStringLiteral("clock")), s.clock.text());
        // s.senshu() gives the side holding senshu, if any. When no side holds it, the tile's
        // senshu attribute must be empty.
        const std::optional<Side> senshu = s.senshu();
        QCOMPARE(t.value(QStringLiteral("senshu")),
                 senshu ? (*senshu == Side::Aka ? QStringLiteral("aka") : QStringLiteral("ao")) : QString());
        QCOMPARE(t.value(QStringLiteral("winner")), mat == 7 ? QStringLiteral("aka") : QString());
        // Only mat 16, whose publisher was destroyed, may show offline.
        QCOMPARE(t.value(QStringLiteral("online")),
                 mat == matCount ? QStringLiteral("false") : QStringLiteral("true"));
    }
}

QTEST_GUILESS_MAIN(TestHallPage)
#include "tst_hallpage.moc"
