#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QThread;

// The program's own settings beyond kumite.tvr, which keeps exactly its eight
// lines for older installations: shortcuts, view size, language, the live
// view's address and the like. An INI file in the user's config folder,
// read once when created and written on a thread of its own, so that the
// window never waits for the disk.
class Preferences : public QObject {
    Q_OBJECT
public:
    // $XDG_CONFIG_HOME/tavor-vurodo/vurodo.ini (~/.config when unset).
    static QString defaultPath();

    explicit Preferences(const QString &path = defaultPath(), QObject *parent = nullptr);
    ~Preferences() override;

    QString path() const { return path_; }
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool contains(const QString &key) const { return values_.contains(key); }
    // Keeps the value and writes the file in the background.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Blocks until every change so far is on disk (tests, and the end of the
    // program).
    void flush();

signals:
    void changed(const QString &key);

private:
    void save();

    QString path_;
    QVariantMap values_;
    QThread *thread_ = nullptr;
    QObject *writer_ = nullptr;
};
