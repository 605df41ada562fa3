// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journal.h"
#include "journal/matchlogwindow.h"
#include "journal/undohistory.h"
#include "match/draw.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QAction;
class FeatureHost;

// The journal as the operator meets it: every action of the match goes into
// the journal and, when undoable, into the undo history; the menu "Match"
// offers undo and redo, the match log, the results and the restore of an
// interrupted match, and shows when the journal is off.
class JournalControls : public QObject {
    Q_OBJECT
public:
    JournalControls(FeatureHost &host, Journal &journal);

    void undo();
    void redo();
    void showLog();
    void exportResults();
    void restoreInterrupted();
    // The match that was under way when the program was last closed, until
    // a new match has begun here.
    void restoreLast();

    QAction *undoItem() const { return undoItem_; }
    QAction *redoItem() const { return redoItem_; }
    QAction *logItem() const { return logItem_; }
    QAction *exportItem() const { return exportItem_; }
    QAction *restoreItem() const { return restoreItem_; }
    QAction *restoreLastItem() const { return restoreLastItem_; }
    QAction *offItem() const { return offItem_; }
    MatchLogWindow *logWindow() const { return log_; }

private:
    void taken(const MatchAction &action, const MatchState &before, const MatchState &after);
    void updateItems();
    void showStatus(bool on, const QString &reason);

    FeatureHost &host_;
    Journal &journal_;
    UndoHistory history_;
    // The step an Undo or Redo in progress takes back or again.
    std::optional<MatchAction> undone_;
    QString clockRecorded_;
    QAction *undoItem_, *redoItem_, *logItem_, *exportItem_, *restoreItem_, *offItem_;
    QAction *restoreLastItem_;
    void restore(const InterruptedMatch &m);
    void keepDraw();
    std::optional<draw::Kept> keptDraw_;
    QPointer<MatchLogWindow> log_;
};
