// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"

#include <QFile>

void setMatch(Vurodo &w, const std::function<void(MatchState &)> &change)
{
    // The whole state is copied, edited and applied back in one call, so any field the change
    // leaves alone keeps its current value.
    MatchState s = w.matchState();
    change(s);
    w.session().applyState(s, true);
}

void setClock(Vurodo &w, const QString &minutes, const QString &tens, const QString &units)
{
    // Capturing by reference is enough here because setMatch runs the change before returning.
    setMatch(w, [&](MatchState &s) {
        s.clock.minutes = minutes;
        s.clock.tens = tens;
        s.clock.units = units;
    });
}

void setScores(Vurodo &w, int aka, int ao)
{
    setMatch(w, [&](MatchState &s) {
        s.side(Side::Aka).score = aka;
        s.side(Side::Ao).score = ao;
    });
}

int RecordingSound::count(SignalKind kind) const
{
    // Gives zero when nothing of that kind was played.
    int n = 0;
    for (const Play &p : plays)
        n += p.kind == kind ? 1 : 0;
    return n;
}

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture()
{
    // The window goes before the journal it writes to.
    window_.reset();
}

QString WindowFixture::settingsFile() const
{
    return dir.filePath(QStringLiteral("kumite.tvr"));
}

void WindowFixture::writeSettings(const QByteArray &bytes) const
{
    QFile f(settingsFile());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

Vurodo &WindowFixture::create()
{
    // The window gets pointers to this fixture's own sound and dialogs, so they must outlive it;
    // the destructor and closeProgram drop the window first.
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    services.preferences = preferences;
    window_ = std::make_unique<Vurodo>(services);
    // Controls are attached only when a journal already exists, which is why createWithJournal
    // builds it before calling create().
    if (journal)
        journalControls = new JournalControls(*window_, *journal);
    return *window_;
}

void WindowFixture::closeProgram()
{
    window_.reset();
    // Cleared along with the window it was attached to, before the journal itself goes.
    journalControls = nullptr;
    journal.reset();
}

QString WindowFixture::journalFolder() const
{
    return dir.filePath(QStringLiteral("journal"));
}

Vurodo &WindowFixture::createWithJournal()
{
    journal = std::make_unique<Journal>(journalFolder());
    return create();
}
