// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QKeySequenceEdit;
class QLabel;
class QTableWidget;
class Shortcuts;

// A small window to give actions other keys, or none, and to go back to the
// default keys. Each change takes effect and is saved at once.
class ShortcutEditor : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutEditor(Shortcuts &shortcuts, QWidget *parent = nullptr);
    ~ShortcutEditor() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refill();
    void take(QKeySequenceEdit *edit, const QString &id);

    Shortcuts &shortcuts_;
    QTableWidget *table_;
    // Why the last key typed was not taken; hidden while all went well.
    QLabel *refused_;
    bool filling_ = false;
    // The key field that is recording a key: it clears itself when the first
    // key arrives, which must not take the action's key away.
    QPointer<QKeySequenceEdit> recording_;
};
