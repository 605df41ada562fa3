// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcutsheet.h"

#include "app/backgroundsaves.h"
#include "app/dialogs.h"
#include "app/shortcuts.h"
#include "app/vurodo.h"
#include "files/documentsfolder.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// PDF dots per inch. With A4 at 15 mm margins, the paint area is about 180 × 267 mm, which is
// about 2126 × 3153 pixels at this value. The pixel-sized fonts scale with it.
constexpr int pdfResolution = 300;

// One sheet, whatever the device: the title, then the groups in two columns
// (the sides on the left, the clock and the rest on the right), each under
// its heading, in a font as large as fits, so that it reads from arm's
// length beside the keyboard.
void paintTable(QPainter &p, const QRectF &page, const QList<ShortcutSheet::Row> &rows)
{
    // A heading line carries the group name in text and leaves key empty.
    struct Line {
        QString key, text;
        bool heading;
    };
    QList<Line> lines;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ShortcutSheet::Row &r = rows.at(i);
        // A heading starts whenever the group differs from the previous row's group, so a group
        // whose rows are not adjacent gets a second heading.
        if (i == 0 || r.group != rows.at(i - 1).group)
            lines.append({{}, r.group, true});
        lines.append({r.key.isEmpty() ? QStringLiteral("-") : r.key, r.action, false});
    }
    // The first column takes whole groups until it holds half the lines.
    qsizetype split = lines.size();
    // Searching from 1 keeps the first heading in the left column. For example, with 20 lines and
    // headings at 0, 6 and 12: at 6, 12 < 20; at 12, 24 ≥ 20, so split is 12 and the columns hold
    // 12 and 8 lines. With no later heading, everything stays in one column.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).heading && i * 2 >= lines.size()) {
            split = i;
            break;
        }
    }
    const qsizetype perColumn = std::max(split, lines.size() - split);

    const double titleHeight = page.height() * 0.07;
    // At least 30 row slots are used, so a short table does not get huge rows. On the PDF page
    // that gives (3153 − 221) / 30, about 98 pixels per row.
    const double rowHeight =
        (page.height() - titleHeight) / static_cast<double>(std::max<qsizetype>(perColumn, 30));
    const double gap = page.width() * 0.05;
    const double columnWidth = (page.width() - gap) / 2;
    const double pad = rowHeight * 0.25;

    QFont title(QStringLiteral("Arial"));
    title.setBold(true);
    title.setPixelSize(std::max(1, static_cast<int>(titleHeight * 0.45)));
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("ShortcutSheet", "%1: keyboard shortcuts").arg(Vurodo::title()));

    // The widest key and the widest action decide the font and the key
    // column.
    QFont plain(QStringLiteral("Arial"));
    QFont bold = plain;
    bold.setBold(true);
    // The font starts at 55% of the row height and shrinks one pixel at a time until the key
    // column, the widest action and one pad fit the column width. The search stops at 1 pixel
    // whether or not it fits.
    int pixels = std::max(1, static_cast<int>(rowHeight * 0.55));
    double keyWidth = 0;
    for (; pixels > 1; --pixels) {
        plain.setPixelSize(pixels);
        bold.setPixelSize(pixels);
        // Widths are measured on the painter's own device, so a printer and the PDF writer each
        // get sizes in their own pixels.
        const QFontMetricsF keyMetrics(bold, p.device());
        const QFontMetricsF textMetrics(plain, p.device());
        double widestKey = 0, widestText = 0;
        for (const Line &l : lines) {
            if (l.heading)
                continue;
            widestKey = std::max(widestKey, keyMetrics.horizontalAdvance(l.key));
            widestText = std::max(widestText, textMetrics.horizontalAdvance(l.text));
        }
        keyWidth = widestKey + 2 * pad;
        if (keyWidth + widestText + pad <= columnWidth)
            break;
    }

    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines from split onward go to the right column, counting their rows from 0 again.
        const int column = i < split ? 0 : 1;
        const qsizetype line = i < split ? i : i - split;
        const QRectF cell(page.left() + column * (columnWidth + gap),
                          page.top() + titleHeight + static_cast<double>(line) * rowHeight, columnWidth,
                          rowHeight);
        const Line &l = lines.at(i);
        if (l.heading) {
            p.setFont(bold);
            // The heading sits at the bottom of its cell, raised by a tenth of a row, and is
            // underlined along the cell's bottom edge.
            p.drawText(cell.adjusted(0, 0, 0, -rowHeight * 0.1), Qt::AlignLeft | Qt::AlignBottom, l.text);
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
            continue;
        }
        // Shading alternates by position in the column, and headings count as positions, so the
        // shading pattern can shift after a heading.
        if (line % 2 == 0)
            p.fillRect(cell, QColor(0xEE, 0xEE, 0xEE));
        p.setFont(bold);
        // The key's box starts one pad in and ends at keyWidth, which leaves one pad of space
        // before the action text.
        p.drawText(QRectF(cell.left() + pad, cell.top(), keyWidth - pad, cell.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, l.key);
        p.setFont(plain);
        p.drawText(QRectF(cell.left() + keyWidth, cell.top(), columnWidth - keyWidth, cell.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, l.text);
    }
}

} // namespace

