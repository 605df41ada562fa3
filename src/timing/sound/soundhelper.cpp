// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound/soundhelper.h"

#include "timing/sound/audiosignalplayer.h"
#include "timing/sound/helperprotocol.h"
#include "timing/sound/sinkoutput.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace soundhelper {

namespace {

// Leaves without running any teardown: the audio library's threads may be
// stuck on a sound server that no longer answers, and destroying its state
// under them is what would hang or crash.
[[noreturn]] void leave()
{
    _exit(0);
}

void send(const QByteArray &line)
{
    // The lines are short and the program always reads, so a whole line
    // goes at once; a program that has gone away ends the helper too.
    if (::send(kChannelFd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size())
        leave();
}

} // namespace

int run(int argc, char *argv[])
{
    // Never outlive the program, even when it dies without a word.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1 || fcntl(kChannelFd, F_GETFD) < 0) {
        std::fprintf(stderr, "vurodo-sound plays the signals of Tavor Vurodo and is started by it.\n");
        return 2;
    }
    QCoreApplication app(argc, argv);

    AudioSignalPlayer player(
        []() -> std::unique_ptr<PcmOutput> { return std::make_unique<SinkOutput>(); },
        [](bool outputWorks) { send(helperprotocol::encode(helperprotocol::Ready{outputWorks})); },
        [](const SignalRequest &request, bool outputWorks, bool fileUnusable) {
            send(helperprotocol::encode(helperprotocol::Done{request.tag, outputWorks, fileUnusable}));
        });

    QSocketNotifier notifier(kChannelFd, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(kChannelFd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            leave();
        if (n < 0)
            return;
        pending.append(buffer, n);
        // Only the newest request counts; the player drops older ones too,
        // but there is no point in queueing them.
        std::optional<helperprotocol::Play> newest;
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            if (auto play = helperprotocol::parsePlay(pending.left(end)))
                newest = std::move(play);
            pending.remove(0, end + 1);
        }
        if (newest)
            player.play(newest->kind, newest->fileName, newest->id);
    });
    app.exec();
    leave();
}

} // namespace soundhelper
