// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the journal reader, as a file left on the disk by
// a crash, a full disk or another program: it must never crash, every line is
// either a record or skipped, a record written again reads back the same, the
// restore accepts whatever was read and gives back only a state within the
// controls' limits, and the results accept whatever was read.
#include "journal/journal.h"
#include "journal/journalrecord.h"
#include "journal/results.h"
#include "match/statelimits.h"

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
    const JournalRead read = readJournal(bytes);
    check(read.records.size() + read.skippedLines.size() <= read.lines);
    for (const JournalRecord &r : read.records) {
        // What a record does not carry is dropped on writing; from then on a
        // line and its record stay the same.
        const QByteArray line = toLine(r);
        const std::optional<JournalRecord> again = recordFromLine(line);
        check(again.has_value());
        check(toLine(*again) == line);
    }
    // Nothing beyond the controls' limits comes back to the windows.
    if (const std::optional<InterruptedMatch> m = interruptedMatch(read.records, QStringLiteral("run")))
        check(statelimits::problem(m->state).isEmpty());
    const QList<MatchResult> results = matchResults(read.records);
    check(resultsCsv(results).startsWith("\xEF\xBB\xBF"));
    (void)resultsJson(results);
    return 0;
}
