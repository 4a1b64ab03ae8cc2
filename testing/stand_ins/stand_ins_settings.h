#pragma once

#include <QMap>
#include <QProcess>
#include <QString>

// Reads the stand-ins program's "NAME=value" lines up to "READY"; empty when it never got
// ready within `waitMs`.
inline QMap<QString, QString> standInsSettingsOf(QProcess& program, int waitMs) {
    QMap<QString, QString> settings;
    while (program.canReadLine() || program.waitForReadyRead(waitMs)) {
        while (program.canReadLine()) {
            const QString line = QString::fromUtf8(program.readLine()).trimmed();
            if (line == QLatin1String("READY")) return settings;
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0) settings.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return {};
}
