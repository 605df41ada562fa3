// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/helperprocess.h"

#include "timing/sound/soundhelper.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Passed to posix_spawn so that the helper gets this process's environment.
extern char **environ;

namespace {

// A killed helper is normally gone within a millisecond; one stuck in the
// kernel is left to be reaped at exit rather than held up for.
constexpr int kReapTries = 50;
// Each wait is 2 ms, so the destructor spends at most about 50 × 2 ms = 100 ms reaping before it
// leaves the helper unreaped.
constexpr long kReapStepNs = 2'000'000;

} // namespace

std::unique_ptr<HelperProcess> HelperProcess::start(const QByteArray &program, bool quiet)
{
    int fds[2];
    // Both ends are close-on-exec, so neither end leaks into the helper or into any other child.
    // The helper's copy at kChannelFd is made by dup2, which clears that flag on the new
    // descriptor.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return nullptr;
    // dup2 onto the same number would keep close-on-exec set.
    if (fds[1] == soundhelper::kChannelFd) {
        const int moved = ::fcntl(fds[1], F_DUPFD_CLOEXEC, soundhelper::kChannelFd + 1);
        ::close(fds[1]);
        fds[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], soundhelper::kChannelFd);
    // The /dev/null open replaces stderr only in the child.
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv[0] is the program path itself, and no other arguments are passed.
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};
    pid_t pid = -1;
    const int failed =
        fds[1] < 0 ? EBADF : posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the helper's end must go. Otherwise recv would never see end-of-stream
    // after the helper exits, and receive() would not return false.
    if (fds[1] >= 0)
        ::close(fds[1]);
    if (failed != 0) {
        ::close(fds[0]);
        return nullptr;
    }
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<HelperProcess>(new HelperProcess(pid, fds[0]));
}

HelperProcess::~HelperProcess()
{
    ::close(m_fd);
    ::kill(m_pid, SIGKILL);
    const timespec step{0, kReapStepNs};
    for (int i = 0; i < kReapTries; ++i) {
        // Any nonzero result ends the wait: the pid when the child is reaped, or -1 when there is
        // no such child.
        if (::waitpid(m_pid, nullptr, WNOHANG) != 0)
            return;
        nanosleep(&step, nullptr);
    }
}

bool HelperProcess::send(const QByteArray &line)
{
    // MSG_NOSIGNAL makes a dead helper an error return instead of SIGPIPE. A short write or -1
    // compares unequal to the size, so either counts as failure.
    return ::send(m_fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL | MSG_DONTWAIT) == line.size();
}

bool HelperProcess::receive(QList<QByteArray> *lines)
{
    char buffer[1024];
    for (;;) {
        // Reads until the socket is drained. EINTR also returns true and leaves the rest for the
        // next call.
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        m_partial.append(buffer, n);
        // Complete lines lose their newline, and an unfinished tail waits in m_partial. For
        // example, "ready 1\ndo" yields "ready 1" and keeps "do".
        for (qsizetype end = m_partial.indexOf('\n'); end >= 0; end = m_partial.indexOf('\n')) {
            lines->append(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    }
}
