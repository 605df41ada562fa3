// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/statelimits.h"

#include "match/boutcard.h"
#include "match/scorerules.h"
#include "match/teammatch.h"
#include "match/wkfrules.h"

#include <QCoreApplication>

// The reasons are shown to the operator when a restore leaves records out;
// this library links QtCore only, hence QCoreApplication::translate.

namespace {

bool isControl(QChar c)
{
    // Other_Control is Unicode category Cc (U+0000 to U+001F and U+007F to U+009F), which covers
    // tab, line feed, DEL and the C1 controls.
    return c.category() == QChar::Other_Control;
}

bool isDigit(QChar c)
{
    // Only ASCII digits count here; QChar::isDigit would also accept digits of other scripts.
    return c >= u'0' && c <= u'9';
}

bool digitsOnly(const QString &text)
{
    // An empty text passes, so callers that need at least one digit set that minimum through
    // digits().
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

bool digits(const QString &text, qsizetype least, qsizetype most)
{
    // The length is counted in UTF-16 units: digits("7", 1, 2) is true, digits("", 1, 2) is false
    // and digits("", 0, 6) is true.
    return text.size() >= least && text.size() <= most && digitsOnly(text);
}

// A value as the message quotes it: a damaged line may hold megabytes.
QString quoted(const QString &text)
{
    constexpr qsizetype shown = 16;
    // A 20-character value is quoted as its first 16 characters plus "...".
    QString q = text.size() > shown ? text.left(shown) + QStringLiteral("...") : text;
    for (QChar &c : q) {
        // Control characters become '?', so the quoted value cannot break the message over lines.
        if (isControl(c))
            c = u'?';
    }
    return u'"' + q + u'"';
}

QString textProblem(const QString &what, const QString &text)
{
    // Length is checked before control characters, so an overlong text is reported by its length
    // alone and never quoted.
    if (text.size() > statelimits::maxTextLength)
        return QCoreApplication::translate("StateLimits", "%1 is longer than %2 characters")
            .arg(what)
            .arg(statelimits::maxTextLength);
    if (statelimits::hasControlCharacter(text))
        return QCoreApplication::translate("StateLimits", "%1 %2 holds a control character")
            .arg(what, quoted(text));
    // An empty string means "no problem", the convention every check here follows, so callers test
    // isEmpty().
    return {};
}

QString sideWord(Side s)
{
    // These capitalised words are for messages, unlike the lower-case keys of sideKey.
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

bool oneOf(const QString &value, std::initializer_list<const char *> allowed)
{
    for (const char *a : allowed) {
        // The allowed values are ASCII keys compared as Latin-1; the empty string is listed
        // wherever an unset stage, winner or result is accepted.
        if (value == QLatin1String(a))
            return true;
    }
    return false;
}

// A team match: its texts as the Team window's entries take them, and the
// counts, results and stages only the team rules make.
QString teamProblem(const TeamState &t)
{
    // An inactive team state is not checked at all, whatever its fields hold.
    if (!t.active)
        return {};
    const QString what = QCoreApplication::translate("StateLimits", "the team match");
    // Bouts number either boutCount or one more, for the extra bout, and boutIndex runs from -1 up
    // to the last bout; with boutCount 5, that means 5 or 6 bouts and an index from -1 to 4 or 5.
    if (t.boutCount < 1 || t.boutCount > teammatch::maxBouts || t.bouts.size() < t.boutCount ||
        t.bouts.size() > t.boutCount + 1 || t.boutIndex < -1 || t.boutIndex >= t.bouts.size() ||
        t.akaReserves.size() > teammatch::maxReserves || t.aoReserves.size() > teammatch::maxReserves)
        return QCoreApplication::translate("StateLimits", "%1 has bouts or members beyond its limits")
            .arg(what);
    if (!oneOf(t.stage, {"", "decided", "extra", "over"}) || !oneOf(t.winner, {"", "aka", "ao"}))
        return QCoreApplication::translate("StateLimits", "%1 has an unknown stage or winner").arg(what);
    // The names are gathered here and checked only after every count and result, so a fault in the
    // structure is reported before any name.
    QStringList texts{t.akaTeam, t.aoTeam, t.akaClub, t.aoClub};
    texts << t.akaReserves << t.aoReserves;
    for (const TeamBout &b : t.bouts) {
        // A bout's points obey the same 0 to scoreCap bounds as a side's score.
        if (!oneOf(b.result, {"", "aka", "ao", "hikiwake"}) || b.akaPoints < 0 ||
            b.akaPoints > scorerules::scoreCap || b.aoPoints < 0 || b.aoPoints > scorerules::scoreCap)
            return QCoreApplication::translate("StateLimits", "%1 has a bout result beyond its limits")
                .arg(what);
        texts << b.akaName << b.aoName << b.how;
    }
    // One wording covers every team name, so the message does not say which team or bout holds the
    // faulty text.
    const QString name = QCoreApplication::translate("StateLimits", "a name in the team match");
    for (const QString &text : texts) {
        if (const QString p = textProblem(name, text); !p.isEmpty())
            return p;
    }
    return {};
}

QString rangeProblem(const QString &what, int value, int least, int most)
{
    // Both ends are inclusive: rangeProblem(x, 99, 0, 99) is empty, while 100 gives "x 100 is not
    // within 0-99".
    if (value >= least && value <= most)
        return {};
    return QCoreApplication::translate("StateLimits", "%1 %2 is not within %3-%4")
        .arg(what)
        .arg(value)
        .arg(least)
        .arg(most);
}

// What only the WKF rules show: the review cards and seconds, medical time,
// the ten-second count, rest, the round and the pair on deck.
QString wkfProblem(const MatchState &state)
{
    // 5999 seconds, which is 99:59, the longest time that two minute digits can show.
    constexpr int longest = 99 * 60 + 59;
    for (Side s : bothSides) {
        const SideState &side = state.side(s);
        const QString who = sideWord(s);
        // All three messages are built before the loop starts, and the first non-empty one is
        // returned; the ten-second count accepts -1, one below zero.
        for (const QString &p :
             {rangeProblem(QCoreApplication::translate("StateLimits", "%1's video review cards").arg(who),
                           side.review.cards, 0, wkfrules::maxReviewCards),
              rangeProblem(QCoreApplication::translate("StateLimits", "%1's medical time").arg(who),
                           side.medical.secondsLeft, 0, longest),
              rangeProblem(QCoreApplication::translate("StateLimits", "%1's ten-second count").arg(who),
                           side.medical.downCount, -1, wkfrules::downCountSeconds)}) {
            if (!p.isEmpty())
                return p;
        }
        // An empty outcome is accepted alongside "kept" and "lost".
        if (!side.review.last.isEmpty() && side.review.last != u"kept" && side.review.last != u"lost")
            return QCoreApplication::translate("StateLimits", "%1's video review outcome %2 is unknown")
                .arg(who, quoted(side.review.last));
    }
    // The rest's seconds may be -1 but the review's seconds may not; the round and the two on-deck
    // names get the same text checks as names and clubs.
    for (const QString &p :
         {rangeProblem(QCoreApplication::translate("StateLimits", "the video review's seconds"),
                       state.reviewSecondsLeft, 0, wkfrules::reviewSeconds),
          rangeProblem(QCoreApplication::translate("StateLimits", "the rest's seconds"),
                       state.restSecondsLeft, -1, longest),
          textProblem(QCoreApplication::translate("StateLimits", "the round"), state.round),
          textProblem(QCoreApplication::translate("StateLimits", "Aka on deck"), state.onDeckAka),
          textProblem(QCoreApplication::translate("StateLimits", "Ao on deck"), state.onDeckAo)}) {
        if (!p.isEmpty())
            return p;
    }
    return {};
}

} // namespace

namespace statelimits {

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text) {
        if (isControl(c))
            return true;
    }
    return false;
}

QString withoutControlCharacters(const QString &text)
{
    // A text with nothing to remove is returned as it is, without building a new string.
    if (!hasControlCharacter(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Each of the three is replaced on its own, so "A\r\nB" becomes "A  B" with two spaces.
        if (c == u'\t' || c == u'\n' || c == u'\r')
            out += u' ';
        else if (!isControl(c))
            out += c;
    }
    return out;
}

QString clockProblem(const ClockState &clock)
{
    // Tens and units must both be single digits or both be empty; with minutes "1", tens "5" and
    // units "", the clock is reported.
    const bool secondsShown = digits(clock.tens, 1, 1) && digits(clock.units, 1, 1);
    const bool secondsEmpty = clock.tens.isEmpty() && clock.units.isEmpty();
    // Minutes take one or two digits, so "100" minutes or an empty minutes label is reported.
    if (!digits(clock.minutes, 1, 2) || !(secondsShown || secondsEmpty))
        return QCoreApplication::translate("StateLimits", "the clock %1 is not one the clock can show")
            .arg(quoted(clock.text()));
    return {};
}

// The checks run in a fixed order: each side's score, name and club (Aka first), then the clock,
// KO count, field number, match time, bout and category, decision, team, and WKF values. Only the
// first problem is returned.
QString problem(const MatchState &state)
{
    for (Side s : bothSides) {
        const SideState &side = state.side(s);
        if (side.score < scorerules::scoreFloor || side.score > scorerules::scoreCap)
            return QCoreApplication::translate("StateLimits", "%1's score %2 is not within %3-%4")
                .arg(sideWord(s))
                .arg(side.score)
                .arg(scorerules::scoreFloor)
                .arg(scorerules::scoreCap);
        const bool aka = s == Side::Aka;
        for (const QString &p : {textProblem(aka ? QCoreApplication::translate("StateLimits", "Aka's name")
                                                 : QCoreApplication::translate("StateLimits", "Ao's name"),
                                             side.name),
                                 textProblem(aka ? QCoreApplication::translate("StateLimits", "Aka's club")
                                                 : QCoreApplication::translate("StateLimits", "Ao's club"),
                                             side.club)}) {
            if (!p.isEmpty())
                return p;
        }
    }
    if (const QString p = clockProblem(state.clock); !p.isEmpty())
        return p;
    const QString &ko = state.ko.count;
    // The count needs exactly two digits and a value of at most 10: "07" and "10" pass, "7" and
    // "11" do not.
    if (!digits(ko, 2, 2) || ko.toInt() > maxKoCount)
        return QCoreApplication::translate("StateLimits", "the KO count %1 is not within 00-%2")
            .arg(quoted(ko))
            .arg(maxKoCount);
    // An empty field number passes, since the least length is 0.
    if (!digits(state.fieldNumber, 0, maxFieldNumberDigits))
        return QCoreApplication::translate("StateLimits", "the field number %1 is not up to %2 digits")
            .arg(quoted(state.fieldNumber))
            .arg(maxFieldNumberDigits);
    // The text splits at its first colon: "3:00" gives "3" and "00", a lone ":" passes with both
    // parts empty, and "2:30:00" fails because the seconds part holds a colon.
    const qsizetype colon = state.matchTime.indexOf(u':');
    if (colon < 0 || !digits(state.matchTime.left(colon), 0, maxMinutesDigits) ||
        !digits(state.matchTime.mid(colon + 1), 0, maxSecondsDigits))
        return QCoreApplication::translate("StateLimits", "the match time %1 is not one the entries hold")
            .arg(quoted(state.matchTime));
    for (const QString &p :
         {textProblem(QCoreApplication::translate("StateLimits", "the bout number"), state.bout),
          textProblem(QCoreApplication::translate("StateLimits", "the category"), state.category)}) {
        if (!p.isEmpty())
            return p;
    }
    // The decision text is accepted only if converting it to a Decision and back reproduces it
    // exactly.
    if (decisionKey(decisionFromKey(state.decision)) != state.decision)
        return QCoreApplication::translate("StateLimits", "the decision %1 is unknown")
            .arg(quoted(state.decision));
    if (const QString p = teamProblem(state.team); !p.isEmpty())
        return p;
    // The WKF values are checked last, and whatever the rule set, so they must stay within range
    // even when they are not shown.
    return wkfProblem(state);
}

} // namespace statelimits
