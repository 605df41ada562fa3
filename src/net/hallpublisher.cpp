// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallpublisher.h"

#include "match/matchaction.h"
#include "match/matchstate.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QUuid>

QString HallPublisher::defaultQueueDir()
{
    // Under the user's generic writable data location, so queued records outlive a restart of the
    // program.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tavor-vurodo/hall"));
}

QString HallPublisher::newClientId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An empty clientId gets a fresh one, so the worker always has an id.
HallPublisher::HallPublisher(const HallSettings &settings, const QString &queueDir, const QString &clientId,
                             QObject *parent)
    : QObject(parent), settings_(settings), clientId_(clientId.isEmpty() ? newClientId() : clientId),
      slot_(std::make_shared<HallStateSlot>())
{
    worker_ = new HallWorker(settings, queueDir, clientId_, slot_);
    // The worker lives on thread_. Its signals arrive queued on this object's thread, where the
    // cached fields are updated before the signal goes on, so the getters match what listeners are
    // told.
    worker_->moveToThread(&thread_);
    connect(worker_, &HallWorker::connectionChanged, this, [this](bool connected) {
        connected_ = connected;
        emit connectionChanged(connected);
    });
    connect(worker_, &HallWorker::queueSaved, this, [this](bool saved, const QString &reason) {
        queueSaved_ = saved;
        queueReason_ = reason;
        emit queueSavedChanged();
    });
    connect(worker_, &HallWorker::refusalChanged, this, [this](HallRefusal refusal, const QString &detail) {
        refusal_ = refusal;
        refusalDetail_ = detail;
        emit refusalChanged();
    });
    thread_.setObjectName(QStringLiteral("hall"));
    thread_.start();
    // Queued so that start runs on the worker's thread once it is running.
    QMetaObject::invokeMethod(worker_, &HallWorker::start, Qt::QueuedConnection);
}

HallPublisher::~HallPublisher()
{
    // Blocks until stop has finished on the worker's thread. Only after quit and wait is it safe
    // to delete the worker from here.
    QMetaObject::invokeMethod(worker_, &HallWorker::stop, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void HallPublisher::setMat(const QString &fieldNumber)
{
    // Like HallMat::useFieldNumber, a blank or unchanged number is ignored.
    if (fieldNumber.trimmed().isEmpty() || fieldNumber == mat_)
        return;
    mat_ = fieldNumber;
    {
        // slot_ is shared with the worker, so every access holds its mutex.
        std::lock_guard lock(slot_->mutex);
        slot_->mat = mat_;
    }
    wake();
}

void HallPublisher::publishState(const MatchState &state)
{
    QJsonObject json = toJson(state);
    {
        std::lock_guard lock(slot_->mutex);
        // Only the latest state is kept. Several calls before the worker takes it leave just the
        // last one, with fresh set.
        slot_->state = std::move(json);
        slot_->fresh = true;
    }
    wake();
}

void HallPublisher::wake()
{
    {
        std::lock_guard lock(slot_->mutex);
        // While wakePosted is set, no further call is queued, so a burst of changes costs one
        // queued takeState.
        if (slot_->wakePosted)
            return;
        slot_->wakePosted = true;
    }
    QMetaObject::invokeMethod(worker_, &HallWorker::takeState, Qt::QueuedConnection);
}

void HallPublisher::publishAction(const MatchAction &action, const MatchState &after)
{
    // Unlike states, each action becomes its own record with its time, the action and the state
    // after it, queued one by one and never merged.
    const QJsonObject record{{QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch()},
                             {QStringLiteral("action"), toJson(action)},
                             {QStringLiteral("state"), toJson(after)}};
    // The mat is copied now, so a later setMat does not relabel an action that is still queued.
    const QString mat = mat_;
    HallWorker *worker = worker_;
    QMetaObject::invokeMethod(
        worker_, [worker, record, mat] { worker->addRecord(record, mat); }, Qt::QueuedConnection);
}
