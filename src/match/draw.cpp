// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/draw.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The required columns are bout, category, Aka name, Aka club, Ao name and Ao club, in that order.
constexpr int columnCount = 6;
// The optional columns that the header row may name after the six: team,
// round and draw.
constexpr int optionalColumns = 3;
// Up to nine fields of each record are kept; any later field only counts and marks extraText.
constexpr int keptColumns = columnCount + optionalColumns;
// A field is collected up to this many characters before trimming; what
// follows is only scanned for the field's end, so that a field of
// megabytes costs no memory and no quadratic search.
constexpr qsizetype collectedFieldLength = 2 * draw::maxFieldLength;
// How often the splitter looks whether it should stop (characters).
constexpr qsizetype cancelCheckEvery = 64 * 1024;

// Splits the text into records of fields, keeping the line on which each
// record starts. A quoted field may run over several lines. Only the seven
// columns a draw may have are kept; of any further fields the record keeps
// their number and whether one held text.
struct Record {
    // This is the line on which the record starts, even when a quoted field carries it over later
    // lines. Error messages use it.
    int line = 0;
    QStringList fields;
    // Every field seen is counted, the ones not kept included, so that messages can report the
    // real column count.
    int fieldCount = 0;
    bool extraText = false;
    // This is set when a field ran past the collected length or, once cleaned, is longer than
    // draw::maxFieldLength.
    bool fieldTooLong = false;
};

struct Splitter {
    QList<Record> records;
    QString error; // with its line number
};

// A null pointer means the caller gave no way to cancel. A relaxed load is enough because only the
// flag itself is read.
bool stopped(const std::atomic<bool> *cancelled)
{
    return cancelled && cancelled->load(std::memory_order_relaxed);
}

const QString cancelledText = QStringLiteral("reading was cancelled");

QString tooManyRows(int line)
{
    return QCoreApplication::translate("Draw", "line %1: a draw holds at most %2 bouts")
        .arg(line)
        .arg(draw::maxRows);
}

// This works as a one-pass state machine over the characters. Inside quotes a doubled quote gives
// one quote and a single quote ends the quoting. Outside quotes the separator ends a field and CR
// or LF ends a record. For example, "Smith, J.",Dojo gives the two fields Smith, J. and Dojo.
Splitter split(const QString &text, QChar separator, const std::atomic<bool> *cancelled)
{
    Splitter out;
    Record record;
    QString field;
    bool fieldOverflow = false; // more than collectedFieldLength characters
    bool quoted = false;        // inside a quoted field
    bool fieldQuoted = false;   // this field began with a quote
    // This tells a blank line from a record that holds something, even if only a separator or an
    // empty quoted field.
    bool recordStarted = false;
    int line = 1;
    record.line = 1;
    const qsizetype n = text.size();
    auto add = [&](QChar c) {
        // Blanks before an unquoted field are trimmed anyway.
        if (field.isEmpty() && !fieldQuoted && c.isSpace())
            return;
        // Characters past the collected length are dropped, but the overflow flag still makes the
        // field count as too long.
        if (field.size() < collectedFieldLength)
            field += c;
        else
            fieldOverflow = true;
    };
    auto endField = [&] {
        // Control characters are removed and the field is trimmed before its length is measured,
        // so quoted fields lose their outer blanks too.
        const QString clean = statelimits::withoutControlCharacters(field).trimmed();
        if (fieldOverflow || clean.size() > draw::maxFieldLength)
            record.fieldTooLong = true;
        ++record.fieldCount;
        if (record.fields.size() < keptColumns)
            record.fields.append(clean);
        else if (!clean.isEmpty())
            record.extraText = true;
        // The field state is reset so that the next field starts unquoted and empty.
        field.clear();
        fieldOverflow = false;
        fieldQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        // Blank lines between rows are skipped.
        const bool blank = record.fieldCount == 1 && record.fields.front().isEmpty() && !recordStarted;
        if (!blank)
            out.records.append(record);
        record = Record{};
        recordStarted = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        // i % cancelCheckEvery is 0 at the very first character, so a cancel that came before the
        // call is seen at once.
        if (i % cancelCheckEvery == 0 && stopped(cancelled)) {
            out.error = cancelledText;
            return out;
        }
        // The header row and the most bouts a draw may hold.
        if (out.records.size() > draw::maxRows + 1) {
            out.error = tooManyRows(out.records.constLast().line);
            return out;
        }
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one literal quote and consumes both
                // characters.
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    add(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Newlines inside a quoted field advance the line counter but not record.line, so
                // later errors still name the right line.
                if (c == u'\n')
                    ++line;
                add(c);
            }
            continue;
        }
        // A quote opens quoting only at the start of a field. Leading blanks are not collected, so
        // ' "x"' opens quoting, while in ab"c the quote is plain text.
        if (c == u'"' && field.isEmpty() && !fieldQuoted) {
            quoted = true;
            fieldQuoted = true;
            recordStarted = true;
        } else if (c == separator) {
            recordStarted = true;
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as a single line end, and a lone CR also ends a record.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            endRecord();
            ++line;
            record.line = line;
        } else if (fieldQuoted) {
            if (!c.isSpace()) {
                out.error =
                    QCoreApplication::translate("Draw", "line %1: text after a closing quote").arg(line);
                return out;
            }
        } else {
            recordStarted = true;
            add(c);
        }
    }
    // An unclosed quote is reported at the line where its record began, which may be far above the
    // end of the file.
    if (quoted) {
        out.error =
            QCoreApplication::translate("Draw", "line %1: a quoted field is not closed").arg(record.line);
        return out;
    }
    // This closes a last record that has no line break after it. A trailing line break leaves
    // nothing started, so no empty record is added.
    if (recordStarted || !field.isEmpty() || fieldQuoted)
        endRecord();
    // The last record is added after the loop, so the row limit is checked once more here.
    if (out.records.size() > draw::maxRows + 1)
        out.error = tooManyRows(out.records.constLast().line);
    return out;
}

