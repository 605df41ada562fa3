// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallsettings.h"

#include "app/preferences.h"

namespace {

// Keys of the hall settings in the preferences; load() and save() read and write the same seven.
const QString hostKey = QStringLiteral("hall/host");
const QString portKey = QStringLiteral("hall/port");
const QString tlsKey = QStringLiteral("hall/tls");
const QString caFileKey = QStringLiteral("hall/caFile");
const QString userKey = QStringLiteral("hall/user");
const QString passwordKey = QStringLiteral("hall/password");
const QString eventKey = QStringLiteral("hall/event");

} // namespace

// Without preferences, every field keeps its default. A stored port that is not an integer from 1
// to 65535 is ignored: 70000 or "abc" leaves 1883.
HallSettings HallSettings::load(const Preferences *preferences)
{
    HallSettings s;
    if (!preferences)
        return s;
    s.host = preferences->value(hostKey).toString().trimmed();
    bool ok = false;
    // A missing key falls back to the default port, so it reads as 1883 too.
    const int port = preferences->value(portKey, s.port).toInt(&ok);
    if (ok && port > 0 && port < 65536)
        s.port = port;
    s.tls = preferences->value(tlsKey, false).toBool();
    s.caFile = preferences->value(caFileKey).toString();
    s.user = preferences->value(userKey).toString();
    s.password = preferences->value(passwordKey).toString();
    // A blank or absent event name keeps the default "event", so the topic root never loses that
    // level.
    const QString event = preferences->value(eventKey).toString().trimmed();
    if (!event.isEmpty())
        s.event = event;
    return s;
}

void HallSettings::save(Preferences *preferences) const
{
    if (!preferences)
        return;
    // Host and event are stored trimmed, matching what load() does to them.
    preferences->setValue(hostKey, host.trimmed());
    preferences->setValue(portKey, port);
    preferences->setValue(tlsKey, tls);
    preferences->setValue(caFileKey, caFile);
    preferences->setValue(userKey, user);
    preferences->setValue(passwordKey, password);
    preferences->setValue(eventKey, event.trimmed());
}

QString hallTopicLevel(const QString &text)
{
    // Trimmed first, then '/', '+', '#' and control characters each become '_': " Cup/A+ " gives
    // "Cup_A_"; all-blank text gives "-".
    QString level = text.trimmed();
    for (QChar &c : level) {
        if (c == u'/' || c == u'+' || c == u'#' || c.unicode() < 0x20)
            c = u'_';
    }
    return level.isEmpty() ? QStringLiteral("-") : level;
}

QString hallMatTopic(const QString &event, const QString &mat)
{
    // Each part is cleaned on its own: event "Cup#2" and mat "3/4" give "kumite/Cup_2/mat/3_4".
    return QStringLiteral("kumite/%1/mat/%2").arg(hallTopicLevel(event), hallTopicLevel(mat));
}
