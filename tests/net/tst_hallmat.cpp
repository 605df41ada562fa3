// SPDX-License-Identifier: GPL-3.0-or-later
// The control window joined to the hall: its settings item, what a click
// publishes, the field number it publishes under (only once Set), and the
// corner notice while the broker is away or refuses the mat.

#include "app/preferences.h"
#include "fakes.h"
#include "hallbroker.h"
#include "net/hallmat.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

using hallcheck::Broker;
using hallcheck::Subscriber;

namespace {

// The broker settings and credentials script as shipped, so the refusal tests meet the real ACL.
const char *const shippedConfig = VURODO_TESTS_DIR "/../packaging/mosquitto-hall.conf";
const char *const credentialsScript = VURODO_TESTS_DIR "/../scripts/hall-credentials.sh";
const QString eventName = QStringLiteral("Open 2026");

// Invalid or non-object JSON gives an empty object, so a lookup in it finds nothing.
QJsonObject parsed(const QByteArray &payload)
{
    return QJsonDocument::fromJson(payload).object();
}

// A click as the window system delivers it.
void clickInWindow(QWidget *window, QWidget *control)
{
    // The control's centre is mapped into window coordinates because the event goes to the window
    // handle, not to the widget.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

// Keys go to the window, so they reach whichever widget has focus, as typing would.
void typeInWindow(QWidget *window, const QList<Qt::Key> &keys)
{
    for (Qt::Key key : keys)
        QTest::keyClick(window->windowHandle(), key);
}

// No user or password, for the plain brokers that accept anyone.
HallSettings settingsFor(int port)
{
    HallSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.event = eventName;
    return s;
}

// The trailing slash keeps mat 1 apart from mat 10: a topic ending ".../mat/10/state" starts with
// ".../mat/1" but not with ".../mat/1/".
bool anyTopicOfMat(const Subscriber &sub, const QString &mat)
{
    const QString root = hallMatTopic(eventName, mat) + u'/';
    for (const auto &m : sub.all()) {
        if (m.topic.startsWith(root))
            return true;
    }
    return false;
}

} // namespace

class TestHallMat : public QObject {
    Q_OBJECT
private slots:
    void noBroker_nothingPublishedAndCornerEmpty();
    void click_publishesStateAndRecord_cornerFollowsBroker();
    void fieldNumber_publishedOnlyOnceSet_data();
    void fieldNumber_publishedOnlyOnceSet();
    void refused_saysWhy_data();
    void refused_saysWhy();
};

// Until settings are applied there is no publisher, and the corner stays hidden and empty.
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
    // A broker without users or ACL, so settings without credentials connect.
    QVERIFY(broker.start());
    Subscriber hallDesk;
    QVERIFY(hallDesk.start(broker.port, QStringLiteral("kumite/#")));

    WindowFixture f;
    Vurodo &w = f.create();
    Preferences prefs(f.dir.filePath(QStringLiteral("vurodo.ini")));
    HallMat hall(w, &prefs, f.dir.filePath(QStringLiteral("hall")));
    w.show();
    const HallSettings s = settingsFor(broker.port);
    // Applying also stores the settings, as the comparison with what the preferences load shows.
    hall.apply(s);
    QCOMPARE(HallSettings::load(&prefs), s);
    QVERIFY(hall.publisher());
    QTRY_VERIFY(hall.publisher()->isConnected());
    // Connected but no field number Set yet; Command12 (the Set button) clears the notice.
    QCOMPARE(w.statusCorner->text(), QStringLiteral("Hall: no field number"));
    w.Command12->click();
    QVERIFY(w.statusCorner->text().isEmpty());

    // The root is taken after Set, from the number the window now holds.
    const QString root = hallMatTopic(s.event, w.matchState().fieldNumber);
    QTest::mouseClick(w.IpponB, Qt::LeftButton);
    // Captured after the award, so the published state must be the scored one.
    const MatchState expected = w.matchState();
    QTRY_VERIFY(matchStateFromJson(parsed(hallDesk.last(root + QStringLiteral("/state")))) == expected);
    QTRY_VERIFY(hallDesk.has(root + QStringLiteral("/events")));
    const QJsonObject record = parsed(hallDesk.last(root + QStringLiteral("/events")));
    QCOMPARE(record.value(QStringLiteral("action")).toObject().value(QStringLiteral("action")).toString(),
             actionKey(Action::Award));
    QCOMPARE(record.value(QStringLiteral("state")).toObject(), toJson(expected));

    // Killing the broker must show "offline"; restarting it must clear the notice within five
    // seconds.
    broker.kill();
    QTRY_COMPARE(w.statusCorner->text(), QStringLiteral("Hall: offline"));
    QVERIFY(w.statusCorner->isVisible());
    QVERIFY(broker.run());
    QTRY_VERIFY_WITH_TIMEOUT(w.statusCorner->text().isEmpty(), 5000);
    QVERIFY(!w.statusCorner->isVisible());

    // Clearing the host switches publishing off and tells the hall.
    hall.apply({});
    QVERIFY(!hall.publisher());
    // toBool(true) counts a missing field as online, so this passes only once an explicit false
    // arrives.
    QTRY_VERIFY(!parsed(hallDesk.last(root + QStringLiteral("/status")))
                     .value(QStringLiteral("online"))
                     .toBool(true));
}

// The two controls that Set the field number: the Set button and the one that opens the
// scoreboard.
void TestHallMat::fieldNumber_publishedOnlyOnceSet_data()
{
    QTest::addColumn<QString>("setBy");
    QTest::newRow("Set button") << "Command12";
    QTest::newRow("scoreboard opening") << "command1";
}

