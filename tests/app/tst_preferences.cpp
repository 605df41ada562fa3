// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filenotices.h"
#include "app/preferences.h"
#include "fakes.h"
#include "files/closenotes.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// vurodo.ini within its limit and beyond it, a config folder that is a file,
// and what the last close did not write: each said in the window's corner.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void sizeLimit_data();
    void sizeLimit();
    void configFolderIsAFile_saidInTheCorner();
    void lastCloseNotes_saidOnceAtTheNextStart();
};

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A settings file of exactly `size` bytes whose language is `code`.
QByteArray iniOfSize(qint64 size, const QByteArray &code)
{
    // The padding leaves one byte for the last newline. With code "de" the head is 26 bytes, so a
    // size of 100 gets 73 'p' bytes, and 26 + 73 + 1 = 100.
    QByteArray bytes = "[General]\nlanguage=" + code + "\npad=";
    bytes += QByteArray(size - bytes.size() - 1, 'p') + '\n';
    return bytes;
}

} // namespace

void TestPreferences::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // maxFileBytes itself is read; one byte more is refused.
    QTest::newRow("1 MB, the limit") << Preferences::maxFileBytes << true;
    QTest::newRow("a byte beyond") << Preferences::maxFileBytes + 1 << false;
}

void TestPreferences::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vurodo.ini"));
    const QByteArray bytes = iniOfSize(size, "de");
    QCOMPARE(bytes.size(), size);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    Preferences prefs(path);
    // A refused file gives no values at all, so language reads as an empty string, and only a
    // refused file leaves a problem.
    QCOMPARE(prefs.value(QStringLiteral("language")).toString(), read ? QStringLiteral("de") : QString());
    QCOMPARE(prefs.problem().isEmpty(), read);
    // Nothing is saved over a file that was not read, nor a file the next
    // start could not read.
    prefs.setValue(QStringLiteral("view/size"), 150);
    prefs.flush();
    // The problem is polled because the outcome of flush may appear only later. A file already at
    // the limit would grow beyond it with view/size added, and an unread file is not written over;
    // in both cases the bytes on disk stay as written.
    QTRY_VERIFY2(prefs.problem().contains(read ? QStringLiteral("larger than 1 MB and could not be read back")
                                               : QStringLiteral("vurodo.ini is larger than 1 MB")),
                 qPrintable(prefs.problem()));
    QCOMPARE(fileBytes(path), bytes);
}

void TestPreferences::configFolderIsAFile_saidInTheCorner()
{
    WindowFixture f;
    // A plain file sits where the settings folder belongs, so that folder cannot be made.
    QFile blocker(f.dir.filePath(QStringLiteral("tavor-vurodo")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Preferences prefs(f.dir.filePath(QStringLiteral("tavor-vurodo/vurodo.ini")));
    f.preferences = &prefs;
    Vurodo &w = f.create();
    new FileNotices(w, &prefs, f.dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(w.statusCorner->text().contains(QStringLiteral("Settings not saved")));
    QVERIFY2(w.statusCorner->toolTip().contains(QStringLiteral("tavor-vurodo is a file, not a folder")),
             qPrintable(w.statusCorner->toolTip()));
    // A change is not saved either, and still said.
    prefs.setValue(QStringLiteral("view/size"), 150);
    prefs.flush();
    // Gives the event loop time to deliver any answer to the flush before the corner is read
    // again.
    QTest::qWait(50);
    QVERIFY(w.statusCorner->text().contains(QStringLiteral("Settings not saved")));
    // The blocking file is still a file: no folder was put in its place.
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void TestPreferences::lastCloseNotes_saidOnceAtTheNextStart()
{
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("not-written.txt"));
    closenotes::setPath(notes);
    closenotes::add(QStringLiteral("Journal: records not written to 2026-05-01.jsonl (3)"));
    closenotes::add(QStringLiteral("Hall: records not written to queue.jsonl (1)"));
    closenotes::setPath({});
    // Two starts in a row. The first shows both notes, one per line in the order they were added;
    // the second shows nothing; after both, the notes file no longer exists.
    for (int start = 0; start < 2; ++start) {
        WindowFixture f;
        Vurodo &w = f.create();
        new FileNotices(w, nullptr, notes);
        if (start == 0) {
            QCOMPARE(w.statusCorner->text(), QStringLiteral("Not saved at last close"));
            QCOMPARE(w.statusCorner->toolTip(),
                     QStringLiteral("Journal: records not written to 2026-05-01.jsonl (3)\n"
                                    "Hall: records not written to queue.jsonl (1)"));
        } else {
            QVERIFY(w.statusCorner->text().isEmpty());
        }
    }
    QVERIFY(!QFile::exists(notes));
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
