// The control window joined to the hall: its settings item, what a click
// publishes, and the corner notice while the broker is away.

#include "app/preferences.h"
#include "fakes.h"
#include "hallbroker.h"
#include "net/hallmat.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QTest>

using hallcheck::Broker;
using hallcheck::Subscriber;

class TestHallMat : public QObject {
    Q_OBJECT
private slots:
    void noBroker_nothingPublishedAndCornerEmpty();
    void click_publishesStateAndRecord_cornerFollowsBroker();
};

void TestHallMat::noBroker_nothingPublishedAndCornerEmpty()
{
    WindowFixture f;
    Vurodo &w = f.create();
    Preferences prefs(f.dir.filePath(QStringLiteral("vurodo.ini")));
    HallMat hall(w, &prefs, f.dir.filePath(QStringLiteral("hall")));
    w.show();
    QCOMPARE(hall.settingsAction()->text(), QStringLiteral("Hall (MQTT)..."));
    QVERIFY(w.matchMenu()->actions().contains(hall.settingsAction()));
    QVERIFY(!hall.publisher());
    QVERIFY(!w.statusCorner->isVisible());
    QVERIFY(w.statusCorner->text().isEmpty());
}

void TestHallMat::click_publishesStateAndRecord_cornerFollowsBroker()
{
    if (Broker::program().isEmpty())
        QSKIP("mosquitto is not installed (scripts/deps.sh installs it)");
    Broker broker;
    QVERIFY(broker.start());
    Subscriber hallDesk;
    QVERIFY(hallDesk.start(broker.port, QStringLiteral("kumite/#")));

    WindowFixture f;
    Vurodo &w = f.create();
    Preferences prefs(f.dir.filePath(QStringLiteral("vurodo.ini")));
    HallMat hall(w, &prefs, f.dir.filePath(QStringLiteral("hall")));
    w.show();
    HallSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = broker.port;
    s.event = QStringLiteral("Open 2026");
    hall.apply(s);
    QCOMPARE(HallSettings::load(&prefs), s);
    QVERIFY(hall.publisher());
    QTRY_VERIFY(hall.publisher()->isConnected());
    QVERIFY(w.statusCorner->text().isEmpty());

    const QString root = hallMatTopic(s.event, w.matchState().fieldNumber);
    QTest::mouseClick(w.IpponB, Qt::LeftButton);
    const QJsonObject expected = toJson(w.matchState());
    QTRY_COMPARE(QJsonDocument::fromJson(hallDesk.last(root + QStringLiteral("/state"))).object(), expected);
    QTRY_VERIFY(hallDesk.has(root + QStringLiteral("/events")));
    const QJsonObject record =
        QJsonDocument::fromJson(hallDesk.last(root + QStringLiteral("/events"))).object();
    QCOMPARE(record.value(QStringLiteral("action")).toObject().value(QStringLiteral("action")).toString(),
             actionKey(Action::Award));
    QCOMPARE(record.value(QStringLiteral("state")).toObject(), expected);

    broker.kill();
    QTRY_COMPARE(w.statusCorner->text(), QStringLiteral("Hall: offline"));
    QVERIFY(w.statusCorner->isVisible());
    QVERIFY(broker.run());
    QTRY_VERIFY_WITH_TIMEOUT(w.statusCorner->text().isEmpty(), 5000);
    QVERIFY(!w.statusCorner->isVisible());

    // Clearing the host switches publishing off and tells the hall.
    hall.apply({});
    QVERIFY(!hall.publisher());
    QTRY_VERIFY(!QJsonDocument::fromJson(hallDesk.last(root + QStringLiteral("/status")))
                     .object()
                     .value(QStringLiteral("online"))
                     .toBool(true));
}

QTEST_MAIN(TestHallMat)
#include "tst_hallmat.moc"
