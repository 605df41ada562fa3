// Feeds arbitrary bytes to the draw reader: it must never crash, a file is
// read in full or not at all, and every bout it gives has both names.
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
    for (const DrawRow &row : file.rows) {
        check(!row.card.competitor(Side::Aka).name.isEmpty());
        check(!row.card.competitor(Side::Ao).name.isEmpty());
    }
    return 0;
}
