#pragma once

#include "net/hallpublisher.h"

#include <QObject>
#include <memory>

class Preferences;
class QAction;
class FeatureHost;

// Joins a mat to the hall: the "Hall (MQTT)..." item in the Match
// menu, publishing while a broker is set, and "Hall: offline" in the menu
// bar's corner while it is set but not reached.
class HallMat : public QObject {
    Q_OBJECT
public:
    HallMat(FeatureHost &host, Preferences *preferences,
            const QString &queueDir = HallPublisher::defaultQueueDir());
    ~HallMat() override;

    // Null while publishing is off.
    HallPublisher *publisher() const { return publisher_.get(); }
    QAction *settingsAction() const { return settingsAction_; }
    // Stores the settings and starts publishing anew with them.
    void apply(const HallSettings &settings);

private:
    void start(const HallSettings &settings);
    void showDialog();
    void updateNotice();

    FeatureHost &host_;
    Preferences *preferences_;
    QString queueDir_;
    QAction *settingsAction_ = nullptr;
    std::unique_ptr<HallPublisher> publisher_;
};
