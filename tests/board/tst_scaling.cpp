// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/kubord.h"
#include "layout/scaling.h"

#include <QtTest>
#include <cmath>

using scaling::BoardLayout;
using scaling::FieldGeometry;

namespace {

// The design values, as the scoreboard window is built.
BoardLayout designLayout()
{
    // A fresh board is built on each call, so every scale() starts from the untouched design
    // layout and no earlier scaling can leak into the next test row.
    kubord board;
    return board.layout();
}

// Width and height are in twips (15 per pixel in the rows below), and the three corrections go in
// as text, as the scaler parses them itself; the defaults of "1" and no mirroring give plain
// scaling.
scaling::Result scale(double w, double h, const QString &hsch = QStringLiteral("1"),
                      const QString &vsch = QStringLiteral("1"), const QString &fsch = QStringLiteral("1"),
                      bool mirrored = false)
{
    scaling::Request r;
    r.width = w;
    r.height = h;
    r.horizontal = hsch;
    r.vertical = vsch;
    r.font = fsch;
    r.mirrored = mirrored;
    return scaling::scaleBoard(designLayout(), r);
}

// The absolute tolerance of 0.005 lets expected values written to four or five decimals, such as
// 1398.1013, match the scaler's full-precision doubles.
bool near(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

} // namespace

// Checks scaling::scaleBoard against the design layout: the factors and read-back corrections,
// single fields on many screens, the wide-screen centring of texts, the reference area, and what a
// correction of 2 does on each axis.
class TestScaling : public QObject {
    Q_OBJECT
private slots:
    void scaleBoard_givesFactorsAndCorrections_data();
    void scaleBoard_givesFactorsAndCorrections();
    void scaleBoard_placesField_data();
    void scaleBoard_placesField();
    void scaleBoard_wideScreen_keepsTextsAroundTheirMiddles_data();
    void scaleBoard_wideScreen_keepsTextsAroundTheirMiddles();
    void scaleBoard_referenceArea_keepsDesignValuesButKoBox();
    void scaleBoard_correctionOfTwo_halvesItsAxisOnly_data();
    void scaleBoard_correctionOfTwo_halvesItsAxisOnly();
};

void TestScaling::scaleBoard_givesFactorsAndCorrections_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("hsch");
    QTest::addColumn<QString>("vsch");
    QTest::addColumn<QString>("fsch");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<double>("ff");
    QTest::addColumn<bool>("narrow");
    // The corrections as the result reports them back, which can differ from what went in: zero,
    // negative, empty and unreadable text come back as "1", while "1,5" comes back unchanged.
    QTest::addColumn<QStringList>("correctionsAfter"); // horizontal, vertical, font

