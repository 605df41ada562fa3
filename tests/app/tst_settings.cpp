// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "fakes.h"
#include "files/replacefile.h"
#include "files/settingslines.h"
#include "tmpfsmount.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the eight fields in the order of the settings file's lines: two sound paths, hsch, vsch,
// fsch, kumscore, then the two mirror boxes written as 0 or 1.
QStringList fields(Vurodo &w)
{
    return {w.eindwav->text(),
            w.waarwav->text(),
            w.hsch->text(),
            w.vsch->text(),
            w.fsch->text(),
            w.kumscore->text(),
            QString::number(w.Check[17]->value()),
            QString::number(w.Check[18]->value())};
}

// What a window shows when it read no file; a blank mirror line also shows as 0.
const QStringList initialFields{"", "", "1", "1", "1", "8", "0", "0"};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save runs on the window's saving thread; its message comes back through
// the event loop.
bool waitForMessages(const RecordingDialogs &d, qsizetype count)
{
    // Polls the event loop for at most ten seconds and is true as soon as count messages have
    // come.
    return QTest::qWaitFor([&] { return d.messages.size() >= count; }, 10000);
}

// The window of a fixture whose settings folder is another one.
std::unique_ptr<Vurodo> windowIn(WindowFixture &f, const QString &dir, const QString &fallbackDir = {})
{
    // Builds the window straight from services rather than through create(), so it shares the
    // fixture's sound and dialogs while reading and saving in dir. The caller owns the window.
    VurodoServices services;
    services.sound = &f.sound;
    services.dialogs = &f.dialogs;
    services.settingsDir = dir;
    services.settingsFallbackDir = fallbackDir;
    return std::make_unique<Vurodo>(services);
}

QByteArray settingsWithGap(const char *gap)
{
    // Eight CRLF lines: two empty sound paths, three 1s, gap as the sixth (kumscore) line, and two
    // empty mirror lines. settingsWithGap("12") puts 12 in kumscore.
    return QByteArray("\r\n\r\n1\r\n1\r\n1\r\n") + gap + "\r\n\r\n\r\n";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed QVERIFY or QCOMPARE here returns only from this helper; the failure is still
    // recorded for the running test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

struct stat statOf(const QString &path)
{
    // The result of stat is not checked, so a path that cannot be examined gives the zeroed
    // struct.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Owner and group given to files that must belong to someone else, and the user that the --save-as
// role becomes.
constexpr uid_t nobodyId = 65534;

// Two complete files of different length; any other content is torn.
QByteArray saveLoopContent(bool longOne)
{
    // Both contents are whole files from settingslines::write. The long one has 3000-character
    // sound lines and a ticked internal mirror, so a partial write of either matches neither.
    settingslines::Values v = settingslines::defaults();
    v[settingslines::EndSound] = longOne ? QString(3000, u'e') : QStringLiteral("short.wav");
    v[settingslines::WarningSound] = longOne ? QString(3000, u'w') : QString();
    v[settingslines::MirrorInternal] = longOne ? QStringLiteral("1") : QString();
    return settingslines::write(v);
}

// The helper role of this program as another user: one save, exit status 0
// when it succeeded, 1 when it failed.
int saveAs(const char *uid, const char *path)
{
    // The groups and the group are changed before the user, because once the process is no longer
    // root it may change neither. Exit 2 tells the parent that the switch itself failed, as
    // distinct from a save that failed (1).
    const auto id = static_cast<uid_t>(std::atoi(uid));
    if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0)
        return 2;
    return replaceFile(QFile::decodeName(path), "new\r\n") ? 0 : 1;
}

// The helper role of this program: a number of saves, then the number that
// failed as exit status.
int saveTimes(const char *times, const char *path)
{
    // Even counts give the long content and odd counts the short one, so the contents alternate
    // and the last save (n = 1) is short; 400 saves make 200 of each. Failures are capped at 255,
    // the largest exit status.
    const QString file = QFile::decodeName(path);
    int failed = 0;
    for (int n = std::atoi(times); n > 0; --n)
        failed += replaceFile(file, saveLoopContent(n % 2 == 0)) ? 0 : 1;
    return std::min(failed, 255);
}

// The helper role of this program: saves the two contents in turn, for ever,
// until it is killed.
int saveLoop(const char *path)
{
    const QString file = QFile::decodeName(path);
    // The parent waits for this line, so its delay before the kill starts only when saving is
    // about to begin. The first save writes the long content.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (bool longOne = true;; longOne = !longOne)
        replaceFile(file, saveLoopContent(longOne));
}

} // namespace

