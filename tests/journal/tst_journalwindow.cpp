// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalcontrols.h"
#include "scenario.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

// The journal as the operator meets it: off on a full disk while the match
// goes on, the live match log, and the exported results.
class tst_JournalWindow : public QObject {
    Q_OBJECT
private slots:
    void fullDisk_matchGoesOnAndJournalShowsOff_data();
    void fullDisk_matchGoesOnAndJournalShowsOff();
    void matchLog_followsCurrentMatch();
    void exportResults_writesCsvAndJson();
    void exportResults_oneRowPerBoutOfTheDraw();
};

namespace {

// A folder on a tmpfs of 64 KiB, filled up; unmounted when done.
class FullTmpfs {
public:
    // Makes the folder first because the mount needs an existing mount point. Only an exit code of
    // 0 counts as mounted, and the destructor looks at that flag.
    explicit FullTmpfs(const QString &path) : path_(path)
    {
        QDir().mkpath(path);
        mounted_ = QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path}) == 0;
        // Without this return the filler would go into the plain folder on the real disk and write
        // until that disk was full.
        if (!mounted_)
            return;
        QFile filler(path + QStringLiteral("/filler"));
        if (filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'x');
            // Writes 4096-byte blocks until a write comes up short or a flush fails. The flush
            // pushes QFile's buffer to the device, so a full device shows up within a block. On 64
            // KiB that is at most about 16 blocks. The filler file stays in place and goes away
            // with the unmount.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    }
    // Unmounts only what this object mounted, so a failed mount never leads to an unmount of
    // whatever else sits at the path.
    ~FullTmpfs()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {path_});
    }
    bool mounted() const { return mounted_; }

private:
    QString path_;
    bool mounted_ = false;
};

// The rows of an exported CSV file, each cell under its heading.
QList<QHash<QString, QString>> csvRows(const QString &path)
{
    // Assumes the exported layout: a three-byte byte order mark, CRLF line ends and plain commas.
    // There are no quoted cells, so every comma starts a new cell.
    QFile csv(path);
    // An unreadable file gives no rows, so a caller's row-count check fails instead of reading
    // past the end.
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(csv.readAll().mid(3)).trimmed().split(QStringLiteral("\r\n"));
    const QStringList headings = lines.value(0).split(u',');
    QList<QHash<QString, QString>> rows;
    for (const QString &line : lines.mid(1)) {
        QHash<QString, QString> row;
        const QStringList cells = line.split(u',');
        // Loops over the headings, not the cells. A short line gets empty strings from value(i),
        // and extra cells are dropped. With headings "A,B,C" and a line "1,2", C maps to "".
        for (qsizetype i = 0; i < headings.size(); ++i)
            row.insert(headings[i], cells.value(i));
        rows.append(row);
    }
    return rows;
}

} // namespace

// Each row gives whether to use a full tmpfs and the reason expected after "Journal off: " in the
// menu item.
void tst_JournalWindow::fullDisk_matchGoesOnAndJournalShowsOff_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::addColumn<QString>("reason");
    // On the tmpfs the reason is the system's own error text for a full device.
    QTest::newRow("day file on a full tmpfs") << true << "No space left on device";
    // A device is never written, not even one that takes nothing.
    QTest::newRow("day file linked to /dev/full")
        << false << Journal::fileName(QDateTime::currentDateTime()) + " is a device, not a file";
}

