#include "net/hallmat.h"

#include "app/featurehost.h"
#include "match/matchsession.h"
#include "net/hallsettingsdialog.h"

#include <QAction>
#include <QMenu>

namespace {

const QString noticeKey = QStringLiteral("hall");
const QString queueNoticeKey = QStringLiteral("hallQueue");

} // namespace

HallMat::HallMat(FeatureHost &host, Preferences *preferences, const QString &queueDir)
    : QObject(host.hostWindow()), host_(host), preferences_(preferences), queueDir_(queueDir)
{
    settingsAction_ = host_.matchMenu()->addAction(tr("Hall (MQTT)..."));
    settingsAction_->setObjectName(QStringLiteral("hallSettings"));
    connect(settingsAction_, &QAction::triggered, this, &HallMat::showDialog);
    connect(&host_.session(), &MatchSession::stateChanged, this, [this](const MatchState &state) {
        if (publisher_)
            publisher_->publishState(state);
    });
    connect(&host_.session(), &MatchSession::actionTaken, this,
            [this](const MatchAction &action, const MatchState &, const MatchState &after) {
                if (publisher_)
                    publisher_->publishAction(action, after);
            });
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
        publisher_ = std::make_unique<HallPublisher>(settings, queueDir_);
        connect(publisher_.get(), &HallPublisher::connectionChanged, this, &HallMat::updateNotice);
        connect(publisher_.get(), &HallPublisher::queueSavedChanged, this, &HallMat::updateNotice);
        publisher_->publishState(host_.session().state());
    }
    updateNotice();
}

void HallMat::showDialog()
{
    HallSettingsDialog dialog(publisher_ ? publisher_->settings() : HallSettings::load(preferences_),
                              host_.hostWindow());
    if (dialog.exec() == QDialog::Accepted)
        apply(dialog.settings());
}

void HallMat::updateNotice()
{
    if (publisher_ && !publisher_->isQueueSaved())
        host_.setCornerNotice(queueNoticeKey, tr("Hall: queue not saved"),
                                tr("The hall's records cannot be written to disk (%1); each is kept until it "
                                   "is written or the hall has it.")
                                    .arg(publisher_->queueNotSavedReason()));
    else
        host_.setCornerNotice(queueNoticeKey, {}, {});
    if (!publisher_ || publisher_->isConnected()) {
        host_.setCornerNotice(noticeKey, {}, {});
        return;
    }
    const HallSettings &s = publisher_->settings();
    host_.setCornerNotice(noticeKey, tr("Hall: offline"),
                          tr("The hall broker %1:%2 is not reached; the match goes on, and "
                             "everything is sent once it is.")
                              .arg(s.host)
                              .arg(s.port));
}