    const QStringList ones{"1", "1", "1"};
    // 28800 / 16000 and 16200 / 9000 both give 1.8; the 16000 x 9000 reference area gives 1 on
    // every axis.
    QTest::newRow("1920x1080 at 15 twips per pixel") << 28800.0 << 16200.0 << "1"
                                                     << "1"
                                                     << "1" << 1.8 << 1.8 << 1.8 << false << ones;
    QTest::newRow("reference area") << 16000.0 << 9000.0 << "1"
                                    << "1"
                                    << "1" << 1.0 << 1.0 << 1.0 << false << ones;
    // A horizontal correction of 2 divides only fx: 1.8 / 2 = 0.9, while fy and ff stay 1.8.
    QTest::newRow("horizontal correction 2 leaves the font factor")
        << 28800.0 << 16200.0 << "2"
        << "1"
        << "1" << 0.9 << 1.8 << 1.8 << false << QStringList{"2", "1", "1"};
    QTest::newRow("correction below 1 enlarges")
        << 28800.0 << 16200.0 << "1"
        << "0.5"
        << "1" << 1.8 << 3.6 << 1.8 << false << QStringList{"1", "0.5", "1"};
    QTest::newRow("empty vertical correction becomes 1") << 28800.0 << 16200.0 << "1"
                                                         << ""
                                                         << "1" << 1.8 << 1.8 << 1.8 << false << ones;
    QTest::newRow("zero and unreadable corrections become 1") << 28800.0 << 16200.0 << "0"
                                                              << "1"
                                                              << "abc" << 1.8 << 1.8 << 1.8 << false << ones;
    QTest::newRow("negative correction acts as 1 and becomes 1") << 28800.0 << 16200.0 << "-2"
                                                                 << "-0.5"
                                                                 << "1" << 1.8 << 1.8 << 1.8 << false << ones;
    // "1,5" acts as 1 here: fx stays 1.8 rather than 1.8 / 1.5, though the text is kept as given.
    QTest::newRow("decimal comma read up to the comma")
        << 28800.0 << 16200.0 << "1,5"
        << "1"
        << "1" << 1.8 << 1.8 << 1.8 << false << QStringList{"1,5", "1", "1"};
    // 15000 / 10000 is exactly 1.5 and is not narrow, while 4:3 (1.333) and 5:4 (1.25) below are;
    // up to 16:9 the font factor equals fx, here 15000 / 16000 = 0.9375.
    QTest::newRow("aspect exactly 1.5 is not narrow")
        << 15000.0 << 10000.0 << "1"
        << "1"
        << "1" << 0.9375 << 10000.0 / 9000 << 0.9375 << false << ones;
    QTest::newRow("16:10 is not narrow") << 25200.0 << 15750.0 << "1"
                                         << "1"
                                         << "1" << 1.575 << 1.75 << 1.575 << false << ones;
    // 15360 / 16000 = 0.96 and 11520 / 9000 = 1.28; the fonts take the smaller width factor.
    QTest::newRow("4:3 is narrow") << 15360.0 << 11520.0 << "1"
                                   << "1"
                                   << "1" << 0.96 << 1.28 << 0.96 << true << ones;
    QTest::newRow("5:4 is narrow") << 19200.0 << 15360.0 << "1"
                                   << "1"
                                   << "1" << 1.2 << 15360.0 / 9000 << 1.2 << true << ones;
    // Wider than 16:9 the height limits the fonts.
    QTest::newRow("21:9 fonts follow the height") << 38400.0 << 16200.0 << "1"
                                                  << "1"
                                                  << "1" << 2.4 << 1.8 << 1.8 << false << ones;
    // 57600 / 16000 = 3.6 for places, but ff is fy = 1.8, so text does not grow past what the
    // height allows.
    QTest::newRow("32:9 fonts follow the height") << 57600.0 << 16200.0 << "1"
                                                  << "1"
                                                  << "1" << 3.6 << 1.8 << 1.8 << false << ones;
    QTest::newRow("21:9 font correction applies to the height too")
        << 38400.0 << 16200.0 << "1"
        << "1"
        << "2" << 2.4 << 1.8 << 0.9 << false << QStringList{"1", "1", "2"};
    // Sold as 16:9: the fonts keep following the width, as they always have.
    QTest::newRow("1366x768, a hair wider than 16:9") << 20490.0 << 11520.0 << "1"
                                                      << "1"
                                                      << "1" << 1.280625 << 1.28 << 1.280625 << false << ones;
}

void TestScaling::scaleBoard_givesFactorsAndCorrections()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QString, hsch);
    QFETCH(QString, vsch);
    QFETCH(QString, fsch);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(double, ff);
    QFETCH(bool, narrow);
    QFETCH(QStringList, correctionsAfter);

    const scaling::Result r = scale(w, h, hsch, vsch, fsch);
    // qFuzzyCompare compares relatively, which works because no expected factor here is zero.
    QVERIFY(qFuzzyCompare(r.fx, fx));
    QVERIFY(qFuzzyCompare(r.fy, fy));
    QVERIFY(qFuzzyCompare(r.ff, ff));
    QCOMPARE(r.narrow, narrow);
    QCOMPARE((QStringList{r.horizontal, r.vertical, r.font}), correctionsAfter);
}

