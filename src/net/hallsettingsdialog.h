// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/hallsettings.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The operator sets the hall's broker here; an empty host switches
// publishing off.
class HallSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit HallSettingsDialog(const HallSettings &settings, QWidget *parent = nullptr);
    HallSettings settings() const;

private:
    QLineEdit *host_, *caFile_, *user_, *password_, *event_;
    QSpinBox *port_;
    QCheckBox *tls_;
};
