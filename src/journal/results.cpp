// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/results.h"

#include "match/penaltyboxes.h"
#include "match/teammatch.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// True when any penalty category of the side has reached H.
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
    // Set when any Action record of the match is a TimeUp.
    for (const JournalRecord &r : m.records)
        timeUp = timeUp || (r.kind == JournalRecord::Kind::Action && r.action.action == Action::TimeUp);
    // Under the WKF rules the match says how its winner won (the 8-point
    // lead, Senshu, the counts, Hantei, H, S, KK) or that it was drawn.
    if (last.rules == Rules::Wkf) {
        // Under WKF rules a hikiwake decision is taken first, before any winner flag is looked at.
        if (last.decision == u"hikiwake") {
            m.how = QStringLiteral("hikiwake");
            return;
        }
        // Used only when exactly one side is flagged winner and that side states how; otherwise
        // the general rules below still run for a WKF match.
        if (akaWins != aoWins && !last.side(akaWins ? Side::Aka : Side::Ao).how.isEmpty()) {
            m.winner = akaWins ? Side::Aka : Side::Ao;
            m.how = last.side(*m.winner).how;
            return;
        }
    }
    // With no winner, how stays empty unless the decision is hikiwake or time ran out.
    if (!akaWins && !aoWins) {
        // Level at the end of time with no Senshu: the referees decide, or
        // decided that nobody wins.
        if (last.decision == QLatin1String("hikiwake"))
            m.how = QStringLiteral("hikiwake");
        else if (timeUp)
            m.how = QStringLiteral("decision");
        return;
    }
    // Both sides flagged leaves winner empty, so only the backward scan below can set how.
    if (akaWins != aoWins)
        m.winner = akaWins ? Side::Aka : Side::Ao;
    // The match tells how its winner won, where it knows.
    if (m.winner) {
        const QString how = last.side(*m.winner).how;
        if (!how.isEmpty()) {
            m.how = how;
            return;
        }
        // A winner whose opponent has KK set won by withdrawal.
        if (last.side(opponent(*m.winner)).kiken) {
            m.how = QStringLiteral("withdrawal");
            return;
        }
    }
    // Scans from the newest record back. KoEnd, TimeUp and Award decide at once; a PenaltyOn
    // decides only if the loser holds an H, otherwise the scan goes on to older records. For
    // records ending Award, PenaltyOn with no H on the loser, how is "gap".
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
    // When the scan finds nothing, an H on the loser is still named; otherwise how stays empty.
    if (m.winner && hasH(last.side(opponent(*m.winner))))
        m.how = QStringLiteral("H");
}

// Local time to the second with no zone shown, unlike the UTC text in the journal.
QString localTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Whether a spreadsheet would run the text as a formula: it begins with =,
// + or @, a tab or a carriage return, or a minus sign followed by more than
// a space ("- / C", no penalty in a category, stays as it is).
bool readAsFormula(const QString &t)
{
    // Examples: "=SUM(A1)" and "-5" are formulas, while "- / C" and "-" are not.
    if (t.isEmpty())
        return false;
    if (QStringLiteral("=+@\t\r").contains(t.front()))
        return true;
    return t.front() == u'-' && t.size() > 1 && t.at(1) != u' ';
}

