// SPDX-License-Identifier: GPL-3.0-or-later
// The small notice in the menu bar's corner: empty while signals can sound
// and the S key works, telling why otherwise.
#include "app/dialogs.h"
#include "app/vurodo.h"
#include "timing/soundplayer.h"
#include "widgets/mybutton.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A player whose health the test sets.
class AilingSound : public SoundPlayer {
public:
    void play(SignalKind, const QString &) override {}
    SoundHealth health() const override { return health_; }
    void become(const SoundHealth &h)
    {
        health_ = h;
        if (onHealthChanged)
            onHealthChanged();
    }

private:
    SoundHealth health_;
};

class SilentDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &, Icon) override {}
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return std::nullopt;
    }
};

} // namespace

class TestStatusCorner : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void normalState_cornerEmptyAndHidden();
    void soundHealth_isTold_data();
    void soundHealth_isTold();
    void setupOpen_tellsKeyPreviewIsOff();
    void earlierListener_stillHearsHealth();
    void manyNotices_takeTurnsWithinTheCorner();

private:
    AilingSound sound_;
    SilentDialogs dialogs_;
    QTemporaryDir dir_;
    std::unique_ptr<Vurodo> w_;
};

void TestStatusCorner::init()
{
    sound_.onHealthChanged = nullptr;
    sound_.become({});
    w_ = std::make_unique<Vurodo>(VurodoServices{&sound_, &dialogs_, dir_.path()});
    w_->show();
}

void TestStatusCorner::cleanup()
{
    w_.reset();
}

void TestStatusCorner::normalState_cornerEmptyAndHidden()
{
    QLabel *corner = w_->findChild<QLabel *>(QStringLiteral("statusCorner"));
    QVERIFY(corner);
    QCOMPARE(corner, w_->statusCorner);
    QCOMPARE(w_->menuBar()->cornerWidget(Qt::TopRightCorner), corner);
    QVERIFY(corner->text().isEmpty());
    QVERIFY(!corner->isVisible());
}

void TestStatusCorner::soundHealth_isTold_data()
{
    QTest::addColumn<bool>("noOutput");
    QTest::addColumn<bool>("endFile");
    QTest::addColumn<bool>("warningFile");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no output") << true << false << false << QStringList{"No sound"};
    QTest::newRow("end file replaced") << false << true << false << QStringList{"End signal: tone"};
    QTest::newRow("warning file replaced") << false << false << true << QStringList{"Warning signal: tone"};
    QTest::newRow("everything wrong")
        << true << true << true << QStringList{"No sound", "End signal: tone", "Warning signal: tone"};
}

void TestStatusCorner::soundHealth_isTold()
{
    QFETCH(bool, noOutput);
    QFETCH(bool, endFile);
    QFETCH(bool, warningFile);
    QFETCH(QStringList, shown);

    SoundHealth h;
    h.noOutput = noOutput;
    h.endFileUnusable = endFile;
    h.warningFileUnusable = warningFile;
    sound_.become(h);
    QVERIFY(w_->statusCorner->isVisible());
    // Each is shown, all at once where they fit, else in turn.
    for (const QString &part : shown)
        QTRY_VERIFY2_WITH_TIMEOUT(w_->statusCorner->text().contains(part),
                                  qPrintable(w_->statusCorner->text()), 3000 * shown.size());
    // The tooltip tells each at once.
    QCOMPARE(w_->statusCorner->toolTip().count(u'\n'), shown.size() - 1);

    // Mended: the corner is empty again.
    sound_.become({});
    QVERIFY(w_->statusCorner->text().isEmpty());
    QVERIFY(!w_->statusCorner->isVisible());
}

void TestStatusCorner::setupOpen_tellsKeyPreviewIsOff()
{
    w_->MyButton1->click(); // open the setup row
    QVERIFY(!w_->keyPreview());
    QVERIFY(w_->statusCorner->isVisible());
    QVERIFY(w_->statusCorner->text().contains(QStringLiteral("S key off")));

    w_->MyButton1->click(); // and close it
    QVERIFY(w_->keyPreview());
    QVERIFY(!w_->statusCorner->isVisible());

    // Starting the clock with its button turns the preview back on as well.
    w_->MyButton1->click();
    w_->Command3->click();
    QVERIFY(w_->keyPreview());
    QVERIFY(!w_->statusCorner->isVisible());
}

void TestStatusCorner::earlierListener_stillHearsHealth()
{
    w_.reset();
    int heard = 0;
    sound_.onHealthChanged = [&heard] { ++heard; };
    w_ = std::make_unique<Vurodo>(VurodoServices{&sound_, &dialogs_, dir_.path()});
    sound_.become(SoundHealth{true, false, false});
    QCOMPARE(heard, 1);
    QVERIFY(w_->statusCorner->isVisibleTo(w_.get()));
    // Gone with the window: only the earlier listener remains.
    w_.reset();
    sound_.become({});
    QCOMPARE(heard, 2);
}

void TestStatusCorner::manyNotices_takeTurnsWithinTheCorner()
{
    // Every notice at once: none may hide behind another or run out of the
    // room beside the menus.
    sound_.become(SoundHealth{true, true, true});
    w_->MyButton1->click(); // the setup row: "S key off"
    // And what features beyond the windows tell there.
    w_->setCornerNotice(QStringLiteral("hall"), QStringLiteral("Hall: refused (password)"),
                        QStringLiteral("-"));
    w_->setCornerNotice(QStringLiteral("live"), QStringLiteral("Live view: port in use"),
                        QStringLiteral("-"));
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    const QStringList all{"No sound",  "End signal: tone",         "Warning signal: tone",
                          "S key off", "Hall: refused (password)", "Live view: port in use"};
    QMenuBar *bar = w_->menuBar();
    int menusEnd = 0;
    for (QAction *a : bar->actions())
        menusEnd = std::max(menusEnd, bar->actionGeometry(a).right() + 1);
    QStringList seen;
    QElapsedTimer clock;
    clock.start();
    while (seen.size() < all.size() && clock.elapsed() < 15000) {
        const QString text = w_->statusCorner->text();
        QVERIFY2(w_->statusCorner->fontMetrics().horizontalAdvance(text) <= bar->width() - menusEnd,
                 qPrintable(text));
        for (const QString &part : all) {
            if (text.contains(part) && !seen.contains(part))
                seen << part;
        }
        QTest::qWait(100);
    }
    QCOMPARE(seen.size(), all.size());
    QVERIFY(w_->findChild<QTimer *>(QStringLiteral("statusCornerCycle"))->isActive());
    // Once it fits again, all of it stands there at once.
    sound_.become({});
    w_->setCornerNotice(QStringLiteral("hall"), {}, {});
    w_->setCornerNotice(QStringLiteral("live"), {}, {});
    QCOMPARE(w_->statusCorner->text(), QStringLiteral("S key off"));
    QVERIFY(!w_->findChild<QTimer *>(QStringLiteral("statusCornerCycle"))->isActive());
}

QTEST_MAIN(TestStatusCorner)
#include "tst_statuscorner.moc"
