// SPDX-License-Identifier: GPL-3.0-or-later
// A test that needs a desktop of its own: the offscreen platform takes its
// screens from a file given when the application starts, so the test runs
// itself again as a child on that desktop and reads the child's report, one
// JSON object on standard output.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

namespace screenchild {

inline QJsonObject screen(const char *name, int x, int y, int w, int h, int dpi = 96, double dpr = 1.0)
{
    return QJsonObject{{"name", name},      {"x", x},    {"y", y}, {"width", w}, {"height", h},
                       {"logicalDpi", dpi}, {"dpr", dpr}};
}

// Runs this program with `option`, the desktop's file and `extra`; an empty
// object when the child failed (its errors are passed on as a warning).
inline QJsonObject run(const QJsonArray &screens, const char *option, const QStringList &extra = {})
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    f.close();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QString::fromLatin1(option), config} + extra);
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        qWarning("%s", child.readAllStandardError().constData());
        return {};
    }
    const QJsonObject report = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    if (report.isEmpty())
        qWarning("%s", child.readAllStandardError().constData());
    return report;
}

// In the child: the platform set to the desktop's file, before the
// application is made.
inline void useDesktop(const char *configFile)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configFile);
}

} // namespace screenchild
