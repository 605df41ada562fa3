// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a point click with the match journal on: the delay to both score
// displays being repainted (beside the same clicks without the journal), and
// the delay to the click's record being on the disk (written and
// fdatasync'ed). Run by hand; see --help.

#include "app/dialogs.h"
#include "app/vurodo.h"
#include "benchsupport.h"
#include "board/kubord.h"
#include "journal/journal.h"
#include "journal/journalcontrols.h"
#include "timing/soundplayer.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

using namespace bench;

// Notes when each watched label was last painted.

// Records written to the disk, with the moment the writer reported them.
struct Synced {
    std::mutex mutex;
    std::vector<std::pair<qint64, Clock::time_point>> batches;
    std::atomic<qint64> last{0};
};

struct ClickRun {
    std::vector<double> repaint;
    std::vector<double> call; // the click handler alone, on the window's thread
    std::vector<std::pair<qint64, Clock::time_point>> clicks; // last seq after the click, click time
};

ClickRun runClicks(Vurodo &w, Journal *journal, int clicks, int gapMs)
{
    PaintWatch watch{w.scb, w.kb().scb};
    ClickRun run;
    for (int i = 0; i < clicks; ++i) {
        // Back to 0 (not timed, not an action), so that every click changes
        // the score.
        setScores(w, w.matchState().side(Side::Aka).score, 0);
        Clock::time_point t;
        watch.clear();
        waitPainted(watch, t);
        watch.clear();
        const auto start = Clock::now();
        w.SanbonB->click();
        run.call.push_back(msBetween(start, Clock::now()));
        if (waitPainted(watch, t))
            run.repaint.push_back(msBetween(start, t));
        if (journal)
            run.clicks.push_back({journal->lastSeq(), start});
        // The operator's pace: the next click comes a little later.
        QElapsedTimer gap;
        gap.start();
        while (gap.elapsed() < gapMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return run;
}

void report(const char *what, const std::vector<double> &ms)
{
    const Percentiles p = percentiles(ms);
    std::printf("%s, %zu clicks: median %.3f ms  p95 %.3f ms  p99 %.3f ms  worst %.3f ms\n", what, ms.size(),
                p.median, p.p95, p.p99, p.worst);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Point click timings with the match journal on."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("clicks"), QStringLiteral("Point clicks to time (default 1000)."),
                      QStringLiteral("n"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("gap"), QStringLiteral("Milliseconds between clicks (default 5)."),
                      QStringLiteral("ms"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("folder"),
                      QStringLiteral("Journal folder (default a new temporary folder)."),
                      QStringLiteral("dir")});
    parser.process(app);
    const int clicks = std::max(1, parser.value(QStringLiteral("clicks")).toInt());
    const int gapMs = std::max(0, parser.value(QStringLiteral("gap")).toInt());

    QTemporaryDir dir;
    const QString folder = parser.isSet(QStringLiteral("folder")) ? parser.value(QStringLiteral("folder"))
                                                                  : dir.filePath(QStringLiteral("journal"));
    NoSound silent;
    NoDialogs dialogs;

    {
        VurodoServices services;
        services.sound = &silent;
        services.dialogs = &dialogs;
        services.settingsDir = dir.path();
        Vurodo w(services);
        w.show();
        w.kb().show();
        const ClickRun off = runClicks(w, nullptr, clicks, gapMs);
        report("journal off: click handler", off.call);
        report("journal off: click to both score labels repainted", off.repaint);
    }

    Synced synced;
    Journal journal(folder, [&synced](qint64 seq) {
        const auto now = Clock::now();
        std::lock_guard lock(synced.mutex);
        synced.batches.push_back({seq, now});
        synced.last = seq;
    });
    VurodoServices services;
    services.sound = &silent;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    Vurodo w(services);
    new JournalControls(w, journal);
    w.show();
    w.kb().show();
    const ClickRun run = runClicks(w, &journal, clicks, gapMs);
    report("journal on:  click handler", run.call);
    report("journal on:  click to both score labels repainted", run.repaint);

    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (synced.last < journal.lastSeq() && Clock::now() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::vector<double> onDisk;
    {
        std::lock_guard lock(synced.mutex);
        for (const auto &[seq, clicked] : run.clicks) {
            const auto it = std::find_if(synced.batches.cbegin(), synced.batches.cend(),
                                         [seq = seq](const auto &b) { return b.first >= seq; });
            if (it != synced.batches.cend())
                onDisk.push_back(msBetween(clicked, it->second));
        }
    }
    report("journal on:  click to its record on the disk (fdatasync done)", onDisk);
    std::printf("journal folder %s, %s\n", qPrintable(folder), journal.isOn() ? "on" : "off");
    return 0;
}
