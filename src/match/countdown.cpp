// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/countdown.h"

#include <QTimer>

Countdown::Countdown(QObject *parent, const QString &name, std::function<void()> step)
    : timer_(new QTimer(parent)), step_(std::move(step))
{
    timer_->setObjectName(name);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(1000);
    // The timer is the connection's context, so the connection ends when the timer is destroyed.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { timeout(); });
}

void Countdown::start()
{
    // Stopping the pacer first means that a start on a countdown already running begins afresh
    // instead of continuing the old pace.
    pacer_.stop();
    pacer_.discardFraction();
    timer_->setInterval(pacer_.start());
    timer_->start();
}

void Countdown::stop()
{
    pacer_.stop();
    timer_->stop();
    timer_->setInterval(1000);
}

bool Countdown::isActive() const
{
    return timer_->isActive();
}

void Countdown::timeout()
{
    if (pacer_.isRunning())
        pacer_.stepTaken();
    step_();
    // step_ may have stopped the countdown; only a timer that still runs is given the pacer's next
    // interval.
    if (timer_->isActive())
        timer_->setInterval(pacer_.msUntilNext());
}
