// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/scaling.h"

#include "match/textnumber.h"

#include <algorithm>

namespace scaling {

namespace {

constexpr double designWidth = 16000.0;
constexpr double designHeight = 9000.0;
// How much wider than 16:9 a screen may be before the height limits the fonts.
constexpr double wideScreenTolerance = 1.01;
// The top of the KO-timer box once the board is opened, before scaling.
constexpr double koBoxTop = 4560.0;

// Products are worked out in double and stored in single precision, as the
// fields keep them.
void times(float &v, double factor)
{
    v = static_cast<float>(static_cast<double>(v) * factor);
}

void plus(float &v, double twips)
{
    v = static_cast<float>(static_cast<double>(v) + twips);
}

QString member(const char *array, int n)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(n);
}

} // namespace

QString usableCorrection(const QString &text)
{
    return leadingNumber(text, true) > 0 ? text : QStringLiteral("1");
}

double correctionValue(const QString &text)
{
    const double v = leadingNumber(text, true);
    return v > 0 ? v : 1.0;
}

Result scaleBoard(BoardLayout layout, const Request &request)
{
    Result r;
    auto field = [&layout](const QString &name) -> FieldGeometry & { return layout.at(name); };
    auto label1 = [&field](int n) -> FieldGeometry & { return field(member("label1", n)); };
    auto shape4 = [&field](int n) -> FieldGeometry & { return field(member("Shape4", n)); };

    const double w = request.width;
    const double h = request.height;
    const double aspect = h != 0 ? w / h : 0.0;
    r.narrow = aspect < narrowAspect;

    r.horizontal = usableCorrection(request.horizontal);
    r.font = usableCorrection(request.font);
    r.vertical = usableCorrection(request.vertical);
    r.fx = w / (correctionValue(r.horizontal) * designWidth);
    // Fonts follow the width up to 16:9; on a wider screen the height limits
    // them, so that a digit still fits the panel whose height follows fy.
    // Screens sold as 16:9 but a hair wider (1366 x 768) keep the width's
    // factor, as they always have.
    const double fontCorrection = correctionValue(r.font);
    r.ff = w / (fontCorrection * designWidth);
    const double byHeight = h / (fontCorrection * designHeight);
    if (h > 0 && r.ff > byHeight * wideScreenTolerance)
        r.ff = byHeight;
    r.fy = h / (correctionValue(r.vertical) * designHeight);
    const double fx = r.fx, fy = r.fy, ff = r.ff;

    // The two half backgrounds always fill the board, whatever the corrections.
    FieldGeometry &red = field(QStringLiteral("Shape1"));
    FieldGeometry &blue = field(QStringLiteral("Shape2"));
    times(red.width, w / designWidth);
    times(blue.width, w / designWidth);
    times(red.height, h / designHeight);
    times(blue.height, h / designHeight);
    times(blue.left, w / designWidth);
    times(red.left, w / designWidth);

    auto box = [&](FieldGeometry &g) {
        times(g.left, fx);
        times(g.width, fx);
        times(g.height, fy);
        times(g.top, fy);
    };

    box(field(QStringLiteral("Shape3")));

    const QString clock[] = {QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("Label7"),
                             QStringLiteral("Label8")};
    for (const QString &name : clock) {
        times(field(name).left, fx);
        times(field(name).top, fy);
    }
    for (const QString &name : clock)
        times(field(name).fontSize, ff);

    for (const QString &name : {QStringLiteral("scb"), QStringLiteral("scr")}) {
        FieldGeometry &g = field(name);
        times(g.left, fx);
        times(g.top, fy);
        times(g.fontSize, ff);
    }

    if (r.narrow) {
        // The clock digits stand at a negative top inside their panel; the
        // negative factor turns it into a small positive one.
        times(field(QStringLiteral("Label5")).top, -0.3);
        times(field(QStringLiteral("Label6")).top, -0.3);
        times(field(QStringLiteral("Label8")).top, -0.3);
        times(field(QStringLiteral("Label7")).top, -0.15);
        times(field(QStringLiteral("scb")).top, 1.5);
        times(field(QStringLiteral("scr")).top, 1.5);
        label1(15).fontSize = 18;
        label1(16).fontSize = 18;
        if (request.mirrored) {
            // Design values: the label loop below scales them.
            label1(11).left = 12500;
            label1(12).left = 1000;
        }
    }

    for (const QString &name : {QStringLiteral("Frame1"), QStringLiteral("Frame3"), QStringLiteral("Frame4")})
        box(field(name));
    box(field(QStringLiteral("Shape5")));

    FieldGeometry &fieldNumber = field(QStringLiteral("Label4"));
    times(fieldNumber.left, fx);
    times(fieldNumber.top, fy);
    if (r.narrow)
        times(fieldNumber.top, fy * 2);
    times(fieldNumber.fontSize, ff);

    // The headings and side names follow the vertical factor in their font
    // size too.
    for (int n = 1; n <= 16; ++n) {
        times(label1(n).left, fx);
        times(label1(n).top, fy);
        times(label1(n).fontSize, fy);
    }

    if (r.narrow) {
        // The shifts are in twips and are not scaled.
        times(label1(13).left, 0.96);
        times(label1(12).left, 0.9);
        plus(label1(4).left, 100);
        plus(label1(1).left, -200);
        plus(label1(2).left, -200);
        plus(label1(3).left, -200);
        plus(label1(5).left, -200);
        plus(label1(6).left, -200);
        plus(label1(7).left, -200);
        plus(label1(8).left, 100);
        times(label1(9).left, 0.9);
        times(label1(10).left, 0.9);
        times(label1(14).left, 0.1);
    }

    for (int n = 0; n <= 38; ++n)
        box(shape4(n));
    shape4(21).top = static_cast<float>(koBoxTop * fy);

    // The KO-timer panel keeps its top below the board until the KO timer
    // moves it into view.
    FieldGeometry &koPanel = field(QStringLiteral("Frame2"));
    times(koPanel.width, fx);
    times(koPanel.height, fy);
    times(koPanel.left, fx);

    r.layout = std::move(layout);
    return r;
}

} // namespace scaling
