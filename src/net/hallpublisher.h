#pragma once

#include "net/hallsettings.h"

#include <QObject>
#include <QThread>
#include <memory>

struct HallStateSlot;
class HallWorker;
struct MatchAction;
struct MatchState;

// A mat's link to the hall: hands the match state and each action's record
// to a worker thread that publishes them to the MQTT broker. Nothing here
// waits for the network or the disk.
//
// Topics, under kumite/<event>/mat/<field number>/:
//   state   the state JSON, retained, after every change (the latest only)
//   events  one record per action, {seq, time, mat, action, state}, QoS 1
//   status  {online, time}, retained; the broker sends online:false as the
//           mat's last will when the mat vanishes
class HallPublisher : public QObject {
    Q_OBJECT
public:
    // $XDG_DATA_HOME/tavor-vurodo/hall: the records not yet at the broker.
    static QString defaultQueueDir();

    explicit HallPublisher(const HallSettings &settings, const QString &queueDir = defaultQueueDir(),
                           QObject *parent = nullptr);
    // Marks the mat offline at the broker; waits a second at most.
    ~HallPublisher() override;

    const HallSettings &settings() const { return settings_; }
    bool isConnected() const { return connected_; }
    // False while the records cannot be written to the queue on disk.
    bool isQueueSaved() const { return queueSaved_; }
    QString queueNotSavedReason() const { return queueReason_; }

    // Replaces any state not yet sent.
    void publishState(const MatchState &state);
    void publishAction(const MatchAction &action, const MatchState &after);

signals:
    void connectionChanged(bool connected);
    void queueSavedChanged();

private:
    HallSettings settings_;
    std::shared_ptr<HallStateSlot> slot_;
    QThread thread_;
    HallWorker *worker_ = nullptr;
    bool connected_ = false;
    bool queueSaved_ = true;
    QString queueReason_;
};
