// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences.h"

#include "files/closenotes.h"
#include "files/plainfile.h"
#include "files/replacefile.h"
#include "files/threadend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// How long the start waits for the file: far more than 1 MB takes from any
// working disk.
constexpr std::chrono::seconds readWait{3};
// flush() waits at most this long, then returns whether or not the write has finished.
constexpr std::chrono::seconds flushWait{10};

// The file keeps the INI format of QSettings. QSettings does the format, on a
// copy in a private folder; the program itself reads and writes the file, so
// that it is read within its limits and written only as a regular file.
std::optional<QVariantMap> parseIni(const QByteArray &bytes)
{
    // The temporary folder and the copy in it are removed when dir goes out of scope, so they live
    // only while parsing.
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString copy = dir.filePath(QStringLiteral("vurodo.ini"));
    QFile f(copy);
    // A failed or short write of the copy yields nullopt, and the constructor then keeps the
    // defaults.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return std::nullopt;
    f.close();
    QVariantMap values;
    // allKeys gives the keys of groups as "group/key", so the map keeps the INI structure in its
    // keys.
    const QSettings s(copy, QSettings::IniFormat);
    for (const QString &key : s.allKeys())
        values.insert(key, s.value(key));
    return values;
}

QByteArray formatIni(const QVariantMap &values, QString *error)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("vurodo.ini"));
    if (!dir.isValid()) {
        *error = dir.errorString();
        return {};
    }
    {
        QSettings s(copy, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key(), it.value());
        // sync writes the copy now, so status() reflects this write; the braces end the QSettings
        // before the file is read back.
        s.sync();
        if (s.status() != QSettings::NoError) {
            *error = Preferences::tr("the settings cannot be written in %1")
                         .arg(QDir::toNativeSeparators(dir.path()));
            return {};
        }
    }
    QFile f(copy);
    // With no values QSettings writes no file, so empty bytes come back with no error, and write()
    // then replaces the settings file with an empty one.
    if (values.isEmpty() && !f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    return f.readAll();
}

} // namespace

// The writer's thread and what it shares with the settings: the latest values
// to write (only the latest counts) and how far the writing has got.
struct Preferences::Writer {
    QString path;
    std::shared_ptr<ThreadEnd> end = std::make_shared<ThreadEnd>();
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable written;
    QVariantMap values;
    // asked counts save requests and done holds the last request written; asked > done means a
    // write is pending.
    quint64 asked = 0;
    quint64 done = 0;
    bool stopping = false;
    std::function<void(const QString &problem)> report;

    void run()
    {
        // The first write always says how it went: a problem found at the
        // start may be gone by then.
        std::optional<QString> lastProblem;
        for (;;) {
            QVariantMap snapshot;
            quint64 version = 0;
            {
                std::unique_lock lock(mutex);
                // On stopping with a write still pending, the loop still writes the latest values,
                // and it ends only once asked equals done.
                wake.wait(lock, [this] { return stopping || asked > done; });
                if (asked == done) {
                    end->markDone();
                    return;
                }
                // The values are copied under the lock and written outside it, so save() never
                // waits for the disk.
                snapshot = values;
                version = asked;
            }
            const QString problem = write(snapshot);
            // lastProblem starts empty of any value, so the first result is always reported, even
            // an empty one, which clears a problem found at the start.
            if (problem != lastProblem)
                end->report([&] { report(problem); });
            lastProblem = problem;
            {
                std::lock_guard lock(mutex);
                // done becomes the version that was copied, not the current asked, because saves
                // may have arrived during the write; the loop then writes again.
                done = version;
            }
            written.notify_all();
        }
    }

    QString write(const QVariantMap &snapshot) const
    {
        QString error = plainfile::makeFolder(QFileInfo(path).absolutePath());
        if (!error.isEmpty())
            return error;
        const QByteArray bytes = formatIni(snapshot, &error);
        if (!error.isEmpty())
            return error;
        // The same limit as the reader uses, so that a file written here can always be read back.
        if (bytes.size() > maxFileBytes) {
            return Preferences::tr("the settings would be larger than %1 and could not be read back")
                .arg(plainfile::sizeText(maxFileBytes));
        }
        replaceFile(path, bytes, &error);
        return error;
    }
};

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavor-vurodo/vurodo.ini");
}

