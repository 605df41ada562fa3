// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/threadend.h"

// Lets a worker thread and its owner coordinate through two separate locks: one guards the done
// flag that waitDone sleeps on, the other guards the abandoned flag. Because report() holds its
// lock while fn runs, abandon() cannot take effect in the middle of a report.
void ThreadEnd::markDone()
{
    {
        std::lock_guard lock(mutex_);
        isDone_ = true;
    }
    done_.notify_all();
}

bool ThreadEnd::report(const std::function<void()> &fn)
{
    std::lock_guard lock(reportMutex_);
    if (abandoned_)
        return false;
    fn();
    return true;
}

bool ThreadEnd::isAbandoned()
{
    std::lock_guard lock(reportMutex_);
    return abandoned_;
}

bool ThreadEnd::waitDone(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(mutex_);
    return done_.wait_until(lock, deadline, [this] { return isDone_; });
}

void ThreadEnd::abandon()
{
    std::lock_guard lock(reportMutex_);
    abandoned_ = true;
}

bool ThreadEnd::finish(const std::shared_ptr<ThreadEnd> &end, std::thread &thread,
                       std::chrono::steady_clock::time_point deadline)
{
    if (!thread.joinable())
        return true;
    if (end->waitDone(deadline)) {
        thread.join();
        return true;
    }
    // Abandoning before the detach makes every later report() return false, so the detached thread
    // cannot call back into its owner.
    end->abandon();
    thread.detach();
    return false;
}