void TestHallMat::fieldNumber_publishedOnlyOnceSet()
{
    // The entry holds 1 as the program starts, and typing 10 passes through
    // 1 again: mat 1 is another mat's, and this one must never show there.
    QFETCH(QString, setBy);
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
    // Key clicks go to the focus widget, so the window must be active first.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    hall.apply(settingsFor(broker.port));
    QTRY_VERIFY(hall.publisher()->isConnected());
    QCOMPARE(w.statusCorner->text(), QStringLiteral("Hall: no field number"));

    clickInWindow(&w, w.IpponB); // before any number is Set: the record waits
    // end(false) puts the cursor after the 1 without selecting; Backspace, 1, 0 then reads "",
    // "1", "10".
    w.Text1->setFocus();
    w.Text1->end(false);
    typeInWindow(&w, {Qt::Key_Backspace, Qt::Key_1, Qt::Key_0});
    QCOMPARE(w.Text1->text(), QStringLiteral("10"));
    QTest::qWait(100); // the typed number reaches the match state meanwhile
    // The state has held 1 and 10 by now, yet the publisher still has no mat.
    QVERIFY(hall.publisher()->mat().isEmpty());

    // The control is found by its object name from the data row.
    clickInWindow(&w, w.findChild<QWidget *>(setBy));
    const QString ten = QStringLiteral("10");
    QTRY_COMPARE(hall.publisher()->mat(), ten);
    const QString root = hallMatTopic(eventName, ten);
    QTRY_VERIFY_WITH_TIMEOUT(hallDesk.has(root + QStringLiteral("/state")), 5000);
    QTRY_VERIFY(hallDesk.has(root + QStringLiteral("/events")));
    QVERIFY(parsed(hallDesk.last(root + QStringLiteral("/status"))).value(QStringLiteral("online")).toBool());
    // The click made before the Set went out under the number Set.
    QJsonObject record;
    // Stops at the first record on mat 10's topic, which is the click made before Set.
    for (const auto &m : hallDesk.all()) {
        if (m.topic == root + QStringLiteral("/events")) {
            record = parsed(m.payload);
            break;
        }
    }
    QCOMPARE(record.value(QStringLiteral("mat")).toString(), ten);
    QCOMPARE(record.value(QStringLiteral("action")).toObject().value(QStringLiteral("action")).toString(),
             actionKey(Action::Award));
    // The notice follows the publisher's report, which may come a moment later.
    QTRY_VERIFY(w.statusCorner->text().isEmpty());
    // Whatever went out under mat 1 would have come before mat 10's first
    // message, on the one connection.
    QVERIFY(!anyTopicOfMat(hallDesk, QStringLiteral("1")));
}

// The wrong password is refused at connect; with the right one, mat1 Set to field number 2 is
// refused on the topic. Both patterns are anchored and match any port.
void TestHallMat::refused_saysWhy_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("logged");
    QTest::newRow("wrong password")
        << false << "Hall: refused (password)"
        << "^Hall: the broker 127\\.0\\.0\\.1:\\d+ refused the user name or password "
           "\\(user \"mat1\": Not authorized\\)$";
    QTest::newRow("another mat's field number")
        << true << "Hall: refused (mat 2)"
        << "^Hall: the broker does not let user \"mat1\" publish as mat "
           "2 \\(Not authorized\\); what it refuses is dropped$";
}

void TestHallMat::refused_saysWhy()
{
    QFETCH(bool, rightPassword);
    QFETCH(QString, notice);
    QFETCH(QString, logged);
    if (Broker::program().isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd")).isEmpty())
        QSKIP("mosquitto is not installed (scripts/deps.sh installs it)");
    // Credentials for two mats and no viewer; mat1 is used below.
    QTemporaryDir credentials;
    QVERIFY(hallcheck::makeCredentials(QString::fromUtf8(credentialsScript), credentials.path(), eventName, 2,
                                       0));
    Broker broker;
    QVERIFY(broker.startShipped(QString::fromUtf8(shippedConfig), credentials.path()));

    WindowFixture f;
    Vurodo &w = f.create();
    Preferences prefs(f.dir.filePath(QStringLiteral("vurodo.ini")));
    HallMat hall(w, &prefs, f.dir.filePath(QStringLiteral("hall")));
    w.show();
    // Number 2 is Set before the settings are applied, so the first publish already goes under mat
    // 2.
    w.Text1->setText(QStringLiteral("2"));
    w.Command12->click();
    HallSettings s = settingsFor(broker.port);
    s.user = QStringLiteral("mat1");
    s.password =
        rightPassword ? hallcheck::readCredentials(credentials.path()).value(s.user) : QStringLiteral("x");
    // Said once, not at every attempt.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    // The ignore takes the first matching warning; any later one fails the test, so a warning
    // repeated at a retry is caught.
    QTest::failOnWarning(QRegularExpression(logged));
    hall.apply(s);
    QTRY_COMPARE_WITH_TIMEOUT(w.statusCorner->text(), notice, 5000);
    QVERIFY(w.statusCorner->isVisible());
    // Long enough for the publisher to retry; the notice must not change.
    QTest::qWait(1500); // a few more attempts
    QCOMPARE(w.statusCorner->text(), notice);
}

// QTEST_MAIN makes a QApplication, needed for the window and its widgets.
QTEST_MAIN(TestHallMat)
#include "tst_hallmat.moc"
