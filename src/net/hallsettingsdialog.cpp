// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/hallsettingsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The object name lets the edit be found with findChild by that name.
QLineEdit *lineEdit(const char *name, const QString &text, QWidget *parent)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

// The fields start from the given settings; nothing is saved here, as the caller reads settings()
// after the dialog is accepted.
HallSettingsDialog::HallSettingsDialog(const HallSettings &settings, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HallSettingsDialog"));
    setWindowTitle(tr("Hall (MQTT)"));
    host_ = lineEdit("hallHost", settings.host, this);
    host_->setPlaceholderText(tr("empty: not published"));
    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("hallPort"));
    // Same range that HallSettings::load accepts, so a port read back from here passes its check.
    port_->setRange(1, 65535);
    port_->setValue(settings.port);
    tls_ = new QCheckBox(QStringLiteral("TLS"), this);
    tls_->setObjectName(QStringLiteral("hallTls"));
    tls_->setChecked(settings.tls);
    caFile_ = lineEdit("hallCaFile", settings.caFile, this);
    caFile_->setPlaceholderText(tr("empty: the system's authorities"));
    user_ = lineEdit("hallUser", settings.user, this);
    password_ = lineEdit("hallPassword", settings.password, this);
    // Typed characters are masked; text() still returns the password in full.
    password_->setEchoMode(QLineEdit::Password);
    event_ = lineEdit("hallEvent", settings.event, this);

    auto *form = new QFormLayout(this);
    // A row with a widget only spans both columns of the form.
    form->addRow(new QLabel(tr("Every mat of an event publishes its state to one MQTT broker; "
                               "the hall page shows them all."),
                            this));
    form->addRow(tr("Broker host"), host_);
    form->addRow(tr("Port"), port_);
    // An empty label leaves the check box, which carries its own "TLS" text, in the field column.
    form->addRow(QString(), tls_);
    form->addRow(tr("CA file"), caFile_);
    form->addRow(tr("User"), user_);
    form->addRow(tr("Password"), password_);
    form->addRow(tr("Event"), event_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons only close the dialog with its result; the form keeps what was typed.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// A fresh HallSettings: host and CA file are trimmed, user and password kept as typed.
HallSettings HallSettingsDialog::settings() const
{
    HallSettings s;
    s.host = host_->text().trimmed();
    s.port = port_->value();
    s.tls = tls_->isChecked();
    s.caFile = caFile_->text().trimmed();
    s.user = user_->text();
    s.password = password_->text();
    const QString event = event_->text().trimmed();
    // An emptied Event field gives the default "event", as load() does for a blank stored name.
    if (!event.isEmpty())
        s.event = event;
    return s;
}
