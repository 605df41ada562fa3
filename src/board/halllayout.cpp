// SPDX-License-Identifier: GPL-3.0-or-later
// The hall board's rooms. Places are given in pixels of a 1920 x 1080 board
// and kept as fractions, so that the board fills any screen: a wider one
// gives the rooms more width, a narrower one fits the texts to less.

#include "board/halllayout.h"

#include "match/matchstate.h"
#include "widgets/palette.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

namespace hall {

namespace {

// The context given to QCoreApplication::translate; it has to match the "HallBoard" context of
// every QT_TRANSLATE_NOOP here, or translated() finds no translation for the marked texts.
const char *const context = "HallBoard";

// How a bout was won, as SideState::how spells it.
struct How {
    const char *key;
    const char *text;
};
// howSource() reads this table in order and takes the first matching key. "points" and "time"
// share one text, and sourceTexts() lists that text once. Entries without QT_TRANSLATE_NOOP are
// not marked for Qt's extraction tools, and translate() returns such a text unchanged when no
// translation is found.
const How hows[] = {
    {"gap", QT_TRANSLATE_NOOP("HallBoard", "8-point lead")},
    {"points", QT_TRANSLATE_NOOP("HallBoard", "On points")},
    {"time", QT_TRANSLATE_NOOP("HallBoard", "On points")},
    {"senshu", "Senshu"},
    {"ippon", QT_TRANSLATE_NOOP("HallBoard", "More Ippon")},
    {"wazaari", QT_TRANSLATE_NOOP("HallBoard", "More Waza-ari")},
    {"hantei", "Hantei"},
    {"hikiwake", "Hikiwake"},
    {"H", "Hansoku"},
    {"S", "Shikkaku"},
    {"KK", "Kiken"},
    {"KO", "KO"},
};

// The texts of the rooms that a language changes.
const char *const texts[] = {
    QT_TRANSLATE_NOOP("HallBoard", "Video review %1"),
    QT_TRANSLATE_NOOP("HallBoard", "Rest %1"),
    QT_TRANSLATE_NOOP("HallBoard", "Next: %1 \u2013 %2"),
    QT_TRANSLATE_NOOP("HallBoard", "Medical %1"),
    QT_TRANSLATE_NOOP("HallBoard", "Count %1"),
    QT_TRANSLATE_NOOP("HallBoard", "Bout %1/%2"),
    QT_TRANSLATE_NOOP("HallBoard", "Extra bout"),
    QT_TRANSLATE_NOOP("HallBoard", "Match decided"),
    QT_TRANSLATE_NOOP("HallBoard", "%1 pts"),
    QT_TRANSLATE_NOOP("HallBoard", "Extra"),
};

// Only converts; the result is still a source text. Choice::format holds source texts, and they
// are translated when shown.
QString text(const char *source)
{
    return QString::fromUtf8(source);
}

// Decides conditions with no operator: null and undefined are false, and an empty array or object
// is true. A string is true when it is not empty, so the text "0" is true while the number 0 is
// false.
bool truthy(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double:
        return v.toDouble() != 0;
    case QJsonValue::String:
        return !v.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}

// A value as text, the way a browser writes it: whole numbers without a
// decimal point.
QString asText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // A whole number under 1e15 goes through qint64, so 3.0 gives "3" rather than "3.0"; 2.5
        // gives "2.5". Larger values use QString::number's default form.
        return d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(static_cast<qint64>(d))
                                                        : QString::number(d);
    }
    case QJsonValue::String:
        return v.toString();
    default:
        return {};
    }
}

// Pixels of the 1920 x 1080 board as fractions; left, top, right, bottom.
QRectF at(double l, double t, double r, double b)
{
    // For example, at(16, 114, 952, 410) gives x 16/1920 ≈ 0.0083, y 114/1080 ≈ 0.106 and width
    // 936/1920 = 0.4875.
    return QRectF(l / 1920.0, t / 1080.0, (r - l) / 1920.0, (b - t) / 1080.0);
}

// The same room on the other half.
QRectF flipped(const QRectF &r)
{
    // This mirrors the room about the board's vertical centre. The score room at pixels 16..546
    // becomes 1374..1904, and the half at 0..960 becomes 960..1920.
    return QRectF(1.0 - r.left() - r.width(), r.top(), r.width(), r.height());
}