// A formula gets an apostrophe in front first; then a field holding a comma, quote, CR or LF is
// quoted with its quotes doubled. For a"b,c the field is "a""b,c".
QString csvField(const QString &text)
{
    QString t = text;
    if (readAsFormula(t))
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

// Non-WKF rules fall back to the per-category text; under WKF the penalty symbol, S and KK are
// joined by spaces, or "-" when there are none.
QString penaltyText(const MatchState &state, Side s)
{
    const SideState &side = state.side(s);
    if (state.rules != Rules::Wkf)
        return penaltyText(side);
    QStringList marks;
    if (side.wkfPenalty != WkfPenalty::None)
        marks.append(wkfPenaltySymbol(side.wkfPenalty));
    if (side.shikkaku)
        marks.append(QStringLiteral("S"));
    if (side.kiken)
        marks.append(QStringLiteral("KK"));
    return marks.isEmpty() ? QStringLiteral("-") : marks.join(u' ');
}

// Within a category the steps are listed in C, K, HC, H order; categories are joined by " / ". C
// and K in one category followed by none in the next read "C K / -".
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

// Groups records by match id in the order each match first appears; records without an id, such as
// Start and Close, belong to no match. The start is the first record's time and the end the last
// record's time.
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
        // A Clock record's state holds the clock alone, so only the clock is copied; taking the
        // whole state would blank the rest of the final state.
        if (r.kind == JournalRecord::Kind::Clock) {
            m.final.clock = r.state.clock;
            continue;
        }
        // The final state is the one from the latest non-Clock record. The field number comes from
        // the Match header, or from a later state that names one.
        m.final = r.state;
        if (r.kind == JournalRecord::Kind::Match)
            m.fieldNumber = r.fieldNumber;
        else if (!r.state.fieldNumber.isEmpty())
            m.fieldNumber = r.state.fieldNumber;
    }
    QList<MatchResult> kept;
    for (MatchResult &m : results) {
        // A match counts as played only if some Action in it does not start a bout; matches that
        // were opened and never fought are dropped.
        const bool played = std::any_of(m.records.cbegin(), m.records.cend(), [](const JournalRecord &r) {
            return r.kind == JournalRecord::Kind::Action && !startsBout(r.action.action);
        });
        if (!played)
            continue;
        decide(m);
        kept.append(std::move(m));
    }
    return kept;
}

// One header row, then one row per match numbered from 1 in the order given, with CRLF row ends.
// Scores, times, sides and how are written without csvField.
QByteArray resultsCsv(const QList<MatchResult> &results)
{
    QString out =
        QStringLiteral("Match,Bout,Category,Field number,Start,End,Aka name,Aka club,Ao name,Ao club,"
                       "Aka score,Ao score,Aka penalties,Ao penalties,Senshu,Winner,How\r\n");
    int n = 0;
    for (const MatchResult &m : results) {
        const SideState &aka = m.final.side(Side::Aka);
        const SideState &ao = m.final.side(Side::Ao);
        const QStringList row{QString::number(++n),
                              csvField(m.final.bout),
                              csvField(m.final.category),
                              csvField(m.fieldNumber),
                              localTime(m.startMs),
                              localTime(m.endMs),
                              csvField(aka.name),
                              csvField(aka.club),
                              csvField(ao.name),
                              csvField(ao.club),
                              QString::number(aka.score),
                              QString::number(ao.score),
                              csvField(penaltyText(m.final, Side::Aka)),
                              csvField(penaltyText(m.final, Side::Ao)),
                              sideName(m.final.senshu()),
                              sideName(m.winner),
                              m.how};
        out += row.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

// Each match lists its full records in journal JSON, with start and end in ms since the epoch;
// senshu and winner are empty strings when unset.
QByteArray resultsJson(const QList<MatchResult> &results)
{
    QJsonArray matches;
    for (const MatchResult &m : results) {
        QJsonArray records;
        for (const JournalRecord &r : m.records)
            records.append(toJson(r));
        const auto competitor = [&m](Side s) {
            return QJsonObject{{QStringLiteral("name"), m.final.side(s).name},
                               {QStringLiteral("club"), m.final.side(s).club}};
        };
        QJsonObject o{{QStringLiteral("match"), m.matchId},
                      {QStringLiteral("bout"), m.final.bout},
                      {QStringLiteral("category"), m.final.category},
                      {QStringLiteral("akaCompetitor"), competitor(Side::Aka)},
                      {QStringLiteral("aoCompetitor"), competitor(Side::Ao)},
                      {QStringLiteral("fieldNumber"), m.fieldNumber},
                      {QStringLiteral("start"), m.startMs},
                      {QStringLiteral("end"), m.endMs},
                      {QStringLiteral("aka"), m.final.side(Side::Aka).score},
                      {QStringLiteral("ao"), m.final.side(Side::Ao).score},
                      {QStringLiteral("akaPenalties"), penaltyText(m.final, Side::Aka)},
                      {QStringLiteral("aoPenalties"), penaltyText(m.final, Side::Ao)},
                      {QStringLiteral("senshu"), m.final.senshu() ? sideKey(*m.final.senshu()) : QString()},
                      {QStringLiteral("winner"), m.winner ? sideKey(*m.winner) : QString()},
                      {QStringLiteral("how"), m.how},
                      {QStringLiteral("records"), records}};
        matches.append(o);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("matches"), matches}}).toJson(QJsonDocument::Indented);
}

