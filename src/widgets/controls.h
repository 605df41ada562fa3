// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QWidget>
#include <functional>

// The plain fields the two windows are built from. Each keeps its geometry in
// twips and its font size in points (see design.h).

// A text label. Transparent unless given a back colour. An auto-sized label
// takes the width and height of its text; a label that grows around its
// centre keeps its design width as a minimum and widens symmetrically. A
// label that fits around its centre is auto-sized for one character; a
// longer text is centred where one character's centre is and, where it would
// leave its fit span, drawn in a smaller font that keeps the digits'
// vertical centre.
class DesignLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    enum class Sizing { Fixed, AutoSize, GrowAroundCentre, FitAroundCentre };

    explicit DesignLabel(QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor &c);
    QColor backColor() const { return back_; }
    void setBackColor(const QColor &c); // invalid colour = transparent
    void setCentred(bool centred);
    bool isCentred() const { return centred_; }
    void setSizing(Sizing s);
    Sizing sizing() const { return sizing_; }

    // FitAroundCentre: the stretch, in twips of the parent, that a longer
    // text must stay inside.
    void setFitSpan(double left, double right);
    bool hasFitSpan() const { return hasFitSpan_; }
    double fitLeft() const { return fitLeft_; }
    double fitRight() const { return fitRight_; }
    // FitAroundCentre: where the layout put the label, before any longer
    // text moved it.
    double anchorLeft() const { return anchorLeft_; }
    double anchorTop() const { return anchorTop_; }

    // Scoreboard: a sized label keeps no air around its text, so that the
    // text stands exactly where the layout puts the label.
    void setTightText(bool tight);

public slots:
    void remeasure();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QString text_;
    QColor fore_{Qt::black};
    QColor back_;
    bool centred_ = false;
    Sizing sizing_ = Sizing::Fixed;
    double designWidth_ = -1; // for GrowAroundCentre
    double designCentre_ = 0;
    bool tightText_ = false; // scoreboard
    double textPadding() const;
    void fitAroundCentre();
    // Mirroring: the left edge this label last gave itself.
    double placedLeft_ = 0;
    // FitAroundCentre.
    double placedTop_ = 0;
    double anchorLeft_ = 0;
    double anchorTop_ = 0;
    bool anchored_ = false;
    double fitLeft_ = 0;
    double fitRight_ = 0;
    bool hasFitSpan_ = false;
};

// A filled shape: rectangle, rounded rectangle or circle (the largest circle
// that fits the box, centred in it).
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };

    explicit Shape(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return kind_; }
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor &c); // invalid colour = not filled
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor &c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_{Qt::black};
    int borderWidth_ = 1;
};

// A straight line between two points given in twips in the parent.
class DesignLine : public QWidget {
    Q_OBJECT
public:
    DesignLine(double x1, double y1, double x2, double y2, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool horizontal_;
};

// A flat panel with a background colour, an optional thin border and an
// optional caption at its top left.
class DesignFrame : public QWidget {
    Q_OBJECT
public:
    explicit DesignFrame(QWidget *parent = nullptr);

    // The caption's font is given in points like every other font.
    void setCaption(const QString &caption, const QString &family, double points, bool bold);
    QString caption() const { return caption_; }
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    QColor backColor() const { return back_; }
    void setBackColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString caption_;
    QFont captionFont_;
    double captionPoints_ = 8.25;
    bool border_ = true;
    QColor back_{Qt::white};
};

// A flat check box. Its value is 0 or 1; toggled() fires for a click and for
// a value set from code alike, which is how the windows attach their handlers.
class DesignCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DesignCheckBox(QWidget *parent = nullptr);

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
    void setColors(const QColor &text, const QColor &back);
    QColor backColor() const { return back_; }

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor text_{Qt::black};
    QColor back_{Qt::white};
};

// A flat single-line text entry. An optional key filter sees every typed
// character first and decides whether it goes in.
class DesignTextEntry : public QLineEdit {
    Q_OBJECT
public:
    explicit DesignTextEntry(QWidget *parent = nullptr);

    // Returns true to let the character in.
    using KeyFilter = std::function<bool(QChar)>;
    void setKeyFilter(KeyFilter filter) { filter_ = std::move(filter); }
    void setForeColor(const QColor &c);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    KeyFilter filter_;
};
