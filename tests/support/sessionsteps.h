// SPDX-License-Identifier: GPL-3.0-or-later
// Steps the match model's tests take on a session without a window: a clock
// put in place, a running timer's tick, the clock run out. QtCore and QtTest
// only, so that the model's tests keep linking the match library alone.
#pragma once

#include "match/matchsession.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

// The clock shows minutes:tens units, stopped.
inline void setClock(MatchSession &s, const char *minutes, const char *tens, const char *units)
{
    MatchState m = s.state();
    m.clock.minutes = QString::fromLatin1(minutes);
    m.clock.tens = QString::fromLatin1(tens);
    m.clock.units = QString::fromLatin1(units);
    s.applyState(m, true);
}

// `times` ticks of a running timer, each as its timeout.
inline void tick(QTimer *t, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        QVERIFY2(t->isActive(), qPrintable(t->objectName()));
        QTimerEvent e(t->timerId());
        QCoreApplication::sendEvent(t, &e);
    }
}

// The clock run out from 0:01.
inline void timeUp(MatchSession &s)
{
    setClock(s, "0", "0", "1");
    s.startClock();
    tick(s.Timer1);
}
