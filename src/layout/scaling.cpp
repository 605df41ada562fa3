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
// How far "Tatami" is lowered into its box, before scaling.
constexpr double tatamiDrop = 30.0;
// The top of the KO-timer box once the board is opened, before scaling.
constexpr double koBoxTop = 4560.0;

// Products are worked out in double and stored in single precision, as the
// fields keep them.
void times(float &v, double factor)
{
    v = static_cast<float>(static_cast<double>(v) * factor);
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
    // Wider than 16:9, the texts sized by the height would drift left of
    // their places: they keep their middles instead.
    const bool wide = aspect > designWidth / designHeight * wideScreenTolerance;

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
    if (wide) {
        // The digits are sized by the height: they stay together, around
        // the middle of their group, rather than spread with the width.
        double low = field(clock[0]).left, high = low;
        for (const QString &name : clock) {
            low = std::min(low, double(field(name).left));
            high = std::max(high, double(field(name).left) + field(name).width);
        }
        const double middle = (low + high) / 2.0;
        for (const QString &name : clock)
            field(name).left = static_cast<float>(middle * fx + (field(name).left - middle) * ff);
    } else {
        for (const QString &name : clock)
            times(field(name).left, fx);
    }
    for (const QString &name : clock)
        times(field(name).top, fy);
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
    // The penalty columns' heads (1 to 8) on a narrow screen follow the
    // width, as their columns do: by the height they would run together.
    // "Aka" and "Ao" keep to the edges, the KO count to its panel.
    auto isHead = [](int n) { return n >= 1 && n <= 8; };
    for (int n = 1; n <= 16; ++n) {
        FieldGeometry &g = label1(n);
        const double font = r.narrow && isHead(n) ? fx : fy;
        if (wide && n != 11 && n != 12 && n != 14)
            g.left = static_cast<float>((g.left + g.width / 2.0) * fx - g.width / 2.0 * font);
        else
            times(g.left, fx);
        times(g.top, fy);
        times(g.fontSize, font);
    }

    // "Tatami" stands at its box's top edge: a little lower, its letters
    // keep clear of the border.
    label1(13).top = static_cast<float>(label1(13).top + tatamiDrop * fy);

    if (r.narrow) {
        // The shifts are in twips and are not scaled.
        times(label1(13).left, 0.96);
        times(label1(12).left, 0.9);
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
