#include "match/categories.h"

namespace categories {

QList<Category> wkf()
{
    return {{QStringLiteral("Senior"), 180}, {QStringLiteral("U21"), 180}, {QStringLiteral("Junior"), 120},
            {QStringLiteral("Cadet"), 120},  {QStringLiteral("U14"), 90},  {QStringLiteral("U12"), 90}};
}

std::optional<int> parseTime(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype colon = t.indexOf(u':');
    bool ok = false;
    if (colon < 0) {
        const int s = t.toInt(&ok);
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

QString minutesEntry(int seconds)
{
    return QString::number(seconds / 60);
}

QString secondsEntry(int seconds)
{
    return QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QStringList toLines(const QList<Category> &list)
{
    QStringList lines;
    for (const Category &c : list)
        lines << c.name + u'=' + timeText(c.seconds);
    return lines;
}

QList<Category> fromLines(const QStringList &lines)
{
    QList<Category> list;
    for (const QString &line : lines) {
        const qsizetype eq = line.lastIndexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        const std::optional<int> secs = parseTime(line.mid(eq + 1));
        if (name.isEmpty() || !secs || *secs == 0)
            continue;
        list.append({name, *secs});
    }
    return list.isEmpty() ? wkf() : list;
}

std::optional<Category> find(const QList<Category> &list, const QString &name)
{
    for (const Category &c : list) {
        if (c.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

} // namespace categories
