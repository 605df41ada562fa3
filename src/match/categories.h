// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchstate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// A category of competitors and the length of its bouts; beyond the
// design, the rule set its bouts run under (none: the one chosen stays),
// whether they may end level (round robin, teams) and the video review
// cards per side per bout.
struct Category {
    Category() = default;
    Category(QString name, int seconds, std::optional<Rules> rules = std::nullopt, bool drawAllowed = false,
             int reviewCards = 1)
        : name(std::move(name)), seconds(seconds), rules(rules), drawAllowed(drawAllowed),
          reviewCards(reviewCards)
    {}

    QString name;
    int seconds = 90;
    std::optional<Rules> rules;
    bool drawAllowed = false;
    int reviewCards = 1;
    friend bool operator==(const Category &, const Category &) = default;
};

namespace categories {

// The WKF bout lengths: senior and U21 3:00, junior and cadet 2:00, U14 and
// younger 1:30.
QList<Category> wkf();

// "m:ss" (or plain seconds) to seconds; nothing for anything else or more
// than 99:59.
std::optional<int> parseTime(const QString &text);
// 180 -> "3:00".
QString timeText(int seconds);
// The two match time entries: minutes and two-digit seconds.
QString minutesEntry(int seconds);
QString secondsEntry(int seconds);

// Stored as lines "name=m:ss", followed where they differ from the defaults
// by ",wkf" or ",design" (the rule set), ",draw" and ",cards:N" (0..9);
// lines that cannot be read are left out, words not known are passed over,
// and an empty or unreadable list gives the WKF list.
QStringList toLines(const QList<Category> &list);
QList<Category> fromLines(const QStringList &lines);

// The category of that name (case-insensitive), if the list has one.
std::optional<Category> find(const QList<Category> &list, const QString &name);

} // namespace categories
