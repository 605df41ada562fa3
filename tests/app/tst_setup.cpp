// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QtTest>

namespace {

// Whether the setup row lies inside the window's visible area.
bool setupRowVisible(Vurodo &w)
{
    // The row counts as visible only when its lowest pixel row, mapped into the central widget's
    // coordinates, lies above the client's bottom edge, so a row cut off by the window's height
    // counts as hidden.
    const QWidget *client = w.centralWidget();
    const QPoint bottom = w.Frame13->mapTo(client, QPoint(0, w.Frame13->height() - 1));
    return bottom.y() < client->height();
}

} // namespace

// Each test builds its own window from a WindowFixture, so the setup state, key preview and
// recorded dialog requests never carry over between rows.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void setupButton_twice_opensThenClosesWithPreview();
    void setupMenu_opensOnlyAndTurnsPreviewOff_data();
    void setupMenu_opensOnlyAndTurnsPreviewOff();
    void soundFileButton_putsChosenPathIntoItsEntry_data();
    void soundFileButton_putsChosenPathIntoItsEntry();
};

void TestSetup::setupButton_twice_opensThenClosesWithPreview()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // 6900 is the closed outer height and 8610 the open one; the second click must bring the
    // height back to exactly 6900.
    QCOMPARE(w.outerHeight(), 6900.0);
    QVERIFY(!setupRowVisible(w));

    // Opening grows the window, relabels the button and turns key preview off, so letters typed
    // into the setup row stay in its entries.
    QTest::mouseClick(w.MyButton1, Qt::LeftButton);
    QCOMPARE(w.outerHeight(), 8610.0);
    QCOMPARE(w.MyButton1->text(), QStringLiteral("Close setup"));
    QVERIFY(!w.keyPreview());
    QVERIFY(setupRowVisible(w));

    QTest::mouseClick(w.MyButton1, Qt::LeftButton);
    QCOMPARE(w.outerHeight(), 6900.0);
    QCOMPARE(w.MyButton1->text(), QStringLiteral("Setup"));
    QVERIFY(w.keyPreview());
    QVERIFY(!setupRowVisible(w));
}

void TestSetup::setupMenu_opensOnlyAndTurnsPreviewOff_data()
{
    QTest::addColumn<bool>("openByButtonFirst");
    QTest::addColumn<bool>("previewBefore");
    QTest::newRow("menu while closed turns preview off") << false << true;
    QTest::newRow("menu while closed keeps preview off") << false << false;
    // The panel is already open here, so triggering the menu must leave it open rather than toggle
    // it shut.
    QTest::newRow("menu while open by the button changes nothing") << true << false;
}

void TestSetup::setupMenu_opensOnlyAndTurnsPreviewOff()
{
    QFETCH(bool, openByButtonFirst);
    QFETCH(bool, previewBefore);
    WindowFixture f;
    Vurodo &w = f.create();
    if (openByButtonFirst)
        w.toggleSetup();
    // Preview is set after any toggle so that each row starts from its chosen preview state,
    // whatever the toggle did to it.
    w.setKeyPreview(previewBefore);

    w.setup->trigger();
    QCOMPARE(w.outerHeight(), 8610.0);
    QCOMPARE(w.MyButton1->text(), QStringLiteral("Close setup"));
    // As with the button: an s typed into the row is not the clock's.
    QVERIFY(!w.keyPreview());

    // The button then closes the panel opened by the menu.
    QTest::mouseClick(w.MyButton1, Qt::LeftButton);
    QCOMPARE(w.outerHeight(), 6900.0);
    QCOMPARE(w.MyButton1->text(), QStringLiteral("Setup"));
    QVERIFY(w.keyPreview());
}

void TestSetup::soundFileButton_putsChosenPathIntoItsEntry_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("otherEntry");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("end signal button fills eindwav") << "MyButton4"
                                                     << "eindwav"
                                                     << "waarwav" << false;
    QTest::newRow("warning button fills waarwav") << "MyButton5"
                                                  << "waarwav"
                                                  << "eindwav" << false;
    // For a cancel, nextFile is left unset and the entry must keep its old text.
    QTest::newRow("cancel leaves the entry as it was") << "MyButton4"
                                                       << "eindwav"
                                                       << "waarwav" << true;
}

void TestSetup::soundFileButton_putsChosenPathIntoItsEntry()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QString, otherEntry);
    QFETCH(bool, cancel);
    WindowFixture f;
    Vurodo &w = f.create();
    auto *target = w.findChild<DesignTextEntry *>(entry);
    auto *other = w.findChild<DesignTextEntry *>(otherEntry);
    // Different starting texts in the two entries show that only the clicked button's entry
    // changes.
    target->setText("/old/end.wav");
    other->setText("/old/other.wav");
    // A path with spaces checks that the chosen name reaches the entry unchanged.
    const QString chosen = "/media/usb stick/Gongs/end signal.wav";
    if (!cancel)
        f.dialogs.nextFile = chosen;

    // The setup row is opened before its file buttons are clicked.
    w.toggleSetup();
    QTest::mouseClick(w.findChild<MyButton *>(button), Qt::LeftButton);

    // One click makes exactly one file request, whose title, initial name, filter and directory
    // are checked below.
    QCOMPARE(f.dialogs.fileRequests.size(), 1);
    const RecordingDialogs::FileRequest &r = f.dialogs.fileRequests[0];
    QCOMPARE(r.title, QStringLiteral("Find soundfile"));
    QCOMPARE(r.initialName, QStringLiteral("*.wav"));
    // The filter only has to contain a wav pattern; on failure the whole filter is printed.
    QVERIFY2(r.filter.contains("(*.wav"), qPrintable(r.filter));
    QCOMPARE(r.initialDir, QStringLiteral("/"));
    QCOMPARE(target->text(), cancel ? QStringLiteral("/old/end.wav") : chosen);
    QCOMPARE(other->text(), QStringLiteral("/old/other.wav"));
    // Neither choosing nor cancelling may raise a message.
    QVERIFY(f.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