Choice choice(const QStringList &when, const QString &format, const QStringList &arguments = {},
              const Look &look = {})
{
    return {when, format, arguments, look};
}

QString sideName(const QString &side)
{
    // Any side text other than "aka" counts as Ao.
    return side == u"aka" ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

QColor sideColour(const QString &side)
{
    return side == u"aka" ? palette::akaRed : palette::aoBlue;
}

// Aka comes first, so in every list built over the sides, Aka's choices are tried before Ao's.
const QStringList sides{QStringLiteral("aka"), QStringLiteral("ao")};

// Nothing of a bout's end, a review or medical time in the way.
const QStringList noBanner{QStringLiteral("!aka.winner"), QStringLiteral("!ao.winner"),
                           QStringLiteral("!decision=hikiwake")};
const QStringList noReview{QStringLiteral("!aka.review.inReview"), QStringLiteral("!ao.review.inReview")};
const QStringList noMedical{QStringLiteral("!aka.medical.shown"), QStringLiteral("!ao.medical.shown")};

// The rooms both layouts share, one side at a time, given where its half
// is: the halves' colours, the side's name, score, marks and medical panel.
struct Rows {
    // All rows are in pixels of the 1080-line board. The layouts fill Rows by brace order, so the
    // order of these fields is the order of the numbers in wkfLayout and teamLayout.
    double halfTop, halfBottom;
    double nameTop, nameBottom;
    int nameLines;
    double scoreTop, scoreBottom;
    double marksTop, marksBottom;
    double eventTop, eventBottom;
    // The part of the event row that a side's medical panel takes, on the
    // left half.
    double medicalLeft, medicalRight;
};

// Appends one side's fields in paint order: the half's box first, so it lies beneath the name,
// score, marks and medical panel drawn over it.
void addSide(QList<Field> &fields, const QString &s, bool onLeft, const Rows &rows)
{
    // Every room is described for the left half and mirrored when the side stands on the right.
    auto place = [onLeft](const QRectF &leftRoom) { return onLeft ? leftRoom : flipped(leftRoom); };
    const Align outer = onLeft ? Align::Left : Align::Right;

    Field half;
    half.name = s + QStringLiteral("Half");
    half.kind = Field::Kind::Box;
    half.room = place(at(0, rows.halfTop, 960, rows.halfBottom));
    half.fill = sideColour(s);
    fields.append(half);

    Field name;
    name.name = s + QStringLiteral("Name");
    name.kind = Field::Kind::Lines;
    name.room = place(at(16, rows.nameTop, 952, rows.nameBottom));
    name.namePath = s + QStringLiteral(".name");
    name.clubPath = s + QStringLiteral(".club");
    name.lines = rows.nameLines;
    name.align = outer;
    fields.append(name);

    Field score;
    score.name = s + QStringLiteral("Score");
    // Wide enough for two digits of 300 pixels of ink on a 1920 x 1080 board.
    score.room = place(at(16, rows.scoreTop, 546, rows.scoreBottom));
    score.ink = InkClass::Digits;
    // The winner's digits blink between white and the side's colour.
    score.choices = {choice({QLatin1Char('!') + s + QStringLiteral(".digitsShown")}, QStringLiteral("%1"),
                            {s + QStringLiteral(".score")}, {sideColour(s), {}, false}),
                     choice({}, QStringLiteral("%1"), {s + QStringLiteral(".score")})};
    fields.append(score);

    // The marks under the score, from the side's outer edge inwards: the
    // video review card beside the score, the penalty, Senshu.
    auto mark = [&](const QString &suffix, double l, double r, const QList<Choice> &choices) {
        // Each mark shares the marks row and the Caps ink class; only its columns and choices
        // differ.
        Field f;
        f.name = s + suffix;
        f.room = place(at(l, rows.marksTop, r, rows.marksBottom));
        f.ink = InkClass::Caps;
        f.inset = 0.03;
        f.choices = choices;
        fields.append(f);
    };
    const QString wkf = QStringLiteral("rules=wkf");
    const QString notWkf = QStringLiteral("!rules=wkf");
    const Look card{Qt::black, colours::review, false};
    const Look reviewing{colours::review, Qt::white, false};
    const Look penalty{Qt::black, colours::penalty, false};
    // "In review" is tried before "has cards", so a side in review shows the orange box rather
    // than the card.
    mark(QStringLiteral("Vr"), 4, 218,
         {choice({wkf, s + QStringLiteral(".review.inReview")}, QStringLiteral("VR"), {}, reviewing),
          choice({wkf, s + QStringLiteral(".review.cards")}, QStringLiteral("VR"), {}, card)});
    // Kiken wins over Shikkaku, and Shikkaku over the WKF penalty, whose value is shown as it
    // stands in the state.
    mark(QStringLiteral("Penalty"), 222, 444,
         {choice({wkf, s + QStringLiteral(".kiken")}, QStringLiteral("KK"), {}, penalty),
          choice({wkf, s + QStringLiteral(".shikkaku")}, QStringLiteral("S"), {}, penalty),
          choice({wkf, s + QStringLiteral(".wkfPenalty")}, QStringLiteral("%1"),
                 {s + QStringLiteral(".wkfPenalty")}, penalty)});
    // Under the design's rules (a team match): the highest step of each of
    // the two penalty categories, in the same two places.
    const char *steps[] = {"C", "K", "HC", "H"};
    // Category 1 shares the VR mark's columns (4..218) and category 2 the penalty's (222..444).
    // The wkf and !rules=wkf conditions keep each pair from showing together.
    for (int category = 0; category < 2; ++category) {
        QList<Choice> choices;
        // Steps are tried from H (3) down to C (0), so the highest step set wins. With
        // penalties.0.1 and penalties.0.3 both true, category 1 reads "H".
        for (int step = 3; step >= 0; --step) {
            choices.append(
                choice({notWkf, QStringLiteral("%1.penalties.%2.%3").arg(s).arg(category).arg(step)},
                       QString::fromLatin1(steps[step]), {},
                       category == 0 ? Look{Qt::black, Qt::white, false} : penalty));
        }
        mark(QStringLiteral("Category%1").arg(category + 1), category == 0 ? 4 : 222,
             category == 0 ? 218 : 444, choices);
    }
    // A given Senshu is tried before the blocked one, so the dimmed, struck-through text only
    // appears for a side that holds none.
    mark(
        QStringLiteral("Senshu"), 448, 952,
        {choice({s + QStringLiteral(".senshu")}, QStringLiteral("Senshu"), {}, {Qt::black, Qt::white, false}),
         // Withdrawn with less than 15 s left: none can be given any more.
         choice({QStringLiteral("senshuBlocked")}, QStringLiteral("Senshu"), {}, {colours::dim, {}, true})});

    // Medical time in the side's half of the event row, unless the end of
    // the bout or a review stands there.
    Field medical;
    medical.name = s + QStringLiteral("Medical");
    medical.room = place(at(rows.medicalLeft, rows.eventTop, rows.medicalRight, rows.eventBottom));
    medical.inset = 0.06;
    // The panel gives way to a bout-end banner or a review in the event row; the WKF event field
    // in turn avoids the panel through noMedical.
    const QStringList shown = QStringList{s + QStringLiteral(".medical.shown")} + noBanner + noReview;
    const Look panel{Qt::white, colours::medical, false};
    // A down count is tried first. A missing downCount is not a number and fails ">=0", so the
    // m:ss of secondsLeft is shown instead.
    medical.choices = {choice(shown + QStringList{s + QStringLiteral(".medical.downCount>=0")},
                              text(texts[4]), {s + QStringLiteral(".medical.downCount")}, panel),
                       choice(shown, text(texts[3]),
                              {QStringLiteral("mss:") + s + QStringLiteral(".medical.secondsLeft")}, panel)};
    fields.append(medical);
}

Field categoryLine(double top, double bottom)
{
    Field f;
    f.name = QStringLiteral("category");
    f.room = at(16, top, 1460, bottom);
    f.align = Align::Left;
    // Both texts together are tried first, then either alone; with neither, the room stays hidden.
    f.choices = {choice({QStringLiteral("category"), QStringLiteral("round")}, QStringLiteral("%1, %2"),
                        {QStringLiteral("category"), QStringLiteral("round")}),
                 choice({QStringLiteral("category")}, QStringLiteral("%1"), {QStringLiteral("category")}),
                 choice({QStringLiteral("round")}, QStringLiteral("%1"), {QStringLiteral("round")})};
    return f;
}

Field fieldNumber(double top, double bottom)
{
    Field f;
    f.name = QStringLiteral("field");
    f.room = at(1476, top, 1904, bottom);
    f.align = Align::Right;
    f.choices = {choice({QStringLiteral("fieldNumber")}, QStringLiteral("Tatami %1"),
                        {QStringLiteral("fieldNumber")}, {QColor(0xFF, 0xFF, 0xC0), {}, false})};
    return f;
}

Field clock(double top, double bottom)
{
    Field f;
    f.name = QStringLiteral("clock");
    f.room = at(556, top, 1364, bottom);
    f.ink = InkClass::Digits;
    f.inset = 0.03;
    const Look plain{palette::clockDigits, Qt::white, false};
    // While KO is shown, its count replaces the clock text; the warning colour only applies to the
    // clock itself.
    f.choices = {
        choice({QStringLiteral("ko.shown")}, QStringLiteral("%1"), {QStringLiteral("ko.count")}, plain),
        choice({QStringLiteral("clock.warning")}, QStringLiteral("%1"), {QStringLiteral("clock.text")},
               {palette::clockWarning, Qt::white, false}),
        choice({}, QStringLiteral("%1"), {QStringLiteral("clock.text")}, plain)};
    return f;
}

// The winner of the bout and how, or Hikiwake. With the winner's name while
// that reads at 20 m (90 pixels of capitals on 1080 lines), else with the
// side's: the name stands above the score all the same.
QList<Choice> boutEnd()
{
    QList<Choice> out;
    // 90 / 1080 ≈ 0.083 of the board's height.
    constexpr double readable = 90.0 / 1080.0;
    for (const QString &s : sides) {
        const QString winner = s + QStringLiteral(".winner");
        const QString name = s + QStringLiteral(".name");
        const Look look{Qt::white, sideColour(s), false};
        const QString hantei = QStringLiteral("decision=hantei");
        // For each side, in order: Hantei with the name, Hantei with the side's name, the name
        // with how the bout was won, and the side's name with how. The first whose conditions hold
        // is shown.
        out.append(choice({winner, hantei, name}, QStringLiteral("%1  Hantei"), {name}, look));
        out.last().minCapHeight = readable;
        out.append(choice({winner, hantei}, sideName(s) + QStringLiteral("  Hantei"), {}, look));
        out.append(choice({winner, name}, QStringLiteral("%1  %2"),
                          {name, QStringLiteral("how:") + s + QStringLiteral(".how")}, look));
        out.last().minCapHeight = readable;
        out.append(choice({winner}, sideName(s) + QStringLiteral("  %1"),
                          {QStringLiteral("how:") + s + QStringLiteral(".how")}, look));
    }
    // Tried only after both sides' choices, so a set winner takes precedence over Hikiwake.
    out.append(choice({QStringLiteral("decision=hikiwake")}, QStringLiteral("Hikiwake"), {},
                      {Qt::white, colours::draw, false}));
    return out;
}

QList<Choice> reviews()
{
    QList<Choice> out;
    for (const QString &s : sides) {
        // Both sides read the same shared reviewSecondsLeft. Only the condition says whose review
        // it is, and Aka's is tried first.
        out.append(choice({s + QStringLiteral(".review.inReview")}, text(texts[0]),
                          {QStringLiteral("mss:reviewSecondsLeft")}, {Qt::black, colours::review, false}));
    }
    return out;
}

} // namespace

