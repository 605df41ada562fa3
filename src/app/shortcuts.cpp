// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcuts.h"

#include "app/preferences.h"

#include <QAction>
#include <optional>

namespace {

QString preferenceKey(const QString &id)
{
    return QStringLiteral("shortcuts/") + id;
}

QKeySequence firstOnly(const QKeySequence &key)
{
    return key.isEmpty() ? QKeySequence() : QKeySequence(Shortcuts::normalised(key[0]));
}

// The key kept in the preferences: empty text is the operator's "no key";
// text that does not read as a key (a damaged or hand-edited file) is
// nothing, and the action keeps its default.
std::optional<QKeySequence> storedKey(const QVariant &value)
{
    // The file may give a list (commas) or bytes (@ByteArray) instead.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QKeySequence();
    // Text that names no key reads as Qt::Key_unknown.
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (key.isEmpty())
        return std::nullopt;
    for (int i = 0; i < key.count(); ++i) {
        const int code = key[i].key();
        if (code == 0 || code == Qt::Key_unknown)
            return std::nullopt;
    }
    return firstOnly(key);
}

} // namespace

Shortcuts::Shortcuts(Preferences *preferences, QObject *parent) : QObject(parent), preferences_(preferences)
{}

void Shortcuts::add(const QString &id, const QString &group, const QString &title,
                    const QKeySequence &defaultKey, Target target)
{
    Entry e{id, group, title, defaultKey, defaultKey, std::move(target), {}, {}};
    if (preferences_ && preferences_->contains(preferenceKey(id)))
        e.key = storedKey(preferences_->value(preferenceKey(id))).value_or(defaultKey);
    if (!e.key.isEmpty() && reserved(e.key[0]))
        e.key = defaultKey;
    entries_.append(std::move(e));
}

void Shortcuts::addAction(const QString &id, const QString &group, const QString &title,
                          const QKeySequence &defaultKey)
{
    add(id, group, title, defaultKey, [this, id] {
        const Entry *e = entry(id);
        if (!e || !e->action || !e->action->isEnabled())
            return false;
        e->action->trigger();
        return true;
    });
}

void Shortcuts::registerAction(const QString &id, QAction *action, bool showKey)
{
    Entry *e = find(id);
    if (!e)
        return;
    e->action = action;
    if (showKey)
        showOn(id, action);
}

void Shortcuts::showOn(const QString &id, QAction *action)
{
    Entry *e = find(id);
    if (!e)
        return;
    // The key is seen in the menu, but only the window's key handling runs
    // it, so that it never fires while a text entry has the focus; as a
    // widget shortcut it could only act inside the open menu itself.
    action->setShortcutContext(Qt::WidgetShortcut);
    e->shownOn.append(action);
    refreshActions(*e);
}

const Shortcuts::Entry *Shortcuts::entry(const QString &id) const
{
    for (const Entry &e : entries_) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

Shortcuts::Entry *Shortcuts::find(const QString &id)
{
    return const_cast<Entry *>(std::as_const(*this).entry(id));
}

QKeySequence Shortcuts::key(const QString &id) const
{
    const Entry *e = entry(id);
    return e ? e->key : QKeySequence();
}

bool Shortcuts::setKey(const QString &id, const QKeySequence &key)
{
    Entry *e = find(id);
    if (!e)
        return false;
    const QKeySequence k = firstOnly(key);
    if (!k.isEmpty() && reserved(k[0]))
        return false;
    if (!k.isEmpty()) {
        for (Entry &other : entries_) {
            if (&other != e && other.key == k) {
                other.key = QKeySequence();
                store(other);
            }
        }
    }
    e->key = k;
    store(*e);
    emit changed();
    return true;
}

void Shortcuts::resetToDefaults()
{
    for (Entry &e : entries_) {
        e.key = e.defaultKey;
        if (preferences_)
            preferences_->remove(preferenceKey(e.id));
        refreshActions(e);
    }
    emit changed();
}

void Shortcuts::store(const Entry &e)
{
    if (preferences_) {
        if (e.key == e.defaultKey)
            preferences_->remove(preferenceKey(e.id));
        else
            preferences_->setValue(preferenceKey(e.id), e.key.toString(QKeySequence::PortableText));
    }
    refreshActions(e);
}

void Shortcuts::refreshActions(const Entry &e)
{
    for (const QPointer<QAction> &a : e.shownOn) {
        if (a)
            a->setShortcut(e.key);
    }
}

QString Shortcuts::idFor(QKeyCombination pressed) const
{
    const QKeySequence k(normalised(pressed));
    for (const Entry &e : entries_) {
        if (!e.key.isEmpty() && e.key == k)
            return e.id;
    }
    return {};
}

bool Shortcuts::run(const QString &id) const
{
    const Entry *e = entry(id);
    return e && e->target && e->target();
}

bool Shortcuts::reserved(QKeyCombination key)
{
    const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
    return key.key() == Qt::Key_S && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
}

QKeyCombination Shortcuts::normalised(QKeyCombination key)
{
    Qt::KeyboardModifiers mods = key.keyboardModifiers();
    Qt::Key k = key.key();
    if (k == Qt::Key_Equal && mods.testFlag(Qt::ControlModifier))
        k = Qt::Key_Plus;
    if (k == Qt::Key_Plus || k == Qt::Key_Minus) {
        // Plus needs Shift on many layouts, and the keypad's keys mean the
        // same to the operator.
        mods &= ~(Qt::ShiftModifier | Qt::KeypadModifier);
    }
    return QKeyCombination(mods, k);
}

QString Shortcuts::keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}
