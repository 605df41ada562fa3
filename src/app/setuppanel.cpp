// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"
#include "app/overfrm.h"
#include "app/vurodo.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QDir>

namespace {

constexpr double closedHeight = 6900;
constexpr double openHeight = 8610;
// Any height above this counts as open.
constexpr double openThreshold = 8100;

} // namespace

void Vurodo::toggleSetup()
{
    if (outerHeight() > openThreshold) {
        setOuterHeight(closedHeight);
        MyButton1->setText(tr("Setup"));
        setKeyPreview(true);
        return;
    }
    openSetup();
}

// The one way the setup row opens, from its button, its key or the menu.
void Vurodo::openSetup()
{
    // While the row is open, typing s in its entries must not start or stop
    // the clock.
    setKeyPreview(false);
    setOuterHeight(openHeight);
    MyButton1->setText(tr("Close setup"));
}

void Vurodo::chooseSoundFile(DesignTextEntry *entry)
{
    const std::optional<QString> chosen =
        services_.dialogs->openFile(this, tr("Find soundfile"), QStringLiteral("*.wav"),
                                    tr("Sound files (*.wav *.WAV)"), QDir::rootPath());
    if (chosen && !chosen->isEmpty())
        entry->setText(*chosen);
}

void Vurodo::showAbout()
{
    if (!about_) {
        about_ = new Overfrm();
        about_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // Shown again, in front, rather than a second one.
        about_->hide();
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}
