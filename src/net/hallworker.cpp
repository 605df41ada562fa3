// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallworker.h"

#include "net/hallqueue.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <optional>

namespace {

// A broker that stops answering is noticed after about one and a half times
// this; a killed one at once, by the closed connection.
constexpr int keepAliveSeconds = 10;
// How long the network loop waits in one turn; bounds how long stopping
// takes while a connection attempt hangs.
constexpr int loopTimeoutMs = 250;
constexpr auto closeGrace = std::chrono::seconds(1);
// MQTT 5 reason codes from here on say that something failed.
constexpr int firstFailure = 0x80;
// What a broker that names no receive maximum takes (MQTT 5).
constexpr int defaultReceiveMaximum = 65535;

const QString clientKey = QStringLiteral("client");
const QString timeKey = QStringLiteral("time");

QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

HallWorker::HallWorker(const HallSettings &settings, const QString &queueDir, const QString &clientId,
                       std::shared_ptr<HallStateSlot> slot)
    : settings_(settings), queueDir_(queueDir), clientId_(clientId), slot_(std::move(slot))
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
    // The field number Set by now goes into the first connection's will.
    takeState();
    // Connected before a field number is Set too, so that a wrong password
    // or an unreachable broker shows at once; nothing is published until
    // then.
    net_ = std::thread([this] { netLoop(); });
}

mosquitto *HallWorker::makeClient(int *generation)
{
    // No client id: the broker gives one, so two mats can never push each
    // other off by sharing a name.
    mosquitto *m = mosquitto_new(nullptr, true, this);
    if (!m)
        return nullptr;
    mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_threaded_set(m, true);
    if (!settings_.user.isEmpty()) {
        mosquitto_username_pw_set(m, settings_.user.toUtf8().constData(),
                                  settings_.password.isEmpty() ? nullptr
                                                               : settings_.password.toUtf8().constData());
    }
    if (settings_.tls) {
        const QByteArray caFile = settings_.caFile.toLocal8Bit();
        mosquitto_tls_set(m, caFile.isEmpty() ? nullptr : caFile.constData(),
                          caFile.isEmpty() ? "/etc/ssl/certs" : nullptr, nullptr, nullptr, nullptr);
    }
    {
        std::lock_guard lock(willMutex_);
        *generation = willGeneration_;
        if (!willTopic_.isEmpty()) {
            mosquitto_will_set(m, willTopic_.constData(), int(willPayload_.size()), willPayload_.constData(),
                               1, true);
        }
    }
    // These run on the network thread, within mosquitto_loop(); the worker's
    // own thread does the rest. Each names the client it came from.
    mosquitto_connect_v5_callback_set(
        m, [](mosquitto *, void *obj, int reason, int, const mosquitto_property *properties) {
            auto *self = static_cast<HallWorker *>(obj);
            self->connackSeen_ = true;
            uint16_t receiveMaximum = defaultReceiveMaximum;
            mosquitto_property_read_int16(properties, MQTT_PROP_RECEIVE_MAXIMUM, &receiveMaximum, false);
            const int most = receiveMaximum;
            const int client = self->client_;
            QMetaObject::invokeMethod(
                self, [self, reason, most, client] { self->onConnected(reason, most, client); },
                Qt::QueuedConnection);
        });
    mosquitto_disconnect_callback_set(m, [](mosquitto *, void *obj, int) {
        auto *self = static_cast<HallWorker *>(obj);
        const int client = self->client_;
        QMetaObject::invokeMethod(
            self, [self, client] { self->onDisconnected(client); }, Qt::QueuedConnection);
    });
    mosquitto_publish_v5_callback_set(
        m, [](mosquitto *, void *obj, int mid, int reason, const mosquitto_property *) {
            auto *self = static_cast<HallWorker *>(obj);
            const int client = self->client_;
            QMetaObject::invokeMethod(
                self, [self, mid, reason, client] { self->onPublished(mid, reason, client); },
                Qt::QueuedConnection);
        });
    mosquitto_message_callback_set(m, [](mosquitto *, void *obj, const mosquitto_message *msg) {
        auto *self = static_cast<HallWorker *>(obj);
        Heard heard;
        heard.topic = QString::fromUtf8(msg->topic);
        heard.empty = msg->payloadlen <= 0;
        if (!heard.empty) {
            const QByteArray payload(static_cast<const char *>(msg->payload), msg->payloadlen);
            heard.client = QJsonDocument::fromJson(payload).object().value(clientKey).toString();
        }
        heard.retained = msg->retain;
        const int client = self->client_;
        QMetaObject::invokeMethod(
            self,
            [self, heard, client] {
                if (client == self->liveClient_)
                    self->onMessage(heard);
            },
            Qt::QueuedConnection);
    });
    return m;
}

