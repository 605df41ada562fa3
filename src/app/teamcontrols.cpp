// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teamcontrols.h"

#include "app/featurehost.h"
#include "app/shortcuts.h"
#include "app/teamwindow.h"

#include <QAction>
#include <QMenu>

TeamControls::TeamControls(FeatureHost &host) : QObject(host.hostWindow()), host_(host)
{
    setObjectName(QStringLiteral("teamControls"));
    // Made at once (hidden), so that its keys have their actions from the
    // start; it follows the match only while it is shown.
    window_ = new TeamWindow(host_.session(), host_.hostWindow());
    windowItem_ = host_.matchMenu()->addAction(tr("Team match..."));
    windowItem_->setObjectName(QStringLiteral("teamMatch"));
    windowItem_->setToolTip(tr("Two teams bout after bout: the fighting orders and the team score"));
    // The keys come from the operator's key table, which can change them.
    Shortcuts &keys = host_.shortcuts();
    keys.registerAction(QStringLiteral("team.window"), windowItem_);
    keys.registerAction(QStringLiteral("team.start"), window_->startAction, false);
    keys.registerAction(QStringLiteral("team.extraBout"), window_->extraAction, false);
    keys.registerAction(QStringLiteral("team.end"), window_->endAction, false);
    connect(windowItem_, &QAction::triggered, this, &TeamControls::showWindow);
}

void TeamControls::showWindow()
{
    window_->show();
    window_->raise();
    window_->activateWindow();
}
