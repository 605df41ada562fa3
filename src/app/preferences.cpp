#include "app/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

// Lives on the writer thread; each save writes the whole map.
class PreferencesWriter : public QObject {
public:
    explicit PreferencesWriter(QString path) : path_(std::move(path)) {}

    void write(const QVariantMap &values)
    {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        QSettings s(path_, QSettings::IniFormat);
        s.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
    }

private:
    QString path_;
};

} // namespace

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavor-vurodo/vurodo.ini");
}

Preferences::Preferences(const QString &path, QObject *parent) : QObject(parent), path_(path)
{
    // Read once, at start-up, like the settings file.
    if (QFileInfo(path_).isFile()) {
        const QSettings s(path_, QSettings::IniFormat);
        for (const QString &key : s.allKeys())
            values_.insert(key, s.value(key));
    }
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("preferences"));
    writer_ = new PreferencesWriter(path_);
    writer_->moveToThread(thread_);
    connect(thread_, &QThread::finished, writer_, &QObject::deleteLater);
    thread_->start();
}

Preferences::~Preferences()
{
    flush();
    thread_->quit();
    thread_->wait();
}

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    return values_.value(key, fallback);
}

void Preferences::setValue(const QString &key, const QVariant &value)
{
    if (values_.value(key) == value && values_.contains(key))
        return;
    values_.insert(key, value);
    save();
    emit changed(key);
}

void Preferences::remove(const QString &key)
{
    if (values_.remove(key) == 0)
        return;
    save();
    emit changed(key);
}

void Preferences::save()
{
    auto *w = static_cast<PreferencesWriter *>(writer_);
    QMetaObject::invokeMethod(
        writer_, [w, values = values_] { w->write(values); }, Qt::QueuedConnection);
}

void Preferences::flush()
{
    QMetaObject::invokeMethod(
        writer_, [] {}, Qt::BlockingQueuedConnection);
}
