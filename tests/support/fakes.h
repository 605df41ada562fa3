// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "app/vurodo.h"
#include "journal/journal.h"
#include "journal/journalcontrols.h"
#include "timing/soundplayer.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

// A starting point for a test: the match changed as undo or a restore would
// change it (no signal, no action), the clock included.
void setMatch(Vurodo &w, const std::function<void(MatchState &)> &change);
// The clock showing minutes, tens and units as given.
void setClock(Vurodo &w, const QString &minutes, const QString &tens, const QString &units);
void setScores(Vurodo &w, int aka, int ao);

// Records every signal instead of sounding it.
class RecordingSound : public SoundPlayer {
public:
    struct Play {
        SignalKind kind;
        QString fileName;
    };
    void play(SignalKind kind, const QString &fileName) override { plays.append({kind, fileName}); }
    int count(SignalKind kind) const;
    QList<Play> plays;
};

// Records message boxes and answers the file dialog with a prepared answer.
class RecordingDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        Icon icon;
    };
    struct FileRequest {
        QString title, initialName, filter, initialDir;
    };
    void message(QWidget *, const QString &text, Icon icon) override { messages.append({text, icon}); }
    std::optional<QString> openFile(QWidget *, const QString &title, const QString &initialName,
                                    const QString &filter, const QString &initialDir) override
    {
        fileRequests.append({title, initialName, filter, initialDir});
        return nextFile;
    }
    std::optional<QString> saveFile(QWidget *, const QString &title, const QString &initialPath,
                                    const QString &filter) override
    {
        fileRequests.append({title, initialPath, filter, {}});
        return nextSaveFile;
    }
    QList<Message> messages;
    QList<FileRequest> fileRequests;
    std::optional<QString> nextFile;     // nothing = the operator cancels
    std::optional<QString> nextSaveFile; // likewise for the save dialog
};

// A control window with recording seams and a settings folder of its own
// (empty unless the test writes a settings file there before create()).
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();
    // Path of the settings file in the fixture's folder.
    QString settingsFile() const;
    void writeSettings(const QByteArray &bytes) const;
    Vurodo &create();
    // With a journal in the fixture's folder (journalFolder()), never the
    // user's own.
    Vurodo &createWithJournal();
    QString journalFolder() const;
    // Ends the program as Close does: the window, then the journal (its
    // last record written). create() or createWithJournal() starts it again
    // on the same folder.
    void closeProgram();
    Vurodo &window() { return *window_; }

    RecordingSound sound;
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    // The program's own settings; none unless a test sets them before create().
    Preferences *preferences = nullptr;
    std::unique_ptr<Journal> journal;
    // Attached by createWithJournal(), as the program attaches it.
    JournalControls *journalControls = nullptr;

private:
    std::unique_ptr<Vurodo> window_;
};
