// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalrecord.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace {

using Kind = JournalRecord::Kind;

// Both directions of the mapping walk this one table, so a Kind without a row here is written with
// an empty "type" and any line read back with that type is dropped.
constexpr std::array<std::pair<Kind, const char *>, 6> kindKeys{{
    {Kind::Start, "start"},
    {Kind::Match, "match"},
    {Kind::Action, "action"},
    {Kind::Clock, "clock"},
    {Kind::Restore, "restore"},
    {Kind::Close, "close"},
}};

// Linear search over the table; an empty or unknown key yields nullopt, which makes recordFromLine
// reject the whole line.
std::optional<Kind> kindFromKey(const QString &key)
{
    for (const auto &[kind, k] : kindKeys) {
        if (key == QLatin1String(k))
            return kind;
    }
    return std::nullopt;
}

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

} // namespace

QString kindKey(JournalRecord::Kind k)
{
    for (const auto &[kind, name] : kindKeys) {
        if (kind == k)
            return QString::fromLatin1(name);
    }
    return {};
}

// Every record carries type, seq, time in ms and a readable "utc" copy of that time; each kind
// then adds only its own fields. The "utc" text is never read back, since recordFromLine places
// records by "time" alone.
QJsonObject toJson(const JournalRecord &r)
{
    QJsonObject o{
        {key("type"), kindKey(r.kind)},
        {key("seq"), r.seq},
        {key("time"), r.wallMs},
        {key("utc"), QDateTime::fromMSecsSinceEpoch(r.wallMs, Qt::UTC).toString(Qt::ISODateWithMs)}};
    switch (r.kind) {
    case Kind::Start:
        o.insert(key("run"), r.run);
        break;
    case Kind::Match:
        o.insert(key("match"), r.matchId);
        o.insert(key("fieldNumber"), r.fieldNumber);
        o.insert(key("matchTime"), r.matchTime);
        o.insert(key("clock"), r.clock);
        o.insert(key("state"), toJson(r.state));
        break;
    case Kind::Action: {
        o.insert(key("match"), r.matchId);
        o.insert(key("clock"), r.clock);
        // The action's keys are merged into the top level rather than nested, which is why
        // recordFromLine parses the action from the whole object.
        const QJsonObject action = toJson(r.action);
        for (auto it = action.begin(); it != action.end(); ++it)
            o.insert(it.key(), it.value());
        if (r.undone)
            o.insert(key("undone"), toJson(*r.undone));
        o.insert(key("state"), toJson(r.state));
        break;
    }
    case Kind::Clock: {
        o.insert(key("match"), r.matchId);
        o.insert(key("clock"), r.clock);
        const QJsonObject state = toJson(r.state);
        // Only the clock of the state is kept, so reading the line back gives a state built from
        // an object that holds the clock alone.
        o.insert(key("state"), QJsonObject{{key("clock"), state.value(key("clock"))}});
        break;
    }
    case Kind::Restore:
        o.insert(key("match"), r.matchId);
        o.insert(key("clock"), r.clock);
        o.insert(key("state"), toJson(r.state));
        break;
    case Kind::Close:
        break;
    }
    return o;
}

QByteArray toLine(const JournalRecord &r)
{
    // Compact JSON escapes any line feed inside strings, so the appended feed is the only one and
    // each record stays one line.
    QByteArray line = QJsonDocument(toJson(r)).toJson(QJsonDocument::Compact);
    line.append('\n');
    return line;
}

std::optional<JournalRecord> recordFromLine(QByteArrayView line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const std::optional<Kind> kind = kindFromKey(o.value(key("type")).toString());
    const QJsonValue seq = o.value(key("seq"));
    const QJsonValue time = o.value(key("time"));
    // A record without its number or its time cannot be placed.
    if (!kind || !seq.isDouble() || !time.isDouble())
        return std::nullopt;
    JournalRecord r;
    r.kind = *kind;
    r.seq = seq.toInteger();
    r.wallMs = time.toInteger();
    // Fields a kind does not write come back as empty strings, and a missing "state" gives the
    // state parsed from an empty object.
    r.run = o.value(key("run")).toString();
    r.matchId = o.value(key("match")).toString();
    r.clock = o.value(key("clock")).toString();
    r.fieldNumber = o.value(key("fieldNumber")).toString();
    r.matchTime = o.value(key("matchTime")).toString();
    r.state = matchStateFromJson(o.value(key("state")).toObject());
    if (r.kind == Kind::Action) {
        // A broken action drops the line, but a broken "undone" only leaves undone empty and keeps
        // the record.
        const std::optional<MatchAction> action = matchActionFromJson(o);
        if (!action)
            return std::nullopt;
        r.action = *action;
        if (o.contains(key("undone")))
            r.undone = matchActionFromJson(o.value(key("undone")).toObject());
    }
    return r;
}

JournalRead readJournal(QByteArrayView bytes, const std::atomic<bool> *stop)
{
    JournalRead read;
    qsizetype from = 0;
    // The stop flag is checked once per line, so at most one more line is parsed after it is set.
    while (from < bytes.size() && !(stop && stop->load(std::memory_order_relaxed))) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        ++read.lines;
        const QByteArrayView line = bytes.sliced(from, end - from);
        from = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        if (std::optional<JournalRecord> r = recordFromLine(line))
            read.records.append(std::move(*r));
        else
            read.skippedLines.append(read.lines);
    }
    return read;
}
