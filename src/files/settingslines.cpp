// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/settingslines.h"

#include "match/textnumber.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace settingslines {

namespace {

// 0x80..0x9F of the Western 8-bit code page; the five unassigned bytes map
// to the control characters of the same number, as Latin-1 has them.
constexpr char16_t western80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString valueOf(Rule rule, const QString &text)
{
    switch (rule) {
    case Rule::Text:
        return text;
    case Rule::Scale:
        return leadingNumber(text, true) == 0 ? QStringLiteral("1") : text;
    case Rule::PointGap:
        return leadingInt(text) == 0 ? QStringLiteral("8") : text;
    case Rule::Flag:
        return isTicked(text) ? QStringLiteral("1") : QString();
    }
    return text;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The byte of the Western 8-bit code page for c, or -1 when it has none (the
// five unassigned bytes count as their control characters, as on reading).
int westernByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (western80[i] == u)
            return 0x80 + i;
    }
    return -1;
}

// The line in the Western code page, or nothing when a character does not
// fit it or the bytes would be read back as UTF-8 text of other characters.
std::optional<QByteArray> westernLine(const QString &line)
{
    QByteArray bytes(line.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const int b = westernByte(line[i]);
        if (b < 0)
            return std::nullopt;
        bytes[i] = static_cast<char>(b);
    }
    if (decodeLine(bytes) != line)
        return std::nullopt;
    return bytes;
}

} // namespace

Values defaults()
{
    Values v;
    for (int n = 0; n < LineCount; ++n)
        v[n] = QString::fromLatin1(lineRules[n].missing);
    return v;
}

QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? western80[b - 0x80] : char16_t(b));
    }
    return text;
}

bool isTicked(const QString &line)
{
    static const QRegularExpression one(QStringLiteral("^[ \\t]*\\+?0*1(\\.0*)?[ \\t]*$"));
    return one.match(line).hasMatch();
}

Values read(QByteArrayView bytes)
{
    Values values = defaults();
    const bool cut = bytes.size() > maxFileBytes;
    if (cut)
        bytes = bytes.first(maxFileBytes);
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    for (int n = 0; n < LineCount && pos < size; ++n) {
        qsizetype end = pos;
        while (end < size && !isLineEnd(bytes[end]))
            ++end;
        // A line whose end lies beyond what was read is not known whole;
        // so is a CR at the very edge, whose LF may follow unseen.
        if (cut && (end == size || (end == size - 1 && bytes[end] == '\r')))
            break;
        const QByteArrayView raw = bytes.sliced(pos, end - pos);
        if (end < size)
            pos = (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ? end + 2 : end + 1;
        else
            pos = end;
        if (raw.size() > 4 * maxLineChars)
            continue;
        const QString text = decodeLine(raw);
        if (text.size() > maxLineChars)
            continue;
        values[n] = valueOf(lineRules[n].rule, text);
    }
    return values;
}

QByteArray write(const Values &values)
{
    std::array<QString, LineCount> lines;
    for (int n = 0; n < LineCount; ++n)
        lines[n] = QString(values[n]).replace(u'\r', u' ').replace(u'\n', u' ');
    // Older installations read the file in the Western code page only, so
    // it is kept whenever it can hold the whole file.
    QByteArray western;
    for (const QString &line : lines) {
        const std::optional<QByteArray> bytes = westernLine(line);
        if (!bytes) {
            western.clear();
            break;
        }
        western += *bytes + "\r\n";
    }
    if (!western.isEmpty())
        return western;
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

} // namespace settingslines