void tst_JournalWindow::fullDisk_matchGoesOnAndJournalShowsOff()
{
    QFETCH(bool, tmpfs);
    QFETCH(QString, reason);
    WindowFixture fixture;
    const QString folder = fixture.journalFolder();
    // Declared outside the branch so the filled tmpfs stays mounted for the rest of the test.
    std::unique_ptr<FullTmpfs> disk;
    if (tmpfs) {
        disk = std::make_unique<FullTmpfs>(folder);
        // Mounting needs privileges, so the row is skipped rather than failed where it cannot run.
        if (!disk->mounted())
            QSKIP("cannot mount a tmpfs here (needs root and a mount namespace that allows it)");
    } else {
        QDir().mkpath(folder);
        // Puts a link named like today's day file in the journal folder, pointing at /dev/full.
        // The expected reason names that file as a device.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"),
                            QDir(folder).filePath(Journal::fileName(QDateTime::currentDateTime()))));
    }
    // The journal is made on the prepared folder before the window is created.
    fixture.journal = std::make_unique<Journal>(folder);
    Vurodo &w = fixture.create();
    JournalControls *jc = fixture.journalControls;

    w.Command6->click();
    w.IpponB->click();
    // QTRY polls the event loop, so the journal may go off after the clicks return and the test
    // still sees it.
    QTRY_VERIFY(!fixture.journal->isOn());
    QVERIFY(jc->offItem()->isVisible());
    // The off item informs and cannot be triggered: it is shown but disabled.
    QVERIFY(!jc->offItem()->isEnabled());
    QCOMPARE(jc->offItem()->text(), "Journal off: " + reason);
    QCOMPARE(w.matchMenu()->title(), QStringLiteral("Match (journal off)"));
    // The match goes on, undo included.
    w.Command6->click();
    // Both windows must agree, so the control window's and the scoreboard's score are both
    // checked.
    QCOMPARE(w.scr->text(), QStringLiteral("6"));
    QCOMPARE(w.kb().scr->text(), QStringLiteral("6"));
    jc->undo();
    QCOMPARE(w.kb().scr->text(), QStringLiteral("3"));
    // Even with the journal off, the current match still holds 5 records.
    QCOMPARE(fixture.journal->currentMatch().size(), 5);
}

void tst_JournalWindow::matchLog_followsCurrentMatch()
{
    Scenario s{Scenario::WithJournal{}};
    JournalControls *jc = s.fixture.journalControls;
    // The "box:1" step shows up as the penalty in row 1.
    s.run("aka+3 box:1");
    // Opens the log window. The same table is kept and checked after later actions, so it must
    // update live rather than be rebuilt.
    jc->logItem()->trigger();
    QTableWidget *table = jc->logWindow()->table();
    QCOMPARE(table->rowCount(), 2);
    s.run("ao+2");
    jc->undo();
    // The undone Waza-ari and its undo are both logged as rows, so 2 rows plus 2 gives 4.
    QCOMPARE(table->rowCount(), 4);
    auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(table->item(r, c)->text());
        return cells;
    };
    QCOMPARE(row(0), (QStringList{"1:30", "Aka Ippon", "Aka", "Aka 3 : 0 Ao"}));
    QCOMPARE(row(1), (QStringList{"1:30", "Ao penalty C, category 1", "Ao", "Aka 3 : 0 Ao"}));
    // The score column shows the score after each row, so the undo row is back at 3 : 0.
    QCOMPARE(row(3), (QStringList{"1:30", "Undo Ao Waza-ari", "Ao", "Aka 3 : 0 Ao"}));
    // A new match starts a new log; undoing the reset brings the old one back.
    s.w.Command13->click();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Reset match"));
    jc->undo();
    // Undoing the reset brings back the 4 old rows and adds the undo itself as a fifth.
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("Undo Reset match"));
}

