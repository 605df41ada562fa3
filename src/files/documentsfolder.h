// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder a document the operator saves (results, the shortcut sheet) is
// first offered in: the user's documents folder as the desktop names it, or
// the home folder where that folder does not exist, so that the suggested
// name can be saved as it stands.
QString documentsFolder();

// `fileName` (a bare name) in that folder.
QString inDocumentsFolder(const QString &fileName);
