// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/qrsvg.h"

#include <memory>
#include <qrencode.h>

QByteArray qrSvg(const QByteArray &text)
{
    // Version 0 lets libqrencode choose the smallest symbol that holds the text at medium error
    // correction, and the deleter frees the code on every return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    constexpr int quiet = 4;
    const int n = code->width;
    const int size = n + 2 * quiet;
    QByteArray path;
    path.reserve(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n;) {
            // In libqrencode's module bytes, bit 0 set means a dark module.
            if (!(code->data[y * n + x] & 1)) {
                ++x;
                continue;
            }
            // One rectangle per run of dark modules in a row.
            int run = 1;
            while (x + run < n && (code->data[y * n + x + run] & 1))
                ++run;
            // A run of 3 starting at x=2 in row 0 becomes "M6 4h3v1h-3z": a 3 by 1 rectangle,
            // shifted by the quiet zone.
            path += 'M' + QByteArray::number(x + quiet) + ' ' + QByteArray::number(y + quiet) + 'h' +
                    QByteArray::number(run) + "v1h-" + QByteArray::number(run) + 'z';
            x += run;
        }
    }
    // The view box spans the modules plus the quiet zone on both sides, so a width of 21 gives 29.
    const QByteArray s = QByteArray::number(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + s + ' ' + s +
           "\" shape-rendering=\"crispEdges\"><rect width=\"" + s + "\" height=\"" + s +
           "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path + "\"/></svg>\n";
}
