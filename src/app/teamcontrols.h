// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FeatureHost;
class QAction;
class TeamWindow;

// Team matches as the operator meets them: the item "Team match..." in the
// menu "Match", the Team window, and the keys that open it, start the team
// match and its extra bout.
class TeamControls : public QObject {
    Q_OBJECT
public:
    explicit TeamControls(FeatureHost &host);

    void showWindow();
    QAction *windowItem() const { return windowItem_; }
    TeamWindow *window() const { return window_; }

private:
    FeatureHost &host_;
    QAction *windowItem_;
    TeamWindow *window_;
};
