// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

class DesignFrame;
class DesignLabel;
class MyButton;
class QLabel;

// The About window: the product's name, version, makers, logo and licence. It keeps
// no state and exchanges nothing with the rest of the program; its "Close"
// discards it.
class Overfrm : public QWidget {
    Q_OBJECT
public:
    explicit Overfrm(QWidget *parent = nullptr);

    // The makers' logo, 120 x 120 pixels.
    static QPixmap logo();
    static QString disclaimer();
    // The licence line: GNU GPL, version 3 or later.
    static QString licence();

    DesignFrame *Frame1;
    DesignLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLabel *Label8; // the disclaimer, wrapped
    QLabel *licenceLine;
    QLabel *Image1;
    MyButton *Command2;

protected:
    void showEvent(QShowEvent *e) override;
};
