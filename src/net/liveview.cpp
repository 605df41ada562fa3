// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/liveview.h"

#include "app/featurehost.h"
#include "app/preferences.h"
#include "match/matchsession.h"
#include "net/hallsettings.h"

#include <QAction>
#include <QMenu>

namespace {

const QString enabledKey = QStringLiteral("liveView/enabled");
const QString addressKey = QStringLiteral("liveView/address");
const QString portKey = QStringLiteral("liveView/port");
const QString originsKey = QStringLiteral("liveView/allowedOrigins");
const QString brokersKey = QStringLiteral("liveView/brokers");
constexpr quint16 defaultPort = 8080;
const char *const itemText = QT_TRANSLATE_NOOP("LiveView", "Live view in a browser");

} // namespace

LiveView::LiveView(FeatureHost &host, Preferences *preferences, QObject *parent)
    : QObject(parent), host_(host), preferences_(preferences)
{
    action_ = host.matchMenu()->addAction(tr(itemText));
    action_->setObjectName(QStringLiteral("liveViewAction"));
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, [this](bool on) {
        if (preferences_)
            preferences_->setValue(enabledKey, on);
        setOn(on);
    });
    connect(&server_, &LiveServer::started, this, &LiveView::started);
    connect(&server_, &LiveServer::failed, this, &LiveView::failed);
    // Checking the action here fires toggled, which starts the server at once from the saved
    // setting.
    if (preferences_ && preferences_->value(enabledKey, false).toBool())
        action_->setChecked(true);
}

QHostAddress LiveView::address() const
{
    const QString text = preferences_ ? preferences_->value(addressKey).toString() : QString();
    const QHostAddress a(text);
    // An empty or unparsable address gives a null QHostAddress, so the server then listens on the
    // local host only.
    return a.isNull() ? QHostAddress(QHostAddress::LocalHost) : a;
}

quint16 LiveView::port() const
{
    bool ok = false;
    // Without preferences ok stays false; that, or a negative or too large value, falls back to
    // port 8080.
    const int p = preferences_ ? preferences_->value(portKey).toInt(&ok) : 0;
    // Port 0 takes any free port (the menu item shows which).
    return ok && p >= 0 && p < 65536 ? static_cast<quint16>(p) : defaultPort;
}

LiveAccess LiveView::access() const
{
    LiveAccess a;
    if (!preferences_)
        return a;
    // A list in the settings file is written "a, b"; one entry reads as text.
    auto list = [this](const QString &key) {
        QStringList out;
        for (const QString &entry : preferences_->value(key).toStringList()) {
            if (!entry.trimmed().isEmpty())
                out.append(entry.trimmed());
        }
        return out;
    };
    a.origins = list(originsKey);
    a.brokers = list(brokersKey);
    // The hall's broker host is taken from the hall settings, so pages may also reach that broker.
    a.hallHost = HallSettings::load(preferences_).host;
    return a;
}

void LiveView::setOn(bool on)
{
    // Dropping the old stateChanged connection first keeps a repeated setOn(true) from publishing
    // each state twice.
    disconnect(follow_);
    if (!on) {
        server_.stop();
        action_->setText(tr(itemText));
        action_->setToolTip({});
        return;
    }
    follow_ = connect(&host_.session(), &MatchSession::stateChanged, &server_,
                      [this](const MatchState &state) { server_.publish(state); });
    // The current state is stored in the server before start, which then hands it to the new
    // worker right after the worker starts.
    server_.publish(host_.session().state());
    server_.setAccess(access());
    server_.start(address(), port());
}

void LiveView::started(quint16 port)
{
    QHostAddress a = address();
    const QString host =
        a.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + a.toString() + u']' : a.toString();
    action_->setText(QStringLiteral("%1 (http://%2:%3/)").arg(tr(itemText), host).arg(port));
}

void LiveView::failed(const QString &reason)
{
    qWarning("Live view: cannot listen on %s:%u: %s", qPrintable(address().toString()), port(),
             qPrintable(reason));
    action_->setToolTip(reason);
    // The blocker unchecks the item without running the toggled handler, so the enabled preference
    // stays saved and the next launch tries again.
    const QSignalBlocker quiet(action_);
    action_->setChecked(false);
    disconnect(follow_);
}
