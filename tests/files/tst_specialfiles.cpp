// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backgroundsaves.h"
#include "app/filenotices.h"
#include "app/preferences.h"
#include "app/shortcutsheet.h"
#include "fakes.h"
#include "files/closenotes.h"
#include "net/hallmat.h"
#include "net/hallqueue.h"
#include "net/hallsettings.h"
#include "tmpfsmount.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Every file the program writes, met as a device (through a link) or as a
// pipe: it stays as it is, the operator is told, and the close is not held
// up.
class TestSpecialFiles : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot.
    void initTestCase();
    void writtenFile_deviceOrPipe_leftAsItIsAndSaid_data();
    void writtenFile_deviceOrPipe_leftAsItIsAndSaid();
    void linkIntoReadOnlyFolder_saidAndNothingMade();
    void close_withPipesForFiles_endsUnder2s_data();
    void close_withPipesForFiles_endsUnder2s();

private:
    // A member, so it lives as long as the test object. The path set in initTestCase therefore
    // stays valid through every test.
    QTemporaryDir notes_;
};

namespace {

// The two things a written file's path is replaced with, carried through the data table as int.
enum class Special { DeviceLink, Pipe };

// A device node of the test's own (the null device's numbers) and a link to
// it at path, or a pipe at path; whether it could be made.
bool makeSpecial(const QString &path, Special kind, QString *why)
{
    // encodeName gives the local 8-bit path bytes that the POSIX calls take.
    const QByteArray p = QFile::encodeName(path);
    // Creates the parent folders first, because mkfifo and mknod do not make them.
    QDir().mkpath(QFileInfo(path).path());
    if (kind == Special::Pipe) {
        if (::mkfifo(p.constData(), 0644) == 0)
            return true;
        *why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // The node sits beside the path with ".node" appended, and the path itself becomes the link.
    // The program therefore opens a symlink that resolves to a character device.
    const QByteArray node = p + ".node";
    // Making a character device usually needs privilege. On failure the reason goes to why, so the
    // caller can skip instead of fail.
    if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        *why = QStringLiteral("cannot make a device node: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return ::symlink(node.constData(), p.constData()) == 0;
}

// Whether the special file is still there, unchanged.
bool untouched(const QString &path, Special kind)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    // lstat, not stat, so a link to a pipe or a regular file put in the pipe's place both fail the
    // check.
    if (kind == Special::Pipe)
        return ::lstat(p.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    // The path must still be the link itself and not a file written over it.
    if (::lstat(p.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    // stat follows the link. It must still reach a character device with the same numbers, and the
    // node must itself still be a character device, so neither end was replaced.
    return ::stat(p.constData(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3) &&
           ::stat((p + ".node").constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

// Today's journal file name as Journal builds it, so a special file can take the place the journal
// will open.
QString today()
{
    return Journal::fileName(QDateTime::currentDateTime());
}

bool waitForMessage(const RecordingDialogs &d)
{
    // Processes events for up to 10 s until a message is recorded. On timeout it returns false,
    // which the callers turn into a failure.
    return QTest::qWaitFor([&] { return !d.messages.isEmpty(); }, 10000);
}

} // namespace

void TestSpecialFiles::initTestCase()
{
    // Records a close could not write are noted for the next start: here,
    // not in the user's own config folder.
    QVERIFY(notes_.isValid());
    closenotes::setPath(notes_.filePath(QStringLiteral("not-written.txt")));
}

// Six files, each once as a device link and once as a pipe: twelve rows in all.
void TestSpecialFiles::writtenFile_deviceOrPipe_leftAsItIsAndSaid_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    for (const char *file :
         {"kumite.tvr", "vurodo.ini", "journal", "hall queue", "results", "key sheet PDF"}) {
        QTest::addRow("%s, link to a device", file) << file << int(Special::DeviceLink);
        QTest::addRow("%s, pipe", file) << file << int(Special::Pipe);
    }
}

// For one file, puts the special file at its path, drives the part that writes it, and checks the
// wording reported. Then checks that the special file is as it was made.
void TestSpecialFiles::writtenFile_deviceOrPipe_leftAsItIsAndSaid()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    const Special special = Special(kind);
    // The wording every part must use, chosen by the kind of special file.
    const QString said = special == Special::Pipe ? QStringLiteral("is a pipe, not a file")
                                                  : QStringLiteral("is a device, not a file");
    WindowFixture f;
    QString path;
    QString why;
    // Keeps the path for the final untouched check, and says whether the special file could be
    // made.
    auto make = [&](const QString &p) {
        path = p;
        return makeSpecial(p, special, &why);
    };

    // The test expects a click on MyButton7 to lead to the save of this file. The reported text
    // must both start "Error saving" and name the kind.
    if (file == u"kumite.tvr") {
        // Skips rather than fails where the system will not let the test make a device node or
        // pipe.
        if (!make(f.settingsFile()))
            QSKIP(qPrintable(why));
        Vurodo &w = f.create();
        QTest::mouseClick(w.MyButton7, Qt::LeftButton);
        QVERIFY(waitForMessage(f.dialogs));
        QVERIFY2(f.dialogs.messages[0].text.startsWith(QStringLiteral("Error saving")) &&
                     f.dialogs.messages[0].text.contains(said),
                 qPrintable(f.dialogs.messages[0].text));
    } else if (file == u"vurodo.ini") {
        if (!make(f.dir.filePath(QStringLiteral("vurodo.ini"))))
            QSKIP(qPrintable(why));
        // Preferences is opened straight on the special path; flush makes it write, and problem()
        // must carry the wording.
        Preferences prefs(path);
        prefs.setValue(QStringLiteral("view/size"), 150);
        prefs.flush();
        QVERIFY2(prefs.problem().contains(said), qPrintable(prefs.problem()));
    } else if (file == u"journal") {
        // The journal opens the file named for today inside its folder, so the special file goes
        // there.
        if (!make(QDir(f.journalFolder()).filePath(today())))
            QSKIP(qPrintable(why));
        Journal journal(f.journalFolder());
        // Polls, since the journal may turn itself off later than its constructor returns.
        QTRY_VERIFY(!journal.isOn());
        QVERIFY2(journal.offReason().contains(said), qPrintable(journal.offReason()));
    } else if (file == u"hall queue") {
        if (!make(f.dir.filePath(QStringLiteral("hall/queue.jsonl"))))
            QSKIP(qPrintable(why));
        // The queue is given the hall folder; the special file stands at queue.jsonl inside it.
        HallQueue queue(f.dir.filePath(QStringLiteral("hall")));
        // Appending a record is what makes the queue write.
        queue.append(QStringLiteral("t"), {{QStringLiteral("score"), 1}});
        QTRY_VERIFY(!queue.onDisk());
        QVERIFY2(queue.notSavedReason().contains(said), qPrintable(queue.notSavedReason()));
    } else if (file == u"results") {
        if (!make(f.dir.filePath(QStringLiteral("results.csv"))))
            QSKIP(qPrintable(why));
        Journal journal(f.journalFolder());
        // The spy's arguments are read below as success flag (0) and message (1).
        QSignalSpy finished(&journal, &Journal::exportFinished);
        journal.exportResults(QDate::currentDate(), path, f.dir.filePath(QStringLiteral("results.json")));
        QVERIFY(finished.wait(10000));
        // false: the export reports failure instead of writing into the pipe or device.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY2(finished.at(0).at(1).toString().contains(said), qPrintable(finished.at(0).at(1).toString()));
    } else {
        // The sheet's PDF is saved to an explicit path, which is the special file.
        if (!make(f.dir.filePath(QStringLiteral("keys.pdf"))))
            QSKIP(qPrintable(why));
        Vurodo &w = f.create();
        w.showShortcutSheet();
        // The sheet is reached through shortcutSheetIfAny once shown, so the spy is made only
        // after showShortcutSheet.
        QSignalSpy saved(w.shortcutSheetIfAny(), &ShortcutSheet::pdfSaved);
        w.shortcutSheetIfAny()->savePdf(path);
        QVERIFY(saved.wait(10000));
        // Here the failure flag is the second argument of pdfSaved.
        QCOMPARE(saved.at(0).at(1).toBool(), false);
        // Besides the signal, the operator must also get a message through the recording dialogs.
        QVERIFY(waitForMessage(f.dialogs));
        QVERIFY2(f.dialogs.messages[0].text.contains(said), qPrintable(f.dialogs.messages[0].text));
    }
    // Common to all six branches: the file must survive the attempt unchanged.
    QVERIFY(untouched(path, special));
}

void TestSpecialFiles::linkIntoReadOnlyFolder_saidAndNothingMade()
{
    // A tmpfs of 64 KiB. Mounting one needs privilege, hence the skip.
    TmpfsMount fs("size=64k");
    if (!fs.mounted())
        QSKIP(qPrintable("cannot mount a file system to make read-only: " + fs.error()));
    // Remounted read-only, so nothing can be created at the link's target.
    QVERIFY(fs.remountReadOnly());
    const QString target = fs.point.filePath(QStringLiteral("kumite.tvr"));
    WindowFixture f;
    // The settings path becomes a link to a file that does not exist on the read-only mount.
    QVERIFY(QFile::link(target, f.settingsFile()));
    Vurodo &w = f.create();
    QTest::mouseClick(w.MyButton7, Qt::LeftButton);
    QVERIFY(waitForMessage(f.dialogs));
    // The exact message: the file's name, then the system's reason.
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("Error saving\n\nkumite.tvr: Read-only file system"));
    // The link is left pointing where it did, not replaced by a regular file.
    QCOMPARE(QFileInfo(f.settingsFile()).symLinkTarget(), target);
    // Nothing was created at the target either.
    QVERIFY(!QFileInfo::exists(target));
}

// Each row gives whether only vurodo.ini is a pipe, and the phrases the child's output must
// contain.
void TestSpecialFiles::close_withPipesForFiles_endsUnder2s_data()
{
    QTest::addColumn<bool>("settingsPipe");
    QTest::addColumn<QByteArrayList>("told");
    // The child prints the status corner after "corner ", so this row expects the corner to read
    // "Settings not saved".
    QTest::newRow("vurodo.ini a pipe") << true << QByteArrayList{"corner Settings not saved"};
    // With the other files as pipes, the output must name the unsaved hall queue, and the match
    // menu's title must show the journal is off.
    QTest::newRow("kumite.tvr, journal, hall queue, results and PDF pipes")
        << false << QByteArrayList{"Hall: queue not saved", "menu Match (journal off)"};
}

// Runs this same test binary as a child with the XDG folders pointed into a temporary home. Waits
// until the child prints "closing", then times how long the close takes.
void TestSpecialFiles::close_withPipesForFiles_endsUnder2s()
{
    QFETCH(bool, settingsPipe);
    QFETCH(QByteArrayList, told);
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    const QString data = home.filePath(QStringLiteral("data"));
    // The ini path the child's default Preferences is expected to use under the XDG_CONFIG_HOME
    // set below.
    const QString ini = config + QStringLiteral("/tavor-vurodo/vurodo.ini");
    QStringList pipes;
    if (settingsPipe) {
        pipes << ini;
    } else {
        // The hall is on (nothing listens there): its queue is written.
        {
            // Written before any pipe is made and before the child starts, so the child finds the
            // hall settings already saved.
            Preferences prefs(ini);
            HallSettings hall;
            hall.host = QStringLiteral("127.0.0.1");
            hall.port = 1;
            hall.save(&prefs);
            prefs.flush();
        }
        // Six pipes: the settings file in the child's settingsDir, today's journal file, the hall
        // queue and its acked file, and the results and PDF targets in home.
        pipes << home.filePath(QStringLiteral("settings/kumite.tvr"))
              << data + QStringLiteral("/tavor-vurodo/journal/") + today()
              << data + QStringLiteral("/tavor-vurodo/hall/queue.jsonl")
              << data + QStringLiteral("/tavor-vurodo/hall/acked")
              << home.filePath(QStringLiteral("results.csv")) << home.filePath(QStringLiteral("keys.pdf"));
    }
    QString why;
    // A pipe that cannot be made fails the test here, unlike the skips above.
    for (const QString &p : pipes)
        QVERIFY2(makeSpecial(p, Special::Pipe, &why), qPrintable(why));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    child.setProcessEnvironment(env);
    // The child's stderr goes straight to this test's stderr; only stdout is collected and
    // searched.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // main sees exactly "--child" and the home path, and runs runChild instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), home.path()});
    QByteArray out;
    // Reads in pieces until the child's "closing" line arrives, waiting up to 20 s for each piece.
    while (!out.contains("closing\n")) {
        QVERIFY2(child.waitForReadyRead(20000), "the child never came to its close");
        out += child.readAllStandardOutput();
    }
    // Timing starts only once "closing" is read, so start-up and the writes are not counted.
    QElapsedTimer closing;
    closing.start();
    const bool ended = child.waitForFinished(10000);
    const qint64 ms = closing.elapsed();
    // A child still running after 10 s is killed and reaped before the test fails, so the QProcess
    // is not destroyed with it alive.
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the close never ended");
    // The duration is logged on every run, passed or failed.
    qInfo("the close took %lld ms", ms);
    QVERIFY2(ms < 2000, qPrintable(QStringLiteral("the close took %1 ms").arg(ms)));
    QCOMPARE(child.exitCode(), 0);
    // Each phrase must appear in the lines the child printed before closing.
    for (const QByteArray &t : told)
        QVERIFY2(out.contains(t), out.constData());
    // The close must leave every pipe a pipe.
    for (const QString &p : pipes)
        QVERIFY2(untouched(p, Special::Pipe), qPrintable(p));
}

namespace {

// The child: the program's parts as it starts them, every file written once,
// then the window closed.
int runChild(const QString &home)
{
    // QApplication keeps references to argc and argv, so both are locals that live until
    // app.exec() returns.
    int argc = 1;
    char name[] = "child";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Recording fakes stand in for sound and dialogs, so nothing plays and no dialog blocks the
    // close.
    RecordingSound sound;
    RecordingDialogs dialogs;
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    // The parent made its kumite.tvr pipe in this settings folder.
    services.settingsDir = QDir(home).filePath(QStringLiteral("settings"));
    QDir().mkpath(services.settingsDir);
    // Default-constructed. The parent expects its file at the ini path under XDG_CONFIG_HOME.
    Preferences preferences;
    services.preferences = &preferences;
    // The parent builds its journal and hall pipe paths under XDG_DATA_HOME, where this folder is
    // expected to lie.
    Journal journal(Journal::defaultFolder());
    auto *window = new Vurodo(services);
    // Closing the window deletes it, and with the last window gone app.exec() returns.
    window->setAttribute(Qt::WA_DeleteOnClose);
    new JournalControls(*window, journal);
    new HallMat(*window, &preferences);
    new FileNotices(*window, &preferences);
    window->show();

    // Runs 100 ms after the event loop starts, and makes each part write its file once.
    QTimer::singleShot(100, window, [&, window] {
        // The hall keeps records once the mat has a field number.
        QTest::mouseClick(window->Command12, Qt::LeftButton);
        QTest::mouseClick(window->IpponB, Qt::LeftButton);
        // Writes the settings file, which in the pipes row is a pipe.
        window->saveSettings();
        // A changed value gives Preferences something to write to vurodo.ini.
        preferences.setValue(QStringLiteral("view/size"), 150);
        // Exports to the same home paths the parent made pipes at.
        journal.exportResults(QDate::currentDate(), QDir(home).filePath(QStringLiteral("results.csv")),
                              QDir(home).filePath(QStringLiteral("results.json")));
        window->showShortcutSheet();
        window->shortcutSheetIfAny()->savePdf(QDir(home).filePath(QStringLiteral("keys.pdf")));
    });
    // Runs 500 ms after the writes, giving the failures time to show in the corner and the menu
    // title.
    QTimer::singleShot(600, window, [window] {
        // What the operator was told by then.
        std::printf("corner %s\nmenu %s\n", qPrintable(window->statusCorner->text()),
                    qPrintable(window->matchMenu()->title()));
        std::puts("closing");
        // stdout to a pipe is fully buffered. Without the flush, the parent could miss "closing"
        // and never start its timer.
        std::fflush(stdout);
        window->close();
    });
    // Returns once the window closes; the parent checks that the exit code is 0.
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Only this exact argument shape selects the child path.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    // The test run itself needs a QApplication, because the tests create widgets.
    QApplication app(argc, argv);
    TestSpecialFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_specialfiles.moc"
