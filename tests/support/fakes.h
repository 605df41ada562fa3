#pragma once

#include "timing/soundplayer.h"

#include <QList>
#include <QString>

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
