#include "net/hallpublisher.h"

#include "match/matchaction.h"
#include "match/matchstate.h"
#include "net/hallworker.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

QString HallPublisher::defaultQueueDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tavor-vurodo/hall"));
}

HallPublisher::HallPublisher(const HallSettings &settings, const QString &queueDir, QObject *parent)
    : QObject(parent), settings_(settings), slot_(std::make_shared<HallStateSlot>())
{
    worker_ = new HallWorker(settings, queueDir, slot_);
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
    thread_.setObjectName(QStringLiteral("hall"));
    thread_.start();
    QMetaObject::invokeMethod(worker_, &HallWorker::start, Qt::QueuedConnection);
}

HallPublisher::~HallPublisher()
{
    QMetaObject::invokeMethod(worker_, &HallWorker::stop, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void HallPublisher::publishState(const MatchState &state)
{
    QJsonObject json = toJson(state);
    bool wake = false;
    {
        std::lock_guard lock(slot_->mutex);
        slot_->state = std::move(json);
        slot_->mat = state.fieldNumber;
        slot_->fresh = true;
        wake = !slot_->wakePosted;
        slot_->wakePosted = true;
    }
    if (wake)
        QMetaObject::invokeMethod(worker_, &HallWorker::takeState, Qt::QueuedConnection);
}

void HallPublisher::publishAction(const MatchAction &action, const MatchState &after)
{
    const QJsonObject record{{QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch()},
                             {QStringLiteral("mat"), after.fieldNumber},
                             {QStringLiteral("action"), toJson(action)},
                             {QStringLiteral("state"), toJson(after)}};
    const QString mat = after.fieldNumber;
    HallWorker *worker = worker_;
    QMetaObject::invokeMethod(
        worker_, [worker, record, mat] { worker->addRecord(record, mat); }, Qt::QueuedConnection);
}
