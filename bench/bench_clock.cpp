// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the match clock against true time, the delay from a point click or
// key press to both score displays being repainted, and how long the end
// signal call blocks. Run by hand; see --help.

#include "app/dialogs.h"
#include "app/startup.h"
#include "app/vurodo.h"
#include "benchsupport.h"
#include "board/hallboard.h"
#include "board/kubord.h"
#include "timing/soundplayer.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

// Processes that only burn a core each, beside the clock.
class BusyLoops {
public:
    // Forks `count` children that spin forever. A failed fork returns a negative pid and is
    // skipped, so fewer loops than asked for can run.
    explicit BusyLoops(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            // The child never leaves its loop, so only the parent goes on to record the pid.
            if (pid == 0) {
                // Ends with the benchmark, however that ends.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                // The volatile counter keeps the increment from being dropped, so each child keeps
                // a core busy.
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (pid > 0)
                pids_.push_back(pid);
        }
    }
    // Kills and then reaps each child, so that none is left behind once the busy run's scope ends.
    ~BusyLoops()
    {
        for (pid_t pid : pids_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // A copy would kill and reap the same pids a second time.
    BusyLoops(const BusyLoops &) = delete;
    BusyLoops &operator=(const BusyLoops &) = delete;

private:
    std::vector<pid_t> pids_;
};

// Results of one clock run. Errors are in ms, positive when a step or the end comes late and
// negative when early.
struct ClockRun {
    int clockSteps = 0;
    double clockEndError = 0;  // ms after start + match length at which 0:00 showed
    double worstTickError = 0; // ms, largest lateness of any step against start + k s
    // Like worstTickError, but it leaves out steps from the stall's start to 3 s after its end, so
    // the stall run also shows the lateness elsewhere.
    double worstTickErrorOutsideStall = 0;
    // The lateness of each step in order, used for the median and p95.
    std::vector<double> tickErrors;
    // Counts the plain timer's ticks until it reaches the match length.
    int plainTicks = 0;
    double plainEndError = 0; // ms, the plain timer's tick number "match length"
};

// Writes the match length as minutes and seconds into Text5 and Text6 (185 s gives "3" and "05"),
// resets the time, then starts the clock with Command3 and a plain QTimer at once. A local event
// loop runs until the clock has stopped and the plain timer has ticked `seconds` times.
ClockRun runClock(Vurodo &w, int seconds, bool stall, bool trace)
{
    ClockRun r;
    w.Text5->setText(QString::number(seconds / 60));
    w.Text6->setText(QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')));
    w.session().resettime();

    QEventLoop loop;
    bool clockDone = false;
    bool plainDone = false;
    Clock::time_point start;
    Clock::time_point stallStart, stallEnd;
    QTimer plain; // the toolkit's default timer, counting ticks
    plain.setInterval(1000);

    // Each timeout of Timer1 is counted as step k and compared with start + k s. The step after
    // which Timer1 is no longer active is taken as the end of the match.
    const auto tickConn = QObject::connect(w.Timer1, &QTimer::timeout, &loop, [&] {
        const auto now = Clock::now();
        ++r.clockSteps;
        // For example, step 3 arriving 3002.5 ms after start gives an err of 2.5.
        const double err = msBetween(start + std::chrono::seconds(r.clockSteps), now);
        if (trace)
            std::printf("  step %d late %.3f ms interval now %d\n", r.clockSteps, err, w.Timer1->interval());
        r.worstTickError = std::max(r.worstTickError, err);
        r.tickErrors.push_back(err);
        // Until the stall handler runs, stallStart lies an hour ahead, so no earlier step counts
        // as near the stall.
        const bool nearStall = stall && now >= stallStart && now <= stallEnd + std::chrono::seconds(3);
        if (!nearStall)
            r.worstTickErrorOutsideStall = std::max(r.worstTickErrorOutsideStall, err);
        // Whichever of the two handlers finishes second quits the loop; the other only sets its
        // flag.
        if (!w.Timer1->isActive()) {
            r.clockEndError = msBetween(start + std::chrono::seconds(seconds), now);
            clockDone = true;
            if (plainDone)
                loop.quit();
        }
    });
    QObject::connect(&plain, &QTimer::timeout, &loop, [&] {
        // The plain timer keeps the default timer type. Its tick number `seconds` gives the end
        // error it is compared against.
        if (++r.plainTicks == seconds) {
            r.plainEndError = msBetween(start + std::chrono::seconds(seconds), Clock::now());
            plain.stop();
            plainDone = true;
            if (clockDone)
                loop.quit();
        }
    });
    if (stall) {
        // A handler that keeps the user-interface thread for 1.5 s from 0.7 s
        // into a second, so that two steps fall due during it.
        QTimer::singleShot(std::chrono::milliseconds(seconds / 2 * 1000 + 700), Qt::PreciseTimer, &loop, [&] {
            // With 10 s the handler fires at 5700 ms and sleeps until about 7200 ms, covering the
            // steps due at 6000 and 7000 ms. The step handler reads stallStart and stallEnd.
            stallStart = Clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            stallEnd = Clock::now();
        });
        // A placeholder an hour ahead, so that nearStall stays false until the handler sets the
        // real start.
        stallStart = Clock::now() + std::chrono::hours(1);
    }

    // Taken just before the Command3 click, so every step is measured from the clock's start.
    start = Clock::now();
    w.Command3->click();
    plain.start();
    loop.exec();
    // Timer1 outlives this run while the lambda refers to this frame's locals, so its connection
    // is cut here. The plain timer's connection goes away with `plain`.
    QObject::disconnect(tickConn);
    return r;
}

// The first three fields of /proc/loadavg (the 1, 5 and 15 minute load averages), or "?" when the
// file cannot be opened.
std::string loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

// Prints the step lateness, the end errors and the plain timer's result for one run. The ratio is
// left out when the clock's end error is exactly 0, since it would divide by zero.
void reportClock(const char *name, const ClockRun &r, int seconds)
{
    const Percentiles lateness = percentiles(r.tickErrors);
    std::printf("clock %-6s step lateness median %.2f ms  p95 %.2f ms  (load average %s)\n", name,
                lateness.median, lateness.p95, loadAverage().c_str());
    std::printf("clock %-6s steps %3d/%d  end error %+8.2f ms  worst step lateness %8.2f ms", name,
                r.clockSteps, seconds, r.clockEndError, r.worstTickError);
    // The extra figure appears only when leaving out the stall changed the worst lateness.
    if (r.worstTickErrorOutsideStall != r.worstTickError)
        std::printf(" (%.2f ms away from the stall)", r.worstTickErrorOutsideStall);
    std::printf("\n      %-6s plain 1000 ms timer: tick %d at %+8.2f ms", "", r.plainTicks, r.plainEndError);
    if (r.clockEndError != 0)
        std::printf("  ratio plain/clock %.1f", std::abs(r.plainEndError) / std::abs(r.clockEndError));
    std::printf("\n");
    std::fflush(stdout);
}

// Notes when each watched label was last painted.

// A press of Ao's Ippon key ("3" by default) where the keyboard focus is,
// through the application's event filters as a real key press goes.
void pressIpponKey(Vurodo &w)
{
    // Falls back to the main window when no widget has keyboard focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    // sendEvent delivers at once, so the press has been handled before the release is sent, as in
    // a real key stroke.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(target, &release);
}

// Times each click or key press until both the main score label and the second-screen board have
// painted. Presses that waitPainted reports as unpainted are counted in `lost` and kept out of the
// figures.
void runClicks(Vurodo &w, int clicks, bool byKey)
{
    // The board on the second screen: the design's score label, or the
    // board for the hall under the WKF rules.
    QWidget *board = w.hallBoardIfAny() ? static_cast<QWidget *>(w.hallBoardIfAny()) : w.kb().scb;
    PaintWatch watch{w.scb, board};
    std::vector<double> ms;
    int lost = 0;
    for (int i = 0; i < clicks; ++i) {
        // Back to 0 (not timed), so that every click changes the score.
        setScores(w, w.matchState().side(Side::Aka).score, 0);
        Clock::time_point t;
        // Clearing, waiting and clearing again lets the reset's repaint finish outside the timing,
        // so the timed wait sees only the press's paints.
        watch.clear();
        waitPainted(watch, t);
        watch.clear();
        const auto start = Clock::now();
        if (byKey)
            pressIpponKey(w);
        else
            w.SanbonB->click();
        // The figure runs from the press to the time t that waitPainted gives back, not to when
        // the wait returns.
        if (waitPainted(watch, t))
            ms.push_back(msBetween(start, t));
        else
            ++lost;
    }
    // Covers only the presses that were repainted; lost ones are only flagged in the output.
    const Percentiles p = percentiles(ms);
    std::printf("%s to both score labels repainted, %zu %s: median %.3f ms  p95 %.3f ms  worst %.3f ms%s\n",
                byKey ? "key press" : "click", ms.size(), byKey ? "key presses" : "clicks", p.median, p.p95,
                p.worst, lost ? "  (some never repainted)" : "");
    std::fflush(stdout);
}

// Builds a second Vurodo with the sound player from startup instead of NoSound, and sets the given
// wav as the end sound. It then times each eindgeluid call from its start to its return.
void runEndSignal(const QString &settingsDir, int calls, const QString &wav)
{
    NoDialogs dialogs;
    std::unique_ptr<SoundPlayer> sound = startup::makeSoundPlayer();
    VurodoServices services;
    services.sound = sound.get();
    services.dialogs = &dialogs;
    services.settingsDir = settingsDir;
    Vurodo w(services);
    w.eindwav->setText(wav);
    std::vector<double> ms;
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        w.session().eindgeluid();
        ms.push_back(msBetween(start, Clock::now()));
        // 30 ms of event processing between calls lets work queued by one call run outside the
        // next call's timing.
        QElapsedTimer gap;
        gap.start();
        while (gap.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const Percentiles p = percentiles(ms);
    std::printf(
        "eindgeluid call to return, %d calls (file \"%s\"): median %.3f ms  p95 %.3f ms  worst %.3f ms\n",
        calls, qPrintable(wav), p.median, p.p95, p.worst);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless QT_QPA_PLATFORM is already set, so the benchmark runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Match clock, click and end-signal timings."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Match length in seconds (default 180)."),
                      QStringLiteral("n"), QStringLiteral("180")});
    parser.addOption({QStringLiteral("runs"),
                      QStringLiteral("Clock runs, comma-separated from idle,busy,stall (default all)."),
                      QStringLiteral("list"), QStringLiteral("idle,busy,stall")});
    parser.addOption({QStringLiteral("clicks"),
                      QStringLiteral("Point clicks and key presses to time, each (default 1000)."),
                      QStringLiteral("n"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("input"),
                      QStringLiteral("Point input to time: click, key or both (default both)."),
                      QStringLiteral("how"), QStringLiteral("both")});
    parser.addOption({QStringLiteral("signals"), QStringLiteral("End-signal calls to time (default 100)."),
                      QStringLiteral("n"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("wav"), QStringLiteral("Sound file for the end signal (default none)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("trace"), QStringLiteral("Print the lateness of every clock step.")});
    parser.addOption({QStringLiteral("quick"), QStringLiteral("10 s matches, 200 clicks, 20 signals.")});
    parser.addOption(
        {QStringLiteral("rules"),
         QStringLiteral("The rule set: design, or wkf (the board for the hall) (default design)."),
         QStringLiteral("set"), QStringLiteral("design")});
    parser.process(app);

    const bool quick = parser.isSet(QStringLiteral("quick"));
    const bool trace = parser.isSet(QStringLiteral("trace"));
    // --quick replaces only values not given on the command line; --quick --clicks 50 gives 10 s,
    // 50 clicks and 20 signals. Seconds is at least 1, while clicks or signals of 0 or less skip
    // those parts.
    const int seconds = quick && !parser.isSet(QStringLiteral("seconds"))
                            ? 10
                            : std::max(1, parser.value(QStringLiteral("seconds")).toInt());
    const int clicks = quick && !parser.isSet(QStringLiteral("clicks"))
                           ? 200
                           : parser.value(QStringLiteral("clicks")).toInt();
    const int signalCalls = quick && !parser.isSet(QStringLiteral("signals"))
                                ? 20
                                : parser.value(QStringLiteral("signals")).toInt();
    // Empty entries such as in "idle,,stall" are dropped, and names the loop below does not know
    // are ignored.
    const QStringList runs = parser.value(QStringLiteral("runs")).split(u',', Qt::SkipEmptyParts);

    // Holds the settings for the whole run, including the end-signal part.
    QTemporaryDir dir;
    NoSound silent;
    NoDialogs dialogs;
    VurodoServices services;
    services.sound = &silent;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    Vurodo w(services);
    w.show();
    w.kb().show();
    // Any value other than "wkf" keeps the design's rules.
    if (parser.value(QStringLiteral("rules")) == u"wkf") {
        // The board for the hall takes the design's place.
        w.session().setRules(Rules::Wkf);
        // Gives queued events a turn before hallBoardIfAny is checked.
        QApplication::processEvents();
        std::printf("rules WKF, board for the hall %s\n", w.hallBoardIfAny() ? "shown" : "missing");
    }

    std::printf("match of %d s, platform %s\n", seconds, qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    // Runs happen in the order given, and a name given twice runs twice.
    for (const QString &run : runs) {
        if (run == u"idle") {
            reportClock("idle", runClock(w, seconds, false, trace), seconds);
        } else if (run == u"busy") {
            // The two spinning children live only for this run and are killed when the branch
            // ends.
            BusyLoops busy(2);
            reportClock("busy", runClock(w, seconds, false, trace), seconds);
        } else if (run == u"stall") {
            reportClock("stall", runClock(w, seconds, true, trace), seconds);
        }
    }
    const QString input = parser.value(QStringLiteral("input"));
    // "click" runs only clicks, "key" only key presses, and any other value runs both.
    if (clicks > 0 && input != u"key")
        runClicks(w, clicks, false);
    if (clicks > 0 && input != u"click")
        runClicks(w, clicks, true);
    if (signalCalls > 0)
        runEndSignal(dir.path(), signalCalls, parser.value(QStringLiteral("wav")));
    return 0;
}