void TestScaling::scaleBoard_placesField_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("hsch");
    QTest::addColumn<QString>("vsch");
    QTest::addColumn<QString>("fsch");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QString>("field");
    // Expected left, top, width, height, font size; NaN where the row does
    // not care (a label's size follows its text).
    QTest::addColumn<QList<double>>("expected");

    // NaN marks a value the row ignores; scaleBoard_placesField skips it with std::isnan.
    const double any = std::nan("");
    const double wide[] = {28800, 16200};  // 1920 x 1080 at 15 twips per pixel
    const double four3[] = {15360, 11520}; // 1024 x 768: fx 0.96, fy 1.28

    auto row = [&](const char *name, const double *size, const char *hsch, const char *vsch, const char *fsch,
                   bool mirrored, const char *field, QList<double> expected) {
        QTest::newRow(name) << size[0] << size[1] << hsch << vsch << fsch << mirrored << field << expected;
    };

    row("score of Aka on 1920x1080", wide, "1", "1", "1", false, "scr", {2808, 1944, any, any, 341.55});
    row("clock digit keeps its negative top", wide, "1", "1", "1", false, "Label5",
        {216, -648, any, any, 233.55});
    // A half background fills half the window whatever the corrections: 14400 is half of 28800 and
    // 16200 the full height, even with all three corrections at 2.
    row("half background ignores corrections", wide, "2", "2", "2", false, "Shape2",
        {14400, 0, 14400, 16200, any});
    // label1 fonts take no font correction: the 54 is the same as with a correction of 1, while
    // the next row's score font is halved.
    row("label1 font follows the vertical factor", wide, "1", "1", "2", false, "label1(9)",
        {10800, 10980, any, any, 54});
    // 170.775 is half the 341.55 that the score font has at factor 1.8.
    row("score font follows the font correction", wide, "1", "1", "2", false, "scb",
        {22221, 1980, any, any, 170.775});
    // The KO box top is replaced by 4560 before scaling: 4560 x 1.8 = 8208.
    row("KO box top set from 4560", wide, "1", "1", "1", false, "Shape4(21)", {9504, 8208, 9720, 7155, any});
    row("KO panel keeps its top", wide, "1", "1", "1", false, "Frame2", {10584, 9960, 7587, 5643, any});
    row("lamp 700 wide", wide, "1", "1", "1", false, "Shape4(5)", {432, 1800, 1260, 1269, any});
    row("penalty panel", wide, "1", "1", "1", false, "Frame4", {20088, 9072, 8235, 6291, any});
    row("field number on a wide screen", wide, "1", "1", "1", false, "Label4",
        {13392, 432, any, any, 179.55});

    // 16:9 and narrower: fonts follow the width exactly as they always did.
    const double hd[] = {19200, 10800};        // 1280 x 720: 1.2 on both axes
    const double uhd[] = {57600, 32400};       // 3840 x 2160: 3.6
    const double sixteen10[] = {25200, 15750}; // 1680 x 1050: fx 1.575, fy 1.75
    const double five4[] = {19200, 15360};     // 1280 x 1024: fx 1.2, fy 1.70667
    row("1280x720 score of Aka", hd, "1", "1", "1", false, "scr", {1872, 1296, any, any, 227.7});
    row("1280x720 clock digit", hd, "1", "1", "1", false, "Label8", {4752, -432, any, any, 155.7});
    row("1280x720 field number", hd, "1", "1", "1", false, "Label4", {8928, 288, any, any, 119.7});
    row("3840x2160 score of Ao", uhd, "1", "1", "1", false, "scb", {44442, 3960, any, any, 683.1});
    row("3840x2160 clock digit", uhd, "1", "1", "1", false, "Label6", {9072, -1296, any, any, 467.1});
    // Places scale per axis and fonts by fx: the top 1890 is 1080 x 1.75, the font 298.85625 is
    // 189.75 x 1.575, the same 189.75 that gives 341.55 at 1.8.
    row("16:10 score of Aka", sixteen10, "1", "1", "1", false, "scr", {2457, 1890, any, any, 298.85625});
    row("16:10 clock digit", sixteen10, "1", "1", "1", false, "Label5", {189, -630, any, any, 204.35625});
    row("16:10 field number", sixteen10, "1", "1", "1", false, "Label4", {11718, 420, any, any, 157.10625});
    row("5:4 score of Ao", five4, "1", "1", "1", false, "scb", {14814, 2816, any, any, 227.7});
    // The field number rows agree with a top of 240: 240 x fy on 16:9 and 16:10 (432, 288, 420),
    // but 240 x fy x fy x 2 when narrow, about 1398.1 here and 786.432 for 4:3.
    row("5:4 field number", five4, "1", "1", "1", false, "Label4", {8928, 1398.1013, any, any, 119.7});
    row("1920x1080 font correction 2", wide, "1", "1", "2", false, "Label5", {216, -648, any, any, 116.775});

    // Wider than 16:9: places follow the width, fonts the height.
    const double ultra[] = {38400, 16200}; // 2560 x 1080
    const double super[] = {57600, 16200}; // 3840 x 1080
    // Left 3744 is 2.4 times what gives 2808 at 1.8, while the font 341.55 stays at the height's
    // 1.8.
    row("21:9 score of Aka", ultra, "1", "1", "1", false, "scr", {3744, 1944, any, any, 341.55});
    row("21:9 clock digit top and font", ultra, "1", "1", "1", false, "Label8",
        {any, -648, any, any, 233.55});
    row("21:9 field number", ultra, "1", "1", "1", false, "Label4", {17856, 432, any, any, 179.55});
    row("32:9 score of Ao", super, "1", "1", "1", false, "scb", {44442, 1980, any, any, 341.55});
    // The panel's width follows fx = 3.6 and its height fy = 1.8, as the 1920x1080 height is kept.
    row("32:9 clock panel", super, "1", "1", "1", false, "Frame1", {18576, 4968, 19494, 3915, any});

    // The top 138.24 is 108 x 1.28, where 16:9 keeps it negative (-648 at 1.8); the font 124.56 is
    // 129.75 x 0.96, matching 233.55 / 1.8 = 129.75.
    row("narrow: clock digit top turned positive", four3, "1", "1", "1", false, "Label5",
        {115.2, 138.24, any, any, 124.56});
    row("narrow: colon top", four3, "1", "1", "1", false, "Label7", {1536, 92.16, any, any, 124.56});
    row("narrow: score lower", four3, "1", "1", "1", false, "scb", {11851.2, 2112, any, any, 182.16});
    // The Senshu font becomes 18 before scaling: 18 x 1.28 = 23.04.
    row("narrow: Senshu font 18 then times fy", four3, "1", "1", "1", false, "label1(15)",
        {4036.8, 710.4, any, any, 23.04});
    row("narrow: field number top scaled twice and doubled", four3, "1", "1", "1", false, "Label4",
        {7142.4, 786.432, any, any, 95.76});
    row("narrow: Tatami heading moved left, lowered 30 twips", four3, "1", "1", "1", false, "label1(13)",
        {6746.112, 192, any, any, 25.92});
    // The design top plus 30 twips is 150: 150 x 1.8 = 270 here, 150 x 1.28 = 192 in the narrow
    // row above.
    row("Tatami heading lowered 30 twips", wide, "1", "1", "1", false, "label1(13)",
        {13176, 270, any, any, 36.45});
    // The column heads follow the width in place and size, as on 16:9.
    row("narrow: column head C", four3, "1", "1", "1", false, "label1(1)", {345.6, 0, any, any, 38.16});
    row("narrow: column head HC", four3, "1", "1", "1", false, "label1(7)", {2073.6, 0, any, any, 38.16});
    row("narrow: column head H", four3, "1", "1", "1", false, "label1(4)", {3456, 0, any, any, 38.16});
    row("narrow: KO seconds moved to the panel's left", four3, "1", "1", "1", false, "label1(14)",
        {69.12, 153.6, any, any, 166.08});
    // Side-name fonts follow fy: 60 x 1.28 = 76.8 here, 60 x 1.8 = 108 on 1920x1080.
    row("narrow: Ao side name", four3, "1", "1", "1", false, "label1(12)", {12026.88, 57.6, any, any, 76.8});
    // On a narrow mirrored board this name's left is 12500 x 0.96 = 12000.
    row("narrow mirrored: Aka side name at 12500", four3, "1", "1", "1", true, "label1(11)",
        {12000, 57.6, any, any, 76.8});
    row("narrow mirrored: Ao side name at 1000", four3, "1", "1", "1", true, "label1(12)",
        {864, 57.6, any, any, 76.8});
    row("wide mirrored: side name keeps the given left", wide, "1", "1", "1", true, "label1(11)",
        {864, 81, any, any, 108});
}

