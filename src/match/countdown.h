// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timing/pacer.h"

#include <QObject>
#include <functional>

class QTimer;

// A count of whole seconds for the times beside the match clock (video
// review, medical time, the ten-second count, rest): its timer takes one
// step per timeout, and the pacer keeps the steps on true time however late
// a timeout comes. Every start waits a whole second for its first step.
class Countdown {
public:
    // The timer is the parent's child, named for tests and the log.
    Countdown(QObject *parent, const QString &name, std::function<void()> step);
    Countdown(const Countdown &) = delete;
    Countdown &operator=(const Countdown &) = delete;

    void start();
    void stop();
    bool isActive() const;
    QTimer *timer() const { return timer_; }

private:
    void timeout();

    QTimer *timer_;
    Pacer pacer_{std::chrono::seconds(1)};
    std::function<void()> step_;
};
