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
    // While the panel is open, typing s in its entries must not start or stop
    // the clock.
    setKeyPreview(false);
    if (outerHeight() > openThreshold) {
        setOuterHeight(closedHeight);
        MyButton1->setText(tr("Setup"));
        setKeyPreview(true);
        return;
    }
    setOuterHeight(openHeight);
    MyButton1->setText(tr("Close setup"));
}

void Vurodo::openSetup()
{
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
