#pragma once

#include "net/hallsettings.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class HallQueue;
struct mosquitto;

// The latest state for the worker to send, replaced by every newer one so
// that a slow or absent broker never piles up old states.
struct HallStateSlot {
    std::mutex mutex;
    QJsonObject state;
    QString mat;
    bool fresh = false;
    bool wakePosted = false;
};

// Everything that touches the broker or the disk, on a thread of its own.
// libmosquitto does the protocol; its network loop runs on one more thread
// that this worker starts, so that reconnecting (name look-up, a slow
// connect) never holds up the records arriving from the window.
class HallWorker : public QObject {
    Q_OBJECT
public:
    HallWorker(const HallSettings &settings, const QString &queueDir, std::shared_ptr<HallStateSlot> slot);
    ~HallWorker() override;

    // The delays between reconnection attempts: from the first to the
    // longest, doubling, with a random quarter added so that many mats do not
    // knock on a restarted broker at the same instant.
    static constexpr int firstRetryMs = 100;
    static constexpr int longestRetryMs = 1000;

public slots:
    void start();
    // Marks the mat offline and disconnects cleanly (at most about a second).
    void stop();
    void takeState();
    void addRecord(const QJsonObject &record, const QString &mat);

signals:
    void connectionChanged(bool connected);
    // Whether the records reach the queue on disk, and why not.
    void queueSaved(bool saved, const QString &reason);

private:
    void netLoop();
    void waitRetry(int ms);
    void onConnected(int rc);
    void onDisconnected();
    void onPublished(int mid);
    void useMat(const QString &mat);
    void publishOnline();
    void publishState();
    void publishRecords();
    bool publish(const QString &topic, const QByteArray &payload, bool retain, int *mid = nullptr);
    void setConnected(bool connected);

    HallSettings settings_;
    QString queueDir_;
    std::shared_ptr<HallStateSlot> slot_;
    std::unique_ptr<HallQueue> queue_;
    mosquitto *mosq_ = nullptr;

    std::thread net_;
    std::mutex netMutex_;
    std::condition_variable netWake_;
    std::atomic<bool> quit_{false};
    // Set once the last messages are handed over: the network loop ends as
    // soon as they are out or the connection fails.
    std::atomic<bool> closing_{false};
    std::atomic<bool> reconnectNow_{false};
    // The broker answered the connection attempt now under way.
    std::atomic<bool> connackSeen_{false};
    std::mutex willMutex_;
    QByteArray willTopic_; // the status topic of the mat now

    bool connected_ = false;
    QString mat_;       // the mat the connection (and its last will) is for
    QJsonObject state_; // the latest state
    bool stateSent_ = false;
    // Records handed to libmosquitto on this connection, by message id.
    QHash<int, qint64> inFlight_;
    qint64 sentThrough_ = 0;
};
