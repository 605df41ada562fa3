// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <sys/types.h>

// The program reads and writes regular files only. A path that names a
// device, a pipe, a socket or a folder (itself or through a link) is refused
// before it is opened: opening a device can act on it, and a pipe would wait
// for ever. Every open also asks not to wait (O_NONBLOCK) and checks again
// what it opened, for the file that changes in between.
namespace plainfile {

// Why the path cannot be read or written as a regular file, for the
// operator; empty when it names a regular file, or nothing yet (a link that
// leads nowhere counts as nothing yet).
QString notRegular(const QString &path);
// The same for a file's mode, as stat gives it.
QString notRegular(const QString &path, mode_t mode);

// Why the folder cannot be there: empty unless the path leads through a file
// (or something else that is no folder).
QString blockedFolder(const QString &folder);
// Creates the folder and the folders above it; empty when done, else why not
// (one of them is a file, say).
QString makeFolder(const QString &folder);

struct ReadResult {
    QByteArray bytes;
    QString error;        // empty when the whole file was read
    bool missing = false; // there is no file, nor its folder (error is empty then)
    bool tooLarge = false;
    bool stopped = false; // `stop` was set meanwhile
};
// Reads a regular file of at most maxBytes whole. A larger one is not read
// (tooLarge, with a message naming the limit). The read goes in pieces and
// ends early when `stop` becomes true.
ReadResult read(const QString &path, qint64 maxBytes, const std::atomic<bool> *stop = nullptr);
// The first `bytes` bytes of a regular file (all of a shorter one).
ReadResult readStart(const QString &path, qint64 bytes);

// Opens a regular file for appending and reading back, creating it when
// missing; -1 with the reason in `error` otherwise.
int openForAppend(const QString &path, QString *error);

// The operator's text for an errno value on a file. Texts name a file by its
// name, a folder by its whole path.
QString systemError(const QString &path, int error);
// A size in bytes as the operator reads it: "1 MB", "64 KB".
QString sizeText(qint64 bytes);

} // namespace plainfile