namespace {

// The same team match, taken up again after a close that was undone or a
// restore.
bool sameTeams(const TeamState &a, const TeamState &b)
{
    // Scores and bout results are not compared, so a team match that went on between two records
    // still counts as the same one.
    return a.akaTeam == b.akaTeam && a.aoTeam == b.aoTeam && a.akaClub == b.akaClub && a.aoClub == b.aoClub &&
           a.boutCount == b.boutCount && a.roundRobin == b.roundRobin;
}

// Any other result, including an empty one, gives an empty word.
QString resultWord(const QString &result)
{
    if (result == u"aka")
        return QStringLiteral("Aka");
    if (result == u"ao")
        return QStringLiteral("Ao");
    if (result == u"hikiwake")
        return QStringLiteral("Hikiwake");
    return {};
}

// What decided the team match, or why nothing did.
QString teamHow(const TeamState &t)
{
    // A team match with nothing deciding it reads "level" once its stage is "over" and
    // "unfinished" before that.
    const QString by = teammatch::decidedBy(t);
    if (!by.isEmpty())
        return by;
    return t.stage == u"over" ? QStringLiteral("level") : QStringLiteral("unfinished");
}

} // namespace

// Walks Action and Restore records. An inactive team state closes the current entry. A TeamStart
// always opens a new entry, and so does the first active record after a close whose teams differ
// from the last entry's. Taking up the same teams again after a close continues the last entry,
// whose team, end and field number then follow the latest record.
QList<TeamMatchResult> teamMatchResults(const QList<JournalRecord> &records)
{
    QList<TeamMatchResult> out;
    bool open = false;
    for (const JournalRecord &r : records) {
        if (r.kind != JournalRecord::Kind::Action && r.kind != JournalRecord::Kind::Restore)
            continue;
        const TeamState &t = r.state.team;
        const bool started = r.kind == JournalRecord::Kind::Action && r.action.action == Action::TeamStart;
        if (!t.active) {
            open = false;
            continue;
        }
        if (started || (!open && (out.isEmpty() || !sameTeams(out.last().team, t)))) {
            TeamMatchResult m;
            m.startMs = r.wallMs;
            out.append(m);
        }
        open = true;
        TeamMatchResult &m = out.last();
        m.team = t;
        m.endMs = r.wallMs;
        m.fieldNumber = r.state.fieldNumber;
    }
    QList<TeamMatchResult> fought;
    // Keeps only team matches where at least one bout has a result.
    for (const TeamMatchResult &m : out) {
        if (std::any_of(m.team.bouts.cbegin(), m.team.bouts.cend(),
                        [](const TeamBout &b) { return !b.result.isEmpty(); }))
            fought.append(m);
    }
    return fought;
}

