// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// The push button every window of the program uses: a flat face whose colour
// tells rest, pointer over, pressed, keyboard focus and disabled apart, a thin
// border, a one-line caption and an optional centred picture.
class MyButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Colors {
        QColor back;
        QColor over;
        QColor down;
        QColor focus;
        QColor disabled;
        QColor border;
    };

    // The three looks the windows use.
    static Colors plain();
    static Colors coloured(const QColor &face);
    static Colors arrow();

    explicit MyButton(QWidget *parent = nullptr);

    void setColors(const Colors &c);
    const Colors &colors() const { return colors_; }
    // The face colour the button shows in its current state.
    QColor currentFace() const;
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return picture_; }
    // Whether another control lies over the button's centre, so that it
    // cannot be clicked; such a button takes no keys either.
    bool isCovered() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    Colors colors_;
    QPixmap picture_;
    QPixmap pictureDisabled_;
    bool hovered_ = false;
};
