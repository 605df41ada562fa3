// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchstate.h"
#include "match/teammatch.h"

#include <QList>
#include <QWidget>

class FlagMark;
class MatchSession;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The official's window for a team match: the two teams with their clubs
// or countries, the number of bouts, the fighting orders and reserves
// (typed, or taken from a draw with a team column), the start, and once the
// match runs, each bout's result, substitutes, the next bout, the extra bout
// and the way back to single bouts. The form is locked while the match runs.
// Not modal: the match goes on while it is open.
class TeamWindow : public QWidget {
    Q_OBJECT
public:
    TeamWindow(MatchSession &session, QWidget *parent);

    // The match as the form holds it, and a match put into the form.
    TeamSetup setup() const;
    void setSetup(const TeamSetup &setup);

    // Starts the match the form holds, or says what is missing.
    void start();
    void startExtraBout();
    void substituteSelected();

    QComboBox *drawChoice, *kindChoice, *categoryChoice, *substituteChoice, *akaExtraChoice, *aoExtraChoice;
    QPushButton *takeFromDraw, *startButton, *nextButton, *substituteButton, *extraButton, *endButton;
    QSpinBox *boutCount;
    QCheckBox *roundRobin;
    QLineEdit *akaTeam, *akaClub, *aoTeam, *aoClub;
    FlagMark *akaFlag, *aoFlag;
    // One row per bout (the extra bout too), then the reserves; columns:
    // Aka's fighter, Ao's fighter, the bout's result.
    QTableWidget *orderTable;
    QLabel *scoreLabel, *problemsLabel, *drawHint;
    QGroupBox *extraBox;
    // Run by the buttons and by the operator's keys.
    QAction *startAction, *extraAction, *endAction;

    enum Column { AkaColumn, AoColumn, ResultColumn };

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    void refreshDraw();
    void refreshButtons();
    void showLineups(const TeamSetup &setup);
    void showMatch(const TeamState &team);
    void resizeOrder(int bouts);
    void lock(bool locked);
    // The bout of the order in the selected cell and its team, if the
    // selection is one.
    bool selectedBout(int &index, Side &side) const;
    QString resultText(const TeamBout &bout) const;

    MatchSession &session_;
    QList<TeamSetup> drawMatches_;
    // The number and label of a match taken from the draw, until it ends.
    QString number_, label_;
    TeamState shown_;
    bool anyShown_ = false;
    bool filling_ = false;
};
