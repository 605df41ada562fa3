#pragma once

#include <QWidget>

// The About window.
class Overfrm : public QWidget {
    Q_OBJECT
public:
    explicit Overfrm(QWidget *parent = nullptr);
};
