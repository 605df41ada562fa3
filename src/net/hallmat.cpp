// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallmat.h"

#include "app/featurehost.h"
#include "match/matchsession.h"
#include "net/hallsettingsdialog.h"

#include <QAction>
#include <QMenu>

namespace {

// The queue and connection notices have separate keys, so each is set or cleared without touching
// the other.
const QString noticeKey = QStringLiteral("hall");
const QString queueNoticeKey = QStringLiteral("hallQueue");

} // namespace

HallMat::HallMat(FeatureHost &host, Preferences *preferences, const QString &queueDir)
    : QObject(host.hostWindow()), host_(host), preferences_(preferences), queueDir_(queueDir)
{
    settingsAction_ = host_.matchMenu()->addAction(tr("Hall (MQTT)..."));
    settingsAction_->setObjectName(QStringLiteral("hallSettings"));
    connect(settingsAction_, &QAction::triggered, this, &HallMat::showDialog);
    MatchSession &session = host_.session();
    // publisher_ is null while publishing is off, so each forwarder checks it first.
    connect(&session, &MatchSession::stateChanged, this, [this](const MatchState &state) {
        if (publisher_)
            publisher_->publishState(state);
    });
    connect(&session, &MatchSession::actionTaken, this,
            [this](const MatchAction &action, const MatchState &, const MatchState &after) {
                if (publisher_)
                    publisher_->publishAction(action, after);
            });
    // Set, or the scoreboard's opening, even when the number stays as it was.
    connect(&session, &MatchSession::fieldNumberSet, this, &HallMat::useFieldNumber);
    // Publishing starts at construction from the stored settings, without waiting for the dialog.
    start(HallSettings::load(preferences_));
}

HallMat::~HallMat() = default;

void HallMat::apply(const HallSettings &settings)
{
    // Saves first, so the settings in use are also the ones loaded next time.
    settings.save(preferences_);
    start(settings);
}

void HallMat::start(const HallSettings &settings)
{
    // Resetting first runs ~HallPublisher, which stops the old worker and waits for its thread
    // before the new publisher connects.
    publisher_.reset();
    if (settings.enabled()) {
        // The same clientId_ is passed on each restart, so the broker sees one client for the
        // whole run.
        publisher_ = std::make_unique<HallPublisher>(settings, queueDir_, clientId_);
        connect(publisher_.get(), &HallPublisher::connectionChanged, this, &HallMat::updateNotice);
        connect(publisher_.get(), &HallPublisher::refusalChanged, this, &HallMat::updateNotice);
        connect(publisher_.get(), &HallPublisher::queueSavedChanged, this, &HallMat::updateNotice);
        const MatchState &state = host_.session().state();
        // The session's number is taken only once the scoreboard is shown, because only then was
        // it Set. Otherwise the last Set number, possibly empty, is kept.
        if (state.scoreboardShown)
            fieldNumber_ = state.fieldNumber;
        // setMat ignores a blank number, so no mat is named until one is Set.
        publisher_->setMat(fieldNumber_);
        // Sends the current state at once instead of waiting for the next change.
        publisher_->publishState(state);
    }
    // Also runs when publishing is off, so that any earlier notices are cleared.
    updateNotice();
}

void HallMat::useFieldNumber(const QString &number)
{
    // A blank or repeated number changes nothing, so fieldNumberSet firing with the same value
    // does not restart anything.
    if (number.trimmed().isEmpty() || number == fieldNumber_)
        return;
    fieldNumber_ = number;
    if (publisher_)
        publisher_->setMat(number);
    updateNotice();
}

void HallMat::showDialog()
{
    // Opens with the running publisher's settings if there is one, and otherwise with the stored
    // ones.
    HallSettingsDialog dialog(publisher_ ? publisher_->settings() : HallSettings::load(preferences_),
                              host_.hostWindow());
    if (dialog.exec() == QDialog::Accepted)
        apply(dialog.settings());
}

void HallMat::updateNotice()
{
    // The queue notice is decided before, and apart from, the connection notice, so both can show
    // at once.
    if (publisher_ && !publisher_->isQueueSaved())
        host_.setCornerNotice(queueNoticeKey, tr("Hall: queue not saved"),
                              tr("The hall's records cannot be written to disk (%1); each is kept until it "
                                 "is written or the hall has it.")
                                  .arg(publisher_->queueNotSavedReason()));
    else
        host_.setCornerNotice(queueNoticeKey, {}, {});
    if (!publisher_) {
        host_.setCornerNotice(noticeKey, {}, {});
        return;
    }
    const HallSettings &s = publisher_->settings();
    // A refusal outranks being offline. Each refusal case returns, so at most one hall notice
    // shows.
    switch (publisher_->refusal()) {
    case HallRefusal::Password:
        host_.setCornerNotice(noticeKey, tr("Hall: refused (password)"),
                              tr("The hall broker %1:%2 refused the user name or password; set them "
                                 "under Match > Hall (MQTT)...")
                                  .arg(s.host)
                                  .arg(s.port));
        return;
    case HallRefusal::Topic:
        // This names the field number because the broker refused publishing as this mat, not the
        // login itself.
        host_.setCornerNotice(noticeKey, tr("Hall: refused (mat %1)").arg(fieldNumber_),
                              tr("The hall broker does not let user \"%1\" publish as mat %2: check the "
                                 "field number, or the user under Match > Hall (MQTT)...")
                                  .arg(s.user, fieldNumber_));
        return;
    case HallRefusal::Other:
        host_.setCornerNotice(noticeKey, tr("Hall: refused"),
                              tr("The hall broker %1:%2 refused the connection: %3")
                                  .arg(s.host)
                                  .arg(s.port)
                                  .arg(publisher_->refusalDetail()));
        return;
    case HallRefusal::None:
        break;
    }
    // Being offline is reported before a missing field number; the hall notice clears only when
    // connected with a number Set.
    if (!publisher_->isConnected()) {
        host_.setCornerNotice(noticeKey, tr("Hall: offline"),
                              tr("The hall broker %1:%2 is not reached; the match goes on, and "
                                 "everything is sent once it is.")
                                  .arg(s.host)
                                  .arg(s.port));
    } else if (fieldNumber_.isEmpty()) {
        host_.setCornerNotice(noticeKey, tr("Hall: no field number"),
                              tr("The mat appears in the hall once its field number is Set (or the "
                                 "scoreboard opens)."));
    } else {
        host_.setCornerNotice(noticeKey, {}, {});
    }
}
