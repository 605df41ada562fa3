// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/closenotes.h"

#include "files/plainfile.h"
#include "files/replacefile.h"
#include "files/threadend.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <mutex>

namespace closenotes {

namespace {

// Notes are a few lines; a larger file is not this program's.
constexpr qint64 maxNotesBytes = 64 * 1024;
// The limit for each bounded read or write of the notes file.
constexpr std::chrono::milliseconds noteWait{300};

// Guards chosenPath, since path() and setPath may be called from different threads.
std::mutex &pathMutex()
{
    static std::mutex m;
    return m;
}

QString &chosenPath()
{
    static QString p;
    return p;
}

// Runs fn on a thread of its own for at most noteWait; whether it ended.
bool runBounded(std::function<void()> fn)
{
    auto end = std::make_shared<ThreadEnd>();
    std::thread t([end, fn = std::move(fn)] {
        fn();
        end->markDone();
    });
    return ThreadEnd::finish(end, t, std::chrono::steady_clock::now() + noteWait);
}

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavor-vurodo/not-written.txt");
}

QString path()
{
    std::lock_guard lock(pathMutex());
    return chosenPath().isEmpty() ? defaultPath() : chosenPath();
}

void setPath(const QString &p)
{
    std::lock_guard lock(pathMutex());
    chosenPath() = p;
}

// The path is read on the caller's thread before the bounded thread starts. A file that cannot be
// read is left alone; one over maxNotesBytes is replaced by this line alone; the file is written
// only when makeFolder reports no error.
void add(const QString &line)
{
    const QString file = path();
    runBounded([file, line] {
        // Two writers may give up at the same close.
        static std::mutex m;
        std::lock_guard lock(m);
        const plainfile::ReadResult old = plainfile::read(file, maxNotesBytes);
        if (!old.error.isEmpty() && !old.tooLarge)
            return;
        QByteArray bytes = old.tooLarge ? QByteArray() : old.bytes;
        bytes += line.toUtf8() + '\n';
        if (plainfile::makeFolder(QFileInfo(file).path()).isEmpty())
            replaceFile(file, bytes);
    });
}

// notes and mutex are shared so that a reader running past noteWait still writes into live
// objects; the caller then gets an empty list. The file is removed after a good read or when it is
// too large, kept after another read error, and blank lines are skipped.
QStringList take(const QString &file)
{
    auto notes = std::make_shared<QStringList>();
    auto mutex = std::make_shared<std::mutex>();
    const bool ended = runBounded([file, notes, mutex] {
        const plainfile::ReadResult r = plainfile::read(file, maxNotesBytes);
        if (r.missing)
            return;
        if (r.error.isEmpty() || r.tooLarge)
            QFile::remove(file);
        std::lock_guard lock(*mutex);
        for (const QByteArray &l : r.bytes.split('\n')) {
            if (!l.trimmed().isEmpty())
                notes->append(QString::fromUtf8(l));
        }
    });
    if (!ended)
        return {};
    std::lock_guard lock(*mutex);
    return *notes;
}

} // namespace closenotes
