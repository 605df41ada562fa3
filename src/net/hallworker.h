// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/hallsettings.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class HallQueue;
struct mosquitto;

// Why the broker turned the mat away.
enum class HallRefusal {
    None,
    Password, // the user name or password (or none given where one is needed)
    Topic,    // the broker does not let this user publish as this mat
    Other,
};

// The latest state for the worker to send, replaced by every newer one so
// that a slow or absent broker never piles up old states, and the field
// number the operator Set.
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
    HallWorker(const HallSettings &settings, const QString &queueDir, const QString &clientId,
               std::shared_ptr<HallStateSlot> slot);
    ~HallWorker() override;

    // The delays between reconnection attempts: from the first to the
    // longest, doubling, with a random quarter added so that many mats do not
    // knock on a restarted broker at the same instant.
    static constexpr int firstRetryMs = 100;
    static constexpr int longestRetryMs = 1000;
    // Records handed to the broker and not yet acknowledged, at most. A
    // backlog of thousands thus goes out at the pace the broker takes it,
    // and a new state waits behind a few records, not behind all of them.
    static constexpr int maxRecordsInFlight = 16;

public slots:
    void start();
    // Marks the mat offline and disconnects cleanly (at most about a second).
    void stop();
    void takeState();
    // An empty mat: no field number is Set yet; the record waits for one.
    void addRecord(const QJsonObject &record, const QString &mat);

signals:
    void connectionChanged(bool connected);
    // Whether the records reach the queue on disk, and why not.
    void queueSaved(bool saved, const QString &reason);
    void refusalChanged(HallRefusal refusal, const QString &detail);

private:
    // One retained topic (state or status) of a mat this program published
    // under in this run, as the broker last showed it.
    struct Retained {
        QString mat;
        bool ours = false; // the latest message there came from this program
        int echoes = 0;    // messages of ours sent there and not yet seen back
    };
    // A message on one of those topics, as the broker passed it on.
    struct Heard {
        QString topic;
        bool empty = true;
        QString client;
        bool retained = false;
    };

    void netLoop();
    // A new client, with the will of the mat now (and its generation).
    mosquitto *makeClient(int *generation);
    void waitRetry(int ms);
    // `client` numbers the client the callback came from.
    void onConnected(int reason, int receiveMaximum, int client);
    void onDisconnected(int client);
    void onPublished(int mid, int reason, int client);
    void onMessage(const Heard &heard);
    // True when the connection is being made again for the new mat.
    bool useMat(const QString &mat);
    void appendRecord(const QString &mat, QJsonObject record);
    void clearLeftovers();
    void clearIfOurs(const QString &topic);
    void publishOnline();
    void publishState();
    void publishRecords();
    bool publish(const QString &topic, const QByteArray &payload, bool retain, int *mid = nullptr);
    QByteArray statusPayload(bool online, bool withTime) const;
    void setConnected(bool connected);
    void setRefusal(HallRefusal refusal, const QString &detail);

    HallSettings settings_;
    QString queueDir_;
    // Marks what this program publishes, so that it clears only its own
    // topics and never those of another mat.
    QString clientId_;
    std::shared_ptr<HallStateSlot> slot_;
    std::unique_ptr<HallQueue> queue_;
    // One client per connection, replaced by the network thread only, under
    // clientMutex_; the worker publishes under it.
    std::mutex clientMutex_;
    mosquitto *mosq_ = nullptr;
    int client_ = 0;     // numbers mosq_
    int liveClient_ = 0; // the client whose connection the worker uses; 0 while none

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
    QByteArray willTopic_; // the status topic of the mat now; empty before one is Set
    QByteArray willPayload_;
    // Rises with every change of the will: a connection made with an older
    // one is made again.
    std::atomic<int> willGeneration_{0};

    bool connected_ = false;
    QString mat_;       // the mat the connection (and its last will) is for
    QJsonObject state_; // the latest state
    // Records made before any field number was Set, in order.
    QList<QJsonObject> unplaced_;
    QHash<QString, Retained> retained_; // by topic
    QSet<QString> warnedShared_;        // mats another program was seen publishing as
    // Records handed to libmosquitto on this connection, by message id.
    QHash<int, qint64> inFlight_;
    // Every message handed to libmosquitto and not yet acknowledged: its topic.
    QHash<int, QString> sentTopics_;
    qint64 sentThrough_ = 0;
    int recordWindow_ = maxRecordsInFlight;
    HallRefusal refusal_ = HallRefusal::None;
    QString refusalDetail_;
};