void TestScaling::scaleBoard_wideScreen_keepsTextsAroundTheirMiddles_data()
{
    QTest::addColumn<double>("width");
    // The height stays at 16200 (1080 pixels), so these widths are wider than 16:9 and ff is fy =
    // 1.8, below fx.
    QTest::addRow("21:9") << 38400.0;
    QTest::addRow("32:9") << 57600.0;
}

// Wider than 16:9 the fonts follow the height: the clock's digits keep
// meeting edge to edge around the middle of their group, and each caption
// keeps its middle where the width puts it.
void TestScaling::scaleBoard_wideScreen_keepsTextsAroundTheirMiddles()
{
    QFETCH(double, width);
    const BoardLayout design = designLayout();
    const scaling::Result r = scale(width, 16200);
    // Without ff below fx the checks below would hold trivially and test nothing.
    QVERIFY(r.ff < r.fx);
    auto left = [&](const char *name) { return double(r.layout.at(QString::fromLatin1(name)).left); };
    auto designLeft = [&](const char *name) { return double(design.at(QString::fromLatin1(name)).left); };
    auto designRight = [&](const char *name) {
        const FieldGeometry &g = design.at(QString::fromLatin1(name));
        return double(g.left) + g.width;
    };
    // The clock group's middle in design twips, from the first digit's left edge to the last one's
    // right edge.
    const double middle = (designLeft("Label5") + designRight("Label8")) / 2.0;
    for (const char *digit : {"Label5", "Label7", "Label6", "Label8"}) {
        // Each digit is placed at the middle scaled by fx plus its offset from the middle scaled
        // by ff, so the group shrinks around its middle and the digits still meet edge to edge.
        QVERIFY2(near(left(digit), middle * r.fx + (designLeft(digit) - middle) * r.ff), digit);
        // As ff < fx, (designLeft - middle)(ff - fx) is positive for a digit left of the middle,
        // so it lies right of plain fx scaling.
        QVERIFY2(left(digit) > designLeft(digit) * r.fx || designLeft(digit) >= middle, digit);
    }
    for (const char *caption : {"label1(9)", "label1(13)", "label1(15)", "label1(3)"}) {
        const FieldGeometry &g = design.at(QString::fromLatin1(caption));
        // A caption's width follows its font, here fy; its middle must stay at the design middle
        // times fx.
        const double scaledWidth = g.width * r.fy;
        QVERIFY2(near(left(caption) + scaledWidth / 2.0, (g.left + g.width / 2.0) * r.fx), caption);
    }
    // The side names keep to the board's edges.
    QVERIFY(near(left("label1(11)"), designLeft("label1(11)") * r.fx));
    QVERIFY(near(left("label1(12)"), designLeft("label1(12)") * r.fx));
}