// Most tests build a window in a fixture folder and check what start-up reads or what a save
// leaves on disk. Some start this program again in a helper role chosen in main.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void startUp_putsEachLineIntoItsField();
    void startUp_withMirrorLineOneInBlanks_showsWindowMirrored();
    void startUp_withExternalMirrorLine_discardsHiddenScoreboard();
    void startUp_withBadSettingsFile_usesDefaultsSilently_data();
    void startUp_withBadSettingsFile_usesDefaultsSilently();
    void startUp_withRandomBytes_takesWhatTheReaderGivesSilently();
    void save_writesEightLinesAndSaysSaved();
    void save_thenStart_restoresFields_data();
    void save_thenStart_restoresFields();
    void saveIntoReadOnlyDirectory_saysErrorAndKeepsOldFile();
    void saveOntoFullFileSystem_saysErrorAndKeepsOldFile_data();
    void saveOntoFullFileSystem_saysErrorAndKeepsOldFile();
    void saveOverDirectoryOfThatName_saysError();
    void saveKilledMidway_neverLeavesTornOrTemporaryFile();
    void settingsDirectory_fallsBackToConfigWhenExecutableFolderReadOnly();
    void startUp_readsOwnFileElseTheOneBesideTheProgram_data();
    void startUp_readsOwnFileElseTheOneBesideTheProgram();
    void saveOntoFileWithoutWritePermission_saysErrorAndKeepsIt();
    void save_keepsModeAndOwnerOfTheFile_data();
    void save_keepsModeAndOwnerOfTheFile();
    void saveOntoAnotherUsersSharedFile_keepsItsOwner();
    void saveThroughLink_writesItsTargetAndKeepsTheLink_data();
    void saveThroughLink_writesItsTargetAndKeepsTheLink();
    void saveFromTwoProgramsAtOnce_neverFails();
    void startUp_clearsPendingFilesOnlyOfSavesNoLongerRunning();
};

void TestSettings::startUp_putsEachLineIntoItsField()
{
    WindowFixture f;
    // Each line lands in its field in order: the empty seventh line shows as 0, and 1 ticks the
    // external box.
    f.writeSettings("/snd/end.wav\r\n/snd/warn.wav\r\n1.2\r\n0.9\r\n1.1\r\n10\r\n\r\n1\r\n");
    Vurodo &w = f.create();
    QCOMPARE(fields(w), (QStringList{"/snd/end.wav", "/snd/warn.wav", "1.2", "0.9", "1.1", "10", "0", "1"}));
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(design::left(w.Label18), 720.0); // not mirrored: the initial layout stays
}

void TestSettings::startUp_withMirrorLineOneInBlanks_showsWindowMirrored()
{
    WindowFixture f;
    // The seventh line is 1 with blanks on both sides, and it still ticks the internal mirror.
    f.writeSettings("\r\n\r\n1\r\n1\r\n1\r\n8\r\n 1 \r\n\r\n");
    Vurodo &w = f.create();
    QCOMPARE(w.Check[17]->value(), 1);
    QCOMPARE(design::left(w.Shape1), 4020.0);
    QCOMPARE(design::left(w.Label18), 6500.0);
    QCOMPARE(design::left(w.Check[19]), 6480.0);
    QCOMPARE(design::left(w.SanbonB), 6120.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Once the window is shown in pixels, the Ao half begins exactly where the Aka half ends.
    QCOMPARE(w.Shape1->x(), w.Shape2->x() + w.Shape2->width());
}

void TestSettings::startUp_withExternalMirrorLine_discardsHiddenScoreboard()
{
    WindowFixture plain;
    // A window started with no file has a scoreboard; the same start with an eighth line of 1 has
    // none.
    QVERIFY(plain.create().scoreboardIfAny());

    WindowFixture f;
    f.writeSettings("\r\n\r\n1\r\n1\r\n1\r\n8\r\n\r\n1\r\n");
    Vurodo &w = f.create();
    QCOMPARE(w.Check[18]->value(), 1);
    QVERIFY(!w.scoreboardIfAny());
}

void TestSettings::startUp_withBadSettingsFile_usesDefaultsSilently_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file") << "none";
    QTest::newRow("directory named kumite.tvr") << "directory";
    QTest::newRow("pipe named kumite.tvr with no writer") << "fifo";
    QTest::newRow("dangling link named kumite.tvr") << "dangling";
    QTest::newRow("4 GB sparse file of zero bytes") << "sparse";
    QTest::newRow("eight lines of 1 MB") << "megalines";
    QTest::newRow("file without read permission") << "unreadable";
}

