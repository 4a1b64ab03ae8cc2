#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "pkg_utils/utils/working_folder.h"

// Everything the daily log files of the working folder hold so far, oldest file first. With a
// `kind` ("log", "message", ...) only the files of that kind are read, for tests that care
// which file an entry went to.
inline QString logText(const QString& kind = QString()) {
    const QDir logs(WorkingFolder::path() + QStringLiteral("/logs"));
    const QStringList names =
        kind.isEmpty() ? QStringList() : QStringList{QStringLiteral("*-") + kind + QStringLiteral(".txt")};
    QString text;
    for (const QString& name : logs.entryList(names, QDir::Files, QDir::Name)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
    }
    return text;
}
