// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/draw.h"

#include <QWidget>
#include <atomic>
#include <memory>

class Dialogs;
class DrawListModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class Vurodo;

// The official's window for the bouts of the day: the names on the mat,
// the draw with its results, and the categories with their match times.
// Not modal: the match goes on while it is open.
class BoutWindow : public QWidget {
    Q_OBJECT
public:
    BoutWindow(Vurodo &control, Dialogs *dialogs);

    ~BoutWindow() override;

    // Reads and checks a draw file away from the window's thread; the draw
    // is loaded in full or not at all (drawErrors says why). A reading
    // under way is given up, as it is when the window closes.
    void importDraw(const QString &path);

    QLineEdit *boutNumber, *akaName, *akaClub, *aoName, *aoClub;
    QComboBox *categoryChoice, *startCategory;
    QPushButton *applyNames, *clearNames, *importButton, *loadButton, *nextButton, *addCategory,
        *removeCategory;
    QTableView *drawList;
    DrawListModel *drawModel;
    QTableWidget *categoryTable;
    QLabel *drawErrors;

signals:
    // A draw file was read: loaded, or refused with its errors.
    void drawImported(bool ok);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cancelReading();
    void showCard();
    void showDraw();
    void showCategories();
    void storeCategories();
    void takeNames();
    void drawRead(const DrawFile &file);

    Vurodo &control_;
    Dialogs *dialogs_;
    bool filling_ = false;
    // Sized and placed to fit its screen, once, when first shown.
    bool fitted_ = false;
    void fitToScreen();
    // Set to give up the draw file being read, if any.
    std::shared_ptr<std::atomic<bool>> reading_;
};
