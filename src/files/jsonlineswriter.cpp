// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/jsonlineswriter.h"

#include "files/plainfile.h"
#include "files/threadend.h"

#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A flush at least this often while lines keep coming.
constexpr int linesPerFlush = 256;

} // namespace

struct JsonLinesWriter::Item {
    enum class Kind { Line, Job, Empty };
    Kind kind = Kind::Line;
    QString filePath;
    LineMaker make;
    QByteArray line;
    qint64 tag = -1;
    Job job;
    std::function<bool()> first;
};

struct JsonLinesWriter::State {
    Failed failed = Failed::Dropped;
    StatusCallback status;
    SyncedCallback synced;
    // Reports (status, synced, a job's follow-up) go through writerEnd's
    // guard, from either thread.
    std::shared_ptr<ThreadEnd> writerEnd = std::make_shared<ThreadEnd>();
    std::shared_ptr<ThreadEnd> syncEnd = std::make_shared<ThreadEnd>();
    std::atomic<bool> leftBehind{false};

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Item> queue;
    bool stopping = false;
    // A kept line failed: nothing is tried before this time.
    std::chrono::steady_clock::time_point retryAt{};
    // Stopping, and a kept line failed once more: the rest stays unwritten.
    bool gaveUp = false;
    // The item the writer holds now.
    bool busy = false;
    Item::Kind busyKind = Item::Kind::Line;
    QString busyFile;

    // Writer thread only.
    int fd = -1;
    QString openPath;
    bool unsynced = false;
    qint64 unsyncedTag = -1;
    int linesSinceFlush = 0;

    std::mutex statusMutex;
    bool on = true;

    // A flush asked for: a duplicate of the file's descriptor, so that the
    // writer may close or change files meanwhile.
    std::mutex syncMutex;
    std::condition_variable syncWake;
    int syncFd = -1;
    qint64 syncTag = -1;
    bool syncStopping = false;

    void setStatus(bool isOn, const QString &reason)
    {
        std::lock_guard lock(statusMutex);
        if (isOn == on)
            return;
        on = isOn;
        if (status)
            writerEnd->report([&] { status(isOn, reason); });
    }

    void requestSync()
    {
        if (fd < 0 || !unsynced)
            return;
        unsynced = false;
        linesSinceFlush = 0;
        const int dup = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (dup < 0)
            return;
        {
            std::lock_guard lock(syncMutex);
            // One flush of the newest descriptor covers every line written
            // to its file before; a flush still waiting for an older file
            // (only when the file changes, a journal at midnight) is left to
            // the system.
            if (syncFd >= 0)
                ::close(syncFd);
            syncFd = dup;
            syncTag = unsyncedTag;
        }
        syncWake.notify_one();
    }

    void closeFile()
    {
        requestSync();
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        openPath.clear();
    }

    bool openFile(const QString &filePath, QString *error)
    {
        if (fd >= 0 && openPath == filePath)
            return true;
        closeFile();
        *error = plainfile::makeFolder(QFileInfo(filePath).path());
        if (!error->isEmpty())
            return false;
        const int opened = plainfile::openForAppend(filePath, error);
        if (opened < 0)
            return false;
        fd = opened;
        openPath = filePath;
        // A line torn by a crash or a full disk gets its line feed first, so
        // that the lines appended now stay whole lines of their own. (A file
        // that cannot be read back gets one anyway: an empty line is none.)
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            char last = 0;
            if (::pread(fd, &last, 1, st.st_size - 1) != 1 || last != '\n') {
                if (::write(fd, "\n", 1) != 1) {
                    *error = QString::fromLocal8Bit(std::strerror(errno == 0 ? ENOSPC : errno));
                    closeFile();
                    return false;
                }
            }
        }
        return true;
    }

    bool writeLine(const QString &filePath, const QByteArray &line, QString *error)
    {
        if (!openFile(filePath, error))
            return false;
        const char *p = line.constData();
        qsizetype left = line.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                *error = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
                // Whatever part of the line reached the file is mended by the
                // line feed written when the file is opened next.
                closeFile();
                return false;
            }
            p += n;
            left -= n;
        }
        return true;
    }

    bool emptyFile(const QString &filePath, QString *error)
    {
        if (!openFile(filePath, error))
            return false;
        if (::ftruncate(fd, 0) != 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        return true;
    }

    // Whether an Empty of the file waits in the queue (the mutex held).
    bool emptyQueued(const QString &filePath) const
    {
        for (const Item &i : queue) {
            if (i.kind == Item::Kind::Empty && i.filePath == filePath)
                return true;
        }
        return false;
    }

    void process(Item &item)
    {
        QString error;
        switch (item.kind) {
        case Item::Kind::Job:
            if (std::function<void()> followUp = item.job())
                writerEnd->report(followUp);
            return;
        case Item::Kind::Empty:
            if (item.first && !item.first())
                return;
            if (emptyFile(item.filePath, &error))
                setStatus(true, {});
            else
                setStatus(false, error);
            return;
        case Item::Kind::Line:
            break;
        }
        if (item.make) {
            item.line = item.make() + '\n';
            item.make = nullptr;
        }
        if (writeLine(item.filePath, item.line, &error)) {
            unsynced = true;
            unsyncedTag = std::max(unsyncedTag, item.tag);
            if (++linesSinceFlush >= linesPerFlush)
                requestSync();
            setStatus(true, {});
            return;
        }
        setStatus(false, error);
        if (failed == Failed::Dropped)
            return;
        std::lock_guard lock(mutex);
        if (emptyQueued(item.filePath))
            return;
        queue.push_front(std::move(item));
        retryAt = std::chrono::steady_clock::now() + retryInterval;
        if (stopping)
            gaveUp = true;
    }
};

