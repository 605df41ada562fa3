// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

struct MatchState;

// The board for reading across a hall (the WKF rules and team matches): a
// set of rooms, each holding one text, a coloured box, a name with its club
// and flag, or the strip of a team match's bouts. What a room shows is read
// from the match's JSON (toJson of MatchState) by small conditions and
// formats, so that the browser board reads the very same description from
// the table the build takes from here and shows what the window shows.
namespace hall {

// ---- reading the match
// The value at a dotted path of the state ("aka.review.cards",
// "team.bouts.2.result"); undefined where there is none.
QJsonValue valueAt(const QJsonObject &state, const QString &path);
// A condition on the state: "path" holds for true, a number other than 0,
// a text that is not empty, an object or a list; "path=text" when the value
// reads as that text; "path>=n" for a number of at least n. A leading "!"
// turns any of them round.
bool holds(const QJsonObject &state, const QString &condition);
bool allHold(const QJsonObject &state, const QStringList &conditions);
// An argument of a format: "path" (the value as text), "mss:path" (seconds as
// m:ss), "next:path" (a number plus one), "how:path" (how a bout was won, in
// words of the board's language).
QString argument(const QJsonObject &state, const QString &argument);
// The format's %1..%9 replaced by the arguments, once each, left to right;
// a % not followed by a digit stays.
QString fill(const QString &format, const QStringList &arguments);

// The texts of the board in the language of the program: the format of a
// choice, as written in the layout, translated.
QString translated(const QString &source);
// How a bout was won (SideState::how) as its source text, "" for a key the
// board does not name; and every key it names.
QString howSource(const QString &key);
QStringList howKeys();
// The strip's name for the extra bout, translated.
QString extraBout();
// Every source text the layouts may show translated, for the browser's
// dictionaries.
QStringList sourceTexts();

// ---- the rooms
// The part of a text's ink a room is sized by: digits (scores, the clock),
// capitals and letters without descenders (the marks), or any words (names,
// with accents and descenders).
enum class InkClass { Digits, Caps, Words };
enum class Align { Left, Centre, Right };

// How a text is shown: its colour, the room's fill behind it (none when
// invalid) and a line through it.
struct Look {
    QColor ink = Qt::white;
    QColor fill;
    bool strike = false;
};

// One way a text room can read: shown when all conditions hold (the first
// choice whose conditions hold is shown; none hides the room).
struct Choice {
    QStringList when;
    QString format; // source text, translated when shown
    QStringList arguments;
    Look look;
};

struct Field {
    enum class Kind {
        Box,   // a coloured area
        Text,  // one text fitted into its room
        Lines, // a name with a flag before it and its club on a second line
        Strip, // a team match's bouts, one cell each
    };
    QString name;
    Kind kind = Kind::Text;
    // In fractions of the board's width and height.
    QRectF room;
    // Box: its colour.
    QColor fill;
    // Text: the choices; the room's fill (if the choice has one) covers the
    // room, the text stands inside it by `inset` of the room's height.
    QList<Choice> choices;
    InkClass ink = InkClass::Words;
    Align align = Align::Centre;
    double inset = 0;
    // Lines: the paths of the name and of the club or country code, one line
    // (the name alone, with the flag) or two.
    QString namePath, clubPath;
    int lines = 2;
    // Lines and Strip: shown while these hold.
    QStringList when;
};

struct Layout {
    QString name;
    QList<Field> fields; // painted in this order
};

// The layouts, plain or mirrored (Aka on the right).
Layout wkfLayout(bool mirrored);
Layout teamLayout(bool mirrored);
Layout layoutNamed(const QString &name, bool mirrored);

// Which layout a state is shown on: the first of chooser() whose condition
// holds, "" for none (the design's board).
struct Chooser {
    QString condition;
    QString layout;
};
QList<Chooser> chooser();
QString layoutFor(const QJsonObject &state);
QString layoutFor(const MatchState &state);

// The numbers by which texts are fitted into their rooms, shared with the
// browser board through the table.
namespace rule {
// Air on each side of a text, in pixels: ceil(px * padPerPixel) + padExtra.
inline constexpr double padPerPixel = 0.04;
inline constexpr int padExtra = 1;
// Pixels of width a text needs beyond its advance and its air.
inline constexpr int widthExtra = 2;
inline constexpr int minPixels = 4;
// A name room of two lines: the name takes nameShare of its height.
inline constexpr double nameShare = 0.56;
// A flag is the name's cap height high, flagAspect times as wide, with
// flagGap line heights before the name.
inline constexpr double flagAspect = 1.5;
inline constexpr double flagGap = 0.25;
// Between the cells of the strip, and inside each: fractions of its height.
inline constexpr double stripGap = 0.1;
inline constexpr double stripInset = 0.12;
} // namespace rule

// The colours of the board beyond the sides' own.
namespace colours {
inline const QColor review{0xFF, 0x8C, 0x00}; // the orange "VR"
inline const QColor penalty{0xFF, 0xD4, 0x00};
inline const QColor medical{0x00, 0x96, 0x3C};
inline const QColor draw{0x60, 0x60, 0x60};
inline const QColor dim{0x90, 0x90, 0x90};
inline const QColor rest{0x80, 0xE0, 0xFF};
inline const QColor pending{0x30, 0x30, 0x30};
inline const QColor pendingInk{0xB0, 0xB0, 0xB0};
} // namespace colours

} // namespace hall
