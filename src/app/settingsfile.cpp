#include "app/dialogs.h"
#include "app/startup.h"
#include "app/vurodo.h"
#include "files/replacefile.h"
#include "files/settingslines.h"
#include "widgets/controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // Only a plain file is read: a directory of that name cannot be, and a
    // pipe or device would wait or never end.
    if (!QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return;
    file.close();

    const Values values = read(bytes);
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

    if (replaceFile(settingsPath(services_.settingsDir), write(values)))
        services_.dialogs->message(this, tr("Ini-file saved"), Dialogs::Icon::Information);
    else
        services_.dialogs->message(this, tr("Error saving"), Dialogs::Icon::Error);
}
