// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/liveserver.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

class Preferences;
class QAction;
class FeatureHost;

// The live view as the operator switches it: an item in the Match menu and
// its settings: liveView/enabled, liveView/address (127.0.0.1 unless the
// operator opens it to the network), liveView/port (8080), and the lists
// liveView/allowedOrigins and liveView/brokers (see LiveAccess).
class LiveView : public QObject {
    Q_OBJECT
public:
    LiveView(FeatureHost &host, Preferences *preferences, QObject *parent = nullptr);

    LiveServer &server() { return server_; }
    QAction *action() const { return action_; }
    QHostAddress address() const;
    quint16 port() const;
    // The origins and brokers the settings allow.
    LiveAccess access() const;
    void setOn(bool on);

private:
    void started(quint16 port);
    void failed(const QString &reason);

    FeatureHost &host_;
    QPointer<Preferences> preferences_;
    LiveServer server_;
    QAction *action_ = nullptr;
    QMetaObject::Connection follow_;
};
