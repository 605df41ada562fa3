// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchstate.h"
#include "match/side.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <utility>

class FeatureHost;
class MyButton;
class Preferences;
class QAction;
class QEvent;
class QWidget;

// The WKF rule set as the operator meets it: "Match" > "Rules" chooses it
// (kept in the preferences under "match/rules"), and under it a panel per
// side lies over the design's two penalty rows with one penalty line given
// step by step, a step back, Shikkaku, Kiken, the video review card and the
// medical time; a panel between them withdraws Senshu (Torimasen) and offers
// rest after "Next bout". Every control hands its action to the session,
// and every one has a key in the operator's table. Under the design's rules
// the panels are hidden and the window is the design's.
class WkfControls : public QObject {
    Q_OBJECT
public:
    static constexpr const char *preferenceKey = "match/rules";

    WkfControls(FeatureHost &host, Preferences *preferences);

    QAction *designRulesItem() const { return designItem_; }
    QAction *wkfRulesItem() const { return wkfItem_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct SidePanel {
        QWidget *panel = nullptr;
        MyButton *penalty = nullptr, *back = nullptr, *shikkaku = nullptr, *kiken = nullptr;
        MyButton *review = nullptr, *kept = nullptr, *lost = nullptr;
        MyButton *medical = nullptr, *extend = nullptr, *end = nullptr, *downCount = nullptr;
    };

    void chooseRules(Rules rules);
    void buildPanels();
    SidePanel buildSide(QWidget *parent, Side side);
    void addKeys();
    void nameControls();
    void show(const MatchState &state);
    void showSide(const MatchState &state, Side side);
    void clickMedical(Side side);
    void offerRest(bool offered);

    FeatureHost &host_;
    Preferences *preferences_;
    QAction *designItem_ = nullptr;
    QAction *wkfItem_ = nullptr;
    std::array<SidePanel, 2> sides_;
    QWidget *centre_ = nullptr;
    MyButton *torimasen_ = nullptr, *restBout_ = nullptr, *restLong_ = nullptr, *restStop_ = nullptr;
    // The design's Senshu boxes, given to nobody after a late withdrawal.
    std::array<QPointer<QWidget>, 2> senshuBoxes_;
    // The design's penalty rows of each side, which the panels lie over.
    std::array<QPointer<QWidget>, 2> penaltyRows_;
    bool restOffered_ = false;
    // The controls with the id of their key.
    QList<std::pair<QPointer<MyButton>, QString>> named_;
};
