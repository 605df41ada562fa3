// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallqueue.h"

#include "files/closenotes.h"
#include "files/jsonlineswriter.h"
#include "files/plainfile.h"
#include "files/replacefile.h"
#include "files/threadend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString queueName = QStringLiteral("queue.jsonl");
const QString ackedName = QStringLiteral("acked");

// The sequence number of one line of the queue, or 0 for a line that holds
// no record (torn by a crash, or empty).
qint64 seqOf(QByteArrayView line, QJsonObject *record = nullptr, QString *topic = nullptr)
{
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(line.toByteArray(), &error).object();
    if (error.error != QJsonParseError::NoError)
        return 0;
    const QJsonObject r = o.value(QStringLiteral("record")).toObject();
    if (record)
        *record = r;
    if (topic)
        *topic = o.value(QStringLiteral("topic")).toString();
    return std::max<qint64>(0, r.value(QStringLiteral("seq")).toInteger());
}

bool readAt(int fd, char *to, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, to, static_cast<size_t>(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        to += n;
        size -= n;
        offset += n;
    }
    return true;
}

// The highest sequence number in the queue file: that of its last record,
// read from its end, so that a new record can be numbered at once, before
// the backlog is read.
qint64 lastSeqInFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    qint64 seq = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const qint64 size = std::min<qint64>(st.st_size, HallQueue::maxBacklogBytes);
        const qint64 end = st.st_size;
        // A piece that holds the last few records; larger ones while it holds
        // none (a long torn line, say).
        for (qint64 piece = 64 * 1024; seq == 0; piece *= 4) {
            const qint64 length = std::min(piece, size);
            QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
            if (!readAt(fd, bytes.data(), length, end - length))
                break;
            const QList<QByteArray> lines = bytes.split('\n');
            // The first line of a piece may be cut, unless it starts the file.
            const qsizetype first = length == end ? 0 : 1;
            for (qsizetype i = lines.size() - 1; i >= first && seq == 0; --i)
                seq = seqOf(lines[i]);
            if (length == size)
                break;
        }
    }
    ::close(fd);
    return seq;
}

