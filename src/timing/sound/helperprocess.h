// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <memory>
#include <sys/types.h>

// One running sound helper process and our end of its socket. Nothing here
// ever waits on the helper: sending and receiving do not block, and the
// helper is killed, not asked, when it goes.
class HelperProcess {
public:
    // Starts `program` with the socket as soundhelper::kChannelFd and, when
    // quiet, its error output thrown away; nothing when it cannot be started.
    static std::unique_ptr<HelperProcess> start(const QByteArray &program, bool quiet = false);
    ~HelperProcess();

    HelperProcess(const HelperProcess &) = delete;
    HelperProcess &operator=(const HelperProcess &) = delete;

    int fd() const { return m_fd; }
    // False unless the whole line went out at once.
    bool send(const QByteArray &line);
    // Appends the complete lines that have arrived; false once the helper
    // has closed its end (it has ended).
    bool receive(QList<QByteArray> *lines);

private:
    HelperProcess(pid_t pid, int fd) : m_pid(pid), m_fd(fd) {}

    pid_t m_pid;
    int m_fd;
    QByteArray m_partial;
};
