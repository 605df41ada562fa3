// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcuteditor.h"

#include "app/shortcuts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ShortcutEditor::ShortcutEditor(Shortcuts &shortcuts, QWidget *parent)
    : QWidget(parent, Qt::Window), shortcuts_(shortcuts)
{
    setObjectName(QStringLiteral("ShortcutEditor"));
    setWindowTitle(tr("Change keyboard shortcuts"));

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("keyTable"));
    table_->setAccessibleName(tr("Actions and their keys"));
    table_->setColumnCount(2);
    table_->setHorizontalHeaderLabels({tr("Action"), tr("Key")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->setColumnWidth(1, 160);

    auto *hint = new QLabel(tr("Click a key field and press the new key. S always starts and "
                               "stops the clock. A key taken from another action leaves it "
                               "without one."),
                            this);
    hint->setWordWrap(true);
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("keyRefused"));
    refused_->setWordWrap(true);
    refused_->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-weight: bold; }"));
    refused_->setVisible(false);
    auto *resetButton = new QPushButton(tr("Reset to defaults"), this);
    resetButton->setObjectName(QStringLiteral("resetKeys"));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeEditor"));
    // Reset does not touch the fields itself: resetToDefaults emits changed, and the connection
    // made below turns that into a refill.
    connect(resetButton, &QPushButton::clicked, &shortcuts_, &Shortcuts::resetToDefaults);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(refused_);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    // Every change to the keys, whether made here, by reset or from anywhere else, rebuilds the
    // fields from the table, so the window never shows a stale key.
    connect(&shortcuts_, &Shortcuts::changed, this, &ShortcutEditor::refill);
    refill();
    resize(460, 600);
}

ShortcutEditor::~ShortcutEditor()
{
    // A key field that loses the focus while it goes reports a finished
    // edit; by then there is nothing left to change.
    const auto edits = findChildren<QKeySequenceEdit *>();
    // disconnect(this) cuts only the connections from each field to this editor, so neither take
    // nor the clearing handler can run on an editor that is being destroyed.
    for (QKeySequenceEdit *e : edits)
        e->disconnect(this);
}

bool ShortcutEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Any key press inside a key field marks that field as the one recording. Other events leave
    // the mark alone, and every event is still passed on to the base class.
    if (event->type() == QEvent::KeyPress)
        recording_ = qobject_cast<QKeySequenceEdit *>(watched);
    return QWidget::eventFilter(watched, event);
}

void ShortcutEditor::take(QKeySequenceEdit *edit, const QString &id)
{
    // A finished edit ends the recording, so a later clear of this same field, such as with its
    // clear button, counts again as taking the key away.
    if (recording_ == edit)
        recording_ = nullptr;
    const QKeySequence typed = edit->keySequence();
    // setKey keeps only the first key of the sequence and takes it from any other entry that had
    // it. A success also hides an earlier refusal.
    if (shortcuts_.setKey(id, typed)) {
        refused_->setVisible(false);
        return;
    }
    // Only the clock's own letter is ever refused.
    const Shortcuts::Entry *e = shortcuts_.entry(id);
    // kept is the key the entry still has, in the operator's text. When it is empty, the "still
    // has no key" wording is chosen. An unknown id falls back to showing the id as the title.
    const QString kept = e ? Shortcuts::keyText(e->key) : QString();
    const QString title = e ? e->title : id;
    refused_->setText(kept.isEmpty()
                          ? tr("%1 always starts and stops the clock and cannot be given to another "
                               "action. \"%2\" still has no key.")
                                .arg(Shortcuts::keyText(typed), title)
                          : tr("%1 always starts and stops the clock and cannot be given to another "
                               "action. \"%2\" keeps its key %3.")
                                .arg(Shortcuts::keyText(typed), title, kept));
    refused_->setVisible(true);
    // The field still shows the refused key, so refilling puts back the key the entry kept.
    refill();
}

void ShortcutEditor::refill()
{
    // setKeySequence during the fill emits keySequenceChanged, and a changed signal can arrive
    // while filling. This guard keeps both from being taken as a clear or from starting a second
    // fill.
    if (filling_)
        return;
    filling_ = true;
    const auto &entries = shortcuts_.entries();
    table_->setRowCount(static_cast<int>(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const Shortcuts::Entry &e = entries.at(i);
        auto *name = new QTableWidgetItem(e.title);
        name->setFlags(Qt::ItemIsEnabled);
        table_->setItem(i, 0, name);
        // A field is made once per row and reused on later fills. Its id is captured when it is
        // made, so a reused field stays bound to the entry that first filled its row.
        auto *edit = qobject_cast<QKeySequenceEdit *>(table_->cellWidget(i, 1));
        if (!edit) {
            edit = new QKeySequenceEdit(table_);
            edit->setObjectName(QStringLiteral("key_") + e.id);
            edit->setAccessibleName(tr("Key for %1").arg(e.title));
            edit->setClearButtonEnabled(true);
            const QString id = e.id;
            edit->installEventFilter(this);
            connect(edit, &QKeySequenceEdit::editingFinished, this, [this, edit, id] { take(edit, id); });
            // The clear button gives no editingFinished; a field that starts
            // recording clears itself too, and keeps the key until the new
            // one is taken.
            connect(edit, &QKeySequenceEdit::keySequenceChanged, this,
                    [this, edit, id](const QKeySequence &k) {
                        // A field counts as cleared only when it is empty outside a fill and is
                        // not the recording field. For example, pressing the clear button on a
                        // field that is idle passes an empty k, so the action loses its key.
                        if (k.isEmpty() && !filling_ && recording_ != edit) {
                            refused_->setVisible(false);
                            shortcuts_.setKey(id, k);
                        }
                    });
            table_->setCellWidget(i, 1, edit);
        }
        edit->setKeySequence(e.key);
    }
    filling_ = false;
}
