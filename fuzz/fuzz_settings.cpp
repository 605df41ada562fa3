// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the settings reader: it must never crash, every
// value must obey its line's rule, and saving what was read must read back
// the same.
#include "files/settingslines.h"
#include "match/textnumber.h"

#include <cstdint>
#include <cstdlib>

using namespace settingslines;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Values values = read(bytes);
    bool leadingBom = false;
    for (int n = 0; n < LineCount; ++n) {
        const QString &v = values[n];
        check(v.size() <= maxLineChars);
        check(!v.contains(u'\r') && !v.contains(u'\n'));
        leadingBom = leadingBom || v.startsWith(QChar(0xFEFF));
        switch (lineRules[n].rule) {
        case Rule::Text:
            break;
        case Rule::Scale:
            check(leadingNumber(v, true) != 0);
            break;
        case Rule::PointGap:
            check(leadingInt(v) != 0);
            break;
        case Rule::Flag:
            check(v.isEmpty() || v == QStringLiteral("1"));
            break;
        }
    }
    // A byte order mark at the start of a line is dropped on reading, so a
    // value that still starts with one cannot come back unchanged.
    if (!leadingBom)
        check(read(write(values)) == values);
    return 0;
}