bool allowsDraw(const QString &field)
{
    static const QStringList yes{QStringLiteral("yes"),     QStringLiteral("y"),    QStringLiteral("x"),
                                 QStringLiteral("1"),       QStringLiteral("true"), QStringLiteral("draw"),
                                 QStringLiteral("hikiwake")};
    // The comparison ignores case; any other text, the empty field included, does not allow a
    // draw.
    return yes.contains(field.toLower());
}

// The header row names the separator: the one of the two that it holds.
QChar separatorOf(const QString &text)
{
    // Only the first line is looked at. A tie, none of either included, gives the comma: "a;b;c,d"
    // gives ';' and "a,b;c,d" gives ','.
    const qsizetype end = text.indexOf(u'\n');
    const QString header = text.left(end < 0 ? text.size() : end);
    return header.count(u';') > header.count(u',') ? QChar(u';') : QChar(u',');
}

QString tooLargeText()
{
    // Shifting by 20 turns bytes into whole megabytes, rounding down.
    return QCoreApplication::translate("Draw", "the file is larger than %1 MB; a draw is far smaller")
        .arg(draw::maxFileBytes >> 20);
}

} // namespace

namespace draw {

// The errors are shown to the operator, in the chosen language; this library
// links QtCore only, hence QCoreApplication::translate.
DrawFile parse(QByteArrayView bytes, const std::atomic<bool> *cancelled)
{
    DrawFile file;
    // The size is checked before decoding, so an oversized input is never turned into text.
    if (bytes.size() > maxFileBytes) {
        file.errors << tooLargeText();
        return file;
    }
    // One stateless pass over the whole buffer only tells whether any byte sequence is invalid,
    // not where it is.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        // Name the first line that is not UTF-8 (a file saved as Latin-1).
        int line = 1;
        qsizetype start = 0;
        // Each line is decoded on its own until one fails, and line stays at the 1-based number of
        // that line.
        while (start < bytes.size()) {
            qsizetype end = start;
            while (end < bytes.size() && bytes[end] != '\n')
                ++end;
            QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = probe(bytes.sliced(start, end - start));
            if (probe.hasError())
                break;
            ++line;
            start = end + 1;
        }
        file.errors << QCoreApplication::translate("Draw", "line %1: not UTF-8 text (save the file as UTF-8)")
                           .arg(line);
        return file;
    }
    // Removing a leading byte-order mark keeps it out of the first header field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A file of only blanks and line breaks is reported as empty rather than as a header with too
    // few columns.
    if (text.trimmed().isEmpty()) {
        file.errors << QCoreApplication::translate("Draw", "the file is empty");
        return file;
    }
    // The separator is chosen from the header line alone and then applies to every row.
    const Splitter s = split(text, separatorOf(text), cancelled);
    if (!s.error.isEmpty()) {
        file.errors << s.error;
        return file;
    }
    int errorCount = 0;
    // Every error is counted, but only the first maxErrorsListed are written out; the rest are
    // summed up at the end.
    auto fail = [&](int line, const QString &why) {
        if (++errorCount <= maxErrorsListed)
            file.errors << QCoreApplication::translate("Draw", "line %1: %2").arg(line).arg(why);
    };
    const QList<Record> &records = s.records;
    // Only the number of header fields is checked here; the names of the six required columns are
    // not compared.
    if (records.isEmpty() || records.front().fieldCount < columnCount) {
        file.errors << QCoreApplication::translate(
            "Draw",
            "line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club");
        return file;
    }
    // The optional columns the header names, in their places after the six.
    int teamColumn = -1, roundColumn = -1, drawColumn = -1;
    int columns = columnCount;
    const Record &header = records.front();
    // The optional names are read in order after the sixth column, each taken once. The first
    // unknown or repeated name stops the scan, and columns ends just before it. Example:
    // "…,round,team,notes" gives roundColumn 6, teamColumn 7 and columns 8, so text under notes
    // makes that row an error.
    for (int i = columnCount; i < header.fields.size(); ++i) {
        const QString name = header.fields.at(i).toLower();
        if (name == u"team" && teamColumn < 0)
            teamColumn = i;
        else if (name == u"round" && roundColumn < 0)
            roundColumn = i;
        else if (name == u"draw" && drawColumn < 0)
            drawColumn = i;
        else
            break;
        columns = i + 1;
    }
    // A header field that is too long is listed, but the rows are still checked so that all their
    // errors show at once.
    if (records.front().fieldTooLong)
        fail(records.front().line,
             QCoreApplication::translate("Draw", "a field longer than %1 characters").arg(maxFieldLength));
    for (qsizetype r = 1; r < records.size(); ++r) {
        const Record &rec = records.at(r);
        // Rows with too few fields are listed and skipped, and checking goes on with the next row.
        if (rec.fieldCount < columnCount) {
            fail(rec.line,
                 QCoreApplication::translate("Draw", "%1 columns, six are needed").arg(rec.fieldCount));
            continue;
        }
        // Text beyond the columns the header names.
        bool beyond = rec.extraText;
        for (int i = columns; i < rec.fields.size(); ++i)
            beyond = beyond || !rec.fields.at(i).isEmpty();
        if (beyond) {
            fail(rec.line,
                 columns > columnCount
                     ? QCoreApplication::translate("Draw", "%1 columns, %2 at most (a name with a "
                                                           "comma needs double quotes)")
                           .arg(rec.fieldCount)
                           .arg(columns)
                     : QCoreApplication::translate("Draw", "%1 columns, six are needed (a name with a "
                                                           "comma needs double quotes)")
                           .arg(rec.fieldCount));
            continue;
        }
        if (rec.fieldTooLong) {
            fail(
                rec.line,
                QCoreApplication::translate("Draw", "a field longer than %1 characters").arg(maxFieldLength));
            continue;
        }
        DrawRow row;
        row.card.number = rec.fields.at(0);
        row.card.category = rec.fields.at(1);
        row.card.competitor(Side::Aka) = {rec.fields.at(2), rec.fields.at(3)};
        row.card.competitor(Side::Ao) = {rec.fields.at(4), rec.fields.at(5)};
        // A row may stop after its six fields; optional columns it leaves off stay empty or false.
        if (teamColumn >= 0 && teamColumn < rec.fields.size())
            row.team = rec.fields.at(teamColumn);
        if (roundColumn >= 0 && roundColumn < rec.fields.size())
            row.round = rec.fields.at(roundColumn);
        if (drawColumn >= 0 && drawColumn < rec.fields.size())
            row.drawAllowed = allowsDraw(rec.fields.at(drawColumn));
        // Both names are required, while the clubs may be empty.
        if (row.card.competitor(Side::Aka).name.isEmpty())
            fail(rec.line, QCoreApplication::translate("Draw", "no Aka name"));
        else if (row.card.competitor(Side::Ao).name.isEmpty())
            fail(rec.line, QCoreApplication::translate("Draw", "no Ao name"));
        else
            file.rows.append(row);
    }
    if (errorCount > maxErrorsListed)
        file.errors << QCoreApplication::translate("Draw", "and %1 more rows with errors")
                           .arg(errorCount - maxErrorsListed);
    // The result is all or nothing: any error drops every row, and no error with no rows becomes
    // an error. A DrawFile therefore holds rows or errors, never both.
    if (!file.errors.isEmpty())
        file.rows.clear();
    else if (file.rows.isEmpty())
        file.errors << QCoreApplication::translate("Draw", "the file holds no bouts below its header row");
    return file;
}

