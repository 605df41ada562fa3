// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A small tmpfs of the test's own, for a file system that is full or
// read-only. Needs the right to mount (root in the test container).
class TmpfsMount {
public:
    explicit TmpfsMount(const char *options)
    {
        if (::mount("tmpfs", QFile::encodeName(point.path()).constData(), "tmpfs", 0, options) == 0)
            mounted_ = true;
        else
            error_ = QString::fromLocal8Bit(strerror(errno));
    }
    ~TmpfsMount()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(point.path()).constData(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(point.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }
    // Fills what is left with one file of that name.
    void fill(const QString &name)
    {
        QFile filler(point.filePath(name));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QTemporaryDir point;

private:
    bool mounted_ = false;
    QString error_;
};
