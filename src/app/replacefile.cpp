#include "app/replacefile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes the content into a file without a name in dir and then gives it the
// pending name; the content is never seen under a name while it is partial.
bool writeUnnamed(const QByteArray &dir, const QByteArray &pending, QByteArrayView bytes, bool *tryNamed,
                  int *openFd)
{
    *tryNamed = false;
    const int fd = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        *tryNamed = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return false;
    }
    if (!writeAll(fd, bytes)) {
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

bool writeNamed(const QByteArray &pending, QByteArrayView bytes)
{
    const int fd = ::open(pending.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes);
    if (!closeChecked(fd) || !ok) {
        ::unlink(pending.constData());
        return false;
    }
    return true;
}

} // namespace

QString pendingFileName(const QString &path)
{
    return path + QStringLiteral(".saving");
}

bool replaceFile(const QString &path, QByteArrayView bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray pending = QFile::encodeName(pendingFileName(path));
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());

    if (::unlink(pending.constData()) != 0 && errno != ENOENT)
        return false;
    bool tryNamed = false;
    int fd = -1;
    if (!writeUnnamed(dir, pending, bytes, &tryNamed, &fd) && !(tryNamed && writeNamed(pending, bytes)))
        return false;
    const bool renamed = ::rename(pending.constData(), target.constData()) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!renamed) {
        ::unlink(pending.constData());
        return false;
    }
    syncDirectory(dir);
    return true;
}
