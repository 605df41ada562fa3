// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Gives the file at path new content in one step: the content is written and
// flushed to disk beside the file first and takes the file's name only when
// it is complete. A save that fails or is interrupted leaves the previous
// file as it was. Only a regular file is replaced: a link is written through
// to its target when that is a regular file (or nothing yet, then created in
// the link's folder); a device, pipe, socket or folder, named or linked, is
// refused and left untouched. The file keeps its permissions and owner, and
// one this user may not write is refused. Only a file of another user that
// this one may write (whose owner a new file could not keep) is rewritten in
// place instead. Returns whether the file now holds the bytes; `error`, when
// given, says why not, for the operator.
bool replaceFile(const QString &path, QByteArrayView bytes, QString *error = nullptr);

// The name under which this program's new content waits for its last step
// (at most one per file and program; a save that finds one left by an
// interrupted save removes it first).
QString pendingFileName(const QString &path);

// Removes the pending files that saves of the file at path left when they
// were killed in their last step, of this program or of any that no longer
// runs.
void clearPendingFiles(const QString &path);
