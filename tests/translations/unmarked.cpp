// SPDX-License-Identifier: GPL-3.0-or-later
// Read by the translations check, never compiled: texts a window shows,
// marked for translation and not, and texts that are not for people.
#include "app/vurodo.h"

QString stepName()
{
    // "A comment with words" is not shown.
    return QStringLiteral("Clock started");
}

void Window::showNotice(const QString &key)
{
    shown << QStringLiteral("Decision: %1").arg(key);
    closeButton->setText(QStringLiteral("Close"));
    status->setText(QStringLiteral("Results written to %1 "
                                   "and %2"));
    saved->setText(QCoreApplication::translate("Journal", "Results written to %1 and %2"));
    undo->setText(tr("Undo %1").arg(QStringLiteral("Aka Ippon")));
    score->setText(QStringLiteral("Aka %1 : %2 Ao"));
    title->setText(QStringLiteral("Shown as is"));
    setObjectName(QStringLiteral("Close button"));
    setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    qCWarning(lcSound) << "The sound output was lost";
    qWarning("Cannot open %s", name);
    preferences.setValue(QStringLiteral("bouts/categories"), list);
    feed = QStringLiteral("{\"seq\":") + number;
}
