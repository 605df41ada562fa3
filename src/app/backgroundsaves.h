// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

class QWidget;

// The files the operator asks for (the settings file kumite.tvr, the key
// sheet as a PDF), made and written one after another on a thread of the
// window's own, so that a disk that hangs holds up neither the window nor
// its close: the close waits a bounded time, and the next start says what
// was not saved.
class BackgroundSaves : public QObject {
    Q_OBJECT
public:
    // The window's own, made at its first use.
    static BackgroundSaves &of(QWidget *window);

    explicit BackgroundSaves(QObject *parent = nullptr);
    ~BackgroundSaves() override;

    // Makes the bytes (on the saving thread) and gives the file at path
    // them; `done` then runs on this object's thread with the reason it
    // failed, empty when saved. A failure to make the bytes sets the reason
    // and returns nothing.
    using Maker = std::function<QByteArray(QString *error)>;
    void save(const QString &path, Maker bytes, std::function<void(const QString &error)> done);

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
    std::thread thread_;
};
