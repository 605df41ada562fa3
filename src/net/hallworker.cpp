#include "net/hallworker.h"

#include "net/hallqueue.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <chrono>
#include <mosquitto.h>
#include <optional>

namespace {

// A broker that stops answering is noticed after about one and a half times
// this; a killed one at once, by the closed connection.
constexpr int keepAliveSeconds = 10;
// How long the network loop waits in one turn; bounds how long stopping
// takes while a connection attempt hangs.
constexpr int loopTimeoutMs = 250;
constexpr auto closeGrace = std::chrono::seconds(1);

QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray statusPayload(bool online)
{
    return compact(
        {{QStringLiteral("online"), online}, {QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch()}});
}

} // namespace

HallWorker::HallWorker(const HallSettings &settings, const QString &queueDir,
                       std::shared_ptr<HallStateSlot> slot)
    : settings_(settings), queueDir_(queueDir), slot_(std::move(slot))
{}

HallWorker::~HallWorker()
{
    stop();
    if (mosq_)
        mosquitto_destroy(mosq_);
}

void HallWorker::start()
{
    static const int initialised = mosquitto_lib_init();
    Q_UNUSED(initialised);
    // Both callbacks come from the queue's threads.
    queue_ = std::make_unique<HallQueue>(
        queueDir_,
        HallQueue::Callbacks{[this](bool saved, const QString &reason) { emit queueSaved(saved, reason); },
                             [this] {
                                 QMetaObject::invokeMethod(
                                     this,
                                     [this] {
                                         if (connected_)
                                             publishRecords();
                                     },
                                     Qt::QueuedConnection);
                             }});
    // No client id: the broker gives one, so two mats can never push each
    // other off by sharing a name.
    mosq_ = mosquitto_new(nullptr, true, this);
    if (!mosq_) {
        qWarning("Hall: the MQTT client cannot be created");
        return;
    }
    mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_threaded_set(mosq_, true);
    if (!settings_.user.isEmpty()) {
        mosquitto_username_pw_set(mosq_, settings_.user.toUtf8().constData(),
                                  settings_.password.isEmpty() ? nullptr
                                                               : settings_.password.toUtf8().constData());
    }
    if (settings_.tls) {
        const QByteArray caFile = settings_.caFile.toLocal8Bit();
        mosquitto_tls_set(mosq_, caFile.isEmpty() ? nullptr : caFile.constData(),
                          caFile.isEmpty() ? "/etc/ssl/certs" : nullptr, nullptr, nullptr, nullptr);
    }
    // These run on the network thread; the worker's own thread does the rest.
    mosquitto_connect_callback_set(mosq_, [](mosquitto *, void *obj, int rc) {
        auto *self = static_cast<HallWorker *>(obj);
        self->connackSeen_ = true;
        QMetaObject::invokeMethod(
            self, [self, rc] { self->onConnected(rc); }, Qt::QueuedConnection);
    });
    mosquitto_disconnect_callback_set(mosq_, [](mosquitto *, void *obj, int) {
        auto *self = static_cast<HallWorker *>(obj);
        QMetaObject::invokeMethod(
            self, [self] { self->onDisconnected(); }, Qt::QueuedConnection);
    });
    mosquitto_publish_callback_set(mosq_, [](mosquitto *, void *obj, int mid) {
        auto *self = static_cast<HallWorker *>(obj);
        QMetaObject::invokeMethod(
            self, [self, mid] { self->onPublished(mid); }, Qt::QueuedConnection);
    });
    takeState();
}

void HallWorker::stop()
{
    if (!net_.joinable())
        return;
    if (connected_) {
        // A clean disconnect sends no last will, so the mat says it itself.
        publish(hallMatTopic(settings_.event, mat_) + QStringLiteral("/status"), statusPayload(false), true);
        mosquitto_disconnect(mosq_);
        closing_ = true;
    } else {
        quit_ = true;
    }
    netWake_.notify_all();
    net_.join();
    setConnected(false);
}

void HallWorker::takeState()
{
    QString mat;
    {
        std::lock_guard lock(slot_->mutex);
        slot_->wakePosted = false;
        if (!slot_->fresh)
            return;
        slot_->fresh = false;
        state_ = slot_->state;
        mat = slot_->mat;
    }
    if (!mosq_)
        return;
    useMat(mat);
    if (connected_)
        publishState();
}

void HallWorker::addRecord(const QJsonObject &record, const QString &mat)
{
    if (!queue_)
        return;
    queue_->append(hallMatTopic(settings_.event, mat) + QStringLiteral("/events"), record);
    if (connected_)
        publishRecords();
}

