// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// Paces a periodic step against a monotonic clock instead of counting timer
// ticks, so that the steps keep true time however late each wake-up is.
//
// Step k (counted from 1) falls due at the start time plus k periods. The
// owner arms its timer with the wait returned here, takes exactly one step
// per timeout, tells the pacer so with stepTaken() and re-arms the timer with
// msUntilNext(). A late wake-up therefore shortens the next wait, and after a
// stall the waits are 0 until every overdue step has been taken. The waits
// are rounded up to whole milliseconds, so a step never comes early.
//
// Stopping keeps the part of the period already elapsed, and the next start
// waits only for the rest of it; discardFraction() makes the next start wait
// a whole period (for a newly loaded time).
class Pacer {
public:
    using Nanos = std::chrono::nanoseconds;
    using TimeSource = std::function<Nanos()>;

    // std::chrono::steady_clock, the same monotonic clock Qt's timers use.
    static Nanos steadyNow();

    explicit Pacer(std::chrono::milliseconds period, TimeSource now = &Pacer::steadyNow);

    // Begins (or resumes) counting and returns the wait for the first step.
    int start();
    void stop();
    void discardFraction();
    void stepTaken();
    // The wait in whole milliseconds until the next step is due, 0 when it
    // is due already.
    int msUntilNext() const;

    bool isRunning() const { return running_; }
    // The part of the period elapsed when counting last stopped.
    Nanos carried() const { return carried_; }
    // When the next step falls due, on the time source's scale.
    Nanos nextDeadline() const { return origin_ + period_ * (steps_ + 1); }

private:
    Nanos period_;
    TimeSource now_;
    Nanos origin_{0};
    std::int64_t steps_ = 0;
    Nanos carried_{0};
    bool running_ = false;
};
