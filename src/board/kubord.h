// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/scaling.h"
#include "match/boutcard.h"
#include "match/side.h"

#include <QWidget>
#include <array>

class DesignFrame;
class DesignLabel;
class FlagMark;
class Shape;

// The scoreboard window for competitors and public. It is built with the
// design layout of a 16000 x 9000 twip reference area; opening it on a screen
// scales that layout (see startscoreb). It keeps no state of its own: every
// value on it is a copy written by the control window.
class kubord : public QWidget {
    Q_OBJECT
public:
    explicit kubord(QWidget *parent = nullptr);

    // Members 1..16 and 0..38 of the two field arrays.
    DesignLabel *label1(int n) const;
    Shape *Shape4(int n) const;

    // The fields that belong to one side.
    DesignLabel *score(Side s) const { return s == Side::Aka ? scr : scb; }
    Shape *senshuBox(Side s) const { return Shape4(s == Side::Aka ? 37 : 38); }
    DesignLabel *senshuCaption(Side s) const { return label1(s == Side::Aka ? 15 : 16); }

    // The twips geometry and font size of every field, by field name, and
    // the way back: setting a layout places every field and re-measures the
    // labels, which size themselves to their text.
    scaling::BoardLayout layout() const;
    void setLayout(const scaling::BoardLayout &layout);

    // Keeps the scores and the field number clear of their neighbours once
    // they show two digits: each score stays on its own side of the clock
    // panel and inside the window (widthTwips wide), the field number inside
    // its box.
    void fitTexts(double widthTwips);

    // Beyond the design, hidden until used: the competitors' names under
    // "Aka" and "Ao" (with a flag for a country code the program knows),
    // and the end of a bout ("Hantei", "Hikiwake", the winner's name) in the
    // band below the clock. Each stands in room the design leaves free.
    DesignLabel *competitorName(Side s) const { return s == Side::Aka ? nameAka : nameAo; }
    FlagMark *flag(Side s) const { return s == Side::Aka ? flagAka : flagAo; }
    // A long name and club stand on two lines, the club below.
    DesignLabel *clubLine(Side s) const { return s == Side::Aka ? clubAka : clubAo; }
    void showCompetitors(const BoutCard &card);
    // An empty text hides the field; back is the winner's colour.
    void showResult(const QString &text, const QColor &back);
    // Sizes the names and the result to the room between the fields around
    // them, on a window widthTwips wide.
    void placeBoutFields(double widthTwips);
    // The room a side's name is fitted into, in pixels of this window, and
    // whether it keeps to the left edge (the left half) or the right one;
    // and the room of the result caption. Neither depends on the texts.
    struct NameRoom {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool leftHalf = true;
    };
    NameRoom nameRoom(Side s) const;
    QRectF resultRoom() const;

    static constexpr int label1First = 1;
    static constexpr int label1Last = 16;
    static constexpr int shape4First = 0;
    static constexpr int shape4Last = 38;

    Shape *Shape1, *Shape2, *Shape3, *Shape5;
    DesignLabel *Label4;                            // field number
    DesignLabel *Label5, *Label6, *Label7, *Label8; // clock: minutes, tens, colon, units
    DesignLabel *scr, *scb;
    DesignFrame *Frame1, *Frame2, *Frame3, *Frame4;
    DesignLabel *nameAka, *nameAo, *clubAka, *clubAo, *resultCaption;
    FlagMark *flagAka, *flagAo;

private:
    void placeName(Side s);
    void placeResult();
    double widthTwips_ = 16005;
    std::array<Competitor, 2> competitors_{};
    std::array<DesignLabel *, 17> label1_{};
    std::array<Shape *, 39> shape4_{};
};
