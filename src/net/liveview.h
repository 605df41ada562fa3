#pragma once

#include "net/liveserver.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

class Preferences;
class QAction;
class FeatureHost;

// The live view as the operator switches it: an item in the Match menu and
// three settings, liveView/enabled, liveView/address (127.0.0.1 unless the
// operator opens it to the network) and liveView/port (8080).
class LiveView : public QObject {
    Q_OBJECT
public:
    LiveView(FeatureHost &host, Preferences *preferences, QObject *parent = nullptr);

    LiveServer &server() { return server_; }
    QAction *action() const { return action_; }
    QHostAddress address() const;
    quint16 port() const;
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
