// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Preferences;

// Where a mat publishes for the hall. Publishing is off while no host is set.
struct HallSettings {
    QString host;
    int port = 1883;
    bool tls = false;
    // Empty: the system's certificate authorities.
    QString caFile;
    QString user;
    QString password;
    QString event = QStringLiteral("event");

    bool enabled() const { return !host.trimmed().isEmpty(); }
    static HallSettings load(const Preferences *preferences);
    void save(Preferences *preferences) const;
    friend bool operator==(const HallSettings &, const HallSettings &) = default;
};

// One topic level made of free text (an event name, a field number): the
// characters MQTT reserves become '_', and nothing becomes "-".
QString hallTopicLevel(const QString &text);
// kumite/<event>/mat/<mat>, the root of one mat's topics.
QString hallMatTopic(const QString &event, const QString &mat);