// The path is walked key by key. An object takes the key as a member name, and an array takes it
// as an index. A bad or out-of-range index, or a scalar reached before the path ends, gives
// undefined.
QJsonValue valueAt(const QJsonObject &state, const QString &path)
{
    QJsonValue v = state;
    for (const QString &key : path.split(u'.')) {
        if (v.isObject()) {
            v = v.toObject().value(key);
        } else if (v.isArray()) {
            bool ok = false;
            const int i = key.toInt(&ok);
            const QJsonArray a = v.toArray();
            v = ok && i >= 0 && i < a.size() ? a.at(i) : QJsonValue(QJsonValue::Undefined);
        } else {
            return QJsonValue(QJsonValue::Undefined);
        }
    }
    return v;
}

bool holds(const QJsonObject &state, const QString &condition)
{
    // Only one leading "!" is removed.
    const bool negated = condition.startsWith(u'!');
    const QString c = negated ? condition.mid(1) : condition;
    bool result = false;
    // ">=" is looked for before "=", which it contains. Requiring a position above 0 means the
    // path is not empty. For example, "aka.medical.downCount>=0" reads the path left of ">=" and
    // compares it with 0; a value that is not a number fails.
    if (const qsizetype ge = c.indexOf(QLatin1String(">=")); ge > 0) {
        const QJsonValue v = valueAt(state, c.left(ge));
        result = v.isDouble() && v.toDouble() >= c.mid(ge + 2).toDouble();
    } else if (const qsizetype eq = c.indexOf(u'='); eq > 0) {
        const QJsonValue v = valueAt(state, c.left(eq));
        // The value is compared as text through asText, so "rules=wkf" matches the string "wkf",
        // and "x=1" matches the number 1.0. A null or missing value never matches.
        result = !v.isUndefined() && !v.isNull() && asText(v) == c.mid(eq + 1);
    } else {
        result = truthy(valueAt(state, c));
    }
    return negated ? !result : result;
}