// Each kind leaves kumite.tvr unusable in its own way. Start-up must still take under five
// seconds, show initialFields and raise no message. A pipe with no writer would block an open for
// reading, which the time check would catch.
void TestSettings::startUp_withBadSettingsFile_usesDefaultsSilently()
{
    QFETCH(QString, kind);
    WindowFixture f;
    const QByteArray path = QFile::encodeName(f.settingsFile());
    if (kind == "directory") {
        QVERIFY(QDir(f.dir.path()).mkdir("kumite.tvr"));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (kind == "dangling") {
        QCOMPARE(::symlink("nowhere/kumite.tvr", path.constData()), 0);
    } else if (kind == "sparse") {
        QFile file(f.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The shift is done on a 64-bit value, giving 4294967296 bytes; on an int it would
        // overflow.
        QVERIFY(file.resize(qint64(4) << 30));
    } else if (kind == "megalines") {
        QByteArray bytes;
        for (int n = 0; n < 8; ++n)
            bytes += QByteArray(1 << 20, '1') + "\r\n";
        f.writeSettings(bytes);
    } else if (kind == "unreadable") {
        // Root is not stopped by mode 0, so for root the file would be read.
        if (::geteuid() == 0)
            QSKIP("root reads a file whatever its permissions");
        f.writeSettings("a.wav\r\nb.wav\r\n2\r\n2\r\n2\r\n5\r\n1\r\n1\r\n");
        QCOMPARE(::chmod(path.constData(), 0), 0);
    }
    QElapsedTimer clock;
    clock.start();
    Vurodo &w = f.create();
    QVERIFY2(clock.elapsed() < 5000, "start-up waited on the settings file");
    QCOMPARE(fields(w), initialFields);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TestSettings::startUp_withRandomBytes_takesWhatTheReaderGivesSilently()
{
    // A fixed seed gives the same twenty files on every run.
    QRandomGenerator random(20261212);
    for (int round = 0; round < 20; ++round) {
        // Lengths run from 1 to 4096 bytes, and each byte may be any value.
        QByteArray bytes(1 + random.bounded(4096), Qt::Uninitialized);
        for (char &c : bytes)
            c = static_cast<char>(random.bounded(256));
        WindowFixture f;
        f.writeSettings(bytes);
        Vurodo &w = f.create();
        const settingslines::Values v = settingslines::read(bytes);
        // Only the six text fields are compared with what settingslines::read makes of the same
        // bytes; the two boxes are not compared.
        QCOMPARE(fields(w).mid(0, 6), QStringList(v.begin(), v.begin() + 6));
        QVERIFY(f.dialogs.messages.isEmpty());
    }
}

void TestSettings::save_writesEightLinesAndSaysSaved()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.eindwav->setText("/snd/end.wav");
    w.hsch->setText("abc"); // no check of the content on saving
    w.kumscore->setText("12x");
    w.Check[17]->setValue(1);
    // Every field is written as typed, each line ending in CRLF. The external box at 0 becomes an
    // empty eighth line, while the ticked internal box becomes 1.
    const QByteArray expected("/snd/end.wav\r\n\r\nabc\r\n1\r\n1\r\n12x\r\n1\r\n\r\n");
    // Two presses: each adds one message, and the second writes the same bytes over the first.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(w.MyButton7, Qt::LeftButton);
        QVERIFY(waitForMessages(f.dialogs, press + 1));
        QCOMPARE(fileBytes(f.settingsFile()), expected);
        QCOMPARE(f.dialogs.messages.size(), press + 1);
        QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Ini-file saved"));
        QCOMPARE(f.dialogs.messages.last().icon, Dialogs::Icon::Information);
    }
    // Only kumite.tvr is left, hidden files included, so no temporary file stays behind.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kumite.tvr"});
}

void TestSettings::save_thenStart_restoresFields_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("both mirror boxes clear") << QStringList{"", "", "1", "1", "1", "8", "0", "0"};
    QTest::newRow("only external ticked") << QStringList{"", "", "1", "1", "1", "8", "0", "1"};
    // Non-ASCII characters and backslashes must come back unchanged.
    QTest::newRow("only internal ticked, every text set")
        << QStringList{u"/home/m\u00fcller/gong 1.wav"_qs, "C:\\w.wav", "1.5", "0.8", "2", "10", "1", "0"};
}

