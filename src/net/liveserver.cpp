// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/liveserver.h"

#include "match/matchstate.h"
#include "net/liveworker.h"

#include <QJsonDocument>
#include <QThread>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Every page connection and live feed holds a descriptor; the usual soft
// limit of 1024 is below what the limits allow together.
void allowDescriptors(const LiveLimits &limits)
{
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return;
    const rlim_t wanted = static_cast<rlim_t>(limits.maxClients + limits.maxFeeds) + 256;
    if (r.rlim_cur >= wanted)
        return;
    r.rlim_cur = std::min(wanted, r.rlim_max);
    setrlimit(RLIMIT_NOFILE, &r);
}

} // namespace

LiveServer::LiveServer(QObject *parent) : QObject(parent) {}

LiveServer::~LiveServer()
{
    stop();
    if (thread_) {
        anchor_->deleteLater();
        thread_->quit();
        thread_->wait();
        delete thread_;
    }
}

void LiveServer::start(const QHostAddress &address, quint16 port)
{
    stop();
    allowDescriptors(limits_);
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("live view"));
        thread_->start();
        anchor_ = new QObject;
        anchor_->moveToThread(thread_);
        // The window's thread comes first whenever both want the processor:
        // a crowd of viewers may slow the live view, never the clock or a
        // click. (Linux gives each thread a nice value of its own.)
        QMetaObject::invokeMethod(anchor_,
                                  [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); });
    }
    // Made on the server thread, so that every object inside the HTTP server
    // lives there too.
    LiveWorker *worker = nullptr;
    QMetaObject::invokeMethod(
        anchor_, [&worker, limits = limits_, access = access_] { worker = new LiveWorker(limits, access); },
        Qt::BlockingQueuedConnection);
    worker_ = worker;
    connect(worker, &LiveWorker::listening, this, [this, worker](quint16 p) {
        if (worker_ != worker)
            return;
        port_ = p;
        emit started(p);
    });
    connect(worker, &LiveWorker::failed, this, [this, worker](const QString &reason) {
        if (worker_ == worker)
            stop();
        emit failed(reason);
    });
    QMetaObject::invokeMethod(
        worker, [worker, address, port] { worker->start(address, port); }, Qt::QueuedConnection);
    if (!last_.isEmpty())
        QMetaObject::invokeMethod(
            worker, [worker, json = last_] { worker->publish(json); }, Qt::QueuedConnection);
}

void LiveServer::stop()
{
    if (!worker_)
        return;
    // Deleted on its own thread, which closes every connection and frees the
    // port before a restart takes it again.
    QMetaObject::invokeMethod(
        anchor_, [w = worker_] { delete w; }, Qt::BlockingQueuedConnection);
    worker_ = nullptr;
    port_ = 0;
}

void LiveServer::publish(const MatchState &state)
{
    publishJson(QJsonDocument(toJson(state)).toJson(QJsonDocument::Compact));
}

void LiveServer::publishJson(const QByteArray &stateJson)
{
    if (stateJson == last_)
        return;
    last_ = stateJson;
    if (worker_)
        QMetaObject::invokeMethod(
            worker_, [w = worker_, stateJson] { w->publish(stateJson); }, Qt::QueuedConnection);
}

template <typename F> int LiveServer::ask(F f) const
{
    int n = 0;
    if (worker_)
        QMetaObject::invokeMethod(
            worker_, [&n, w = worker_, f] { n = (w->*f)(); }, Qt::BlockingQueuedConnection);
    return n;
}

int LiveServer::clientCount() const
{
    return ask(&LiveWorker::clientCount);
}

int LiveServer::viewerCount() const
{
    return ask(&LiveWorker::viewerCount);
}

int LiveServer::refusedCount() const
{
    return ask(&LiveWorker::refusedCount);
}
