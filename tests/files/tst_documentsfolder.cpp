// SPDX-License-Identifier: GPL-3.0-or-later
// Where saved documents are first offered: the documents folder when it
// exists, else the home folder.
#include "files/documentsfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that documentsFolder() and inDocumentsFolder() offer a folder that exists, with HOME and
// XDG_CONFIG_HOME pointed at a fresh temporary home for each row. The data function lists which
// folders exist under that home, what the desktop's user-dirs.dirs file names as the documents
// folder, and which folder should be offered. The test function builds that home, asks for the
// folder and a path in it, puts HOME back, and only then compares. An empty expected folder stands
// for the home folder itself.
class tst_DocumentsFolder : public QObject {
    Q_OBJECT
private slots:
    void suggestedName_isInAFolderThatExists_data();
    void suggestedName_isInAFolderThatExists();
};

void tst_DocumentsFolder::suggestedName_isInAFolderThatExists_data()
{
    QTest::addColumn<QString>("made");     // the folders that exist in the home folder
    QTest::addColumn<QString>("userDirs"); // the desktop's list of user folders
    QTest::addColumn<QString>("offered");  // the folder offered, under home

    QTest::newRow("no Documents folder") << ""
                                         << ""
                                         << "";
    QTest::newRow("Documents folder") << "Documents"
                                      << ""
                                      << "Documents";
    QTest::newRow("the desktop's own, made") << "Papiers"
                                             << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n"
                                             << "Papiers";
    // Documents exists, but the desktop's list names Papiers, which is missing, so the home folder
    // is offered rather than Documents.
    QTest::newRow("the desktop's own, missing") << "Documents"
                                                << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n"
                                                << "";
}

void tst_DocumentsFolder::suggestedName_isInAFolderThatExists()
{
    QFETCH(QString, made);
    QFETCH(QString, userDirs);
    QFETCH(QString, offered);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (!made.isEmpty())
        QVERIFY(QDir(home.path()).mkpath(made));
    // The list is written to .config/user-dirs.dirs under the fake XDG_CONFIG_HOME, so the real
    // desktop settings play no part.
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(userDirs.toUtf8());
    }
    const QString folder = documentsFolder();
    const QString path = inDocumentsFolder(QStringLiteral("results.csv"));
    // HOME is restored before the first QCOMPARE, because a failing comparison returns at once and
    // would leave HOME pointing at a folder that is removed when the test ends.
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    const QString expected = offered.isEmpty() ? home.path() : home.filePath(offered);
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(expected));
    QCOMPARE(path, QDir(folder).filePath(QStringLiteral("results.csv")));
    // The path's own folder must exist on disk, not just match the folder the code offers.
    QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
}

QTEST_GUILESS_MAIN(tst_DocumentsFolder)
#include "tst_documentsfolder.moc"
