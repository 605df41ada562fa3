// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filenotices.h"

#include "app/featurehost.h"
#include "app/preferences.h"

#include <QWidget>

namespace {

const QString settingsKey = QStringLiteral("settingsFile");
const QString lastCloseKey = QStringLiteral("lastClose");

} // namespace

FileNotices::FileNotices(FeatureHost &host, Preferences *preferences, const QString &notesPath)
    : QObject(host.hostWindow()), host_(host)
{
    setObjectName(QStringLiteral("fileNotices"));
    if (preferences) {
        connect(preferences, &Preferences::problemChanged, this, &FileNotices::showSettings);
        // The connection covers only later changes, so the problem present at construction is
        // shown here directly.
        showSettings(preferences->problem());
    }
    // The notes from the last close are joined one per line in the notice's tip; an empty list
    // shows no notice.
    const QStringList notes = closenotes::take(notesPath);
    if (!notes.isEmpty())
        host_.setCornerNotice(lastCloseKey, tr("Not saved at last close"), notes.join(QLatin1Char('\n')));
}

void FileNotices::showSettings(const QString &problem)
{
    // An empty problem passes an empty shown text, which takes the notice away.
    host_.setCornerNotice(settingsKey, problem.isEmpty() ? QString() : tr("Settings not saved"),
                          tr("Settings not saved: %1").arg(problem));
}
