#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <deque>

// The event records a mat has not yet had acknowledged by the broker, kept on
// disk so that a broker outage or a restart of the program loses none. Each
// record gets the next sequence number, which goes on rising across restarts;
// the hall drops a number it has already seen. Used by one thread only.
class HallQueue {
public:
    struct Entry {
        qint64 seq = 0;
        QString topic;
        QByteArray payload;
        bool acked = false;
    };

    // Reads what an earlier run left; a torn last line is skipped.
    explicit HallQueue(const QString &dir);

    // Stores the record with the next sequence number (added to it as "seq")
    // and returns that number.
    qint64 append(const QString &topic, QJsonObject record);
    // The records still to send, oldest first.
    const std::deque<Entry> &pending() const { return pending_; }
    // The broker has the record: once every older one is acknowledged too,
    // it leaves the disk.
    void acknowledge(qint64 seq);
    qint64 lastSeq() const { return lastSeq_; }
    // False when the folder cannot be written: records are then kept in
    // memory only.
    bool onDisk() const { return file_.isOpen(); }

private:
    void load();
    void writeAcked();

    QString dir_;
    QFile file_;
    std::deque<Entry> pending_;
    qint64 lastSeq_ = 0;
    qint64 ackedThrough_ = 0;
};
