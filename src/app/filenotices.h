// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/closenotes.h"

#include <QObject>
#include <QString>

class Preferences;
class FeatureHost;

// The files' notices in the control window's corner: "Settings not saved"
// while vurodo.ini cannot be read or written, and "Not saved at last close"
// when the last close left a write behind (what it was is in the tip).
class FileNotices : public QObject {
    Q_OBJECT
public:
    FileNotices(FeatureHost &host, Preferences *preferences, const QString &notesPath = closenotes::path());

private:
    void showSettings(const QString &problem);

    FeatureHost &host_;
};
