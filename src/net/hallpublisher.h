// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/hallsettings.h"
#include "net/hallworker.h"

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
// Topics, under kumite/<event>/mat/<field number>/, once a field number is
// Set (nothing is published under a number being typed):
//   state   the state JSON, retained, after every change (the latest only),
//           with "client" and "time" (when the mat sent it; for a mat gone
//           offline, when it was last heard)
//   events  one record per action, {seq, time, mat, action, state}, QoS 1
//   status  {online, client, time}, retained; the broker sends
//           {online: false, client} as the mat's last will when the mat
//           vanishes
// "client" names this program in this run: a mat that moves to another
// field number clears what it left under the old one, and only that.
class HallPublisher : public QObject {
    Q_OBJECT
public:
    // $XDG_DATA_HOME/tavor-vurodo/hall: the records not yet at the broker.
    static QString defaultQueueDir();
    // A fresh id for one program's run.
    static QString newClientId();

    // An empty client id takes a fresh one.
    explicit HallPublisher(const HallSettings &settings, const QString &queueDir = defaultQueueDir(),
                           const QString &clientId = {}, QObject *parent = nullptr);
    // Marks the mat offline at the broker; waits a second at most.
    ~HallPublisher() override;

    const HallSettings &settings() const { return settings_; }
    const QString &clientId() const { return clientId_; }
    // The field number the operator Set; empty while none is.
    const QString &mat() const { return mat_; }
    bool isConnected() const { return connected_; }
    // False while the records cannot be written to the queue on disk.
    bool isQueueSaved() const { return queueSaved_; }
    QString queueNotSavedReason() const { return queueReason_; }
    HallRefusal refusal() const { return refusal_; }
    // The broker's reason, in its words.
    const QString &refusalDetail() const { return refusalDetail_; }

    // The mat's topics move to this field number. An empty one is ignored.
    void setMat(const QString &fieldNumber);
    // Replaces any state not yet sent.
    void publishState(const MatchState &state);
    // A record made before any field number is Set waits for the first one.
    void publishAction(const MatchAction &action, const MatchState &after);

signals:
    void connectionChanged(bool connected);
    void queueSavedChanged();
    void refusalChanged();

private:
    void wake();

    HallSettings settings_;
    QString clientId_;
    QString mat_;
    std::shared_ptr<HallStateSlot> slot_;
    QThread thread_;
    HallWorker *worker_ = nullptr;
    bool connected_ = false;
    bool queueSaved_ = true;
    QString queueReason_;
    HallRefusal refusal_ = HallRefusal::None;
    QString refusalDetail_;
};
