// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the draw reader: it must never crash, a file is
// read in full or not at all, every bout it gives has both names, and no
// field it gives is longer than a field may be or holds a control character.
#include "match/draw.h"

#include <cstdint>
#include <cstdlib>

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
    const DrawFile file = draw::parse(bytes);
    check(file.ok() != file.rows.isEmpty());
    check(file.errors.size() <= draw::maxErrorsListed + 1);
    check(file.rows.size() <= draw::maxRows);
    for (const DrawRow &row : file.rows) {
        check(!row.card.competitor(Side::Aka).name.isEmpty());
        check(!row.card.competitor(Side::Ao).name.isEmpty());
        const BoutCard &c = row.card;
        for (const QString &field :
             {c.number, c.category, c.competitor(Side::Aka).name, c.competitor(Side::Aka).club,
              c.competitor(Side::Ao).name, c.competitor(Side::Ao).club}) {
            check(field.size() <= draw::maxFieldLength);
            check(!statelimits::hasControlCharacter(field));
        }
    }
    return 0;
}
