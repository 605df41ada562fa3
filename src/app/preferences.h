// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <thread>

// The program's own settings beyond kumite.tvr, which keeps exactly its eight
// lines for older installations: shortcuts, view size, language, the live
// view's address and the like. An INI file in the user's config folder,
// read once when created (waiting a bounded time) and written on a thread of
// its own, so that the window never waits for the disk.
//
// Only a regular file of at most maxFileBytes is read. One that cannot be
// read (too large, a device or pipe, a disk that does not answer) is left as
// it is: the program starts with the defaults and saves nothing over it,
// and problem() says so.
class Preferences : public QObject {
    Q_OBJECT
public:
    // $XDG_CONFIG_HOME/tavor-vurodo/vurodo.ini (~/.config when unset).
    static QString defaultPath();
    // The file holds a few kilobytes; far larger is not this program's.
    static constexpr qint64 maxFileBytes = 1024 * 1024;

    explicit Preferences(const QString &path = defaultPath(), QObject *parent = nullptr);
    // Writes what changed, waiting a bounded time (a disk that hangs is left
    // behind, and the next start says the settings were not saved).
    ~Preferences() override;

    QString path() const { return path_; }
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool contains(const QString &key) const { return values_.contains(key); }
    // Keeps the value and writes the file in the background.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Blocks until every change so far is written or has failed (tests).
    void flush();

    // Why the settings are not read or not saved, for the operator; empty
    // while all is well.
    QString problem() const { return problem_; }

signals:
    void changed(const QString &key);
    void problemChanged(const QString &problem);

private:
    struct Writer;
    void save();
    void setProblem(const QString &problem);

    QString path_;
    QVariantMap values_;
    // The file could not be read: nothing is saved over it.
    bool keepFile_ = false;
    QString problem_;
    std::shared_ptr<Writer> writer_;
    std::thread thread_;
};