void HallWorker::stop()
{
    if (!net_.joinable())
        return;
    if (connected_) {
        // A clean disconnect sends no last will, so the mat says it itself.
        if (!mat_.isEmpty())
            publish(hallMatTopic(settings_.event, mat_) + QStringLiteral("/status"),
                    statusPayload(false, true), true);
        {
            std::lock_guard lock(clientMutex_);
            if (mosq_)
                mosquitto_disconnect(mosq_);
        }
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
    bool fresh = false;
    {
        std::lock_guard lock(slot_->mutex);
        slot_->wakePosted = false;
        fresh = slot_->fresh;
        slot_->fresh = false;
        if (fresh)
            state_ = slot_->state;
        mat = slot_->mat;
    }
    if (useMat(mat))
        return; // the new connection sends the state
    if (fresh && connected_)
        publishState();
}

void HallWorker::addRecord(const QJsonObject &record, const QString &mat)
{
    if (!queue_)
        return;
    if (mat.isEmpty()) {
        unplaced_.append(record);
        return;
    }
    appendRecord(mat, record);
    publishRecords();
}

void HallWorker::appendRecord(const QString &mat, QJsonObject record)
{
    record.insert(QStringLiteral("mat"), mat);
    queue_->append(hallMatTopic(settings_.event, mat) + QStringLiteral("/events"), record);
}

bool HallWorker::useMat(const QString &mat)
{
    if (mat.isEmpty() || mat == mat_)
        return false;
    mat_ = mat;
    const QString root = hallMatTopic(settings_.event, mat_);
    for (const QString &leaf : {QStringLiteral("/state"), QStringLiteral("/status")}) {
        if (!retained_.contains(root + leaf))
            retained_.insert(root + leaf, {mat_});
    }
    for (const QJsonObject &record : std::as_const(unplaced_))
        appendRecord(mat_, record);
    unplaced_.clear();
    if (refusal_ == HallRefusal::Topic)
        setRefusal(HallRefusal::None, {});
    // The mat leaves its old number (if it had one): what it left there is
    // cleared while the old connection still stands.
    if (connected_)
        clearLeftovers();
    {
        // The broker sends the will at a moment the mat cannot know: it
        // carries no time; the state's time tells when the mat was last
        // heard. The network thread connects again with the new will, also
        // when its attempt under way took the old one.
        std::lock_guard lock(willMutex_);
        willTopic_ = (root + QStringLiteral("/status")).toUtf8();
        willPayload_ = statusPayload(false, false);
        ++willGeneration_;
    }
    return connected_;
}

void HallWorker::clearLeftovers()
{
    for (auto it = retained_.cbegin(); it != retained_.cend(); ++it) {
        if (it->mat != mat_)
            clearIfOurs(it.key());
    }
}

void HallWorker::clearIfOurs(const QString &topic)
{
    Retained &r = retained_[topic];
    // Another program may have taken the field number since: its messages
    // stay.
    if (!connected_ || !(r.ours || r.echoes > 0))
        return;
    publish(topic, {}, true);
    r.ours = false;
    r.echoes = 0;
}

void HallWorker::netLoop()
{
    int retryMs = 0;
    bool open = false;
    std::optional<std::chrono::steady_clock::time_point> closeBy;
    std::chrono::steady_clock::time_point openedAt;
    int generation = 0; // of the will the connection was made with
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
                // A client of its own for every connection: libmosquitto
                // would otherwise send again, by itself and out of order with
                // what the worker sends again, what the last connection left
                // unacknowledged. The worker sends it again from the queue,
                // oldest first.
                std::lock_guard lock(clientMutex_);
                if (mosq_)
                    mosquitto_destroy(mosq_);
                ++client_;
                mosq_ = makeClient(&generation);
            }
            if (!mosq_) {
                qWarning("Hall: the MQTT client cannot be created");
                retryMs = longestRetryMs;
                continue;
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
        // The mat took a field number (another one) after this connection
        // was made: it ends cleanly (what was handed over goes out first, and
        // the broker sends no will) and is made again with the new will.
        if (rc == MOSQ_ERR_SUCCESS && !closing_ && generation != willGeneration_ && !reconnectNow_) {
            reconnectNow_ = true;
            if (mosquitto_disconnect(mosq_) != MOSQ_ERR_SUCCESS)
                rc = MOSQ_ERR_CONN_LOST;
        }
        // A broker that takes the connection but never answers it (hung, or
        // a firewall that swallows packets) is given up like a refusal.
        if (rc == MOSQ_ERR_SUCCESS && !connackSeen_ && !closing_ &&
            std::chrono::steady_clock::now() - openedAt > std::chrono::seconds(keepAliveSeconds)) {
            mosquitto_disconnect(mosq_);
            rc = MOSQ_ERR_CONN_LOST;
        }
        if (rc != MOSQ_ERR_SUCCESS) {
            open = false;
            const int client = client_;
            QMetaObject::invokeMethod(
                this, [this, client] { onDisconnected(client); }, Qt::QueuedConnection);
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

void HallWorker::onConnected(int reason, int receiveMaximum, int client)
{
    {
        std::lock_guard lock(clientMutex_);
        if (client != client_)
            return; // that client is gone already
    }
    if (reason != 0) {
        const QString why = QString::fromUtf8(mosquitto_reason_string(reason));
        // Mosquitto answers a wrong password, and a missing one where one is
        // needed, with "not authorized".
        const bool password = reason == MQTT_RC_BAD_USERNAME_OR_PASSWORD || reason == MQTT_RC_NOT_AUTHORIZED;
        setRefusal(password ? HallRefusal::Password : HallRefusal::Other, why);
        return;
    }
    if (refusal_ != HallRefusal::Topic)
        setRefusal(HallRefusal::None, {});
    liveClient_ = client;
    // A few places stay free for the state, the status and clearing.
    recordWindow_ = std::clamp(receiveMaximum - 4, 1, maxRecordsInFlight);
    for (Retained &r : retained_) {
        r.ours = false;
        r.echoes = 0;
    }
    setConnected(true);
    // What the broker keeps of every mat this program was in this run comes
    // back now: its own leftovers are then cleared, and its messages are
    // told from another program's.
    {
        std::lock_guard lock(clientMutex_);
        for (auto it = retained_.cbegin(); it != retained_.cend(); ++it)
            mosquitto_subscribe(mosq_, nullptr, it.key().toUtf8().constData(), 1);
    }
    publishOnline();
    publishState();
    publishRecords();
}

void HallWorker::onDisconnected(int client)
{
    if (client != liveClient_)
        return;
    liveClient_ = 0;
    // What the broker has not acknowledged goes again on the next
    // connection, oldest first.
    inFlight_.clear();
    sentTopics_.clear();
    sentThrough_ = 0;
    setConnected(false);
}

void HallWorker::onPublished(int mid, int reason, int client)
{
    if (client != liveClient_)
        return;
    const QString topic = sentTopics_.take(mid);
    if (!mat_.isEmpty() && topic.startsWith(hallMatTopic(settings_.event, mat_) + u'/')) {
        if (reason >= firstFailure)
            setRefusal(HallRefusal::Topic, QString::fromUtf8(mosquitto_reason_string(reason)));
        else if (refusal_ == HallRefusal::Topic)
            setRefusal(HallRefusal::None, {});
    }
    const auto it = inFlight_.constFind(mid);
    if (it == inFlight_.cend())
        return;
    const qint64 seq = it.value();
    inFlight_.erase(it);
    // A record the broker refuses it will refuse again: it goes too, so that
    // the records after it are not held up for ever.
    queue_->acknowledge(seq);
    publishRecords();
}

void HallWorker::onMessage(const Heard &heard)
{
    const auto it = retained_.find(heard.topic);
    if (it == retained_.end())
        return;
    Retained &r = *it;
    const bool ours = !heard.empty && heard.client == clientId_;
    if (ours) {
        r.ours = true;
        r.echoes = std::max(0, r.echoes - 1);
    } else {
        r.ours = false;
    }
    if (r.mat != mat_) {
        clearIfOurs(heard.topic);
        return;
    }
    // What the broker kept from before this connection (this mat's last run,
    // say) is no news.
    if (heard.retained || !connected_)
        return;
    if (heard.empty) {
        // Cleared by a program that was on this field number by mistake and
        // left it: this mat is put back.
        if (heard.topic.endsWith(QLatin1String("/status")))
            publishOnline();
        else
            publishState();
    } else if (!ours && !warnedShared_.contains(mat_)) {
        warnedShared_.insert(mat_);
        qWarning("Hall: another program publishes as mat %s too", qPrintable(mat_));
    }
}

QByteArray HallWorker::statusPayload(bool online, bool withTime) const
{
    QJsonObject o{{QStringLiteral("online"), online}, {clientKey, clientId_}};
    if (withTime)
        o.insert(timeKey, QDateTime::currentMSecsSinceEpoch());
    return compact(o);
}

void HallWorker::publishOnline()
{
    if (mat_.isEmpty() || !connected_)
        return;
    publish(hallMatTopic(settings_.event, mat_) + QStringLiteral("/status"), statusPayload(true, true), true);
}

void HallWorker::publishState()
{
    if (state_.isEmpty() || mat_.isEmpty() || !connected_)
        return;
    QJsonObject o = state_;
    o.insert(clientKey, clientId_);
    o.insert(timeKey, QDateTime::currentMSecsSinceEpoch());
    publish(hallMatTopic(settings_.event, mat_) + QStringLiteral("/state"), compact(o), true);
}

void HallWorker::publishRecords()
{
    if (!connected_ || !queue_)
        return;
    const std::deque<HallQueue::Entry> &pending = queue_->pending();
    // Oldest first: the first one not yet handed over on this connection.
    auto it = std::upper_bound(pending.cbegin(), pending.cend(), sentThrough_,
                               [](qint64 seq, const HallQueue::Entry &e) { return seq < e.seq; });
    for (; it != pending.cend() && inFlight_.size() < recordWindow_; ++it) {
        if (!it->acked) {
            int mid = 0;
            if (!publish(it->topic, it->payload, false, &mid))
                return; // the connection is going; everything is sent again on the next
            inFlight_.insert(mid, it->seq);
        }
        sentThrough_ = it->seq;
    }
}

bool HallWorker::publish(const QString &topic, const QByteArray &payload, bool retain, int *mid)
{
    int sent = 0;
    {
        // Only on the connection the worker knows: a message handed to the
        // next client before it connects would overtake the older ones.
        std::lock_guard lock(clientMutex_);
        if (!mosq_ || liveClient_ == 0 || liveClient_ != client_)
            return false;
        const int rc = mosquitto_publish(mosq_, &sent, topic.toUtf8().constData(), int(payload.size()),
                                         payload.isEmpty() ? nullptr : payload.constData(), 1, retain);
        if (rc != MOSQ_ERR_SUCCESS)
            return false;
    }
    sentTopics_.insert(sent, topic);
    if (!payload.isEmpty()) {
        const auto it = retained_.find(topic);
        if (it != retained_.end())
            ++it->echoes;
    }
    if (mid)
        *mid = sent;
    return true;
}

void HallWorker::setConnected(bool connected)
{
    if (connected_ == connected)
        return;
    connected_ = connected;
    emit connectionChanged(connected);
}

void HallWorker::setRefusal(HallRefusal refusal, const QString &detail)
{
    if (refusal == refusal_ && detail == refusalDetail_)
        return;
    refusal_ = refusal;
    refusalDetail_ = detail;
    // Said once for each new refusal, not at every attempt.
    switch (refusal) {
    case HallRefusal::None:
        break;
    case HallRefusal::Password:
        qWarning("Hall: the broker %s:%d refused the user name or password (user \"%s\": %s)",
                 qPrintable(settings_.host), settings_.port, qPrintable(settings_.user), qPrintable(detail));
        break;
    case HallRefusal::Topic:
        qWarning("Hall: the broker does not let user \"%s\" publish as mat %s (%s); what it refuses is "
                 "dropped",
                 qPrintable(settings_.user), qPrintable(mat_), qPrintable(detail));
        break;
    case HallRefusal::Other:
        qWarning("Hall: the broker %s:%d refused the connection (%s)", qPrintable(settings_.host),
                 settings_.port, qPrintable(detail));
        break;
    }
    emit refusalChanged(refusal, detail);
}
