// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/hallpublisher.h"

#include <QObject>
#include <memory>

class Preferences;
class QAction;
class FeatureHost;

// Joins a mat to the hall: the "Hall (MQTT)..." item in the Match
// menu, publishing while a broker is set, and a notice in the menu bar's
// corner while it is set but not reached, refuses the mat, or no field
// number is Set yet.
//
// The mat appears in the hall under the field number the operator Set (the
// Set button, or the scoreboard's opening, which takes the entry), never
// under one still being typed: typing 10 passes through 1, and mat 1 is
// another mat's.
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
    void useFieldNumber(const QString &number);

    FeatureHost &host_;
    Preferences *preferences_;
    QString queueDir_;
    QAction *settingsAction_ = nullptr;
    std::unique_ptr<HallPublisher> publisher_;
    // This program's id in this run, kept across restarts of publishing.
    QString clientId_ = HallPublisher::newClientId();
    // The field number last Set; empty until the operator Sets one.
    QString fieldNumber_;
};