void TestSettings::save_thenStart_restoresFields()
{
    QFETCH(QStringList, saved);
    WindowFixture f;
    {
        Vurodo &w = f.create();
        w.eindwav->setText(saved[0]);
        w.waarwav->setText(saved[1]);
        w.hsch->setText(saved[2]);
        w.vsch->setText(saved[3]);
        w.fsch->setText(saved[4]);
        w.kumscore->setText(saved[5]);
        w.Check[17]->setValue(saved[6].toInt());
        w.Check[18]->setValue(saved[7].toInt());
        w.saveSettings();
        QVERIFY(waitForMessages(f.dialogs, 1));
    }
    // A second window from the same fixture reads the file just saved.
    Vurodo &again = f.create();
    QCOMPARE(fields(again), saved);
    // Label19 is at 600 when the internal box came back ticked, and at its initial 6240 otherwise.
    QCOMPARE(design::left(again.Label19), saved[6] == "1" ? 600.0 : 6240.0);
}

void TestSettings::saveIntoReadOnlyDirectory_saysErrorAndKeepsOldFile()
{
    // A 64k tmpfs gets the old file and is then remounted read-only; the test is skipped when the
    // mount cannot be made.
    TmpfsMount fs("size=64k,mode=0755");
    if (!fs.mounted())
        QSKIP(qPrintable("cannot mount a file system to make read-only: " + fs.error()));
    const QString path = fs.point.filePath("kumite.tvr");
    const QByteArray old("old.wav\r\n\r\n2\r\n1\r\n1\r\n8\r\n\r\n\r\n");
    // The old file is written before the remount, while it still can be.
    QVERIFY(replaceFile(path, old));
    QVERIFY(fs.remountReadOnly());

    WindowFixture f;
    auto w = windowIn(f, fs.point.path());
    // This shows the window did read the old file, so the final check proves the save changed
    // nothing.
    QCOMPARE(w->eindwav->text(), QStringLiteral("old.wav"));
    w->eindwav->setText("new.wav");
    QTest::mouseClick(w->MyButton7, Qt::LeftButton);
    QVERIFY(waitForMessages(f.dialogs, 1));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("Error saving\n\n")));
    QCOMPARE(f.dialogs.messages[0].icon, Dialogs::Icon::Error);
    QCOMPARE(fileBytes(path), old);
}

void TestSettings::saveOntoFullFileSystem_saysErrorAndKeepsOldFile_data()
{
    QTest::addColumn<bool>("useTmpfs");
    QTest::newRow("tmpfs filled to the last block") << true;
    QTest::newRow("file size limit of the process") << false;
}

