// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

// Message boxes and the file dialog, behind one seam so that tests can answer
// them without a modal loop.
class Dialogs {
public:
    enum class Icon { Information, Exclamation, Error };

    virtual ~Dialogs() = default;
    // A modal box with the text, one icon and an OK button.
    virtual void message(QWidget *parent, const QString &text, Icon icon) = 0;
    // A modal open-file dialog; the full path of the chosen file, or nothing
    // when the operator cancels.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &initialName,
                                            const QString &filter, const QString &initialDir) = 0;
    // A modal save-file dialog that asks before replacing a file; the full
    // path, or nothing when the operator cancels. Cancels unless overridden,
    // so that a seam written before it still builds.
    virtual std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &initialPath,
                                            const QString &filter);
};

// The real boxes, titled with the program's title.
class QtDialogs : public Dialogs {
public:
    void message(QWidget *parent, const QString &text, Icon icon) override;
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &initialName,
                                    const QString &filter, const QString &initialDir) override;
    std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &initialPath,
                                    const QString &filter) override;
};
