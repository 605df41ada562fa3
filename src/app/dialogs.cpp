// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "app/vurodo.h"

#include <QFileDialog>
#include <QMessageBox>

// Each of the three icons maps to a Qt box icon; Information is also the fallback if the switch
// meets a value outside the enum.
void QtDialogs::message(QWidget *parent, const QString &text, Icon icon)
{
    QMessageBox::Icon qicon = QMessageBox::Information;
    switch (icon) {
    case Icon::Information:
        qicon = QMessageBox::Information;
        break;
    case Icon::Exclamation:
        qicon = QMessageBox::Warning;
        break;
    case Icon::Error:
        qicon = QMessageBox::Critical;
        break;
    }
    QMessageBox box(qicon, Vurodo::title(), text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> QtDialogs::openFile(QWidget *parent, const QString &title, const QString &initialName,
                                           const QString &filter, const QString &initialDir)
{
    QFileDialog dlg(parent, title, initialDir, filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // A name containing a wildcard is a pattern rather than a file, so nothing is preselected and
    // only the filter narrows the list.
    if (!initialName.contains(u'*'))
        dlg.selectFile(initialName);
    // Cancel and an empty selection both give nothing; in ExistingFile mode at most one file can
    // be picked, so the first entry is the choice.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

std::optional<QString> Dialogs::saveFile(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> QtDialogs::saveFile(QWidget *parent, const QString &title, const QString &initialPath,
                                           const QString &filter)
{
    // No start directory is passed because selectFile with initialPath sets both the folder and
    // the proposed name.
    QFileDialog dlg(parent, title, {}, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.selectFile(initialPath);
    // AnyFile lets the operator type a name that does not exist yet; the first selected entry is
    // the path to write.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().constFirst();
}
