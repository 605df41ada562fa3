#pragma once

#include <QWidget>

class QTableWidget;
class Shortcuts;

// A small window to give actions other keys, or none, and to go back to the
// default keys. Each change takes effect and is saved at once.
class ShortcutEditor : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutEditor(Shortcuts &shortcuts, QWidget *parent = nullptr);
    ~ShortcutEditor() override;

private:
    void refill();

    Shortcuts &shortcuts_;
    QTableWidget *table_;
    bool filling_ = false;
};
