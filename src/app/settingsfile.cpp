// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backgroundsaves.h"
#include "app/dialogs.h"
#include "app/startup.h"
#include "app/vurodo.h"
#include "files/plainfile.h"
#include "files/replacefile.h"
#include "files/settingslines.h"
#include "widgets/controls.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

using namespace settingslines;

namespace {

QString settingsPath(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("kumite.tvr"));
}

} // namespace

void Vurodo::loadSettings()
{
    // Whatever is wrong with the file, start-up goes on with the fields'
    // initial values and without a message.
    // A save killed in its last step leaves its new content under the
    // pending name; it is never read, only cleared away.
    clearPendingFiles(settingsPath(services_.settingsDir));
    const QString path = startup::settingsFileToRead(services_.settingsDir, services_.settingsFallbackDir);
    // Only a regular file is read: a directory of that name cannot be, and a
    // pipe or device would wait or never end. Only its first maxFileBytes
    // count.
    const plainfile::ReadResult file = plainfile::readStart(path, maxFileBytes + 1);
    if (!file.error.isEmpty() || file.missing)
        return;

    const Values values = read(file.bytes);
    eindwav->setText(values[EndSound]);
    waarwav->setText(values[WarningSound]);
    hsch->setText(values[HorizontalScale]);
    vsch->setText(values[VerticalScale]);
    fsch->setText(values[FontScale]);
    kumscore->setText(values[PointGap]);
    // A change of either box reacts as a click does: Check17 mirrors the
    // window, Check18 discards the scoreboard.
    Check[17]->setValue(values[MirrorInternal].isEmpty() ? 0 : 1);
    Check[18]->setValue(values[MirrorExternal].isEmpty() ? 0 : 1);

    if (Check[17]->value() == 1)
        spiegelbord();
}

void Vurodo::saveSettings()
{
    Values values;
    values[EndSound] = eindwav->text();
    values[WarningSound] = waarwav->text();
    values[HorizontalScale] = hsch->text();
    values[VerticalScale] = vsch->text();
    values[FontScale] = fsch->text();
    values[PointGap] = kumscore->text();
    values[MirrorInternal] = Check[17]->value() == 1 ? QStringLiteral("1") : QString();
    values[MirrorExternal] = Check[18]->value() == 1 ? QStringLiteral("1") : QString();

    // Written on the window's saving thread: a folder that hangs holds up
    // neither the window nor its close.
    QPointer<Vurodo> self(this);
    BackgroundSaves::of(this).save(
        settingsPath(services_.settingsDir), [bytes = write(values)](QString *) { return bytes; },
        [self](const QString &error) {
            if (!self)
                return;
            if (error.isEmpty())
                self->services_.dialogs->message(self, tr("Ini-file saved"), Dialogs::Icon::Information);
            else
                self->services_.dialogs->message(self, tr("Error saving") + QStringLiteral("\n\n") + error,
                                                 Dialogs::Icon::Error);
        });
}
