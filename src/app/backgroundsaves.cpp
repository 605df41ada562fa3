// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backgroundsaves.h"

#include "files/closenotes.h"
#include "files/replacefile.h"
#include "files/threadend.h"

#include <QDir>
#include <QWidget>
#include <condition_variable>
#include <deque>
#include <mutex>

// State shared by the window's object and its saving thread. The thread's lambda holds its own
// shared pointer to it, so the queue lives as long as either side still uses it.
struct BackgroundSaves::Queue {
    struct Save {
        QString path;
        Maker bytes;
        std::function<void(const QString &)> done;
    };
    std::shared_ptr<ThreadEnd> end = std::make_shared<ThreadEnd>();
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Save> saves;
    QString busyPath;
    bool stopping = false;

    void run(BackgroundSaves *owner)
    {
        for (;;) {
            Save save;
            {
                std::unique_lock lock(mutex);
                // Sleeps until a save is queued or the owner is stopping. A stop still drains the
                // queue first, because the loop returns only when stopping is set and no saves are
                // left.
                wake.wait(lock, [this] { return stopping || !saves.empty(); });
                if (saves.empty()) {
                    end->markDone();
                    return;
                }
                save = std::move(saves.front());
                saves.pop_front();
                // busyPath names the save in progress, so a destructor that gives up waiting can
                // still list it as not saved.
                busyPath = save.path;
            }
            QString error;
            // The bytes are made and the file written outside the lock, so save() on the window's
            // thread never waits on the disk.
            const QByteArray bytes = save.bytes(&error);
            if (error.isEmpty())
                replaceFile(save.path, bytes, &error);
            {
                std::lock_guard lock(mutex);
                busyPath.clear();
            }
            // done goes with its error (empty when saved) to the owner's thread as a queued call,
            // and runs there rather than here.
            end->report([&] {
                QMetaObject::invokeMethod(
                    owner, [done = std::move(save.done), error] { done(error); }, Qt::QueuedConnection);
            });
        }
    }
};

BackgroundSaves &BackgroundSaves::of(QWidget *window)
{
    // Only a direct child counts. The window is the parent of the one made here, so each window
    // gets a single instance.
    if (auto *saves = window->findChild<BackgroundSaves *>(QString(), Qt::FindDirectChildrenOnly))
        return *saves;
    return *new BackgroundSaves(window);
}

BackgroundSaves::BackgroundSaves(QObject *parent) : QObject(parent), queue_(std::make_shared<Queue>())
{
    setObjectName(QStringLiteral("backgroundSaves"));
    thread_ = std::thread([q = queue_, this] { q->run(this); });
}

BackgroundSaves::~BackgroundSaves()
{
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
    }
    queue_->wake.notify_one();
    // If the thread has not ended by now plus closeWait, the busy path and every queued path are
    // each recorded in closenotes as not saved.
    if (ThreadEnd::finish(queue_->end, thread_, std::chrono::steady_clock::now() + closeWait))
        return;
    std::lock_guard lock(queue_->mutex);
    QStringList paths;
    if (!queue_->busyPath.isEmpty())
        paths << QDir::toNativeSeparators(queue_->busyPath);
    for (const Queue::Save &s : queue_->saves)
        paths << QDir::toNativeSeparators(s.path);
    for (const QString &p : paths)
        closenotes::add(tr("%1 was not saved").arg(p));
}

void BackgroundSaves::save(const QString &path, Maker bytes, std::function<void(const QString &error)> done)
{
    {
        std::lock_guard lock(queue_->mutex);
        // Saves run in the order asked. Two saves to one path both run, and the later one is
        // written last.
        queue_->saves.push_back({path, std::move(bytes), std::move(done)});
    }
    queue_->wake.notify_one();
}
