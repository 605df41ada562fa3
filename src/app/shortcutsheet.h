// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QWidget>

class Dialogs;
class QPainter;
class QRectF;
class QTableWidget;
class Shortcuts;

// The whole key table in a window of its own, to read at the table or print
// on one A4 page (on paper or as a PDF) and lay beside the keyboard.
class ShortcutSheet : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString group, action, key;
    };

    // A PDF that cannot be saved is said through `dialogs`.
    explicit ShortcutSheet(Shortcuts &shortcuts, QWidget *parent = nullptr, Dialogs *dialogs = nullptr);

    static QList<Row> rows(const Shortcuts &shortcuts);
    // Draws the table and its title to fit `page` (device units).
    static void paint(QPainter &painter, const QRectF &page, const QList<Row> &rows);
    // A4 portrait with margins that printers do not cut (15 mm; most cut up
    // to about 5 mm), for the printed sheet and the PDF alike.
    static QPageLayout pageLayout();

    // Writes the sheet as a one-page A4 PDF on the window's saving thread;
    // pdfSaved tells how it went.
    void savePdf(const QString &path);

signals:
    void pdfSaved(const QString &path, bool ok);
    // The operator asks to change keys.
    void editRequested();

private:
    void refill();
    void print();
    void askPdf();

    Shortcuts &shortcuts_;
    Dialogs *dialogs_;
    QTableWidget *table_;
};
