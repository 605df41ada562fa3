// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/replacefile.h"

#include "files/plainfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return ::fsync(fd) == 0;
}

bool closeChecked(int fd)
{
    // A close that reports an error may have lost data (network and some
    // full file systems report late).
    return ::close(fd) == 0;
}

void syncDirectory(const QByteArray &dir)
{
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What a save must keep of the file it replaces.
struct Keep {
    bool exists = false;
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Whether a new file of this process can be given the old one's owner.
bool canKeepOwner(const Keep &keep)
{
    if (::geteuid() == 0 || !keep.exists)
        return true;
    if (::geteuid() != keep.uid)
        return false;
    if (::getegid() == keep.gid)
        return true;
    std::vector<gid_t> groups(static_cast<size_t>(std::max(0, ::getgroups(0, nullptr))));
    const int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(0, n), keep.gid) !=
           groups.begin() + std::max(0, n);
}

// Gives the new file the old one's permissions and owner.
bool keepAttributes(int fd, const Keep &keep)
{
    if (!keep.exists)
        return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if ((st.st_uid != keep.uid || st.st_gid != keep.gid) && ::fchown(fd, keep.uid, keep.gid) != 0)
        return false;
    return ::fchmod(fd, keep.mode) == 0;
}

// A file of another user that this one may write (shared through its
// group, say) cannot be replaced without taking it over; it is written in
// place, as a plain write would, at the risk of a torn file if the program
// dies midway.
bool writeInPlace(const QByteArray &target, QByteArrayView bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    const bool ok = writeAll(fd, bytes) && ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
    return closeChecked(fd) && ok;
}

// Writes the content into a file without a name in dir and then gives it the
// pending name; the content is never seen under a name while it is partial.
bool writeUnnamed(const QByteArray &dir, const QByteArray &pending, QByteArrayView bytes, const Keep &keep,
                  bool *tryNamed, int *openFd)
{
    *tryNamed = false;
    const int fd = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        *tryNamed = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return false;
    }
    if (!keepAttributes(fd, keep) || !writeAll(fd, bytes)) {
        ::close(fd);
        return false;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, pending.constData(), AT_SYMLINK_FOLLOW) != 0) {
        *tryNamed = errno == ENOENT || errno == EOPNOTSUPP || errno == EPERM;
        ::close(fd);
        return false;
    }
    // The content is on disk (fsync above); closing waits until the file has
    // its name, so that the name is pending for as short a time as possible.
    *openFd = fd;
    return true;
}

bool writeNamed(const QByteArray &pending, QByteArrayView bytes, const Keep &keep)
{
    const int fd = ::open(pending.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = keepAttributes(fd, keep) && writeAll(fd, bytes);
    if (!closeChecked(fd) || !ok) {
        ::unlink(pending.constData());
        return false;
    }
    return true;
}

// The file a path finally names: a link is followed to its target (also one
// that does not exist yet), as a plain write would; empty for a loop.
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<size_t>(link.size()));
        if (n <= 0 || n >= link.size())
            return {};
        link.truncate(n);
        if (link.startsWith('/'))
            path = link;
        else
            path = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()) + '/' + link;
    }
    return {};
}

} // namespace

QString pendingFileName(const QString &path)
{
    // Each program has a pending name of its own: two programs saving into
    // one folder at once must not take each other's away.
    return path + QStringLiteral(".saving.") + QString::number(::getpid());
}

void clearPendingFiles(const QString &path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + QStringLiteral(".saving");
    QDir dir = file.absoluteDir();
    for (const QString &name : dir.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
        // Only what no running program is still saving under (the name
        // without a number is an older version's).
        const QString rest = name.mid(prefix.size());
        bool numbered = false;
        const pid_t pid = rest.startsWith(u'.') ? rest.mid(1).toInt(&numbered) : 0;
        const bool left = rest.isEmpty() || (numbered && pid > 0 &&
                                             (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)));
        if (left)
            dir.remove(name);
    }
}

bool replaceFile(const QString &path, QByteArrayView bytes, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    why.clear();
    const QByteArray target = followLinks(QFile::encodeName(path));
    if (target.isEmpty()) {
        why = plainfile::systemError(path, ELOOP);
        return false;
    }
    const QString targetName = QFile::decodeName(target);
    const QByteArray pending = QFile::encodeName(pendingFileName(targetName));
    const QByteArray dir = QFile::encodeName(QFileInfo(targetName).absolutePath());
    auto fail = [&](int e) {
        why = plainfile::systemError(path, e);
        return false;
    };

    // Only a regular file is replaced: a device, pipe, socket or folder
    // (named, or reached through a link) stays as it is. A file this user
    // may not write stays too, as it would for a plain write; one it may
    // write keeps its permissions and owner.
    Keep keep;
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0) {
        why = plainfile::notRegular(path, st.st_mode);
        if (!why.isEmpty())
            return false;
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return fail(errno);
        keep = {true, static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
        if (!canKeepOwner(keep))
            return writeInPlace(target, bytes) || fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    if (::unlink(pending.constData()) != 0 && errno != ENOENT)
        return fail(errno);
    bool tryNamed = false;
    int fd = -1;
    if (!writeUnnamed(dir, pending, bytes, keep, &tryNamed, &fd) &&
        !(tryNamed && writeNamed(pending, bytes, keep)))
        return fail(errno != 0 ? errno : EIO);
    const bool renamed = ::rename(pending.constData(), target.constData()) == 0;
    const int renameError = errno;
    if (fd >= 0)
        ::close(fd);
    if (!renamed) {
        ::unlink(pending.constData());
        return fail(renameError);
    }
    syncDirectory(dir);
    return true;
}