QByteArray teamResultsCsv(const QList<TeamMatchResult> &teams)
{
    // With no team matches nothing is returned, so the text adds no lines when appended.
    if (teams.isEmpty())
        return {};
    // The leading CRLF puts a blank line before this table.
    QString out = QStringLiteral("\r\nTeam match,Field number,Start,End,Bout,Aka team,Ao team,Aka,Ao,Winner,"
                                 "Aka points,Ao points,How,Aka victories,Ao victories\r\n");
    int n = 0;
    for (const TeamMatchResult &m : teams) {
        const TeamState &t = m.team;
        const QStringList match{QString::number(++n), csvField(m.fieldNumber), localTime(m.startMs),
                                localTime(m.endMs)};
        const QStringList teamNames{csvField(t.akaTeam), csvField(t.aoTeam)};
        // One row per bout, numbered from 1 or marked "Extra"; its victory columns stay empty, and
        // the team's total row follows.
        for (qsizetype i = 0; i < t.bouts.size(); ++i) {
            const TeamBout &b = t.bouts.at(i);
            const QStringList row =
                match +
                QStringList{teammatch::isExtraBout(t, static_cast<int>(i)) ? QStringLiteral("Extra")
                                                                           : QString::number(i + 1)} +
                teamNames +
                QStringList{csvField(b.akaName),
                            csvField(b.aoName),
                            resultWord(b.result),
                            QString::number(b.akaPoints),
                            QString::number(b.aoPoints),
                            csvField(b.how),
                            QString(),
                            QString()};
            out += row.join(u',') + QStringLiteral("\r\n");
        }
        const QStringList total = match + QStringList{QStringLiteral("Team")} + teamNames +
                                  QStringList{QString(),
                                              QString(),
                                              resultWord(t.winner),
                                              QString::number(t.akaPoints),
                                              QString::number(t.aoPoints),
                                              teamHow(t),
                                              QString::number(t.akaVictories),
                                              QString::number(t.aoVictories)};
        out += total.join(u',') + QStringLiteral("\r\n");
    }
    // Unlike resultsCsv, no bytes are put before the text.
    return out.toUtf8();
}

QByteArray withTeamMatches(const QByteArray &resultsJson, const QList<TeamMatchResult> &teams)
{
    // Without team matches the input is returned as it is, so its layout stays unchanged.
    if (teams.isEmpty())
        return resultsJson;
    QJsonArray list;
    for (const TeamMatchResult &m : teams) {
        const TeamState &t = m.team;
        QJsonArray bouts;
        for (qsizetype i = 0; i < t.bouts.size(); ++i) {
            const TeamBout &b = t.bouts.at(i);
            bouts.append(QJsonObject{{QStringLiteral("bout"), teammatch::isExtraBout(t, static_cast<int>(i))
                                                                  ? QStringLiteral("extra")
                                                                  : QString::number(i + 1)},
                                     {QStringLiteral("aka"), b.akaName},
                                     {QStringLiteral("ao"), b.aoName},
                                     {QStringLiteral("result"), b.result},
                                     {QStringLiteral("akaPoints"), b.akaPoints},
                                     {QStringLiteral("aoPoints"), b.aoPoints},
                                     {QStringLiteral("how"), b.how}});
        }
        list.append(QJsonObject{{QStringLiteral("fieldNumber"), m.fieldNumber},
                                {QStringLiteral("start"), m.startMs},
                                {QStringLiteral("end"), m.endMs},
                                {QStringLiteral("akaTeam"), t.akaTeam},
                                {QStringLiteral("aoTeam"), t.aoTeam},
                                {QStringLiteral("akaClub"), t.akaClub},
                                {QStringLiteral("aoClub"), t.aoClub},
                                {QStringLiteral("roundRobin"), t.roundRobin},
                                {QStringLiteral("bouts"), bouts},
                                {QStringLiteral("akaVictories"), t.akaVictories},
                                {QStringLiteral("aoVictories"), t.aoVictories},
                                {QStringLiteral("akaPoints"), t.akaPoints},
                                {QStringLiteral("aoPoints"), t.aoPoints},
                                {QStringLiteral("winner"), t.winner},
                                {QStringLiteral("how"), teamHow(t)}});
    }
    // Text that does not parse to an object gives an empty root, so the output then holds
    // teamMatches alone.
    QJsonObject root = QJsonDocument::fromJson(resultsJson).object();
    root.insert(QStringLiteral("teamMatches"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