DrawFile read(const QString &path, const std::atomic<bool> *cancelled)
{
    DrawFile file;
    const QByteArray name = QFile::encodeName(path);
    // Opened without waiting, so that a FIFO without a writer (or a device)
    // cannot hold the reading up; it is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.errors
            << QCoreApplication::translate("Draw", "cannot read %1: %2").arg(path, qt_error_string(errno));
        return file;
    }
    QByteArray bytes;
    struct stat st {};
    // Devices, FIFOs and directories are refused here, as is a file whose status cannot be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.errors << QCoreApplication::translate("Draw", "%1 is not a plain file").arg(path);
    } else if (st.st_size > maxFileBytes) {
        file.errors << tooLargeText();
    } else {
        constexpr qsizetype piece = 1024 * 1024;
        // One byte beyond the limit tells a file that grew past it.
        while (bytes.size() <= maxFileBytes) {
            if (stopped(cancelled)) {
                file.errors << cancelledText;
                break;
            }
            const qsizetype before = bytes.size();
            bytes.resize(before + piece);
            const ssize_t got = ::read(fd, bytes.data() + before, static_cast<size_t>(piece));
            // A read cut short by a signal is retried without counting as an error.
            if (got < 0 && errno == EINTR) {
                bytes.resize(before);
                continue;
            }
            if (got < 0) {
                file.errors << QCoreApplication::translate("Draw", "cannot read %1: %2")
                                   .arg(path, qt_error_string(errno));
                break;
            }
            bytes.resize(before + got);
            // A read of zero bytes is the end of the file.
            if (got == 0)
                break;
        }
        // A file that grew after fstat is caught here, because the loop reads up to one byte
        // beyond the limit.
        if (file.errors.isEmpty() && bytes.size() > maxFileBytes)
            file.errors << tooLargeText();
    }
    ::close(fd);
    if (!file.errors.isEmpty())
        return file;
    // The same cancel flag goes on to parsing, so a cancel during the split also stops the work.
    return parse(bytes, cancelled);
}

