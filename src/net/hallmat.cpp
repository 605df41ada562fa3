#include "net/hallmat.h"

#include "app/mybutton.h"
#include "app/vurodo.h"
#include "match/matchaction.h"
#include "net/hallsettingsdialog.h"

#include <QAction>
#include <QMenu>

namespace {

const QString noticeKey = QStringLiteral("hall");

} // namespace

HallMat::HallMat(Vurodo &window, Preferences *preferences, const QString &queueDir)
    : QObject(&window), window_(window), preferences_(preferences), queueDir_(queueDir)
{
    settingsAction_ = window_.matchMenu()->addAction(tr("Hall (MQTT)..."));
    settingsAction_->setObjectName(QStringLiteral("hallSettings"));
    connect(settingsAction_, &QAction::triggered, this, &HallMat::showDialog);
    connect(&window_, &Vurodo::stateChanged, this, [this](const MatchState &state) {
        // A shown scoreboard shows the number Set.
        if (state.scoreboardShown)
            useFieldNumber(state.fieldNumber);
        if (publisher_)
            publisher_->publishState(state);
    });
    connect(&window_, &Vurodo::actionTaken, this,
            [this](const MatchAction &action, const MatchState &, const MatchState &after) {
                if (action.action == Action::FieldNumberSet || action.action == Action::ScoreboardOpen)
                    useFieldNumber(after.fieldNumber);
                if (publisher_)
                    publisher_->publishAction(action, after);
            });
    // Set with the scoreboard closed changes nothing the match shows, so no
    // action reports it; after the window's own handler, the match holds the
    // number Set.
    connect(window_.Command12, &QAbstractButton::clicked, this,
            [this] { useFieldNumber(window_.matchState().fieldNumber); });
    start(HallSettings::load(preferences_));
}

HallMat::~HallMat() = default;

void HallMat::apply(const HallSettings &settings)
{
    settings.save(preferences_);
    start(settings);
}

void HallMat::start(const HallSettings &settings)
{
    publisher_.reset();
    if (settings.enabled()) {
        publisher_ = std::make_unique<HallPublisher>(settings, queueDir_, clientId_);
        connect(publisher_.get(), &HallPublisher::connectionChanged, this, &HallMat::updateNotice);
        connect(publisher_.get(), &HallPublisher::refusalChanged, this, &HallMat::updateNotice);
        const MatchState state = window_.matchState();
        if (state.scoreboardShown)
            fieldNumber_ = state.fieldNumber;
        publisher_->setMat(fieldNumber_);
        publisher_->publishState(state);
    }
    updateNotice();
}

void HallMat::useFieldNumber(const QString &number)
{
    if (number.trimmed().isEmpty() || number == fieldNumber_)
        return;
    fieldNumber_ = number;
    if (publisher_)
        publisher_->setMat(number);
    updateNotice();
}

void HallMat::showDialog()
{
    HallSettingsDialog dialog(publisher_ ? publisher_->settings() : HallSettings::load(preferences_),
                              &window_);
    if (dialog.exec() == QDialog::Accepted)
        apply(dialog.settings());
}

void HallMat::updateNotice()
{
    if (!publisher_) {
        window_.setCornerNotice(noticeKey, {}, {});
        return;
    }
    const HallSettings &s = publisher_->settings();
    switch (publisher_->refusal()) {
    case HallRefusal::Password:
        window_.setCornerNotice(noticeKey, tr("Hall: refused (password)"),
                                tr("The hall broker %1:%2 refused the user name or password; set them "
                                   "under Match > Hall (MQTT)...")
                                    .arg(s.host)
                                    .arg(s.port));
        return;
    case HallRefusal::Topic:
        window_.setCornerNotice(noticeKey, tr("Hall: refused (mat %1)").arg(fieldNumber_),
                                tr("The hall broker does not let user \"%1\" publish as mat %2: check the "
                                   "field number, or the user under Match > Hall (MQTT)...")
                                    .arg(s.user, fieldNumber_));
        return;
    case HallRefusal::Other:
        window_.setCornerNotice(noticeKey, tr("Hall: refused"),
                                tr("The hall broker %1:%2 refused the connection: %3")
                                    .arg(s.host)
                                    .arg(s.port)
                                    .arg(publisher_->refusalDetail()));
        return;
    case HallRefusal::None:
        break;
    }
    if (!publisher_->isConnected()) {
        window_.setCornerNotice(noticeKey, tr("Hall: offline"),
                                tr("The hall broker %1:%2 is not reached; the match goes on, and "
                                   "everything is sent once it is.")
                                    .arg(s.host)
                                    .arg(s.port));
    } else if (fieldNumber_.isEmpty()) {
        window_.setCornerNotice(noticeKey, tr("Hall: no field number"),
                                tr("The mat appears in the hall once its field number is Set (or the "
                                   "scoreboard opens)."));
    } else {
        window_.setCornerNotice(noticeKey, {}, {});
    }
}
