// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long reading a draw of many bouts takes. Run by hand:
//   bench_draw [rows, default 10000] [runs, default 5]
#include "match/draw.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Each row repeats one bout with a quoted comma and non-ASCII names, after a UTF-8 byte order
    // mark and with CRLF line ends.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    QByteArray file = "\xEF\xBB\xBF"
                      "bout,category,aka name,aka club,ao name,ao club\r\n";
    for (int i = 1; i <= rows; ++i) {
        file += QByteArray::number(i) + ",Senior,\"Müller, Anna-Lena\",Karate Club Köln," +
                "Dupont Jean-Baptiste,FRA\r\n";
    }
    qint64 best = -1;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const DrawFile read = draw::parse(file);
        const qint64 ns = t.nsecsElapsed();
        // A wrong row count ends with status 1, so only complete reads are timed.
        if (read.rows.size() != rows) {
            std::fprintf(stderr, "read %lld rows of %d\n", static_cast<long long>(read.rows.size()), rows);
            return 1;
        }
        // Keeps the fastest run; -1 means no run has finished yet.
        best = best < 0 ? ns : std::min(best, ns);
        std::printf("run %d: %d rows (%lld bytes) in %.1f ms\n", r + 1, rows,
                    static_cast<long long>(file.size()), static_cast<double>(ns) / 1e6);
    }
    std::printf("best: %.1f ms\n", static_cast<double>(best) / 1e6);
    return 0;
}
