// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the draw reader and to the reader of the draw kept
// beside the journal: neither may crash; a file is read in full or not at
// all, every bout the CSV gives has both names, and no field either gives is
// longer than a field may be or holds a control character; a kept draw reads
// back as it was written.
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
    if (const std::optional<draw::Kept> kept = draw::keptFromJson(bytes.toByteArray())) {
        check(kept->rows.size() <= draw::maxRows);
        check(kept->results.size() == kept->rows.size());
        for (const DrawRow &row : kept->rows) {
            for (const QString &field :
                 {row.card.number, row.card.category, row.card.competitor(Side::Aka).name,
                  row.card.competitor(Side::Ao).name, row.team, row.round}) {
                check(field.size() <= draw::maxFieldLength);
                check(!statelimits::hasControlCharacter(field));
            }
        }
        check(draw::keptFromJson(draw::toJson(*kept)) == kept);
    }
    return 0;
}