QByteArray toJson(const Kept &kept)
{
    QJsonArray rows;
    for (qsizetype i = 0; i < kept.rows.size(); ++i) {
        const DrawRow &r = kept.rows.at(i);
        rows.append(QJsonObject{{QStringLiteral("bout"), r.card.number},
                                {QStringLiteral("category"), r.card.category},
                                {QStringLiteral("akaName"), r.card.competitor(Side::Aka).name},
                                {QStringLiteral("akaClub"), r.card.competitor(Side::Aka).club},
                                {QStringLiteral("aoName"), r.card.competitor(Side::Ao).name},
                                {QStringLiteral("aoClub"), r.card.competitor(Side::Ao).club},
                                {QStringLiteral("team"), r.team},
                                {QStringLiteral("round"), r.round},
                                {QStringLiteral("drawAllowed"), r.drawAllowed},
                                {QStringLiteral("result"), kept.results.value(i)}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("draw"), rows}}).toJson(QJsonDocument::Compact);
}

std::optional<Kept> keptFromJson(const QByteArray &bytes)
{
    if (bytes.size() > maxFileBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue rowsValue = doc.object().value(QStringLiteral("draw"));
    if (!rowsValue.isArray())
        return std::nullopt;
    const QJsonArray rows = rowsValue.toArray();
    // A row limit that is too high rejects the whole stored draw rather than cutting it short.
    if (rows.size() > maxRows)
        return std::nullopt;
    Kept kept;
    bool fits = true;
    // Each field is cleaned as the splitter cleans file fields. A missing or non-string value
    // gives an empty string, and any field too long clears fits.
    const auto text = [&fits](const QJsonObject &o, const char *key) {
        const QString t =
            statelimits::withoutControlCharacters(o.value(QLatin1String(key)).toString()).trimmed();
        fits = fits && t.size() <= maxFieldLength;
        return t;
    };
    for (const QJsonValue &v : rows) {
        // One entry that is not an object rejects the whole stored draw.
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        DrawRow r;
        r.card.number = text(o, "bout");
        r.card.category = text(o, "category");
        r.card.competitor(Side::Aka) = {text(o, "akaName"), text(o, "akaClub")};
        r.card.competitor(Side::Ao) = {text(o, "aoName"), text(o, "aoClub")};
        r.team = text(o, "team");
        r.round = text(o, "round");
        // A missing or non-boolean value gives false.
        r.drawAllowed = o.value(QStringLiteral("drawAllowed")).toBool();
        kept.rows.append(r);
        // One result is appended per row, so results always has exactly as many entries as rows.
        kept.results.append(text(o, "result"));
    }
    // Field lengths are judged after the loop, and any field too long rejects the whole draw
    // instead of a single row.
    if (!fits)
        return std::nullopt;
    return kept;
}

} // namespace draw
