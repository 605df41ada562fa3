// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plainfile {

namespace {

// A file is named by its name alone, which the operator knows; a folder by
// its whole path.
QString shown(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString shownFolder(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A piece of a read: small enough that a stop is seen at once.
constexpr qint64 readPiece = 1024 * 1024;

} // namespace

// Empty for a regular file; otherwise the kinds are tested in turn and the first that fits names
// what the path is, and any kind not listed gets the general text.
QString notRegular(const QString &path, mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("plainfile", "%1 is a folder, not a file").arg(shown(path));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("plainfile", "%1 is a device, not a file").arg(shown(path));
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("plainfile", "%1 is a pipe, not a file").arg(shown(path));
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("plainfile", "%1 is a socket, not a file").arg(shown(path));
    return QCoreApplication::translate("plainfile", "%1 is not a regular file").arg(shown(path));
}

QString notRegular(const QString &path)
{
    // A stat that fails with ENOENT (nothing there, or a link leading nowhere) gives an empty
    // answer, as for a regular file; any other failure becomes the system's message.
    struct stat st {};
    // Through links: what a write would reach.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? QString() : systemError(path, errno);
    return notRegular(path, st.st_mode);
}

QString blockedFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return {};
    // The nearest existing part of the path says what is in the way.
    QString part = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Walks up one part at a time until a part exists or is a link. The root is its own parent, so
    // the walk also ends there. For /a/b/c, where /a/b is a file, the walk stops at /a/b.
    while (!part.isEmpty() && !QFileInfo::exists(part) && !QFileInfo(part).isSymLink()) {
        const QString up = QFileInfo(part).path();
        if (up == part)
            break;
        part = up;
    }
    // A dangling link or a folder found on the way blocks nothing here, so the answer is empty and
    // mkpath reports any failure.
    if (QFileInfo::exists(part) && !QFileInfo(part).isDir())
        return QCoreApplication::translate("plainfile", "%1 is a file, not a folder").arg(shownFolder(part));
    return {};
}

QString makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return {};
    if (QString blocked = blockedFolder(folder); !blocked.isEmpty())
        return blocked;
    if (!QDir().mkpath(folder)) {
        // errno is read at once, before the translate calls can change it. mkpath may fail without
        // setting it, so zero becomes EIO.
        const int error = errno;
        return QCoreApplication::translate("plainfile", "%1 cannot be created: %2")
            .arg(shownFolder(folder), QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO)));
    }
    return {};
}

namespace {

// Reads a regular file; one longer than maxBytes is refused (whole) or cut
// there (!whole).
ReadResult readFile(const QString &path, qint64 maxBytes, const std::atomic<bool> *stop, bool whole)
{
    ReadResult r;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        // ENOTDIR (a part of the path is no folder) counts as missing, like ENOENT.
        r.missing = errno == ENOENT || errno == ENOTDIR;
        if (!r.missing)
            r.error = systemError(path, errno);
        return r;
    }
    r.error = notRegular(path, st.st_mode);
    if (!r.error.isEmpty())
        return r;
    // O_NONBLOCK keeps the open from waiting if a pipe took the file's place after the stat above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.missing = errno == ENOENT;
        if (!r.missing)
            r.error = systemError(path, errno);
        return r;
    }
    // The path may have changed between stat and open, so the opened file's own type is checked
    // again.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = notRegular(path, st.st_mode);
        ::close(fd);
        return r;
    }
    // A whole read is refused by its size before any byte is read.
    if (whole && st.st_size > maxBytes) {
        r.tooLarge = true;
        r.error = QCoreApplication::translate("plainfile", "%1 is larger than %2")
                      .arg(shown(path), sizeText(maxBytes));
        ::close(fd);
        return r;
    }
    // The file may still grow while it is read; what lies past the limit
    // makes it too large all the same.
    r.bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size + 1, whole ? maxBytes + 1 : maxBytes)));
    qint64 got = 0;
    for (;;) {
        if (stop && stop->load()) {
            r.stopped = true;
            break;
        }
        // The buffer starts one byte past the file's size, so a file that grew fills it. Then it
        // doubles, capped at maxBytes + 1 (whole) or maxBytes. Example: size 100, limit 1000:
        // buffer 101. If 101 bytes arrive, it grows to 203.
        if (got == r.bytes.size()) {
            // Stops once a whole read passes the limit (tooLarge below) or a start read reaches
            // it. For readStart(path, 64) on a 1000-byte file, 64 bytes fill the buffer and the
            // loop ends.
            if (got > maxBytes || (!whole && got == maxBytes))
                break;
            r.bytes.resize(
                static_cast<qsizetype>(std::min<qint64>(got * 2 + 1, whole ? maxBytes + 1 : maxBytes)));
        }
        // Reading in pieces of readPiece lets the stop flag be checked between reads.
        const qint64 want = std::min<qint64>(readPiece, r.bytes.size() - got);
        const ssize_t n = ::read(fd, r.bytes.data() + got, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.error = systemError(path, errno);
            break;
        }
        // Zero means end of file, whatever size stat reported.
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    r.bytes.truncate(static_cast<qsizetype>(got));
    // The file grew past the limit while it was read.
    if (r.error.isEmpty() && got > maxBytes) {
        r.tooLarge = true;
        r.error = QCoreApplication::translate("plainfile", "%1 is larger than %2")
                      .arg(shown(path), sizeText(maxBytes));
        r.bytes.clear();
    }
    // A failed or stopped read returns no partial bytes.
    if (!r.error.isEmpty() || r.stopped)
        r.bytes.clear();
    return r;
}

} // namespace

ReadResult read(const QString &path, qint64 maxBytes, const std::atomic<bool> *stop)
{
    return readFile(path, maxBytes, stop, true);
}

ReadResult readStart(const QString &path, qint64 bytes)
{
    return readFile(path, bytes, nullptr, false);
}

int openForAppend(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // A missing file is fine here, since O_CREAT makes it. Only something other than a regular
    // file already at the path is refused.
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *error = notRegular(path, st.st_mode);
        return -1;
    }
    const int flags = O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Read-write first, so the file can be read back. If that is refused with EACCES, it is opened
    // write-only.
    int fd = ::open(name.constData(), O_RDWR | flags, 0644);
    // A file this user may write but not read is appended to all the same.
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_WRONLY | flags, 0644);
    if (fd < 0) {
        *error = systemError(path, errno);
        return -1;
    }
    // The type is checked again on what was actually opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = notRegular(path, st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(shown(path), QString::fromLocal8Bit(std::strerror(error)));
}

QString sizeText(qint64 bytes)
{
    // Only exact multiples are shown in MB or KB: 2048 gives "2 KB", 1536 gives "1536 bytes".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("plainfile", "%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("plainfile", "%1 KB").arg(bytes / 1024);
    return QCoreApplication::translate("plainfile", "%1 bytes").arg(bytes);
}

} // namespace plainfile