Preferences::Preferences(const QString &path, QObject *parent)
    : QObject(parent), path_(path), writer_(std::make_shared<Writer>())
{
    // Read once, at start-up, like the settings file; on a thread of its own,
    // so that a disk that does not answer holds the start for readWait only.
    struct Read {
        plainfile::ReadResult file;
        std::optional<QVariantMap> values;
    };
    auto read = std::make_shared<Read>();
    auto readEnd = std::make_shared<ThreadEnd>();
    // The thread holds only shared pointers and its own copy of path, so if it is left behind
    // after the timeout, it writes into a Read that is still alive and not into this object.
    std::thread reader([read, readEnd, path] {
        read->file = plainfile::read(path, maxFileBytes);
        if (read->file.error.isEmpty() && !read->file.missing)
            read->values = parseIni(read->file.bytes);
        readEnd->markDone();
    });
    if (!ThreadEnd::finish(readEnd, reader, std::chrono::steady_clock::now() + readWait)) {
        // keepFile_ makes save() do nothing, so the unread file is not overwritten.
        keepFile_ = true;
        setProblem(tr("%1 does not answer: the settings in it are not used, and changes are not saved")
                       .arg(QDir::toNativeSeparators(path_)));
    } else if (!read->file.error.isEmpty()) {
        keepFile_ = true;
        setProblem(tr("%1: the settings in it are not used, and changes are not saved over it")
                       .arg(read->file.error));
    } else if (read->file.missing) {
        setProblem(plainfile::blockedFolder(QFileInfo(path_).absolutePath()));
    } else if (read->values) {
        values_ = *read->values;
    }

    writer_->path = path_;
    // The report is queued to this object's thread, so setProblem and problemChanged run there and
    // not on the writer's thread.
    writer_->report = [this](const QString &problem) {
        QMetaObject::invokeMethod(
            this, [this, problem] { setProblem(problem); }, Qt::QueuedConnection);
    };
    // The thread owns its own reference to the Writer, which therefore outlives this object if the
    // thread is left behind.
    thread_ = std::thread([w = writer_] { w->run(); });
}

Preferences::~Preferences()
{
    bool unsaved = false;
    {
        std::lock_guard lock(writer_->mutex);
        writer_->stopping = true;
        // Whether anything was pending is read before stopping; the close note is added only when
        // changes were pending and the writer did not finish in time.
        unsaved = writer_->asked > writer_->done;
    }
    writer_->wake.notify_one();
    if (!ThreadEnd::finish(writer_->end, thread_, std::chrono::steady_clock::now() + closeWait) && unsaved)
        closenotes::add(
            tr("Settings: the last changes were not saved to %1").arg(QDir::toNativeSeparators(path_)));
}

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    return values_.value(key, fallback);
}

void Preferences::setValue(const QString &key, const QVariant &value)
{
    // Both tests are needed: value() returns an empty QVariant for a missing key, so setting an
    // empty QVariant on an absent key must still insert it.
    if (values_.value(key) == value && values_.contains(key))
        return;
    values_.insert(key, value);
    save();
    emit changed(key);
}

void Preferences::remove(const QString &key)
{
    // Removing an absent key writes nothing and emits nothing.
    if (values_.remove(key) == 0)
        return;
    save();
    emit changed(key);
}

void Preferences::save()
{
    if (keepFile_)
        return;
    {
        std::lock_guard lock(writer_->mutex);
        // The whole map is handed over each time; the writer writes only the latest, so versions
        // in between may never reach the disk.
        writer_->values = values_;
        ++writer_->asked;
    }
    writer_->wake.notify_one();
}

void Preferences::flush()
{
    std::unique_lock lock(writer_->mutex);
    const quint64 target = writer_->asked;
    // Only changes made before this call are waited for; after flushWait it returns without saying
    // whether they were written.
    writer_->written.wait_for(lock, flushWait, [&] { return writer_->done >= target; });
}

void Preferences::setProblem(const QString &problem)
{
    // Reporting the same problem again emits nothing.
    if (problem == problem_)
        return;
    problem_ = problem;
    emit problemChanged(problem_);
}