void HallWorker::useMat(const QString &mat)
{
    if (mat == mat_ && net_.joinable())
        return;
    const QString old = mat_;
    mat_ = mat;
    {
        // The network thread sets it before its next connection attempt, so
        // that it never changes under one.
        std::lock_guard lock(willMutex_);
        willTopic_ = (hallMatTopic(settings_.event, mat_) + QStringLiteral("/status")).toUtf8();
    }
    if (!net_.joinable()) {
        net_ = std::thread([this] { netLoop(); });
        return;
    }
    if (connected_) {
        // The field number changed: the old mat leaves the hall, and the
        // connection is made again with the new mat's last will.
        const QString oldTopic = hallMatTopic(settings_.event, old);
        publish(oldTopic + QStringLiteral("/state"), {}, true);
        publish(oldTopic + QStringLiteral("/status"), {}, true);
        reconnectNow_ = true;
        mosquitto_disconnect(mosq_);
    }
}

void HallWorker::netLoop()
{
    int retryMs = 0;
    bool open = false;
    std::optional<std::chrono::steady_clock::time_point> closeBy;
    std::chrono::steady_clock::time_point openedAt;
    while (!quit_) {
        if (closing_) {
            if (!closeBy)
                closeBy = std::chrono::steady_clock::now() + closeGrace;
            if (!open || std::chrono::steady_clock::now() > *closeBy)
                break;
        }
        if (!open) {
            if (retryMs > 0)
                waitRetry(retryMs);
            if (quit_ || closing_)
                break;
            {
                std::lock_guard lock(willMutex_);
                const QByteArray will = statusPayload(false);
                mosquitto_will_set(mosq_, willTopic_.constData(), int(will.size()), will.constData(), 1,
                                   true);
            }
            const int rc = mosquitto_connect_async(mosq_, settings_.host.toUtf8().constData(), settings_.port,
                                                   keepAliveSeconds);
            if (rc != MOSQ_ERR_SUCCESS) {
                retryMs = retryMs == 0 ? firstRetryMs : std::min(retryMs * 2, longestRetryMs);
                continue;
            }
            open = true;
            connackSeen_ = false;
            openedAt = std::chrono::steady_clock::now();
        }
        int rc = mosquitto_loop(mosq_, loopTimeoutMs, 1);
        // A broker that takes the connection but never answers it (hung, or
        // a firewall that swallows packets) is given up like a refusal.
        if (rc == MOSQ_ERR_SUCCESS && !connackSeen_ && !closing_ &&
            std::chrono::steady_clock::now() - openedAt > std::chrono::seconds(keepAliveSeconds)) {
            mosquitto_disconnect(mosq_);
            rc = MOSQ_ERR_CONN_LOST;
        }
        if (rc != MOSQ_ERR_SUCCESS) {
            open = false;
            QMetaObject::invokeMethod(
                this, [this] { onDisconnected(); }, Qt::QueuedConnection);
            if (reconnectNow_.exchange(false))
                retryMs = 0;
            else
                retryMs = retryMs == 0 ? firstRetryMs : std::min(retryMs * 2, longestRetryMs);
        }
    }
}

void HallWorker::waitRetry(int ms)
{
    const int jitter = int(QRandomGenerator::global()->bounded(ms / 4 + 1));
    std::unique_lock lock(netMutex_);
    netWake_.wait_for(lock, std::chrono::milliseconds(ms + jitter), [this] { return quit_ || closing_; });
}

void HallWorker::onConnected(int rc)
{
    if (rc != 0) {
        qWarning("Hall: the broker refused the connection (%s)", mosquitto_connack_string(rc));
        return;
    }
    inFlight_.clear();
    sentThrough_ = 0;
    setConnected(true);
    publishOnline();
    publishState();
    publishRecords();
}

void HallWorker::onDisconnected()
{
    inFlight_.clear();
    sentThrough_ = 0;
    setConnected(false);
}

void HallWorker::onPublished(int mid)
{
    const auto it = inFlight_.constFind(mid);
    if (it == inFlight_.cend())
        return;
    const qint64 seq = it.value();
    inFlight_.erase(it);
    queue_->acknowledge(seq);
}

void HallWorker::publishOnline()
{
    publish(hallMatTopic(settings_.event, mat_) + QStringLiteral("/status"), statusPayload(true), true);
}

void HallWorker::publishState()
{
    if (state_.isEmpty())
        return;
    publish(hallMatTopic(settings_.event, mat_) + QStringLiteral("/state"), compact(state_), true);
}

void HallWorker::publishRecords()
{
    for (const HallQueue::Entry &e : queue_->pending()) {
        if (e.seq <= sentThrough_ || e.acked)
            continue;
        int mid = 0;
        if (!publish(e.topic, e.payload, false, &mid))
            return; // the connection is going; everything is sent again on the next
        inFlight_.insert(mid, e.seq);
        sentThrough_ = e.seq;
    }
}

bool HallWorker::publish(const QString &topic, const QByteArray &payload, bool retain, int *mid)
{
    const int rc = mosquitto_publish(mosq_, mid, topic.toUtf8().constData(), int(payload.size()),
                                     payload.isEmpty() ? nullptr : payload.constData(), 1, retain);
    return rc == MOSQ_ERR_SUCCESS;
}

void HallWorker::setConnected(bool connected)
{
    if (connected_ == connected)
        return;
    connected_ = connected;
    emit connectionChanged(connected);
}
