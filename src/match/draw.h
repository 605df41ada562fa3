// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/boutcard.h"
#include "match/statelimits.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <utility>

// One row of the draw: a bout as the organisers planned it, with its round
// ("Final", "Pool A") and whether it may end level (round robin), where
// the file has those columns.
struct DrawRow {
    DrawRow() = default;
    DrawRow(BoutCard card, QString round = {}, bool drawAllowed = false)
        : card(std::move(card)), round(std::move(round)), drawAllowed(drawAllowed)
    {}

    BoutCard card;
    // The team match the bout belongs to, from the optional team column;
    // empty for a bout of its own.
    QString team = {};
    QString round = {};
    bool drawAllowed = false;
    friend bool operator==(const DrawRow &, const DrawRow &) = default;
};

// A draw read from a file: every row, or no row and the reasons.
struct DrawFile {
    QList<DrawRow> rows;
    // "line 7: no Ao name"; empty when the file was read in full.
    QStringList errors;
    bool ok() const { return errors.isEmpty(); }
};

namespace draw {

// The columns, in this order: bout, category, aka name, aka club, ao name,
// ao club; then, where the header row names them, "team", "round" and
// "draw" in any order. Consecutive rows with the same text in the team
// column are the bouts of one team match (a row may leave it empty); a draw
// column of yes, y, x, 1, true, draw or hikiwake lets the bout end level.
// The file is UTF-8 (a byte order mark is allowed) with a header row; fields
// are separated by commas or, in files from spreadsheets set to a decimal
// comma, by semicolons (the header row tells which), and a field in double
// quotes may hold the separator, line breaks and "" for a quote. A row with
// an error makes the whole file fail, so that a draw is never half loaded.
// Control characters in a field are taken out (a line break or tab becomes a
// space) and the field is trimmed.
// Parsing stops early, with an error, when `cancelled` turns true.
DrawFile parse(QByteArrayView bytes, const std::atomic<bool> *cancelled = nullptr);

// Reads and parses the draw file at path. Only a plain file is read: a FIFO,
// a device or a folder is refused at once, without waiting for a writer.
// The file is read in pieces, and reading stops when `cancelled` turns true.
DrawFile read(const QString &path, const std::atomic<bool> *cancelled = nullptr);

// Limits far beyond any real draw (a tournament day has a few hundred
// bouts), so that a wrong or hostile file is refused with a message instead
// of filling the memory: bouts below the header row, characters in one field
// (after trimming), and the size of the file.
inline constexpr int maxRows = 10'000;
inline constexpr qsizetype maxFieldLength = statelimits::maxTextLength;
inline constexpr qsizetype maxFileBytes = 32 * 1024 * 1024;

// Errors after this many are summed up in one last line.
inline constexpr int maxErrorsListed = 20;

// A loaded draw with each bout's result ("Aka 8:2", "" while not fought),
// as the journal keeps it beside the matches, so that a restored match
// brings its draw back.
struct Kept {
    QList<DrawRow> rows;
    QStringList results;
    friend bool operator==(const Kept &, const Kept &) = default;
};
QByteArray toJson(const Kept &kept);
// Nothing for bytes that are no kept draw or hold more than a draw may (rows,
// field lengths); control characters are taken out as on import.
std::optional<Kept> keptFromJson(const QByteArray &bytes);

} // namespace draw
