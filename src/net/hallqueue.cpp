#include "net/hallqueue.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <unistd.h>

namespace {

const QString queueName = QStringLiteral("queue.jsonl");
const QString ackedName = QStringLiteral("acked");

} // namespace

HallQueue::HallQueue(const QString &dir) : dir_(dir)
{
    QDir().mkpath(dir_);
    load();
    file_.setFileName(QDir(dir_).filePath(queueName));
    if (!file_.open(QIODevice::Append))
        qWarning("Hall queue %s cannot be written: records are kept in memory only",
                 qPrintable(file_.fileName()));
}

void HallQueue::load()
{
    QFile acked(QDir(dir_).filePath(ackedName));
    if (acked.open(QIODevice::ReadOnly))
        ackedThrough_ = acked.readAll().trimmed().toLongLong();
    lastSeq_ = ackedThrough_;

    QFile queue(QDir(dir_).filePath(queueName));
    if (!queue.open(QIODevice::ReadOnly))
        return;
    while (!queue.atEnd()) {
        const QByteArray line = queue.readLine();
        QJsonParseError error{};
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        if (error.error != QJsonParseError::NoError)
            continue; // torn by a crash while it was written
        const QJsonObject record = o.value(QStringLiteral("record")).toObject();
        const qint64 seq = record.value(QStringLiteral("seq")).toInteger();
        if (seq <= lastSeq_)
            continue;
        pending_.push_back({seq, o.value(QStringLiteral("topic")).toString(),
                            QJsonDocument(record).toJson(QJsonDocument::Compact)});
        lastSeq_ = std::max(lastSeq_, seq);
    }
}

qint64 HallQueue::append(const QString &topic, QJsonObject record)
{
    const qint64 seq = ++lastSeq_;
    record.insert(QStringLiteral("seq"), seq);
    const QByteArray payload = QJsonDocument(record).toJson(QJsonDocument::Compact);
    pending_.push_back({seq, topic, payload});
    if (file_.isOpen()) {
        const QJsonObject line{{QStringLiteral("topic"), topic}, {QStringLiteral("record"), record}};
        file_.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        file_.flush();
        // A power cut must not lose a record the hall has not got yet.
        ::fdatasync(file_.handle());
    }
    return seq;
}

void HallQueue::acknowledge(qint64 seq)
{
    for (Entry &e : pending_) {
        if (e.seq == seq)
            e.acked = true;
    }
    bool moved = false;
    while (!pending_.empty() && pending_.front().acked) {
        ackedThrough_ = pending_.front().seq;
        pending_.pop_front();
        moved = true;
    }
    if (!moved)
        return;
    writeAcked();
    // The acknowledged number is on disk first, so a crash in between at
    // worst sends a record twice, never loses one.
    if (pending_.empty() && file_.isOpen())
        file_.resize(0);
}

void HallQueue::writeAcked()
{
    QSaveFile f(QDir(dir_).filePath(ackedName));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray::number(ackedThrough_) + '\n');
        f.commit();
    }
}
