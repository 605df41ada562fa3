#include "fakes.h"

#include <QFile>

int RecordingSound::count(SignalKind kind) const
{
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
    VurodoServices services;
    services.sound = &sound;
    services.dialogs = &dialogs;
    services.settingsDir = dir.path();
    services.preferences = preferences;
    services.journal = journal.get();
    window_ = std::make_unique<Vurodo>(services);
    return *window_;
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
