// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/halllayout.h"
#include "match/matchstate.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;
class QScreen;

// The scoreboard laid out for reading across a hall, used under the WKF
// rules and for team matches: scores, clock, names, marks and the team score
// in type that reads at 20 m, sized from the window's own screen. It is a
// view of the match state alone; like the design's board it never takes
// the keyboard focus or the activation.
class HallBoard : public QWidget {
    Q_OBJECT
public:
    explicit HallBoard(QWidget *parent = nullptr);

    // The window title: the program's name and "Scoreboard".
    static QString title();

    // Shows the match; the layout follows the state (see hall::layoutFor),
    // the WKF board when the state asks for none.
    void show(const MatchState &state);
    using QWidget::show;
    // Full screen on `screen`.
    void openOn(QScreen *screen);

    // One thing drawn on the board, in pixels of the window.
    struct Item {
        enum class Kind { Box, Text, Flag };
        Kind kind = Kind::Box;
        QString name;
        // Box and Flag: the area. Text: the line the text stands on, from
        // the ascent above the baseline to the descent below it, as wide as
        // the text's advance.
        QRectF rect;
        // Text: the room it is fitted into.
        QRectF room;
        QString text;
        int pixels = 0;
        double baseline = 0;
        bool strike = false;
        QColor ink, fill;
        QString code; // Flag: the country
        friend bool operator==(const Item &, const Item &) = default;
    };
    // What the board draws for `state` at `size`, in painting order.
    static QList<Item> place(const QJsonObject &state, const QSizeF &size);
    const QList<Item> &items() const { return items_; }
    QString layoutName() const { return layoutName_; }
    // Draws one item (the board draws them all, in order, on black).
    static void paintItem(QPainter &painter, const Item &item);
    // The pixels an item may touch: its area, and for a text the room and
    // the ink reaching past its advance.
    static QRect reach(const Item &item);
    // What must be drawn again when the board goes from `before` to `after`:
    // the reach of every item that came, went or changed.
    static QRegion changedArea(const QList<Item> &before, const QList<Item> &after);
    // Draws, on black, the items that reach into `area`, in order.
    static void paintArea(QPainter &painter, const QList<Item> &items, const QRegion &area);
    // The board's font at a size in pixels.
    static QFont font(int pixels, bool strike = false);

    // The font's proportions, per pixel of size, that placing uses: the
    // line's ascent and descent, the cap height, and the ink above and below
    // the baseline of each kind of text.
    struct Proportions {
        double ascent = 0, descent = 0, capHeight = 0;
        double above[3] = {}, below[3] = {};
    };
    static const Proportions &proportions();

signals:
    // The operator clicked the field number: the board is to close.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    void replace();
    // The match last shown: the same match again changes nothing.
    std::optional<MatchState> shown_;
    QJsonObject state_;
    QString layoutName_;
    QList<Item> items_;
};
