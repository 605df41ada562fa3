// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/documentsfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString inDocumentsFolder(const QString &fileName)
{
    // filePath() keeps an absolute name as it is rather than joining it on.
    return QDir(documentsFolder()).filePath(fileName);
}