// For the next start: the records a close could not write.
QString notWrittenNote(qsizetype records, const QString &path)
{
    const int n = int(records);
    return QCoreApplication::translate("HallQueue", "Hall: records not written to %1 (%n)", nullptr, n)
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

struct HallQueue::Shared {
    QString ackedPath;
    std::atomic<bool> stop{false};
    std::atomic<bool> onDisk{true};
    std::mutex mutex;
    QString reason;
    std::deque<Entry> backlog;
    std::atomic<bool> backlogDone{false};
    std::shared_ptr<ThreadEnd> loaderEnd = std::make_shared<ThreadEnd>();
    // The acknowledged number for the writer to store, and whether a job to
    // store it is on its way (one stores the latest for many).
    std::atomic<qint64> ackedToWrite{0};
    std::atomic<bool> ackJobPosted{false};
    // Writer thread only: what is stored, and when.
    qint64 ackedWritten = 0;
    std::chrono::steady_clock::time_point ackedWrittenAt{};

    bool writeAcked()
    {
        const qint64 acked = ackedToWrite;
        if (acked == ackedWritten)
            return true;
        QString error;
        if (!replaceFile(ackedPath, QByteArray::number(acked) + '\n', &error)) {
            qWarning("Hall queue: %s", qPrintable(error));
            return false;
        }
        ackedWritten = acked;
        ackedWrittenAt = std::chrono::steady_clock::now();
        return true;
    }
};

HallQueue::HallQueue(const QString &dir, Callbacks callbacks)
    : dir_(dir), queuePath_(QDir(dir).filePath(queueName)), shared_(std::make_shared<Shared>())
{
    shared_->ackedPath = QDir(dir_).filePath(ackedName);
    const plainfile::ReadResult acked = plainfile::read(shared_->ackedPath, 64);
    ackedThrough_ = std::max<qint64>(0, acked.bytes.trimmed().toLongLong());
    shared_->ackedToWrite = ackedThrough_;
    shared_->ackedWritten = ackedThrough_;
    const qint64 tailSeq = lastSeqInFile(queuePath_);
    lastSeq_ = std::max(ackedThrough_, tailSeq);

    writer_ = std::make_unique<JsonLinesWriter>(
        JsonLinesWriter::Failed::Kept,
        [shared = shared_, saved = std::move(callbacks.saved)](bool on, const QString &reason) {
            {
                std::lock_guard lock(shared->mutex);
                shared->reason = on ? QString() : reason;
            }
            shared->onDisk = on;
            if (saved)
                saved(on, reason);
        });

    // Only the records up to the file's last one at the start are the
    // backlog: those after it are this run's, written meanwhile.
    loader_ = std::thread([shared = shared_, path = queuePath_, from = ackedThrough_, through = tailSeq,
                           done = std::move(callbacks.backlogRead)] {
        std::deque<Entry> backlog;
        const plainfile::ReadResult r = plainfile::read(path, maxBacklogBytes, &shared->stop);
        if (!r.error.isEmpty())
            qWarning("Hall queue: %s; its records are not sent", qPrintable(r.error));
        qint64 last = from;
        for (const QByteArray &line : r.bytes.split('\n')) {
            if (shared->stop)
                break;
            QJsonObject record;
            QString topic;
            const qint64 seq = seqOf(line, &record, &topic);
            // A record written twice (tried again after a full disk) counts
            // once; one already acknowledged not at all.
            if (seq <= last || seq > through)
                continue;
            backlog.push_back({seq, topic, QJsonDocument(record).toJson(QJsonDocument::Compact)});
            last = seq;
        }
        if (shared->stop) {
            shared->loaderEnd->markDone();
            return;
        }
        {
            std::lock_guard lock(shared->mutex);
            shared->backlog = std::move(backlog);
        }
        shared->backlogDone = true;
        if (done)
            shared->loaderEnd->report(done);
        shared->loaderEnd->markDone();
    });
}

HallQueue::~HallQueue()
{
    // A backlog still being read gets half the close's wait to end, then is
    // stopped. Records acknowledged before it was read leave the queue now
    // (one read only in part stays as it is).
    const auto now = std::chrono::steady_clock::now();
    if (!shared_->loaderEnd->waitDone(now + closeWait / 2))
        shared_->stop = true;
    if (ThreadEnd::finish(shared_->loaderEnd, loader_, now + closeWait))
        mergeBacklog();
    writer_->post([shared = shared_] {
        shared->writeAcked();
        return std::function<void()>();
    });
    const JsonLinesWriter::Unwritten unwritten = writer_->finish(closeWait);
    if (unwritten.lines > 0) {
        closenotes::add(notWrittenNote(unwritten.lines, queuePath_));
    }
}

void HallQueue::mergeBacklog() const
{
    if (merged_ || !shared_->backlogDone)
        return;
    {
        std::lock_guard lock(shared_->mutex);
        pending_ = std::move(shared_->backlog);
    }
    for (Entry &e : fresh_)
        pending_.push_back(std::move(e));
    fresh_.clear();
    merged_ = true;
    const_cast<HallQueue *>(this)->dropAcknowledged();
}

const std::deque<HallQueue::Entry> &HallQueue::pending() const
{
    mergeBacklog();
    static const std::deque<Entry> none;
    return merged_ ? pending_ : none;
}

qint64 HallQueue::append(const QString &topic, QJsonObject record)
{
    mergeBacklog();
    const qint64 seq = ++lastSeq_;
    record.insert(QStringLiteral("seq"), seq);
    const QByteArray payload = QJsonDocument(record).toJson(QJsonDocument::Compact);
    (merged_ ? pending_ : fresh_).push_back({seq, topic, payload});
    const QJsonObject line{{QStringLiteral("topic"), topic}, {QStringLiteral("record"), record}};
    writer_->append(queuePath_, QJsonDocument(line).toJson(QJsonDocument::Compact), seq);
    return seq;
}

void HallQueue::acknowledge(qint64 seq)
{
    mergeBacklog();
    // Sorted by number: the backlog, then this run's records.
    std::deque<Entry> &in = merged_ ? pending_ : fresh_;
    const auto it =
        std::lower_bound(in.begin(), in.end(), seq, [](const Entry &e, qint64 s) { return e.seq < s; });
    if (it == in.end() || it->seq != seq)
        return;
    it->acked = true;
    dropAcknowledged();
}

void HallQueue::dropAcknowledged()
{
    // Before the backlog is read, its records may still come first.
    if (!merged_)
        return;
    bool moved = false;
    while (!pending_.empty() && pending_.front().acked) {
        ackedThrough_ = pending_.front().seq;
        pending_.pop_front();
        moved = true;
    }
    if (moved)
        saveAcked();
}

void HallQueue::saveAcked()
{
    shared_->ackedToWrite = ackedThrough_;
    if (pending_.empty()) {
        // The acknowledged number is on disk first, so a crash in between at
        // worst sends a record twice, never loses one nor reuses its number.
        writer_->empty(queuePath_, [shared = shared_] { return shared->writeAcked(); });
        return;
    }
    // While records keep coming, their lines must not wait behind a save
    // of the number for each acknowledgement: it is saved once a second at
    // most. One not saved yet only has a record sent once more after a
    // crash, which the hall drops.
    if (!shared_->ackJobPosted.exchange(true)) {
        writer_->post([shared = shared_] {
            shared->ackJobPosted = false;
            if (std::chrono::steady_clock::now() - shared->ackedWrittenAt >= std::chrono::seconds(1))
                shared->writeAcked();
            return std::function<void()>();
        });
    }
}

bool HallQueue::onDisk() const
{
    return shared_->onDisk;
}

QString HallQueue::notSavedReason() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->reason;
}