void TestSettings::saveOntoFullFileSystem_saysErrorAndKeepsOldFile()
{
    // Two ways to run out of room: a tmpfs with no free block, or a process file size limit of
    // 4096 bytes.
    QFETCH(bool, useTmpfs);
    const QByteArray old("old.wav\r\n\r\n2\r\n1\r\n1\r\n8\r\n\r\n\r\n");
    std::unique_ptr<TmpfsMount> fs;
    QTemporaryDir plainDir;
    QString dir = plainDir.path();
    if (useTmpfs) {
        fs = std::make_unique<TmpfsMount>("size=16k");
        if (!fs->mounted())
            QSKIP(qPrintable("cannot mount a small file system: " + fs->error()));
        dir = fs->point.path();
    }
    const QString path = QDir(dir).filePath("kumite.tvr");
    QVERIFY(replaceFile(path, old));

    WindowFixture f;
    auto w = windowIn(f, dir);
    // 20000 characters fit neither in the full 16k tmpfs nor under the 4096-byte limit.
    w->eindwav->setText(QString(20000, u'n')); // larger than what is left
    struct rlimit saved {};
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process; with the signal
    // ignored, the write fails instead. It is ignored in both cases and restored afterwards.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (useTmpfs) {
        QFile filler(QDir(dir).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Blocks of 4096 bytes are written until a write or flush falls short, leaving the file
        // system full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    } else {
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    QTest::mouseClick(w->MyButton7, Qt::LeftButton);
    // The limit holds for the whole process: it stays until the save is done.
    const bool told = waitForMessages(f.dialogs, 1);
    if (!useTmpfs)
        ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // told is checked only after the limit and the handler are restored, since a failing QVERIFY
    // returns at once and would leave them in place.
    QVERIFY(told);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("Error saving\n\n")));
    QCOMPARE(f.dialogs.messages[0].icon, Dialogs::Icon::Error);
    QCOMPARE(fileBytes(path), old);
    // No pending copy of the failed save is left beside the file.
    QVERIFY(!QFile::exists(pendingFileName(path)));
}

void TestSettings::saveOverDirectoryOfThatName_saysError()
{
    WindowFixture f;
    // A folder takes the settings file's name before the window starts.
    QVERIFY(QDir(f.dir.path()).mkdir("kumite.tvr"));
    Vurodo &w = f.create();
    w.saveSettings();
    QVERIFY(waitForMessages(f.dialogs, 1));
    QCOMPARE(f.dialogs.messages.size(), 1);
    // The message names the folder case exactly; afterwards the folder is still there and no
    // pending file exists.
    QCOMPARE(f.dialogs.messages[0].text,
             QStringLiteral("Error saving\n\nkumite.tvr is a folder, not a file"));
    QVERIFY(QFileInfo(f.settingsFile()).isDir());
    QVERIFY(!QFile::exists(pendingFileName(f.settingsFile())));
}

void TestSettings::saveKilledMidway_neverLeavesTornOrTemporaryFile()
{
    // Starts this program 300 times in its save-loop role and kills it at a random moment. After
    // each kill the file must hold one of the two complete contents.
    QTemporaryDir dir;
    const QString path = dir.filePath("kumite.tvr");
    const QByteArray shortOne = saveLoopContent(false);
    const QByteArray longOne = saveLoopContent(true);
    QVERIFY(replaceFile(path, shortOne));

    // The fixed seed gives the same series of delays on every run.
    QRandomGenerator random(4711);
    constexpr int kills = 300;
    int pendingLeft = 0;
    QSet<QByteArray> seen;
    for (int k = 0; k < kills; ++k) {
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(), {"--save-loop", path});
        // Waiting for "ready" makes the delay start when saving begins.
        QVERIFY(saver.waitForStarted(10000));
        QVERIFY(saver.waitForReadyRead(10000));
        // A delay of 0 to 2999 microseconds, so the kills fall at different points of a save.
        QThread::usleep(random.bounded(3000));
        // QProcess::kill sends SIGKILL on Unix, so the saver gets no chance to tidy up.
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));

        const QByteArray now = fileBytes(path);
        QVERIFY2(now == shortOne || now == longOne,
                 qPrintable(QStringLiteral("torn file after kill %1").arg(k)));
        seen.insert(now);
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The complete content waits under its pending name only between two
        // system calls; a save killed right there leaves it, and the next
        // start-up (or save) clears it away.
        const QStringList pendingNames = names.filter(QRegularExpression("^kumite\\.tvr\\.saving\\."));
        if (!pendingNames.isEmpty()) {
            ++pendingLeft;
            // Only one saver ran, so at most one pending name can be left.
            QCOMPARE(pendingNames.size(), 1);
            const QByteArray pending = fileBytes(dir.filePath(pendingNames[0]));
            QVERIFY(pending == shortOne || pending == longOne);
            names.removeAll(pendingNames[0]);
            // Starting a window in the folder must remove the leftover, since the saver that made
            // it is dead.
            WindowFixture f;
            auto w = windowIn(f, dir.path());
            QVERIFY(!QFile::exists(dir.filePath(pendingNames[0])));
        }
        // Apart from any pending name, the folder holds only the settings file.
        QCOMPARE(names, QStringList{"kumite.tvr"});
    }
    qInfo("%d kills; %d left the pending name for the next start-up to clear", kills, pendingLeft);
    // Seeing two different contents means the kills landed across more than one save.
    QVERIFY2(seen.size() == 2, "the kills never fell between two different saves");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"kumite.tvr"});
}

