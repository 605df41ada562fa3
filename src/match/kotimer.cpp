// SPDX-License-Identifier: GPL-3.0-or-later
// The KO count: ten seconds, the warning signal at 07, and at 10 both
// scores blink with the end signal. Its seconds keep true time like the
// match clock's.

#include "match/matchsession.h"
#include "match/textnumber.h"

#include <QTimer>

namespace {

// The KO count as shown: always two digits.
QString koText(int n)
{
    return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

void MatchSession::startKo()
{
    act({Action::KoStart}, [&] { ko(); });
}

void MatchSession::ko()
{
    state_.ko.count = QStringLiteral("00");
    stoppen();
    state_.ko.shown = true;
    // Every count starts at 00 with a whole second.
    koPacer_.discardFraction();
    Timer2->setInterval(koPacer_.start());
    if (!Timer2->isActive())
        Timer2->start();
    state_.ko.counting = true;
    changed();
}

// Each timeout takes exactly one KO second; the pacer only decides when the
// next timeout comes.
void MatchSession::Timer2_Timer()
{
    if (koPacer_.isRunning())
        koPacer_.stepTaken();
    koStep();
    if (Timer2->isActive())
        Timer2->setInterval(koPacer_.msUntilNext());
    changed();
}

void MatchSession::koStep()
{
    const int n = leadingInt(state_.ko.count) + 1;
    const QString text = koText(n);
    if (n == 7 || n == 10) {
        state_.ko.count = text;
        if (n == 7) {
            waargeluid();
            return;
        }
        Scope scope(*this, {Action::KoEnd});
        stopKoTimer();
        eindstraf();
        return;
    }
    knipperuit();
    state_.ko.count = text;
}

void MatchSession::stopKo()
{
    act({Action::KoStop}, [&] {
        state_.ko.shown = false;
        state_.ko.count = QStringLiteral("00");
        stopKoTimer();
        knipperuit();
    });
}

void MatchSession::stopKoTimer()
{
    koPacer_.stop();
    Timer2->stop();
    Timer2->setInterval(1000);
    state_.ko.counting = false;
}
