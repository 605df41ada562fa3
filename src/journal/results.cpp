#include "journal/results.h"

#include "match/penaltyboxes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool hasH(const SideState &s)
{
    for (int c = 0; c < penaltyCategories; ++c) {
        if (s.penalty(c, PenaltyStep::H))
            return true;
    }
    return false;
}

// The action that made the final winner blink tells how the match ended.
void decide(MatchResult &m)
{
    const MatchState &last = m.final;
    const bool akaWins = last.side(Side::Aka).winner;
    const bool aoWins = last.side(Side::Ao).winner;
    bool timeUp = false;
    for (const JournalRecord &r : m.records)
        timeUp = timeUp || (r.kind == JournalRecord::Kind::Action && r.action.action == Action::TimeUp);
    // Under the WKF rules the match says how its winner won (the 8-point
    // lead, Senshu, the counts, Hantei, H, S, KK) or that it was drawn.
    if (last.rules == Rules::Wkf) {
        if (last.decision == u"hikiwake") {
            m.how = QStringLiteral("hikiwake");
            return;
        }
        if (akaWins != aoWins && !last.side(akaWins ? Side::Aka : Side::Ao).how.isEmpty()) {
            m.winner = akaWins ? Side::Aka : Side::Ao;
            m.how = last.side(*m.winner).how;
            return;
        }
    }
    if (!akaWins && !aoWins) {
        // Level at the end of time with no Senshu: the referees decide.
        if (timeUp)
            m.how = QStringLiteral("decision");
        return;
    }
    if (akaWins != aoWins)
        m.winner = akaWins ? Side::Aka : Side::Ao;
    for (qsizetype i = m.records.size() - 1; i >= 0; --i) {
        const JournalRecord &r = m.records[i];
        if (r.kind != JournalRecord::Kind::Action)
            continue;
        switch (r.action.action) {
        case Action::KoEnd:
            m.how = QStringLiteral("KO");
            return;
        case Action::TimeUp:
            m.how = QStringLiteral("time");
            return;
        case Action::PenaltyOn:
            if (m.winner && hasH(last.side(opponent(*m.winner)))) {
                m.how = QStringLiteral("H");
                return;
            }
            break;
        case Action::Award:
            m.how = QStringLiteral("gap");
            return;
        default:
            break;
        }
    }
    if (m.winner && hasH(last.side(opponent(*m.winner))))
        m.how = QStringLiteral("H");
}

QString localTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString csvField(const QString &text)
{
    // A leading sign would make a spreadsheet read the field as a formula.
    QString t = text;
    if (!t.isEmpty() && QStringLiteral("=+-@").contains(t.front()) && t != QStringLiteral("-"))
        t.prepend(u'\'');
    if (t.contains(u',') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r'))
        return u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return t;
}

QString sideName(const std::optional<Side> &s)
{
    if (!s)
        return {};
    return *s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

} // namespace

QString penaltyText(const SideState &side)
{
    QStringList categories;
    for (int c = 0; c < penaltyCategories; ++c) {
        QStringList steps;
        for (PenaltyStep step : {PenaltyStep::C, PenaltyStep::K, PenaltyStep::HC, PenaltyStep::H}) {
            if (side.penalty(c, step))
                steps.append(penaltyStepName(step));
        }
        categories.append(steps.isEmpty() ? QStringLiteral("-") : steps.join(u' '));
    }
    return categories.join(QStringLiteral(" / "));
}

QList<MatchResult> matchResults(const QList<JournalRecord> &records)
{
    QList<MatchResult> results;
    QHash<QString, qsizetype> index;
    for (const JournalRecord &r : records) {
        if (r.matchId.isEmpty())
            continue;
        auto it = index.find(r.matchId);
        if (it == index.end()) {
            it = index.insert(r.matchId, results.size());
            MatchResult m;
            m.matchId = r.matchId;
            m.startMs = r.wallMs;
            results.append(m);
        }
        MatchResult &m = results[*it];
        m.records.append(r);
        m.endMs = r.wallMs;
        if (r.kind == JournalRecord::Kind::Clock) {
            m.final.clock = r.state.clock;
            continue;
        }
        m.final = r.state;
        if (r.kind == JournalRecord::Kind::Match)
            m.fieldNumber = r.fieldNumber;
        else if (!r.state.fieldNumber.isEmpty())
            m.fieldNumber = r.state.fieldNumber;
    }
    QList<MatchResult> kept;
    for (MatchResult &m : results) {
        const bool played = std::any_of(m.records.cbegin(), m.records.cend(), [](const JournalRecord &r) {
            return r.kind == JournalRecord::Kind::Action && r.action.action != Action::ResetMatch;
        });
        if (!played)
            continue;
        decide(m);
        kept.append(std::move(m));
    }
    return kept;
}

QByteArray resultsCsv(const QList<MatchResult> &results)
{
    QString out = QStringLiteral("Match,Field number,Start,End,Aka score,Ao score,Aka penalties,Ao penalties,"
                                 "Senshu,Winner,How\r\n");
    int n = 0;
    for (const MatchResult &m : results) {
        const QStringList row{QString::number(++n),
                              csvField(m.fieldNumber),
                              localTime(m.startMs),
                              localTime(m.endMs),
                              QString::number(m.final.side(Side::Aka).score),
                              QString::number(m.final.side(Side::Ao).score),
                              csvField(penaltyText(m.final.side(Side::Aka))),
                              csvField(penaltyText(m.final.side(Side::Ao))),
                              sideName(m.final.senshu()),
                              sideName(m.winner),
                              m.how};
        out += row.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QByteArray resultsJson(const QList<MatchResult> &results)
{
    QJsonArray matches;
    for (const MatchResult &m : results) {
        QJsonArray records;
        for (const JournalRecord &r : m.records)
            records.append(toJson(r));
        QJsonObject o{{QStringLiteral("match"), m.matchId},
                      {QStringLiteral("fieldNumber"), m.fieldNumber},
                      {QStringLiteral("start"), m.startMs},
                      {QStringLiteral("end"), m.endMs},
                      {QStringLiteral("aka"), m.final.side(Side::Aka).score},
                      {QStringLiteral("ao"), m.final.side(Side::Ao).score},
                      {QStringLiteral("akaPenalties"), penaltyText(m.final.side(Side::Aka))},
                      {QStringLiteral("aoPenalties"), penaltyText(m.final.side(Side::Ao))},
                      {QStringLiteral("senshu"), m.final.senshu() ? sideKey(*m.final.senshu()) : QString()},
                      {QStringLiteral("winner"), m.winner ? sideKey(*m.winner) : QString()},
                      {QStringLiteral("how"), m.how},
                      {QStringLiteral("records"), records}};
        matches.append(o);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("matches"), matches}}).toJson(QJsonDocument::Indented);
}