void TestSettings::settingsDirectory_fallsBackToConfigWhenExecutableFolderReadOnly()
{
    QTemporaryDir writable;
    // A writable folder is used as it is.
    QCOMPARE(startup::settingsDirectoryFor(writable.path()), writable.path());
    {
        // An installed copy never writes beside itself, even for root.
        QTemporaryDir home;
        // XDG_CONFIG_HOME is set only around each call and unset right after it, so later calls in
        // the test see it unset.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const QString installed = startup::settingsDirectoryFor(QStringLiteral("/usr/bin"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(installed, home.filePath("tavor-vurodo"));
    }
    {
        // Nor does one installed under a prefix of the user's own
        // (~/.local): bin/ beside libexec/tavor-vurodo/ with its helper.
        QTemporaryDir prefix, home;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("libexec/tavor-vurodo")));
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        // Without the helper file, the bin folder is writable and chosen itself. With
        // libexec/tavor-vurodo/vurodo-sound beside it, the same call turns to the config folder.
        QCOMPARE(startup::settingsDirectoryFor(bin), bin);
        QFile helper(prefix.filePath(QStringLiteral("libexec/tavor-vurodo/vurodo-sound")));
        QVERIFY(helper.open(QIODevice::WriteOnly));
        helper.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const QString installed = startup::settingsDirectoryFor(bin);
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(installed, home.filePath("tavor-vurodo"));
    }

    TmpfsMount fs("size=16k");
    if (!fs.mounted())
        QSKIP(qPrintable("cannot mount a read-only folder: " + fs.error()));
    QVERIFY(fs.remountReadOnly());
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString chosen = startup::settingsDirectoryFor(fs.point.path());
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(chosen, home.filePath("tavor-vurodo"));
    // The call makes the fallback folder, not just its name.
    QVERIFY(QFileInfo(chosen).isDir());
}

void TestSettings::startUp_readsOwnFileElseTheOneBesideTheProgram_data()
{
    QTest::addColumn<QString>("own");    // in the folder "Save" writes to
    QTest::addColumn<QString>("beside"); // beside the program
    QTest::addColumn<QString>("shown");
    // shown is kumscore after start-up; 8 is the default, and each file puts its number on that
    // line through settingsWithGap.
    QTest::newRow("neither: defaults") << "none"
                                       << "none"
                                       << "8";
    QTest::newRow("only the file beside the program") << "none"
                                                      << "12"
                                                      << "12";
    QTest::newRow("only the operator's own") << "5"
                                             << "none"
                                             << "5";
    QTest::newRow("both: the operator's own wins") << "5"
                                                   << "12"
                                                   << "5";
    QTest::newRow("own name taken by a folder: defaults") << "folder"
                                                          << "12"
                                                          << "8";
}

void TestSettings::startUp_readsOwnFileElseTheOneBesideTheProgram()
{
    QFETCH(QString, own);
    QFETCH(QString, beside);
    QFETCH(QString, shown);
    QTemporaryDir config, program;
    const QString ownFile = config.filePath("kumite.tvr");
    const QString besideFile = program.filePath("kumite.tvr");
    // own is none, folder, or the number for the kumscore line; beside is none or a number.
    if (own == "folder")
        QVERIFY(QDir(config.path()).mkdir("kumite.tvr"));
    else if (own != "none")
        writeFile(ownFile, settingsWithGap(qPrintable(own)));
    if (beside != "none")
        writeFile(besideFile, settingsWithGap(qPrintable(beside)));
    // This is empty when there is no such file, so the file beside the program can be checked as
    // unchanged after the save.
    const QByteArray besideBefore = fileBytes(besideFile);

    WindowFixture f;
    auto w = windowIn(f, config.path(), program.path());
    QCOMPARE(w->kumscore->text(), shown);
    QVERIFY(f.dialogs.messages.isEmpty());
    // With a folder in the way, there is no save to check.
    if (own == "folder")
        return;

    // Save writes the operator's own file only, which the next start reads.
    w->kumscore->setText("3");
    w->saveSettings();
    QVERIFY(waitForMessages(f.dialogs, 1));
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Ini-file saved"));
    QCOMPARE(fileBytes(ownFile), settingsWithGap("3"));
    QCOMPARE(fileBytes(besideFile), besideBefore);
    WindowFixture again;
    // A fresh window reads 3 from the operator's own file, even where the file beside the program
    // still holds 12.
    QCOMPARE(windowIn(again, config.path(), program.path())->kumscore->text(), QStringLiteral("3"));
}

