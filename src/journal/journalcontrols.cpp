// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalcontrols.h"

#include "app/dialogs.h"
#include "app/featurehost.h"
#include "app/shortcuts.h"
#include "files/documentsfolder.h"
#include "journal/matchlogwindow.h"
#include "match/matchsession.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

// Puts the journal's items on the match menu and wires them to the session and the journal. Each
// action the session reports goes to the journal, and undoable ones also go to an undo history.
// Undo and redo replay a history step through session.act, so the journal records them as actions
// of their own, with undone_ naming the step. Each new clock second reaches the journal once, and
// the draw is kept beside the journal whenever it changes. The two restore items bring back a
// match found at start-up: the draw first, then the state.
JournalControls::JournalControls(FeatureHost &host, Journal &journal)
    : QObject(host.hostWindow()), host_(host), journal_(journal)
{
    QMenu *menu = host_.matchMenu();
    auto item = [menu](const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    offItem_ = item("journalOff", {});
    offItem_->setEnabled(false);
    offItem_->setVisible(false);
    undoItem_ = item("matchUndo", tr("Undo"));
    redoItem_ = item("matchRedo", tr("Redo"));
    // Their keys (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y) come from the operator's
    // key table, which can change them.
    host_.shortcuts().registerAction(QStringLiteral("match.undo"), undoItem_);
    host_.shortcuts().registerAction(QStringLiteral("match.redo"), redoItem_);
    host_.shortcuts().registerAction(QStringLiteral("match.redoAgain"), redoItem_, false);
    menu->addSeparator()->setObjectName(QStringLiteral("matchLine1"));
    logItem_ = item("matchLog", tr("Match log..."));
    exportItem_ = item("matchExport", tr("Export results..."));
    restoreItem_ = item("matchRestore", tr("Restore interrupted match"));
    restoreItem_->setEnabled(journal_.interrupted().has_value());
    // A match closed by mistake is not lost: Close ends it at once, as it
    // always did, and this brings it back.
    restoreLastItem_ = item("matchRestoreLast", tr("Restore last match"));
    restoreLastItem_->setEnabled(journal_.lastClosed().has_value());

    connect(undoItem_, &QAction::triggered, this, &JournalControls::undo);
    connect(redoItem_, &QAction::triggered, this, &JournalControls::redo);
    connect(logItem_, &QAction::triggered, this, &JournalControls::showLog);
    connect(exportItem_, &QAction::triggered, this, &JournalControls::exportResults);
    connect(restoreItem_, &QAction::triggered, this, &JournalControls::restoreInterrupted);
    connect(restoreLastItem_, &QAction::triggered, this, &JournalControls::restoreLast);
    MatchSession &session = host_.session();
    connect(&session, &MatchSession::actionTaken, this, &JournalControls::taken);
    // Each second of the running clock, after the clock's own step.
    connect(session.Timer1, &QTimer::timeout, this, [this] {
        const MatchState &state = host_.session().state();
        // Comparing with the last recorded text means a tick that leaves the shown second
        // unchanged adds no Clock record.
        if (state.clock.text() != clockRecorded_)
            journal_.recordClock(state);
        clockRecorded_ = state.clock.text();
    });
    connect(&journal_, &Journal::statusChanged, this, &JournalControls::showStatus);
    // The draw and its results are kept beside the journal as they change,
    // so that a restored match finds its draw again.
    connect(&session, &MatchSession::boutChanged, this, &JournalControls::keepDraw);
    connect(&journal_, &Journal::interruptedMatchFound, this, [this] { restoreItem_->setEnabled(true); });
    // Offered only while no match is under way on the windows.
    connect(&journal_, &Journal::lastClosedMatchFound, this,
            [this] { restoreLastItem_->setEnabled(!matchUnderWay(host_.session().state())); });
    connect(&journal_, &Journal::exportFinished, this, [this](bool ok, const QString &message) {
        if (Dialogs *d = host_.dialogs())
            d->message(host_.hostWindow(), message, ok ? Dialogs::Icon::Information : Dialogs::Icon::Error);
    });
    updateItems();
    // The journal may already be off at construction; later changes arrive through statusChanged.
    if (!journal_.isOn())
        showStatus(false, journal_.offReason());
}

void JournalControls::taken(const MatchAction &action, const MatchState &before, const MatchState &after)
{
    const bool undoOrRedo = action.action == Action::Undo || action.action == Action::Redo;
    // undone_ is set only while undo() or redo() runs session.act, which leads here, so only those
    // records name the step taken back or done again.
    journal_.record(action, before, after, undoOrRedo ? undone_ : std::nullopt);
    // Once a new match has begun here, the last one stays in the journal.
    if (restoreLastItem_->isEnabled() && matchUnderWay(after))
        restoreLastItem_->setEnabled(false);
    // Actions that isUndoable rejects are journaled but not added to the history.
    if (isUndoable(action.action)) {
        history_.taken(action, before, after);
        updateItems();
    }
}

void JournalControls::undo()
{
    if (!history_.nextUndo())
        return;
    MatchSession &session = host_.session();
    const UndoHistory::Step step = history_.undo(session.state());
    undone_ = step.action;
    // A new match also set the clock and the match time: taking it back
    // puts those back too.
    session.act({Action::Undo, step.action.side, step.action.value},
                [&] { session.applyState(step.before, startsBout(step.action.action)); });
    // Cleared right after, so an ordinary action never carries an undone action.
    undone_.reset();
    updateItems();
}

void JournalControls::redo()
{
    if (!history_.nextRedo())
        return;
    MatchSession &session = host_.session();
    const UndoHistory::Step step = history_.redo();
    undone_ = step.action;
    // Redo sets the step's after state by the same path.
    session.act({Action::Redo, step.action.side, step.action.value},
                [&] { session.applyState(step.after, startsBout(step.action.action)); });
    undone_.reset();
    updateItems();
}

void JournalControls::updateItems()
{
    const UndoHistory::Step *u = history_.nextUndo();
    const UndoHistory::Step *r = history_.nextRedo();
    undoItem_->setEnabled(u != nullptr);
    undoItem_->setText(u ? tr("Undo %1").arg(describe(u->action)) : tr("Undo"));
    redoItem_->setEnabled(r != nullptr);
    redoItem_->setText(r ? tr("Redo %1").arg(describe(r->action)) : tr("Redo"));
}

void JournalControls::showStatus(bool on, const QString &reason)
{
    offItem_->setText(tr("Journal off: %1").arg(reason));
    // The off item stays disabled and is shown only while the journal is off, with the reason in
    // its text.
    offItem_->setVisible(!on);
    host_.matchMenu()->setTitle(on ? tr("Match") : tr("Match (journal off)"));
}

void JournalControls::showLog()
{
    // One log window is made on first use and reused; later calls only bring it forward.
    if (!log_) {
        log_ = new MatchLogWindow(journal_, host_.hostWindow());
        // It stays open beside the match.
        host_.shareMatchKeys(log_);
    }
    log_->show();
    log_->raise();
    log_->activateWindow();
}

void JournalControls::exportResults()
{
    Dialogs *dialogs = host_.dialogs();
    if (!dialogs)
        return;
    const QDate day = QDate::currentDate();
    const QString initial =
        inDocumentsFolder(QStringLiteral("results-%1.csv").arg(day.toString(Qt::ISODate)));
    const std::optional<QString> csv =
        dialogs->saveFile(host_.hostWindow(), tr("Export results"), initial, tr("CSV files (*.csv)"));
    if (!csv)
        return;
    const QFileInfo info(*csv);
    // The JSON goes beside the CSV under the same base name: results.csv gives results.json, and
    // a.b.csv gives a.b.json, since completeBaseName drops only the last suffix.
    const QString json = info.dir().filePath(info.completeBaseName() + QStringLiteral(".json"));
    journal_.exportResults(day, *csv, json);
}

void JournalControls::keepDraw()
{
    const MatchSession &session = host_.session();
    // Unchanged lists share their data, so this costs nothing while names
    // are typed beside a large draw.
    if (keptDraw_ && keptDraw_->rows == session.draw() && keptDraw_->results == session.drawResults())
        return;
    keptDraw_ = draw::Kept{session.draw(), session.drawResults()};
    journal_.keepDraw(draw::toJson(*keptDraw_));
}

void JournalControls::restoreInterrupted()
{
    const std::optional<InterruptedMatch> m = journal_.interrupted();
    if (m)
        restore(*m);
}

void JournalControls::restoreLast()
{
    const std::optional<InterruptedMatch> m = journal_.lastClosed();
    if (m)
        restore(*m);
}

void JournalControls::restore(const InterruptedMatch &m)
{
    MatchState state = m.state;
    // The clock comes back stopped, whatever it was doing when the record was written.
    state.clock.running = false;
    MatchSession &session = host_.session();
    // The draw first: the state's place in it counts only within it.
    if (const std::optional<draw::Kept> kept = draw::keptFromJson(m.keptDraw))
        session.restoreDraw(*kept);
    // true is passed as for a new bout, so the clock and match time are set from the restored
    // state too.
    session.applyState(state, true);
    // The Restore record holds the state as the session accepted it, not the journal's copy.
    journal_.recordRestore(m, session.state());
    restoreItem_->setEnabled(false);
    restoreLastItem_->setEnabled(false);
    // Steps taken before the restore belong to another match.
    history_.clear();
    updateItems();
    session.publishState();
    // Damaged records are reported only when some were left out and a dialog service exists.
    if (m.skippedRecords > 0 && host_.dialogs())
        host_.dialogs()->message(host_.hostWindow(),
                                 tr("The match was restored without the journal records that are "
                                    "damaged: %1 left out (the first: %2).")
                                     .arg(m.skippedRecords)
                                     .arg(m.firstSkipped),
                                 Dialogs::Icon::Exclamation);
}
