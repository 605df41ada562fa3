// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The end of a thread that writes or reads files and so may hang in a system
// call (a pipe, a hung network folder). Its owner waits for it a bounded time
// and then leaves it behind, so that closing the program never waits for the
// disk. The thread and its owner share this; whatever the thread touches must
// be shared with it the same way, never owned by the object that started it.
class ThreadEnd {
public:
    // The thread: its last step.
    void markDone();
    // The thread: runs fn unless the owner has left the thread behind. The
    // owner cannot leave while fn runs, so fn may use what the owner holds.
    bool report(const std::function<void()> &fn);
    bool isAbandoned();

    // The owner: waits until the thread is done or the deadline passes.
    bool waitDone(std::chrono::steady_clock::time_point deadline);
    // The owner: from now on report() does nothing.
    void abandon();

    // Joins the thread when it ends by the deadline, else abandons and
    // detaches it; whether it ended.
    static bool finish(const std::shared_ptr<ThreadEnd> &end, std::thread &thread,
                       std::chrono::steady_clock::time_point deadline);

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool isDone_ = false;
    std::mutex reportMutex_;
    bool abandoned_ = false;
};

// How long the program waits at its close for each of its writers. A write
// that has not ended by then hangs (a pipe, a network folder that went away)
// and is left behind; the next start says what was not written.
inline constexpr std::chrono::milliseconds closeWait{400};