void TestSettings::saveOntoFileWithoutWritePermission_saysErrorAndKeepsIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kumite.tvr");
    const QByteArray old = settingsWithGap("12");
    writeFile(path, old);
    // The file is read-only for everyone, its owner included.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    if (::geteuid() != 0) {
        WindowFixture f;
        auto w = windowIn(f, dir.path());
        w->saveSettings();
        QVERIFY(waitForMessages(f.dialogs, 1));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("Error saving\n\n")));
    } else {
        // Root writes any file; the save is made by a normal user that owns
        // the file and its folder.
        for (const QString &p : {dir.path(), path})
            QCOMPARE(::chown(QFile::encodeName(p).constData(), nobodyId, nobodyId), 0);
        // This program, in its --save-as role, becomes nobodyId and tries one save.
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(), {"--save-as", QString::number(nobodyId), path});
        QVERIFY(saver.waitForFinished(10000));
        QVERIFY2(saver.exitCode() != 2, "cannot become a normal user");
        // Exit 1 means the save ran and failed.
        QCOMPARE(saver.exitCode(), 1);
        QCOMPARE(statOf(path).st_uid, nobodyId);
    }
    // In either case the bytes and the mode 0444 are unchanged, and no other entry was left in the
    // folder.
    QCOMPARE(fileBytes(path), old);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits of
    // st_mode.
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0444));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"kumite.tvr"});
}

void TestSettings::save_keepsModeAndOwnerOfTheFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("private to its owner") << 0600 << false;
    QTest::newRow("group may write") << 0664 << false;
    // Only this row needs root, to chown the file to nobodyId.
    QTest::newRow("another user's file, saved by root") << 0640 << true;
}

void TestSettings::save_keepsModeAndOwnerOfTheFile()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can make a file of another user");
    WindowFixture f;
    f.writeSettings(settingsWithGap("12"));
    const QByteArray path = QFile::encodeName(f.settingsFile());
    QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(mode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(path.constData(), nobodyId, nobodyId), 0);
    // Mode, owner and group are taken before the save, to compare with the values after it.
    const struct stat before = statOf(f.settingsFile());

    Vurodo &w = f.create();
    w.kumscore->setText("3");
    w.saveSettings();
    QVERIFY(waitForMessages(f.dialogs, 1));
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Ini-file saved"));
    QCOMPARE(fileBytes(f.settingsFile()), settingsWithGap("3"));
    const struct stat after = statOf(f.settingsFile());
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
}

// As root, a file owned by nobodyId with mode 0666 in a 0777 folder is saved by a third user id
// through the --save-as role. The save must succeed and leave the owner, group and mode as they
// were.
void TestSettings::saveOntoAnotherUsersSharedFile_keepsItsOwner()
{
    if (::geteuid() != 0)
        QSKIP("needs root to make files of two other users");
    QTemporaryDir dir;
    const QString path = dir.filePath("kumite.tvr");
    writeFile(path, settingsWithGap("12"));
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    QCOMPARE(::chown(QFile::encodeName(path).constData(), nobodyId, nobodyId), 0);
    constexpr uid_t otherUser = 54321;
    QProcess saver;
    saver.start(QCoreApplication::applicationFilePath(), {"--save-as", QString::number(otherUser), path});
    QVERIFY(saver.waitForFinished(10000));
    QCOMPARE(saver.exitCode(), 0);
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
    QCOMPARE(statOf(path).st_uid, nobodyId);
    QCOMPARE(statOf(path).st_gid, nobodyId);
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0666));
}