void TestScaling::scaleBoard_placesField()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QString, hsch);
    QFETCH(QString, vsch);
    QFETCH(QString, fsch);
    QFETCH(bool, mirrored);
    QFETCH(QString, field);
    QFETCH(QList<double>, expected);

    const scaling::Result r = scale(w, h, hsch, vsch, fsch, mirrored);
    const FieldGeometry g = r.layout.at(field);
    const double actual[] = {g.left, g.top, g.width, g.height, g.fontSize};
    const char *names[] = {"left", "top", "width", "height", "font size"};
    for (int i = 0; i < 5; ++i) {
        if (std::isnan(expected[i]))
            continue;
        QVERIFY2(near(actual[i], expected[i]), qPrintable(QStringLiteral("%1 %2 is %3, expected %4")
                                                              .arg(field, QLatin1String(names[i]))
                                                              .arg(actual[i], 0, 'f', 4)
                                                              .arg(expected[i], 0, 'f', 4)));
    }
}

void TestScaling::scaleBoard_referenceArea_keepsDesignValuesButKoBox()
{
    const BoardLayout design = designLayout();
    // At the reference area every factor is 1, so each field must equal its design value exactly,
    // and no field may appear or vanish.
    const scaling::Result r = scale(16000, 9000);
    QCOMPARE(r.layout.size(), design.size());
    for (const auto &[name, g] : design) {
        FieldGeometry expected = g;
        // The two exceptions: the KO box top is set to 4560, and the Tatami heading's top moves
        // down 30 twips.
        if (name == QLatin1String("Shape4(21)"))
            expected.top = 4560;
        if (name == QLatin1String("label1(13)"))
            expected.top += 30; // "Tatami" clear of its box's border
        QVERIFY2(r.layout.at(name) == expected, qPrintable(name));
    }
}

