#include "match/draw.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

constexpr int columnCount = 6;

// Splits the text into records of fields, keeping the line on which each
// record starts. A quoted field may run over several lines.
struct Record {
    int line = 0;
    QStringList fields;
};

struct Splitter {
    QList<Record> records;
    QString error; // with its line number
};

Splitter split(const QString &text, QChar separator)
{
    Splitter out;
    Record record;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool fieldQuoted = false; // this field began with a quote
    bool recordStarted = false;
    int line = 1;
    record.line = 1;
    const qsizetype n = text.size();
    auto endField = [&] {
        record.fields.append(fieldQuoted ? field : field.trimmed());
        field.clear();
        fieldQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        // Blank lines between rows are skipped.
        const bool blank = record.fields.size() == 1 && record.fields.front().isEmpty() && !recordStarted;
        if (!blank)
            out.records.append(record);
        record = Record{};
        recordStarted = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"' && field.trimmed().isEmpty() && !fieldQuoted) {
            quoted = true;
            fieldQuoted = true;
            recordStarted = true;
            field.clear();
        } else if (c == separator) {
            recordStarted = true;
            endField();
        } else if (c == u'\r' || c == u'\n') {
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
            field += c;
        }
    }
    if (quoted) {
        out.error =
            QCoreApplication::translate("Draw", "line %1: a quoted field is not closed").arg(record.line);
        return out;
    }
    if (recordStarted || !field.isEmpty() || fieldQuoted)
        endRecord();
    return out;
}

// The header row names the separator: the one of the two that it holds.
QChar separatorOf(const QString &text)
{
    const qsizetype end = text.indexOf(u'\n');
    const QString header = text.left(end < 0 ? text.size() : end);
    return header.count(u';') > header.count(u',') ? QChar(u';') : QChar(u',');
}

} // namespace

namespace draw {

// The errors are shown to the operator, in the chosen language; this library
// links QtCore only, hence QCoreApplication::translate.
DrawFile parse(QByteArrayView bytes)
{
    DrawFile file;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        // Name the first line that is not UTF-8 (a file saved as Latin-1).
        int line = 1;
        qsizetype start = 0;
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
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.trimmed().isEmpty()) {
        file.errors << QCoreApplication::translate("Draw", "the file is empty");
        return file;
    }
    const Splitter s = split(text, separatorOf(text));
    if (!s.error.isEmpty()) {
        file.errors << s.error;
        return file;
    }
    int errorCount = 0;
    auto fail = [&](int line, const QString &why) {
        if (++errorCount <= maxErrorsListed)
            file.errors << QCoreApplication::translate("Draw", "line %1: %2").arg(line).arg(why);
    };
    const QList<Record> &records = s.records;
    if (records.isEmpty() || records.front().fields.size() < columnCount) {
        file.errors << QCoreApplication::translate(
            "Draw",
            "line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club");
        return file;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        const Record &rec = records.at(r);
        if (rec.fields.size() < columnCount) {
            fail(rec.line,
                 QCoreApplication::translate("Draw", "%1 columns, six are needed").arg(rec.fields.size()));
            continue;
        }
        if (rec.fields.size() > columnCount) {
            bool extraEmpty = true;
            for (qsizetype i = columnCount; i < rec.fields.size(); ++i)
                extraEmpty = extraEmpty && rec.fields.at(i).isEmpty();
            if (!extraEmpty) {
                fail(rec.line,
                     QCoreApplication::translate(
                         "Draw", "%1 columns, six are needed (a name with a comma needs double quotes)")
                         .arg(rec.fields.size()));
                continue;
            }
        }
        DrawRow row;
        row.card.number = rec.fields.at(0);
        row.card.category = rec.fields.at(1);
        row.card.competitor(Side::Aka) = {rec.fields.at(2), rec.fields.at(3)};
        row.card.competitor(Side::Ao) = {rec.fields.at(4), rec.fields.at(5)};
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
    if (!file.errors.isEmpty())
        file.rows.clear();
    else if (file.rows.isEmpty())
        file.errors << QCoreApplication::translate("Draw", "the file holds no bouts below its header row");
    return file;
}

} // namespace draw
