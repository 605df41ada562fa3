// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items beyond the design's own menu: the key table and the size
// the control window is shown at.
#include "app/preferences.h"
#include "app/shortcuteditor.h"
#include "app/shortcuts.h"
#include "app/shortcutsheet.h"
#include "app/vurodo.h"
#include "layout/viewsize.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"
#include "widgets/pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// Adds the key-table items and a "View size" submenu to the Match menu; every size action is named
// "viewSize<percent>", the name viewSizeAction looks it up by.
void Vurodo::buildExtraMenu()
{
    QMenu *menu = matchMenu();
    QAction *sheet = menu->addAction(tr("Keyboard shortcuts"));
    sheet->setObjectName(QStringLiteral("shortcutSheet"));
    connect(sheet, &QAction::triggered, this, &Vurodo::showShortcutSheet);
    shortcuts_->showOn(QStringLiteral("help.shortcuts"), sheet);
    QAction *edit = menu->addAction(tr("Change keyboard shortcuts..."));
    edit->setObjectName(QStringLiteral("editShortcuts"));
    connect(edit, &QAction::triggered, this, &Vurodo::editShortcuts);

    QMenu *sizes = menu->addMenu(tr("View size"));
    sizes->setObjectName(QStringLiteral("viewSizeMenu"));
    viewSizes_ = new QActionGroup(this);
    for (int percent : viewsize::steps) {
        QAction *a = sizes->addAction(QStringLiteral("%1 %").arg(percent));
        a->setObjectName(QStringLiteral("viewSize%1").arg(percent));
        a->setCheckable(true);
        a->setChecked(percent == viewSize_);
        a->setActionGroup(viewSizes_);
        // The action group keeps one size checked; setViewSize may still settle on a smaller size
        // than the one clicked.
        connect(a, &QAction::triggered, this, [this, percent] { setViewSize(percent); });
    }
    sizes->addSeparator();
    QAction *larger = sizes->addAction(tr("Larger"));
    larger->setObjectName(QStringLiteral("viewLarger"));
    connect(larger, &QAction::triggered, this, [this] { setViewSize(viewsize::larger(viewSize_)); });
    shortcuts_->showOn(QStringLiteral("view.larger"), larger);
    QAction *smaller = sizes->addAction(tr("Smaller"));
    smaller->setObjectName(QStringLiteral("viewSmaller"));
    connect(smaller, &QAction::triggered, this, [this] { setViewSize(viewsize::smaller(viewSize_)); });
    shortcuts_->showOn(QStringLiteral("view.smaller"), smaller);
    // Only the sizes that fit the screen the window is on are offered.
    connect(sizes, &QMenu::aboutToShow, this, [this, larger] {
        for (int percent : viewsize::steps)
            viewSizeAction(percent)->setEnabled(viewSizeFits(percent));
        // Larger is off at the top step, where viewsize::larger returns the same size, or when the
        // next size would not fit; Smaller stays enabled.
        larger->setEnabled(viewsize::larger(viewSize_) != viewSize_ &&
                           viewSizeFits(viewsize::larger(viewSize_)));
    });
}

void Vurodo::scaleUnplacedParts()
{
    const double factor = viewSize_ / 100.0;
    MyButton4->setPicture(findFilePicture(factor));
    MyButton5->setPicture(findFilePicture(factor));
    // The menu bar's own font, not a design font: it grows with the rest
    // but keeps the platform's face.
    if (!menuBarFont_) {
        menuBarFont_ = menuBar()->font();
        menuBarHeight_ = menuBar()->sizeHint().height();
    }
    QFont f = *menuBarFont_;
    // A font set in pixels scales in whole pixels, e.g. 12 px at 150 % gives 18, never below 1.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * factor);
    else
        f.setPixelSize(std::max(1, f.pixelSize() * viewSize_ / 100));
    menuBar()->setFont(f);
}

QAction *Vurodo::viewSizeAction(int percent) const
{
    return findChild<QAction *>(QStringLiteral("viewSize%1").arg(percent));
}

void Vurodo::setViewSize(int percent)
{
    // The size is first made a valid step, then cut down to the largest one that fits the window's
    // screen; with no screen known it stays as asked.
    percent = viewsize::valid(percent);
    // A size too large for the window's screen gives way to the largest
    // that fits: the window never runs onto the scoreboard's screen.
    const QRect room = screenRoom();
    if (!room.isEmpty())
        percent = viewsize::largestFitting(percent, clientAtDesignSize(), outerFrame(), room.size());
    if (QAction *a = viewSizeAction(percent))
        a->setChecked(true);
    // An unchanged size only keeps the window on screen: showEvent and the screen change call this
    // with the current size to refit it.
    if (percent == viewSize_) {
        keepOnScreen();
        return;
    }
    viewSize_ = percent;
    if (services_.preferences)
        services_.preferences->setValue(QStringLiteral("view/size"), percent);
    // The factor is set before the menu font and the control tree are rescaled, and the outer
    // geometry comes after both because it reads the new menu bar height.
    design::setViewFactor(this, percent / 100.0);
    scaleUnplacedParts();
    design::applyTree(centralWidget());
    applyOuterGeometry();
    keepOnScreen();
}

ShortcutSheet *Vurodo::shortcutSheetIfAny() const
{
    return sheet_;
}

ShortcutEditor *Vurodo::shortcutEditorIfAny() const
{
    return editor_;
}

void Vurodo::showShortcutSheet()
{
    // One sheet at a time: a second request raises it. It is deleted on close, so the next request
    // builds a new one, and its edit request opens the editor.
    if (!sheet_) {
        sheet_ = new ShortcutSheet(*shortcuts_, this, services_.dialogs);
        sheet_->setAttribute(Qt::WA_DeleteOnClose);
        connect(sheet_, &ShortcutSheet::editRequested, this, &Vurodo::editShortcuts);
    }
    sheet_->show();
    sheet_->raise();
    sheet_->activateWindow();
}

void Vurodo::editShortcuts()
{
    // Like the sheet: built once, raised on later requests, deleted when closed.
    if (!editor_) {
        editor_ = new ShortcutEditor(*shortcuts_, this);
        editor_->setAttribute(Qt::WA_DeleteOnClose);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}
