#include "journal/journalwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How long a record may wait in the queue: well within the 50 ms after
// which it must be in the file.
constexpr std::chrono::milliseconds pollInterval{10};

} // namespace

JournalWriter::JournalWriter(StatusCallback status, SyncedCallback synced)
    : status_(std::move(status)), synced_(std::move(synced)), syncThread_([this] { runSync(); }),
      thread_([this] { run(); })
{}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    closeFile();
    {
        std::lock_guard lock(syncMutex_);
        syncStopping_ = true;
    }
    syncWake_.notify_one();
    syncThread_.join();
}

void JournalWriter::append(const QString &filePath, JournalRecord record)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({filePath, std::move(record), {}});
    }
    // No wake-up: a writer woken here would take the core from the window
    // in the middle of its click, before the repaint. It looks every
    // pollInterval instead.
}

void JournalWriter::post(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({{}, {}, std::move(job)});
    }
    wake_.notify_one();
}

void JournalWriter::run()
{
    for (;;) {
        std::deque<Item> batch;
        {
            std::unique_lock lock(mutex_);
            while (!stopping_ && queue_.empty())
                wake_.wait_for(lock, pollInterval);
            if (queue_.empty() && stopping_)
                return;
            batch.swap(queue_);
        }
        qint64 lastSeq = -1;
        for (Item &item : batch) {
            if (item.job) {
                item.job();
                continue;
            }
            if (writeLine(item.filePath, toLine(item.record)))
                lastSeq = item.record.seq;
        }
        if (lastSeq >= 0)
            requestSync(lastSeq);
    }
}

void JournalWriter::requestSync(qint64 seq)
{
    if (fd_ < 0)
        return;
    const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return;
    {
        std::lock_guard lock(syncMutex_);
        // One flush of the newest descriptor covers every record written to
        // its file before; a flush still waiting for an older file (only at
        // midnight, when the day file changes) is left to the system.
        if (syncFd_ >= 0)
            ::close(syncFd_);
        syncFd_ = fd;
        syncSeq_ = seq;
    }
    syncWake_.notify_one();
}

void JournalWriter::runSync()
{
    for (;;) {
        int fd = -1;
        qint64 seq = -1;
        {
            std::unique_lock lock(syncMutex_);
            syncWake_.wait(lock, [this] { return syncStopping_ || syncFd_ >= 0; });
            if (syncFd_ < 0 && syncStopping_)
                return;
            fd = std::exchange(syncFd_, -1);
            seq = syncSeq_;
        }
        const bool ok = ::fdatasync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!ok)
            setStatus(false, QString::fromLocal8Bit(std::strerror(error)));
        else if (synced_)
            synced_(seq);
    }
}

bool JournalWriter::openFile(const QString &filePath)
{
    if (fd_ >= 0 && openPath_ == filePath)
        return true;
    closeFile();
    const QString folder = QFileInfo(filePath).path();
    if (!QDir().mkpath(folder)) {
        setStatus(false, QCoreApplication::translate("JournalWriter", "cannot create %1").arg(folder));
        return false;
    }
    const QByteArray path = QFile::encodeName(filePath);
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        setStatus(false, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    fd_ = fd;
    openPath_ = filePath;
    // A line torn by a crash gets its line feed first, so that the records
    // appended now stay whole lines of their own.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const int rfd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        char last = '\n';
        if (rfd >= 0) {
            if (::pread(rfd, &last, 1, st.st_size - 1) != 1)
                last = '\n';
            ::close(rfd);
        }
        if (last != '\n' && ::write(fd, "\n", 1) != 1) {
            setStatus(false, QString::fromLocal8Bit(std::strerror(errno)));
            closeFile();
            return false;
        }
    }
    return true;
}

void JournalWriter::closeFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    openPath_.clear();
}

bool JournalWriter::writeLine(const QString &filePath, const QByteArray &line)
{
    if (!openFile(filePath))
        return false;
    const char *p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            setStatus(false, QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC)));
            // Whatever part of the line reached the file is repaired by the
            // line feed written when the file is next opened.
            closeFile();
            return false;
        }
        p += n;
        left -= n;
    }
    setStatus(true, {});
    return true;
}

void JournalWriter::setStatus(bool on, const QString &reason)
{
    std::lock_guard lock(statusMutex_);
    if (on == on_)
        return;
    on_ = on;
    if (status_)
        status_(on, reason);
}