JsonLinesWriter::JsonLinesWriter(Failed failed, StatusCallback status, SyncedCallback synced)
    : state_(std::make_shared<State>())
{
    state_->failed = failed;
    state_->status = std::move(status);
    state_->synced = std::move(synced);
    syncThread_ = std::thread([s = state_] { runSync(s); });
    thread_ = std::thread([s = state_] { runWriter(s); });
}

JsonLinesWriter::~JsonLinesWriter()
{
    if (!finished_)
        finish(closeWait);
}

void JsonLinesWriter::append(const QString &filePath, LineMaker line, qint64 tag)
{
    Item item;
    item.filePath = filePath;
    item.make = std::move(line);
    item.tag = tag;
    std::lock_guard lock(state_->mutex);
    state_->queue.push_back(std::move(item));
}

void JsonLinesWriter::append(const QString &filePath, QByteArray line, qint64 tag)
{
    Item item;
    item.filePath = filePath;
    item.line = std::move(line) + '\n';
    item.tag = tag;
    std::lock_guard lock(state_->mutex);
    state_->queue.push_back(std::move(item));
}

void JsonLinesWriter::post(Job job)
{
    Item item;
    item.kind = Item::Kind::Job;
    item.job = std::move(job);
    {
        std::lock_guard lock(state_->mutex);
        state_->queue.push_back(std::move(item));
    }
    state_->wake.notify_one();
}

void JsonLinesWriter::empty(const QString &filePath, std::function<bool()> first)
{
    Item item;
    item.kind = Item::Kind::Empty;
    item.filePath = filePath;
    item.first = std::move(first);
    {
        std::lock_guard lock(state_->mutex);
        std::erase_if(state_->queue,
                      [&](const Item &i) { return i.kind == Item::Kind::Line && i.filePath == filePath; });
        // A line that failed waits no longer for a file that is emptied.
        state_->retryAt = {};
        state_->queue.push_back(std::move(item));
    }
    state_->wake.notify_one();
}

JsonLinesWriter::Unwritten JsonLinesWriter::finish(std::chrono::milliseconds wait)
{
    finished_ = true;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        // A kept line gets one more try at once.
        state_->retryAt = {};
    }
    state_->wake.notify_one();
    const bool written = ThreadEnd::finish(state_->writerEnd, thread_, deadline);
    {
        std::lock_guard lock(state_->syncMutex);
        state_->syncStopping = true;
    }
    state_->syncWake.notify_one();
    const bool flushed = ThreadEnd::finish(state_->syncEnd, syncThread_, deadline);
    if (!written || !flushed) {
        state_->leftBehind = true;
        state_->writerEnd->abandon();
        state_->syncEnd->abandon();
        state_->wake.notify_one();
        state_->syncWake.notify_one();
    }

    Unwritten u;
    std::lock_guard lock(state_->mutex);
    auto count = [&u](Item::Kind kind, const QString &file) {
        if (kind == Item::Kind::Job) {
            ++u.jobs;
        } else if (kind == Item::Kind::Line) {
            ++u.lines;
            if (!u.files.contains(file))
                u.files.append(file);
        }
    };
    if (!written && state_->busy)
        count(state_->busyKind, state_->busyFile);
    for (const Item &i : state_->queue)
        count(i.kind, i.filePath);
    return u;
}

void JsonLinesWriter::runWriter(const std::shared_ptr<State> &s)
{
    for (;;) {
        Item item;
        {
            std::unique_lock lock(s->mutex);
            for (;;) {
                if (s->leftBehind)
                    return;
                const bool retryLater = std::chrono::steady_clock::now() < s->retryAt;
                if (!s->queue.empty() && !retryLater)
                    break;
                if (s->stopping && (s->queue.empty() || s->gaveUp)) {
                    lock.unlock();
                    s->closeFile();
                    s->writerEnd->markDone();
                    return;
                }
                if (s->unsynced) {
                    // Nothing more to write for now: what was written goes
                    // to the disk.
                    lock.unlock();
                    s->requestSync();
                    lock.lock();
                    continue;
                }
                if (retryLater)
                    s->wake.wait_until(lock, s->retryAt);
                else
                    s->wake.wait_for(lock, pollInterval);
            }
            item = std::move(s->queue.front());
            s->queue.pop_front();
            s->busy = true;
            s->busyKind = item.kind;
            s->busyFile = item.filePath;
        }
        s->process(item);
        std::lock_guard lock(s->mutex);
        s->busy = false;
    }
}

void JsonLinesWriter::runSync(const std::shared_ptr<State> &s)
{
    for (;;) {
        int fd = -1;
        qint64 tag = -1;
        {
            std::unique_lock lock(s->syncMutex);
            s->syncWake.wait(lock, [&] { return s->syncStopping || s->syncFd >= 0 || s->leftBehind; });
            if (s->leftBehind || (s->syncFd < 0 && s->syncStopping)) {
                if (s->syncFd >= 0)
                    ::close(std::exchange(s->syncFd, -1));
                s->syncEnd->markDone();
                return;
            }
            fd = std::exchange(s->syncFd, -1);
            tag = s->syncTag;
        }
        const bool ok = ::fdatasync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!ok)
            s->setStatus(false, QString::fromLocal8Bit(std::strerror(error)));
        else if (s->synced)
            s->writerEnd->report([&] { s->synced(tag); });
    }
}
