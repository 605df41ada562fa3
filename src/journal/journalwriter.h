#pragma once

#include "journal/journalrecord.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Appends journal records to their day files on a thread of its own and
// flushes them to the disk (fdatasync) on a second one, so that the window
// never waits for the disk and a slow flush never holds back the next write:
// a record is in the file (safe from a kill) as soon as it is written, and on
// the disk (safe from a power cut) once the flush that follows returns. A write that fails (full disk, folder
// not writable) drops the records it held and reports why; the next batch tries again.
class JournalWriter {
public:
    // Called on the writer's threads when writing starts or stops working.
    using StatusCallback = std::function<void(bool on, const QString &reason)>;
    // Called on the flushing thread once records are on the disk, with the
    // highest sequence number among them.
    using SyncedCallback = std::function<void(qint64 seq)>;

    JournalWriter(StatusCallback status, SyncedCallback synced = {});
    // Writes what is queued, then returns.
    ~JournalWriter();
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // Never blocks on the disk: the record is serialised and written on the
    // writer thread.
    void append(const QString &filePath, JournalRecord record);
    // Runs on the writer thread once everything appended before is written.
    void post(std::function<void()> job);

private:
    struct Item {
        QString filePath;
        JournalRecord record;
        std::function<void()> job;
    };
    void run();
    void runSync();
    void requestSync(qint64 seq);
    bool writeLine(const QString &filePath, const QByteArray &line);
    bool openFile(const QString &filePath);
    void closeFile();
    void setStatus(bool on, const QString &reason);

    StatusCallback status_;
    SyncedCallback synced_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    bool stopping_ = false;

    // Writer thread only.
    int fd_ = -1;
    QString openPath_;

    std::mutex statusMutex_;
    bool on_ = true;

    // A flush asked for: a duplicate of the file's descriptor, so that the
    // writer may close or change files meanwhile.
    std::mutex syncMutex_;
    std::condition_variable syncWake_;
    int syncFd_ = -1;
    qint64 syncSeq_ = -1;
    bool syncStopping_ = false;

    std::thread syncThread_;
    std::thread thread_;
};
