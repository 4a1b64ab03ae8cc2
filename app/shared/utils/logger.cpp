#include "app/shared/utils/logger.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/utils/log_redaction.h"
#include "app/shared/utils/logger_clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/working_folder.h"

namespace logger_detail {

const QString kDashLine = QString(54, QLatin1Char('-'));
constexpr qint64 kMaxAgeDays = 30;

// One whole entry at a time, whichever thread writes, so entries never interleave.
QMutex& entryMutex() {
    static QMutex mutex;
    return mutex;
}

LoggerClock::Clock& clock() {
    static LoggerClock::Clock current;
    return current;
}

struct Instant {
    QDateTime local;       // to the millisecond
    int extraMicroseconds;  // 0 to 999
};

Instant readClock() {
    const auto now = clock() ? clock()() : std::chrono::system_clock::now();
    const qint64 micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const qint64 millis = micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
    return {QDateTime::fromMSecsSinceEpoch(millis), int(micros - millis * 1000)};
}

QString timestamp(const Instant& instant) {
    QString text = instant.local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (instant.extraMicroseconds != 0) {
        text += QStringLiteral("%1").arg(instant.extraMicroseconds, 3, 10, QLatin1Char('0'));
    }
    return text;
}

// Worked out from the working folder on every use: the folder is fixed at start-up, and
// following it keeps each test's entries inside that test's own folder.
QString readyLogsPath() {
    const QString path = WorkingFolder::path() + QStringLiteral("/logs/");
    if (!QDir().mkpath(path)) {
        throw AppException(QStringLiteral("Não foi possível criar a pasta de logs ") + path);
    }
    return path;
}

void append(const QString& kind, const QString& text) {
    QMutexLocker lock(&entryMutex());
    const QString folder = readyLogsPath();
    const Instant now = readClock();
    const QString path = folder + now.local.date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QLatin1Char('-') + kind + QStringLiteral(".txt");
    const QString entry = kDashLine + QStringLiteral("\n\nHorário de registro: ") +
                          timestamp(now) + QStringLiteral("\nVersão do aplicativo: ") +
                          DeviceInfoPluginBase::instance().appVersion() + QLatin1Char('\n') +
                          LogRedaction::redact(text) + QStringLiteral("\n\n") + kDashLine +
                          QStringLiteral("\n\n");
    const QByteArray bytes = entry.toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()) {
        throw AppException(QStringLiteral("Não foi possível gravar o log ") + path + QStringLiteral(": ") +
                           file.errorString());
    }
}

// A log that cannot be written must not turn into a second failure for the code that was
// reporting the first one, so a failure here only reaches the debug console.
void save(const QString& kind, const QString& text) {
    try {
        append(kind, text);
    } catch (const AppException& e) {
        qWarning().noquote() << e.text();
    }
}

QString errorText(const QString& error, const QString& stackTrace) {
    return QStringLiteral("Erro: ") + error +
           QStringLiteral("\n\n----------------StackTrace da exceção-----------------\n\n") +
           (stackTrace.isNull() ? QStringLiteral("null") : stackTrace) +
           QStringLiteral("\n-------------Fim do StackTrace da exceção-------------\n");
}

// The date a log file's name starts with, or an invalid date for files that are not ours.
QDate dateOfLogFile(const QString& name) {
    static const QRegularExpression datePrefix(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    if (!name.endsWith(QStringLiteral(".txt")) || name.size() < 10) return QDate();
    if (!datePrefix.match(name).hasMatch()) return QDate();
    return QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd"));
}

}  // namespace logger_detail

namespace LoggerClock {

void set(Clock clock) {
    QMutexLocker lock(&logger_detail::entryMutex());
    logger_detail::clock() = std::move(clock);
}

}  // namespace LoggerClock

void Logger::saveLogFile(const QString& error, const QString& stackTrace, bool isMessage) {
    logger_detail::save(isMessage ? QStringLiteral("message") : QStringLiteral("log"),
                        logger_detail::errorText(error, stackTrace));
}

void Logger::saveLogFile(const std::exception& error, const QString& stackTrace, bool isMessage) {
    saveLogFile(AppException::logTextOf(error), stackTrace, isMessage);
}

void Logger::saveUpdateBancoDados(const QString& text) {
    logger_detail::save(QStringLiteral("update_banco"), text);
}

void Logger::saveBaseCentralizadaHabilitadaDesabilitada(const QString& text) {
    logger_detail::save(QStringLiteral("base_centralizada"), text);
}

void Logger::saveConsultaDfeLogFile(const QString& text) {
    logger_detail::save(QStringLiteral("dfe"), text);
}

void Logger::saveIfoodLogFile(const QString& curl, std::optional<int> statusCode,
                              const QString& body) {
    const bool hasBody = statusCode.has_value() && !body.isEmpty();
    logger_detail::save(
        QStringLiteral("ifood"),
        QStringLiteral("Status Code: ") +
            (statusCode ? QString::number(*statusCode) : QStringLiteral("Sem status code")) +
            QStringLiteral("\ncURL: ") + curl + QStringLiteral("\nData: ") +
            (hasBody ? body : QStringLiteral("Sem dados")));
}

QStringList Logger::getFiles() {
    using namespace logger_detail;
    QMutexLocker lock(&entryMutex());
    const QString folder = readyLogsPath();
    const qint64 now = readClock().local.toMSecsSinceEpoch();
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    QStringList kept;
    for (const QFileInfo& entry : entries) {
        const QDate date = dateOfLogFile(entry.fileName());
        if (!date.isValid()) continue;
        const qint64 ageDays = (now - QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch()) / DateTimeUtils::kMsecsPerDay;
        if (ageDays < kMaxAgeDays) {
            kept.append(entry.absoluteFilePath());
            continue;
        }
        QFile file(entry.absoluteFilePath());
        if (file.exists() && !file.remove() && file.exists()) {
            throw AppException(QStringLiteral("Não foi possível apagar o log antigo ") +
                               entry.absoluteFilePath() + QStringLiteral(": ") + file.errorString());
        }
    }
    return kept;
}
