#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

// The application's daily log files: logs/<yyyy-MM-dd>-<kind>.txt under the working folder.
// Every operation appends one whole entry before it returns; entries never interleave.
// A failure to write an entry is reported on the debug console and never thrown: callers log
// from inside their own error handling, and a failing log must not stop their work.
class Logger {
public:
    // An error entry in today's "log" file, or in the "message" file when isMessage is set.
    // A null stackTrace is written as "null".
    static void saveLogFile(const QString& error, const QString& stackTrace = QString(),
                            bool isMessage = false);
    static void saveLogFile(const std::exception& error, const QString& stackTrace = QString(),
                            bool isMessage = false);

    static void saveUpdateBancoDados(const QString& text);
    static void saveBaseCentralizadaHabilitadaDesabilitada(const QString& text);
    static void saveConsultaDfeLogFile(const QString& text);
    // A failed marketplace request: its status code and body when there was an answer.
    static void saveIfoodLogFile(const QString& curl, std::optional<int> statusCode,
                                 const QString& body = QString());

    // The log files younger than 30 days, after deleting the older ones. Throws AppException
    // when the folder cannot be read or an old file cannot be deleted.
    static QStringList getFiles();
};