// An empty list holds, which is what makes a choice with no conditions a fallback.
bool allHold(const QJsonObject &state, const QStringList &conditions)
{
    for (const QString &c : conditions) {
        if (!holds(state, c))
            return false;
    }
    return true;
}

QString argument(const QJsonObject &state, const QString &arg)
{
    // A prefix is only taken when text stands before the colon. Otherwise the whole argument is
    // the path.
    const qsizetype colon = arg.indexOf(u':');
    const QString how = colon > 0 ? arg.left(colon) : QString();
    const QJsonValue v = valueAt(state, colon > 0 ? arg.mid(colon + 1) : arg);
    if (how == u"mss") {
        // A negative or missing value shows as 0:00. For example, 75 gives "1:15", with the
        // seconds padded to two digits.
        const int seconds = std::max(0, v.toInt());
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    if (how == u"next")
        return QString::number(v.toInt() + 1);
    if (how == u"how") {
        // A key missing from the hows table gives an empty argument rather than the raw key.
        const QString source = howSource(v.toString());
        return source.isEmpty() ? QString() : translated(source);
    }
    return asText(v);
}

QString fill(const QString &format, const QStringList &arguments)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // Only %1..%9 are placeholders: "%0" is kept as written, and "%10" becomes argument 1
        // followed by "0". A placeholder beyond the arguments given writes nothing. For example,
        // fill("%1, %2", {"Kata", "Final"}) gives "Kata, Final".
        if (c == u'%' && i + 1 < format.size() && format.at(i + 1).isDigit() && format.at(i + 1) != u'0') {
            const qsizetype n = format.at(i + 1).digitValue();
            if (n <= arguments.size())
                out += arguments.at(n - 1);
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

QString translated(const QString &source)
{
    // The text is passed as UTF-8, so the dash in "Next: %1 – %2" reaches translate intact.
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString howSource(const QString &key)
{
    for (const How &h : hows) {
        if (key == QLatin1String(h.key))
            return QString::fromUtf8(h.text);
    }
    return {};
}

QStringList howKeys()
{
    QStringList out;
    // Keys are returned in table order, including both keys that share "On points".
    for (const How &h : hows)
        out.append(QString::fromLatin1(h.key));
    return out;
}

QString extraBoutSource()
{
    // texts[9] ("Extra") is the strip's short name; the stage room shows texts[6] ("Extra bout")
    // instead.
    return text(texts[9]);
}

QString extraBout()
{
    return translated(extraBoutSource());
}

QStringList sourceTexts()
{
    QStringList out;
    // The room texts come first, then each how text not already listed, so "On points" appears
    // once.
    for (const char *t : texts)
        out.append(text(t));
    for (const How &h : hows) {
        if (!out.contains(text(h.text)))
            out.append(text(h.text));
    }
    return out;
}

Layout wkfLayout(bool mirrored)
{
    Layout l;
    l.name = QStringLiteral("wkf");
    // Pixels: halves 112..876, name 114..410 on two lines, score 416..740, marks 748..872, event
    // row 880..1072. The medical panel spans 16..952, the whole left half of that row.
    const Rows rows{112, 876, 114, 410, 2, 416, 740, 748, 872, 880, 1072, 16, 952};
    for (const QString &s : sides)
        addSide(l.fields, s, (s == u"aka") != mirrored, rows);
    l.fields.append(categoryLine(8, 108));
    l.fields.append(fieldNumber(8, 108));
    // The clock shares the score rows and sits between the scores: 556..1364 lies inside the gap
    // left by the score rooms, 16..546 and 1374..1904.
    l.fields.append(clock(rows.scoreTop, rows.scoreBottom));

    // The event row: the end of the bout, a review, else (unless medical
    // time stands there) rest time or the pair on deck.
    Field event;
    event.name = QStringLiteral("event");
    event.room = at(16, rows.eventTop, 1904, rows.eventBottom);
    event.inset = 0.06;
    // Tried in order: bout end, review, rest, then the pair on deck. Medical time is kept out of
    // this field only for the last two.
    event.choices = boutEnd() + reviews();
    const QStringList free = noMedical;
    event.choices.append(choice(free + QStringList{QStringLiteral("restSecondsLeft>=0")}, text(texts[1]),
                                {QStringLiteral("mss:restSecondsLeft")}, {colours::rest, {}, false}));
    // One choice per side, so either name being set is enough. Both arguments are filled, and a
    // missing one reads as empty text.
    for (const QString &s : sides) {
        event.choices.append(choice(free + QStringList{QStringLiteral("onDeck.") + s}, text(texts[2]),
                                    {QStringLiteral("onDeck.aka"), QStringLiteral("onDeck.ao")}));
    }
    l.fields.append(event);
    return l;
}

Layout teamLayout(bool mirrored)
{
    Layout l;
    l.name = QStringLiteral("team");
    // Under the teams' names, the fighters' names take two lines as on the
    // WKF board, so that a long name keeps its size.
    const Rows rows{103, 980, 252, 546, 2, 548, 862, 864, 978, 982, 1076, 432, 952};
    for (const QString &s : sides) {
        const bool onLeft = (s == u"aka") != mirrored;
        addSide(l.fields, s, onLeft, rows);
        auto place = [onLeft](const QRectF &r) { return onLeft ? r : flipped(r); };

        Field team;
        team.name = s + QStringLiteral("Team");
        team.kind = Field::Kind::Lines;
        team.room = place(at(16, 104, 704, 250));
        // For example, Aka's team reads team.akaTeam and team.akaClub.
        team.namePath = QStringLiteral("team.") + s + QStringLiteral("Team");
        team.clubPath = QStringLiteral("team.") + s + QStringLiteral("Club");
        team.lines = 1;
        team.align = onLeft ? Align::Left : Align::Right;
        l.fields.append(team);

        Field wins;
        wins.name = s + QStringLiteral("Wins");
        wins.room = place(at(16, rows.eventTop, 176, rows.eventBottom));
        wins.ink = InkClass::Digits;
        wins.inset = 0.1;
        // No conditions, so the team's victories are always shown.
        wins.choices = {choice({}, QStringLiteral("%1"),
                               {QStringLiteral("team.") + s + QStringLiteral("Victories")},
                               {Qt::black, Qt::white, false})};
        l.fields.append(wins);

        Field points;
        points.name = s + QStringLiteral("Points");
        points.room = place(at(184, rows.eventTop, 424, rows.eventBottom));
        points.inset = 0.06;
        points.align = onLeft ? Align::Left : Align::Right;
        points.choices = {
            choice({}, text(texts[8]), {QStringLiteral("team.") + s + QStringLiteral("Points")})};
        l.fields.append(points);
    }
    l.fields.append(categoryLine(2, 102));
    l.fields.append(fieldNumber(2, 102));
    l.fields.append(clock(rows.scoreTop, rows.scoreBottom));

    // Between the teams: the stage of the match, else how the bout just
    // ended, else which bout this is.
    Field stage;
    stage.name = QStringLiteral("stage");
    // Between the team-name rooms, which span 16..704 and, flipped, 1216..1904.
    stage.room = at(716, 104, 1204, 250);
    stage.inset = 0.08;
    // A decided or finished match with a winner reads in the winner's colour. Without a winner,
    // "over" reads Hikiwake and "decided" reads Match decided in the draw colour. Only after those
    // come the extra bout, the bout's end and the bout number.
    for (const char *over : {"decided", "over"}) {
        for (const QString &s : sides) {
            stage.choices.append(choice(
                {QStringLiteral("team.stage=") + QLatin1String(over), QStringLiteral("team.winner=") + s},
                text(texts[7]), {}, {Qt::white, sideColour(s), false}));
        }
    }
    stage.choices.append(choice({QStringLiteral("team.stage=over")}, QStringLiteral("Hikiwake"), {},
                                {Qt::white, colours::draw, false}));
    stage.choices.append(choice({QStringLiteral("team.stage=decided")}, text(texts[7]), {},
                                {Qt::white, colours::draw, false}));
    stage.choices.append(choice({QStringLiteral("team.stage=extra")}, text(texts[6]), {},
                                {colours::penalty, Qt::black, false}));
    for (const QString &s : sides) {
        const Look look{Qt::white, sideColour(s), false};
        stage.choices.append(choice({s + QStringLiteral(".winner"), QStringLiteral("decision=hantei")},
                                    QStringLiteral("Hantei"), {}, look));
        stage.choices.append(choice({s + QStringLiteral(".winner"), s + QStringLiteral(".how")},
                                    QStringLiteral("%1"),
                                    {QStringLiteral("how:") + s + QStringLiteral(".how")}, look));
    }
    stage.choices.append(choice({QStringLiteral("decision=hikiwake")}, QStringLiteral("Hikiwake"), {},
                                {Qt::white, colours::draw, false}));
    // team.boutCount must be a non-zero number. For example, boutIndex 2 of 5 reads "Bout 3/5".
    stage.choices.append(choice({QStringLiteral("team.boutIndex>=0"), QStringLiteral("team.boutCount")},
                                text(texts[5]),
                                {QStringLiteral("next:team.boutIndex"), QStringLiteral("team.boutCount")},
                                {Qt::white, Qt::black, false}));
    l.fields.append(stage);

    // Between the teams' scores: a review, else the bouts.
    Field event;
    event.name = QStringLiteral("event");
    // Between the two Points rooms, which end at 424 and, flipped, start at 1496.
    event.room = at(432, rows.eventTop, 1488, rows.eventBottom);
    event.inset = 0.06;
    event.choices = reviews();
    l.fields.append(event);
    Field strip;
    strip.name = QStringLiteral("strip");
    strip.kind = Field::Kind::Strip;
    // Shares the event's room and is painted after it. Its conditions hide it while a review or
    // medical time is shown, so it never covers the review text or the medical panel in that row.
    strip.room = event.room;
    strip.when = noReview + noMedical;
    l.fields.append(strip);
    return l;
}

Layout layoutNamed(const QString &name, bool mirrored)
{
    // Any name other than "team" gives the WKF layout.
    return name == u"team" ? teamLayout(mirrored) : wkfLayout(mirrored);
}

QList<Chooser> chooser()
{
    // The team condition is tried first, so a team match under WKF rules is shown on the team
    // layout.
    return {{QStringLiteral("team.active"), QStringLiteral("team")},
            {QStringLiteral("rules=wkf"), QStringLiteral("wkf")}};
}

QString layoutFor(const QJsonObject &state)
{
    for (const Chooser &c : chooser()) {
        if (holds(state, c.condition))
            return c.layout;
    }
    return {};
}

QString layoutFor(const MatchState &state)
{
    // Asked at every change of the match: only what the choosers read, not
    // the whole state.
    return layoutFor(
        QJsonObject{{QStringLiteral("rules"), rulesKey(state.rules)},
                    {QStringLiteral("team"), QJsonObject{{QStringLiteral("active"), state.team.active}}}});
}

} // namespace hall
