// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/pacer.h"

#include <algorithm>
#include <utility>

Pacer::Nanos Pacer::steadyNow()
{
    return std::chrono::duration_cast<Nanos>(std::chrono::steady_clock::now().time_since_epoch());
}

Pacer::Pacer(std::chrono::milliseconds period, TimeSource now) : period_(period), now_(std::move(now)) {}

int Pacer::start()
{
    origin_ = now_() - carried_;
    steps_ = 0;
    running_ = true;
    return msUntilNext();
}

void Pacer::stop()
{
    if (!running_)
        return;
    running_ = false;
    // Steps that were overdue at the stop are not owed afterwards: the clock
    // stops where it shows, and at most one whole period is carried.
    const Nanos sinceLastStep = now_() - (origin_ + period_ * steps_);
    carried_ = std::clamp(sinceLastStep, Nanos{0}, Nanos{period_});
}

void Pacer::discardFraction()
{
    carried_ = Nanos{0};
}

void Pacer::stepTaken()
{
    ++steps_;
}

int Pacer::msUntilNext() const
{
    const Nanos wait = nextDeadline() - now_();
    if (wait <= Nanos{0})
        return 0;
    // Rounded up: a timer armed with this wait cannot fire before the
    // deadline.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
}