ShortcutSheet::ShortcutSheet(Shortcuts &shortcuts, QWidget *parent, Dialogs *dialogs)
    : QWidget(parent, Qt::Window), shortcuts_(shortcuts), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("ShortcutSheet"));
    setWindowTitle(tr("Keyboard shortcuts"));
    setAccessibleName(windowTitle());

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("shortcutTable"));
    table_->setAccessibleName(tr("Keys and their actions"));
    table_->setColumnCount(3);
    table_->setHorizontalHeaderLabels({tr("Key"), tr("Action"), tr("Group")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto *printButton = new QPushButton(tr("Print..."), this);
    printButton->setObjectName(QStringLiteral("printSheet"));
    auto *pdfButton = new QPushButton(tr("Save as PDF..."), this);
    pdfButton->setObjectName(QStringLiteral("pdfSheet"));
    auto *editButton = new QPushButton(tr("Change keys..."), this);
    editButton->setObjectName(QStringLiteral("editKeys"));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeSheet"));
    connect(printButton, &QPushButton::clicked, this, &ShortcutSheet::print);
    connect(pdfButton, &QPushButton::clicked, this, &ShortcutSheet::askPdf);
    // The sheet opens no editor itself; it only emits editRequested.
    connect(editButton, &QPushButton::clicked, this, &ShortcutSheet::editRequested);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(editButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    connect(&shortcuts_, &Shortcuts::changed, this, &ShortcutSheet::refill);
    refill();
    resize(520, 640);
}

// One Row per entry, in the table's order. The reserved S is added to the clock's entry: a key of
// Space shows as "Space, S", and no key shows as "S".
QList<ShortcutSheet::Row> ShortcutSheet::rows(const Shortcuts &shortcuts)
{
    QList<Row> out;
    for (const Shortcuts::Entry &e : shortcuts.entries()) {
        QString key = Shortcuts::keyText(e.key);
        // The clock's letter keys are not in the table; they always work.
        if (e.id == QLatin1String("clock.startStop"))
            key = key.isEmpty() ? QStringLiteral("S") : key + QStringLiteral(", S");
        out.append({e.group, e.title, key});
    }
    return out;
}

void ShortcutSheet::paint(QPainter &painter, const QRectF &page, const QList<Row> &rows)
{
    paintTable(painter, page, rows);
}

QPageLayout ShortcutSheet::pageLayout()
{
    // A4 portrait with 15 mm margins on every side, used both for printing and for the PDF.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void ShortcutSheet::refill()
{
    const QList<Row> all = rows(shortcuts_);
    table_->setRowCount(static_cast<int>(all.size()));
    for (int i = 0; i < all.size(); ++i) {
        table_->setItem(i, 0, new QTableWidgetItem(all[i].key));
        table_->setItem(i, 1, new QTableWidgetItem(all[i].action));
        table_->setItem(i, 2, new QTableWidgetItem(all[i].group));
    }
    // The key and group columns fit their contents, and the action column takes the rest of the
    // width.
    table_->resizeColumnToContents(0);
    table_->resizeColumnToContents(2);
}

void ShortcutSheet::print()
{
    QPrinter printer;
    printer.setPageLayout(pageLayout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter p(&printer);
    // The paint rectangle is moved to the origin because a painter on a QPrinter draws from the
    // top-left of the printable area.
    paintTable(p,
               printer.pageLayout()
                   .paintRectPixels(printer.resolution())
                   .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()),
               rows(shortcuts_));
}

void ShortcutSheet::askPdf()
{
    // Starts in the documents folder with a suggested name. Cancelling gives an empty path, so
    // nothing is saved.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save keyboard shortcuts"), inDocumentsFolder(QStringLiteral("keyboard-shortcuts.pdf")),
        QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

void ShortcutSheet::savePdf(const QString &path)
{
    // The window only hands over the rows; the drawing and the disk are the
    // saving thread's. It belongs to the control window, so that closing the
    // sheet waits for nothing.
    const QList<Row> all = rows(shortcuts_);
    // Without a parent window, the sheet itself owns the save.
    QWidget *owner = parentWidget() ? parentWidget() : this;
    QPointer<ShortcutSheet> self(this);
    // Both pointers are guarded, because the callback runs later and either window may be gone by
    // then.
    QPointer<QWidget> tellOn(owner);
    Dialogs *dialogs = dialogs_;
    BackgroundSaves::of(owner).save(
        path,
        [all](QString *error) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            {
                QPdfWriter pdf(&buffer);
                pdf.setResolution(pdfResolution);
                pdf.setPageLayout(pageLayout());
                pdf.setTitle(tr("Keyboard shortcuts"));
                QPainter p;
                // When drawing cannot begin or end, the error text is set and empty bytes are
                // returned.
                if (!p.begin(&pdf)) {
                    *error = tr("the sheet cannot be drawn");
                    return QByteArray();
                }
                const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
                // Drawn at the origin with the paint area's size, for the same reason as in
                // printing.
                paintTable(p, QRectF(0, 0, area.width(), area.height()), all);
                if (!p.end()) {
                    *error = tr("the sheet cannot be drawn");
                    return QByteArray();
                }
            }
            return buffer.data();
        },
        [self, tellOn, dialogs, path](const QString &error) {
            // The message goes to the sheet while it is open, and otherwise to its owner. Nothing
            // is shown once the owner is gone or when there are no dialogs.
            if (!error.isEmpty() && dialogs && tellOn) {
                dialogs->message(self ? static_cast<QWidget *>(self) : tellOn.data(),
                                 tr("The keyboard shortcuts were not saved.") + QStringLiteral("\n\n") +
                                     error,
                                 Dialogs::Icon::Error);
            }
            // pdfSaved is emitted only while the sheet still exists, on success and failure alike.
            if (self)
                emit self->pdfSaved(path, error.isEmpty());
        });
}
