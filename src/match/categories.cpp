// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/categories.h"

#include "match/wkfrules.h"

#include <algorithm>

namespace categories {

QList<Category> wkf()
{
    return {{QStringLiteral("Senior"), 180}, {QStringLiteral("U21"), 180}, {QStringLiteral("Junior"), 120},
            {QStringLiteral("Cadet"), 120},  {QStringLiteral("U14"), 90},  {QStringLiteral("U12"), 90}};
}

// Without a colon the whole text is seconds, for example "90" gives 90. With a colon the minutes
// must be 0..99 and exactly two digits of seconds must follow, so "3:05" gives 185 while "3:5" and
// "3:60" give nothing.
std::optional<int> parseTime(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype colon = t.indexOf(u':');
    bool ok = false;
    if (colon < 0) {
        const int s = t.toInt(&ok);
        // 99 * 60 + 59 = 5999, the same ceiling that the m:ss form reaches with 99:59.
        if (!ok || s < 0 || s > 99 * 60 + 59)
            return std::nullopt;
        return s;
    }
    const int m = t.left(colon).toInt(&ok);
    if (!ok || m < 0 || m > 99)
        return std::nullopt;
    const QString secs = t.mid(colon + 1);
    if (secs.size() != 2)
        return std::nullopt;
    const int s = secs.toInt(&ok);
    if (!ok || s < 0 || s > 59)
        return std::nullopt;
    return m * 60 + s;
}

QString timeText(int seconds)
{
    return minutesEntry(seconds) + u':' + secondsEntry(seconds);
}

// Integer division keeps only whole minutes: 125 gives "2".
QString minutesEntry(int seconds)
{
    return QString::number(seconds / 60);
}

QString secondsEntry(int seconds)
{
    // The remainder is padded to two digits with zeros: 125 gives "05" and 600 gives "00".
    return QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QStringList toLines(const QList<Category> &list)
{
    QStringList lines;
    for (const Category &c : list) {
        // Category{"U14", 90, std::nullopt, true, 1} gives "U14=1:30,draw", with no cards word
        // because it has the default of one card.
        QString line = c.name + u'=' + timeText(c.seconds);
        if (c.rules)
            line += u',' + rulesKey(*c.rules);
        if (c.drawAllowed)
            line += QStringLiteral(",draw");
        if (c.reviewCards != 1)
            line += QStringLiteral(",cards:") + QString::number(c.reviewCards);
        lines << line;
    }
    return lines;
}

QList<Category> fromLines(const QStringList &lines)
{
    QList<Category> list;
    for (const QString &line : lines) {
        // The last '=' splits the line, so a name may itself hold '='. A line with no '=' gives -1
        // and is skipped, and so is a line that starts with '=', because its name would be empty.
        const qsizetype eq = line.lastIndexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        const QStringList value = line.mid(eq + 1).split(u',');
        // split always yields at least one part, so front() exists even when nothing follows the
        // '='.
        const std::optional<int> secs = parseTime(value.front());
        // A bout length of zero is refused along with text that cannot be read.
        if (name.isEmpty() || !secs || *secs == 0)
            continue;
        Category c{name, *secs};
        for (qsizetype i = 1; i < value.size(); ++i) {
            const QString word = value.at(i).trimmed().toLower();
            bool ok = false;
            if (word == u"wkf" || word == u"design")
                c.rules = rulesFromKey(word);
            else if (word == u"draw")
                c.drawAllowed = true;
            else if (const int n = word.mid(6).toInt(&ok); word.startsWith(u"cards:") && ok)
                c.reviewCards = std::clamp(n, 0, wkfrules::maxReviewCards);
        }
        list.append(c);
    }
    // If no line could be read, including an empty input, the WKF list comes back in place of an
    // empty list.
    return list.isEmpty() ? wkf() : list;
}

std::optional<Category> find(const QList<Category> &list, const QString &name)
{
    for (const Category &c : list) {
        // The name asked for is trimmed, and the first category that matches wins if names repeat.
        if (c.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

} // namespace categories
