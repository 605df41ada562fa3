// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark program needs: a window with no sound and no message
// boxes, times in milliseconds and their percentiles, and a watch for when
// fields have been painted.

#include "app/dialogs.h"
#include "app/vurodo.h"
#include "timing/soundplayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Scores put back between timed clicks, as an undo puts them (not timed).
inline void setScores(Vurodo &w, int aka, int ao)
{
    MatchState s = w.matchState();
    s.side(Side::Aka).score = aka;
    s.side(Side::Ao).score = ao;
    w.session().applyState(s, false);
}

class NoSound : public SoundPlayer {
public:
    void play(SignalKind, const QString &) override {}
};

class NoDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &, Icon) override {}
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return std::nullopt;
    }
};

struct Percentiles {
    double median = 0, p95 = 0, p99 = 0, worst = 0;
};

inline Percentiles percentiles(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    auto at = [&v](double q) {
        return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.95), at(0.99), v.back()};
}

// Notes whether each watched field has been painted since the last clear().
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::initializer_list<QWidget *> fields)
    {
        for (QWidget *f : fields) {
            f->installEventFilter(this);
            watched_.push_back(f);
        }
        painted_.assign(watched_.size(), false);
    }
    void clear() { std::fill(painted_.begin(), painted_.end(), false); }
    bool allPainted() const
    {
        return std::all_of(painted_.begin(), painted_.end(), [](bool b) { return b; });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            for (size_t i = 0; i < watched_.size(); ++i)
                if (watched_[i] == o)
                    painted_[i] = true;
        }
        return false;
    }

private:
    std::vector<QObject *> watched_;
    std::vector<bool> painted_;
};

// Runs the event loop until every watched field is painted (true, with the
// moment in `when`) or two seconds have passed (false).
inline bool waitPainted(const PaintWatch &watch, Clock::time_point &when)
{
    const auto giveUp = Clock::now() + std::chrono::seconds(2);
    while (!watch.allPainted()) {
        if (Clock::now() > giveUp)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    when = Clock::now();
    return true;
}

} // namespace bench
