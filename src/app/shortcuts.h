// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Preferences;
class QAction;

// The operator's keys: one entry per action, each with a default key that the
// operator can change. Changed keys are kept in the program's preferences
// under "shortcuts/<id>"; an entry that is not there has its default. The
// table only finds and runs entries; which key press reaches it (not while
// a text entry has the focus) is the window's business.
class Shortcuts : public QObject {
    Q_OBJECT
public:
    // Runs the action the way the operator's click would; false when the
    // control cannot be reached now (hidden, disabled, out of sight).
    using Target = std::function<bool()>;

    struct Entry {
        QString id;
        QString group; // "Aka", "Ao", "Clock", "Match", "Window"
        QString title; // what the action does, as a screen reader says it
        QKeySequence defaultKey;
        QKeySequence key;
        Target target;
        QPointer<QAction> action;         // a feature's menu item that the key triggers
        QList<QPointer<QAction>> shownOn; // menu items that show the key
    };

    explicit Shortcuts(Preferences *preferences, QObject *parent = nullptr);

    void add(const QString &id, const QString &group, const QString &title, const QKeySequence &defaultKey,
             Target target);
    // An entry whose action is a feature's menu item (undo, redo): the item
    // is triggered when enabled, and shows the key in its menu.
    void addAction(const QString &id, const QString &group, const QString &title,
                   const QKeySequence &defaultKey);
    // Binds a feature's menu item to its entry, whenever the feature creates
    // it; the item's own shortcut gives way to the table's key.
    // A second key of an item that shows its first key passes showKey false.
    void registerAction(const QString &id, QAction *action, bool showKey = true);
    // Shows an entry's key beside a menu item that runs the same operation.
    void showOn(const QString &id, QAction *action);

    const QList<Entry> &entries() const { return entries_; }
    const Entry *entry(const QString &id) const;
    QKeySequence key(const QString &id) const;

    // Gives an entry a key (an empty sequence: none). The entry that had the
    // key loses it. Refused for the clock's own letter keys, which always
    // start and stop the clock.
    bool setKey(const QString &id, const QKeySequence &key);
    void resetToDefaults();

    // The entry a key press runs, if any.
    QString idFor(QKeyCombination pressed) const;
    // Runs an entry; false if nothing ran.
    bool run(const QString &id) const;

    // s and S start and stop the clock through the key preview and cannot be
    // given to another action.
    static bool reserved(QKeyCombination key);
    // The same key in the form the table keeps: Ctrl+= and the keypad's
    // plus and minus count as Ctrl++ and Ctrl+-.
    static QKeyCombination normalised(QKeyCombination key);
    // The key as the operator reads it, or "" for none.
    static QString keyText(const QKeySequence &key);

signals:
    void changed();

private:
    Entry *find(const QString &id);
    void store(const Entry &e);
    void refreshActions(const Entry &e);

    Preferences *preferences_;
    QList<Entry> entries_;
};
