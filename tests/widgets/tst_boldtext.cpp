// SPDX-License-Identifier: GPL-3.0-or-later
// Bold captions stay bold at the boards' sizes, in scripts whose fonts have
// no bold face (Japanese), and are not thickened twice where the font engine
// already does it.
#include "widgets/controls.h"
#include "widgets/design.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

namespace {

// Dark pixels of the label drawn in black on white.
int ink(const QString &text, int pixels, bool bold)
{
    DesignLabel label;
    QFont f = design::arial(10, bold);
    f.setPixelSize(pixels);
    label.setFont(f);
    label.setText(text);
    label.setForeColor(Qt::black);
    label.setBackColor(Qt::white);
    label.resize(QFontMetrics(f).horizontalAdvance(text) + pixels, QFontMetrics(f).height() + 4);
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return n;
}

} // namespace

class TestBoldText : public QObject {
    Q_OBJECT
private slots:
    void boldCaption_inksMoreThanRegular_data();
    void boldCaption_inksMoreThanRegular();
};

void TestBoldText::boldCaption_inksMoreThanRegular_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    const QString latin = QStringLiteral("CATEGORY 1");
    const QString japanese = QString::fromUtf8("カテゴリ 1");
    for (int pixels : {40, 64, 100, 180}) {
        QTest::addRow("Latin %d px", pixels) << latin << pixels;
        QTest::addRow("Japanese %d px", pixels) << japanese << pixels;
    }
}

void TestBoldText::boldCaption_inksMoreThanRegular()
{
    QFETCH(QString, text);
    QFETCH(int, pixels);
    const int regular = ink(text, pixels, false);
    const int bold = ink(text, pixels, true);
    QVERIFY(regular > 0);
    // A bold face or a thickened regular one: clearly more ink, and not the
    // double thickening of a caption drawn bold twice.
    const double ratio = double(bold) / regular;
    QVERIFY2(ratio > 1.2 && ratio < 1.9, qPrintable(QString::number(ratio)));
}

QTEST_MAIN(TestBoldText)
#include "tst_boldtext.moc"