void TestScaling::scaleBoard_correctionOfTwo_halvesItsAxisOnly_data()
{
    QTest::addColumn<QString>("axis");
    QTest::newRow("horizontal") << "h";
    QTest::newRow("vertical") << "v";
    QTest::newRow("font") << "f";
}

void TestScaling::scaleBoard_correctionOfTwo_halvesItsAxisOnly()
{
    QFETCH(QString, axis);
    const QString two = QStringLiteral("2"), one = QStringLiteral("1");
    // Both calls use 1920x1080, so every field's change comes from the single correction of 2
    // alone.
    const scaling::Result base = scale(28800, 16200);
    const scaling::Result r =
        scale(28800, 16200, axis == "h" ? two : one, axis == "v" ? two : one, axis == "f" ? two : one);

    for (const auto &[name, b] : base.layout) {
        const FieldGeometry g = r.layout.at(name);
        const bool halfBackground = name == QLatin1String("Shape1") || name == QLatin1String("Shape2");
        // Fields with a font are labels, whose width and height follow their text and so are not
        // halved.
        const bool label = b.hasFont;
        const bool label1 = name.startsWith(QLatin1String("label1("));
        FieldGeometry expected = b;
        if (axis == "h" && !halfBackground) {
            expected.left = b.left / 2;
            if (!label)
                expected.width = b.width / 2;
        }
        if (axis == "v" && !halfBackground) {
            // The KO panel keeps its top under a vertical correction, while its height still
            // halves.
            if (name != QLatin1String("Frame2"))
                expected.top = b.top / 2;
            if (!label)
                expected.height = b.height / 2;
            // label1 fonts follow the vertical factor, so a vertical correction halves them and a
            // font correction leaves them alone, as the next test shows.
            if (label1)
                expected.fontSize = b.fontSize / 2;
        }
        // Only fonts of labels other than label1 follow the font correction.
        if (axis == "f" && label && !label1)
            expected.fontSize = b.fontSize / 2;
        QVERIFY2(near(g.left, expected.left) && near(g.top, expected.top) && near(g.width, expected.width) &&
                     near(g.height, expected.height) && near(g.fontSize, expected.fontSize),
                 qPrintable(name));
    }
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
