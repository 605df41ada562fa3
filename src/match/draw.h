#pragma once

#include "match/boutcard.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// One row of the draw: a bout as the organisers planned it.
struct DrawRow {
    BoutCard card;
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
// ao club. The file is UTF-8 (a byte order mark is allowed) with a header
// row; fields are separated by commas or, in files from spreadsheets set to
// a decimal comma, by semicolons (the header row tells which), and a field
// in double quotes may hold the separator, line breaks and "" for a quote.
// A row with an error makes the whole file fail, so that a draw is never
// half loaded.
DrawFile parse(QByteArrayView bytes);

// Errors after this many are summed up in one last line.
inline constexpr int maxErrorsListed = 20;

} // namespace draw
