// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Appends records, one JSON text a line, to files on a thread of its own and
// flushes them to the disk (fdatasync) on a second one, so that the caller
// never waits for the disk and a slow flush never holds back the next write:
// a line is in the file (safe from a kill) as soon as it is written, and on
// the disk (safe from a power cut) once the flush that follows returns.
//
// Only regular files are written; a device, pipe, socket or folder at the
// path is refused unopened. A line torn by a crash or a full disk gets its
// line feed when the file is opened next, so that the lines appended after it
// stay whole.
class JsonLinesWriter {
public:
    // What becomes of a line that cannot be written (full disk, a folder that
    // cannot be written, a path that is no file).
    enum class Failed {
        Dropped, // it is gone; the next line tries again
        Kept,    // it is kept, in its order, and tried again until written
    };
    // Called on the writer's threads when writing starts or stops working.
    using StatusCallback = std::function<void(bool on, const QString &reason)>;
    // Called on the flushing thread once lines are on the disk, with the
    // highest tag among them.
    using SyncedCallback = std::function<void(qint64 tag)>;
    // Makes a line (without its line feed) on the writer's thread.
    using LineMaker = std::function<QByteArray()>;
    // Runs on the writer's thread; what it returns runs there next, unless
    // the writer was left behind at the close meanwhile, so that it may reach
    // back to its owner.
    using Job = std::function<std::function<void()>()>;

    // What the close left unwritten.
    struct Unwritten {
        qsizetype lines = 0;
        qsizetype jobs = 0;
        QStringList files;
        bool any() const { return lines > 0 || jobs > 0; }
    };

    JsonLinesWriter(Failed failed, StatusCallback status, SyncedCallback synced = {});
    // finish(closeWait), unless finished already.
    ~JsonLinesWriter();
    JsonLinesWriter(const JsonLinesWriter &) = delete;
    JsonLinesWriter &operator=(const JsonLinesWriter &) = delete;

    // Never blocks on the disk and never wakes the writer: a writer woken
    // here would take the core from the window in the middle of its click,
    // before the repaint. It looks every pollInterval instead.
    void append(const QString &filePath, LineMaker line, qint64 tag = -1);
    void append(const QString &filePath, QByteArray line, qint64 tag = -1);
    // Runs once everything appended before is written.
    void post(Job job);
    // Empties the file once everything appended before is written and
    // `first` (on the writer's thread) returned true. Lines for that file
    // still waiting are dropped: whoever empties it no longer needs them.
    void empty(const QString &filePath, std::function<bool()> first);

    // Writes and flushes what is queued, waiting at most `wait`. A write that
    // has not ended by then is left behind (its threads end whenever the
    // system call returns, touching nothing of the owner's) and what was not
    // written is returned.
    Unwritten finish(std::chrono::milliseconds wait);

    // How long a line may wait in the queue: well within the 50 ms after
    // which it must be in the file.
    static constexpr std::chrono::milliseconds pollInterval{10};
    // How long a kept line waits before it is tried again.
    static constexpr std::chrono::milliseconds retryInterval{500};

private:
    struct Item;
    struct State;
    static void runWriter(const std::shared_ptr<State> &s);
    static void runSync(const std::shared_ptr<State> &s);

    std::shared_ptr<State> state_;
    std::thread syncThread_;
    std::thread thread_;
    bool finished_ = false;
};
