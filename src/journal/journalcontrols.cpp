#include "journal/journalcontrols.h"

#include "app/dialogs.h"
#include "app/shortcuts.h"
#include "app/vurodo.h"
#include "journal/matchlogwindow.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>

JournalControls::JournalControls(Vurodo &window, Journal &journal)
    : QObject(&window), w_(window), journal_(journal)
{
    QMenu *menu = w_.matchMenu();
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
    w_.shortcuts().registerAction(QStringLiteral("match.undo"), undoItem_);
    w_.shortcuts().registerAction(QStringLiteral("match.redo"), redoItem_);
    w_.shortcuts().registerAction(QStringLiteral("match.redoAgain"), redoItem_, false);
    menu->addSeparator()->setObjectName(QStringLiteral("matchLine1"));
    logItem_ = item("matchLog", tr("Match log..."));
    exportItem_ = item("matchExport", tr("Export results..."));
    restoreItem_ = item("matchRestore", tr("Restore interrupted match"));
    restoreItem_->setEnabled(journal_.interrupted().has_value());

    connect(undoItem_, &QAction::triggered, this, &JournalControls::undo);
    connect(redoItem_, &QAction::triggered, this, &JournalControls::redo);
    connect(logItem_, &QAction::triggered, this, &JournalControls::showLog);
    connect(exportItem_, &QAction::triggered, this, &JournalControls::exportResults);
    connect(restoreItem_, &QAction::triggered, this, &JournalControls::restoreInterrupted);
    connect(&w_, &Vurodo::actionTaken, this, &JournalControls::taken);
    // Each second of the running clock, after the clock's own step.
    connect(w_.Timer1, &QTimer::timeout, this, [this] {
        const MatchState state = w_.matchState();
        if (state.clock.text() != clockRecorded_)
            journal_.recordClock(state);
        clockRecorded_ = state.clock.text();
    });
    connect(&journal_, &Journal::statusChanged, this, &JournalControls::showStatus);
    connect(&journal_, &Journal::interruptedMatchFound, this, [this] { restoreItem_->setEnabled(true); });
    connect(&journal_, &Journal::exportFinished, this, [this](bool ok, const QString &message) {
        if (Dialogs *d = w_.services_.dialogs)
            d->message(&w_, message, ok ? Dialogs::Icon::Information : Dialogs::Icon::Error);
    });
    updateItems();
    if (!journal_.isOn())
        showStatus(false, journal_.offReason());
}

void JournalControls::taken(const MatchAction &action, const MatchState &before, const MatchState &after)
{
    const bool undoOrRedo = action.action == Action::Undo || action.action == Action::Redo;
    journal_.record(action, before, after, undoOrRedo ? undone_ : std::nullopt);
    if (isUndoable(action.action)) {
        history_.taken(action, before, after);
        updateItems();
    }
}

void JournalControls::undo()
{
    if (!history_.nextUndo())
        return;
    const UndoHistory::Step step = history_.undo(w_.matchState());
    undone_ = step.action;
    w_.act({Action::Undo, step.action.side, step.action.value},
           [&] { w_.applyState(step.before, step.action.action == Action::ResetMatch); });
    undone_.reset();
    updateItems();
}

void JournalControls::redo()
{
    if (!history_.nextRedo())
        return;
    const UndoHistory::Step step = history_.redo();
    undone_ = step.action;
    w_.act({Action::Redo, step.action.side, step.action.value},
           [&] { w_.applyState(step.after, step.action.action == Action::ResetMatch); });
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
    offItem_->setVisible(!on);
    w_.matchMenu()->setTitle(on ? tr("Match") : tr("Match (journal off)"));
}

void JournalControls::showLog()
{
    if (!log_)
        log_ = new MatchLogWindow(journal_, &w_);
    log_->show();
    log_->raise();
    log_->activateWindow();
}

void JournalControls::exportResults()
{
    Dialogs *dialogs = w_.services_.dialogs;
    if (!dialogs)
        return;
    const QDate day = QDate::currentDate();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString initial =
        QDir(documents).filePath(QStringLiteral("results-%1.csv").arg(day.toString(Qt::ISODate)));
    const std::optional<QString> csv =
        dialogs->saveFile(&w_, tr("Export results"), initial, tr("CSV files (*.csv)"));
    if (!csv)
        return;
    const QFileInfo info(*csv);
    const QString json = info.dir().filePath(info.completeBaseName() + QStringLiteral(".json"));
    journal_.exportResults(day, *csv, json);
}

void JournalControls::restoreInterrupted()
{
    const std::optional<InterruptedMatch> m = journal_.interrupted();
    if (!m)
        return;
    MatchState state = m->state;
    state.clock.running = false;
    w_.applyState(state, true);
    journal_.recordRestore(*m, w_.matchState());
    restoreItem_->setEnabled(false);
    // Steps taken before the restore belong to another match.
    history_.clear();
    updateItems();
    w_.publishState();
    if (m->skippedRecords > 0 && w_.services_.dialogs)
        w_.services_.dialogs->message(&w_,
                                      tr("The match was restored without the journal records that are "
                                         "damaged: %1 left out (the first: %2).")
                                          .arg(m->skippedRecords)
                                          .arg(m->firstSkipped),
                                      Dialogs::Icon::Exclamation);
}