void TestSettings::saveThroughLink_writesItsTargetAndKeepsTheLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target"); // relative to the folder that holds both
    // link is what kumite.tvr points to; target is the regular file that a save must reach.
    QTest::newRow("relative link into a subfolder") << "shared/real.tvr"
                                                    << "shared/real.tvr";
    QTest::newRow("link to a link") << "chain.tvr"
                                    << "shared/real.tvr";
    // The target does not exist yet, so start-up shows the default 8 and the save creates the
    // target.
    QTest::newRow("link to a file not there yet") << "shared/new.tvr"
                                                  << "shared/new.tvr";
}

void TestSettings::saveThroughLink_writesItsTargetAndKeepsTheLink()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    WindowFixture f;
    QDir dir(f.dir.path());
    QVERIFY(dir.mkdir("shared"));
    writeFile(dir.filePath("shared/real.tvr"), settingsWithGap("12"));
    QVERIFY(QFile::link("shared/real.tvr", dir.filePath("chain.tvr")));
    // kumite.tvr is made a relative link in the fixture folder.
    QVERIFY(QFile::link(link, f.settingsFile()));
    const QByteArray targetBefore = fileBytes(dir.filePath(target));

    Vurodo &w = f.create();
    QCOMPARE(w.kumscore->text(), targetBefore.isEmpty() ? QStringLiteral("8") : QStringLiteral("12"));
    w.kumscore->setText("3");
    w.saveSettings();
    QVERIFY(waitForMessages(f.dialogs, 1));
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Ini-file saved"));
    // symLinkTarget gives an absolute path, so it is compared with link resolved in the folder.
    QCOMPARE(QFileInfo(f.settingsFile()).symLinkTarget(), dir.filePath(link));
    QVERIFY(QFileInfo(dir.filePath(target)).isFile() && !QFileInfo(dir.filePath(target)).isSymLink());
    QCOMPARE(fileBytes(dir.filePath(target)), settingsWithGap("3"));
    // The fixture folder holds exactly these three entries, so no pending file is left beside the
    // link.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"chain.tvr", "kumite.tvr", "shared"}));
}

// Two copies of this program each make 400 alternating saves to the same file at once. Neither may
// count a failed save, and the file must end as one of the two complete contents.
void TestSettings::saveFromTwoProgramsAtOnce_neverFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kumite.tvr");
    constexpr int saves = 400;
    QProcess first, second;
    for (QProcess *p : {&first, &second})
        p->start(QCoreApplication::applicationFilePath(), {"--save-times", QString::number(saves), path});
    for (QProcess *p : {&first, &second}) {
        // Each copy gets up to two minutes for its 400 saves.
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0); // saves that failed
    }
    const QByteArray now = fileBytes(path);
    QVERIFY(now == saveLoopContent(true) || now == saveLoopContent(false));
}

void TestSettings::startUp_clearsPendingFilesOnlyOfSavesNoLongerRunning()
{
    // Counts upward until kill(pid, 0) fails with ESRCH, giving a number no process has; EPERM, by
    // contrast, still means a process exists.
    pid_t gone = 4194000;
    while (::kill(gone, 0) == 0 || errno != ESRCH)
        ++gone;
    const pid_t running = ::getppid(); // the test's parent outlives it
    WindowFixture f;
    // These names share the settings file's .saving prefix: one with no number, one with the gone
    // pid, and the name pendingFileName gives; the one with the parent's pid, whose save may still
    // be running, must survive.
    const QString base = f.settingsFile() + ".saving";
    const QStringList left{base, base + "." + QString::number(gone), pendingFileName(f.settingsFile())};
    const QString stillSaving = base + "." + QString::number(running);
    for (const QString &p : left + QStringList{stillSaving})
        writeFile(p, "pending");
    // create() runs the start-up that clears the leftover files.
    f.create();
    for (const QString &p : left)
        QVERIFY2(!QFile::exists(p), qPrintable(p));
    QVERIFY(QFile::exists(stillSaving));
}

int main(int argc, char *argv[])
{
    // Helper roles are picked from the arguments before any QApplication is made, and each returns
    // its own exit status; any other call runs the tests.
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0)
        return saveLoop(argv[2]);
    if (argc == 4 && qstrcmp(argv[1], "--save-as") == 0)
        return saveAs(argv[2], argv[3]);
    if (argc == 4 && qstrcmp(argv[1], "--save-times") == 0)
        return saveTimes(argv[2], argv[3]);
    QApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
