// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

class JsonLinesWriter;

// The event records a mat has not yet had acknowledged by the broker, kept on
// disk so that a broker outage or a restart of the program loses none. Each
// record gets the next sequence number, which goes on rising across restarts;
// the hall drops a number it has already seen. Used by one thread; the file
// is written on the writer's threads and the backlog an earlier run left is
// read on one more, so that a new record is in the file within 50 ms however
// long that backlog is.
class HallQueue {
public:
    struct Entry {
        qint64 seq = 0;
        QString topic;
        QByteArray payload;
        bool acked = false;
    };
    struct Callbacks {
        // On the queue's own threads: whether records reach the disk, and
        // why not.
        std::function<void(bool saved, const QString &reason)> saved;
        // On a thread of its own, once the backlog is read: pending() holds
        // it from then on.
        std::function<void()> backlogRead;
    };

    // Mends a torn last line and reads what an earlier run left, beside the
    // new records.
    explicit HallQueue(const QString &dir, Callbacks callbacks = {});
    // Writes what is queued, waiting a bounded time (a hung disk is left
    // behind, and the next start says how many records it kept).
    ~HallQueue();
    HallQueue(const HallQueue &) = delete;
    HallQueue &operator=(const HallQueue &) = delete;

    // Stores the record with the next sequence number (added to it as "seq")
    // and returns that number; never waits for the disk. A record the disk
    // does not take (full, say) is kept and written once it does.
    qint64 append(const QString &topic, QJsonObject record);
    // The records still to send, oldest first: none until the backlog is
    // read, so that the records go out in their order.
    const std::deque<Entry> &pending() const;
    // The broker has the record: once every older one is acknowledged too,
    // it leaves the disk.
    void acknowledge(qint64 seq);
    qint64 lastSeq() const { return lastSeq_; }
    // False while the records cannot be written (full disk, a folder that
    // cannot be written): they are then kept in memory until they are
    // written or acknowledged.
    bool onDisk() const;
    QString notSavedReason() const;

    // A backlog larger than this is not read (far beyond a day of records).
    static constexpr qint64 maxBacklogBytes = 256 * 1024 * 1024;

private:
    struct Shared;
    void mergeBacklog() const;
    void dropAcknowledged();
    void saveAcked();

    QString dir_;
    QString queuePath_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<JsonLinesWriter> writer_;
    std::thread loader_;
    // Records of this run appended before the backlog was read.
    mutable std::deque<Entry> fresh_;
    mutable std::deque<Entry> pending_;
    mutable bool merged_ = false;
    qint64 lastSeq_ = 0;
    qint64 ackedThrough_ = 0;
};