void tst_JournalWindow::exportResults_writesCsvAndJson()
{
    Scenario s{Scenario::WithJournal{}};
    JournalControls *jc = s.fixture.journalControls;
    // With a gap of 4, Aka's 3 + 2 against Ao's 1 ends the first match 5:1, as the CSV check below
    // expects.
    s.run("gap=4 aka+3 ao+1 aka+2");
    s.w.Command13->click();
    s.run("ao+2 box:11");
    const QString csvPath = s.fixture.dir.filePath(QStringLiteral("out/results.csv"));
    // The export writes into the chosen path, so its folder must exist first.
    QDir().mkpath(s.fixture.dir.filePath(QStringLiteral("out")));
    // The fake dialogs answer the save request with this path.
    s.fixture.dialogs.nextSaveFile = csvPath;
    jc->exportItem()->trigger();
    // Waits for the single message that reports the export's result.
    QTRY_COMPARE(s.fixture.dialogs.messages.size(), 1);
    QCOMPARE(s.fixture.dialogs.messages[0].icon, Dialogs::Icon::Information);

    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The export starts with the UTF-8 byte order mark, which csvRows skips.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Splitting on '\n' also counts CRLF lines. The 3 lines are the header and one row for each of
    // the two matches.
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    const QList<QHash<QString, QString>> rows = csvRows(csvPath);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value("Aka score") + u':' + rows[0].value("Ao score"), QStringLiteral("5:1"));
    QCOMPARE(rows[0].value("Winner") + u' ' + rows[0].value("How"), QStringLiteral("Aka gap"));
    QCOMPARE(rows[1].value("Aka score") + u':' + rows[1].value("Ao score"), QStringLiteral("0:2"));
    QCOMPARE(rows[1].value("Winner") + u' ' + rows[1].value("How"), QStringLiteral("Ao H"));

    // The JSON file is expected beside the CSV, under the same base name.
    QFile json(s.fixture.dir.filePath(QStringLiteral("out/results.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonArray matches = QJsonDocument::fromJson(json.readAll()).object().value("matches").toArray();
    QCOMPARE(matches.size(), 2);
    // The first match's records: header, three awards and the end signal.
    const QJsonArray records = matches[0].toObject().value("records").toArray();
    QCOMPARE(records.size(), 5);
    QCOMPARE(records[4].toObject().value("action").toString(), QStringLiteral("endSignal"));
}

void tst_JournalWindow::exportResults_oneRowPerBoutOfTheDraw()
{
    Scenario s{Scenario::WithJournal{}};
    // Builds one draw row with fixed clubs, so the exported club columns can be checked against
    // "JPN" and "FRA".
    auto bout = [](const char *number, const char *category, const char *aka, const char *ao) {
        BoutCard c;
        c.number = QString::fromUtf8(number);
        c.category = QString::fromUtf8(category);
        c.competitor(Side::Aka) = {QString::fromUtf8(aka), QStringLiteral("JPN")};
        c.competitor(Side::Ao) = {QString::fromUtf8(ao), QStringLiteral("FRA")};
        return DrawRow{c};
    };
    s.w.session().setDraw({bout("1", "Senior", "Sato", "Dupont"), bout("2", "Cadet", "Rossi", "Weber"),
                           bout("3", "Cadet", "Kim", "Lee")});
    s.w.nextBoutAction->trigger();
    // Three awards of 3 leave Aka at 9:0, which the first row expects as a gap win.
    s.run("aka+3 aka+3 aka+3");
    s.w.nextBoutAction->trigger();
    s.run("aka+1 ao+1");
    // Level when the clock runs out from 0:01: the referees decide.
    setClock(s.w, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    s.w.tijdd->click();
    QVERIFY(s.w.session().decisionOpen());
    // The level 1:1 bout is then given to Ao by hantei, the second row's winner.
    s.w.session().decide(Decision::Hantei, Side::Ao);
    // The third bout is loaded but nothing happens in it: no result.
    s.w.nextBoutAction->trigger();

    const QString csvPath = s.fixture.dir.filePath(QStringLiteral("results.csv"));
    s.fixture.dialogs.nextSaveFile = csvPath;
    s.fixture.journalControls->exportItem()->trigger();
    QTRY_COMPARE(s.fixture.dialogs.messages.size(), 1);
    // The name first offered can be saved as it stands.
    const QString offered = s.fixture.dialogs.fileRequests.value(0).initialName;
    // The offered name's folder must exist, so saving without editing the name works.
    QVERIFY2(QFileInfo(QFileInfo(offered).path()).isDir(), qPrintable(offered));
    const QList<QHash<QString, QString>> rows = csvRows(csvPath);
    // Only the two bouts with a result are exported, not the third bout that was loaded and left
    // untouched.
    QCOMPARE(rows.size(), 2);
    // Picks the checked headings in a fixed order and joins their cells with '|', so each row
    // compares as one string.
    const QStringList shown{"Bout",      "Category", "Aka name",      "Aka club", "Ao name", "Ao club",
                            "Aka score", "Ao score", "Aka penalties", "Winner",   "How"};
    auto cells = [&shown](const QHash<QString, QString> &row) {
        QStringList out;
        for (const QString &h : shown)
            out.append(row.value(h));
        return out.join(u'|');
    };
    QCOMPARE(cells(rows[0]), QStringLiteral("1|Senior|Sato|JPN|Dupont|FRA|9|0|- / -|Aka|gap"));
    QCOMPARE(cells(rows[1]), QStringLiteral("2|Cadet|Rossi|JPN|Weber|FRA|1|1|- / -|Ao|hantei"));
}

QTEST_MAIN(tst_JournalWindow)
#include "tst_journalwindow.moc"
