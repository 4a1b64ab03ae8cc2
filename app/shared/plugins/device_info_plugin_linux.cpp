#include "app/shared/plugins/device_info_plugin_linux.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <charconv>

#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/working_folder.h"

namespace device_info_linux {

constexpr auto kProductUuid = "/sys/class/dmi/id/product_uuid";
constexpr auto kMachineId = "/etc/machine-id";
constexpr auto kProductSerial = "/sys/class/dmi/id/product_serial";
constexpr auto kBoardSerial = "/sys/class/dmi/id/board_serial";
constexpr auto kBoardVendor = "/sys/class/dmi/id/board_vendor";
constexpr auto kBoardName = "/sys/class/dmi/id/board_name";
constexpr auto kSysVendor = "/sys/class/dmi/id/sys_vendor";
constexpr auto kCpuInfo = "/proc/cpuinfo";
constexpr auto kMemInfo = "/proc/meminfo";

QString lettersAndDigits(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) {
            result.append(c);
        }
    }
    return result;
}

// Shortest exact decimal form, always with a decimal point (16.0, 7.87109375).
QString shortestDecimal(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed);
    QString text = error == std::errc() ? QString::fromLatin1(buffer, int(end - buffer))
                                        : QString::number(value, 'f', 1);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

}  // namespace device_info_linux

DeviceInfoPluginLinux::DeviceInfoPluginLinux(FileReader readFile, QString buildVersion)
    : readFile_(std::move(readFile)), buildVersion_(std::move(buildVersion)) {}

QString DeviceInfoPluginLinux::readSystemFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QString DeviceInfoPluginLinux::firstValue(std::initializer_list<const char*> paths) const {
    for (const char* path : paths) {
        const QString value = readFile_(QString::fromLatin1(path)).trimmed();
        if (!value.isEmpty()) return value;
    }
    return QString();
}

QString DeviceInfoPluginLinux::serial() {
    using namespace device_info_linux;
    // The product UUID is readable by root only on most machines; the systemd machine id is
    // the stable identity every user can read.
    const QString productUuid = lettersAndDigits(firstValue({kProductUuid, kMachineId}));
    const QString biosSerial = lettersAndDigits(firstValue({kProductSerial, kBoardSerial}));
    if (productUuid.size() > 15) return productUuid;
    if (biosSerial.size() < 8) return fallbackIdentifier();
    return biosSerial;
}

QString DeviceInfoPluginLinux::fallbackIdentifier() {
    // Callers on several threads at the first start must all get the one identifier that
    // ends up in the file.
    static QMutex fileMutex;
    QMutexLocker lock(&fileMutex);
    const QString path = WorkingFolder::path() + QStringLiteral("/device_guid.txt");
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            throw AppException(QStringLiteral("Não foi possível ler o identificador do dispositivo."));
        }
        return QString::fromUtf8(existing.readAll());
    }
    const QString identifier = device_info_linux::lettersAndDigits(Uuid::v1());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(identifier.toUtf8()) < 0 || !file.commit()) {
        throw AppException(QStringLiteral("Não foi possível gravar o identificador do dispositivo."));
    }
    return identifier;
}

QString DeviceInfoPluginLinux::valueOrNotFound(const QString& path) const {
    const QString value = readFile_(path);
    if (value.isNull()) return path + QStringLiteral(" not found");
    return value.trimmed();
}

QString DeviceInfoPluginLinux::processorName() const {
    const QString path = QString::fromLatin1(device_info_linux::kCpuInfo);
    const QString cpuInfo = readFile_(path);
    if (cpuInfo.isNull()) return path + QStringLiteral(" not found");
    static const QRegularExpression modelName(QStringLiteral("^model name\\s*:\\s*(.*)$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = modelName.match(cpuInfo);
    if (!match.hasMatch()) return QStringLiteral("model name not found");
    return match.captured(1).trimmed();
}

qint64 DeviceInfoPluginLinux::installedMemoryMegabytes() const {
    static const QRegularExpression memTotal(QStringLiteral("^MemTotal:\\s*(\\d+)\\s*kB"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        memTotal.match(readFile_(QString::fromLatin1(device_info_linux::kMemInfo)));
    if (!match.hasMatch()) return 0;
    return match.captured(1).toLongLong() / 1024;
}

QString DeviceInfoPluginLinux::device() {
    using namespace device_info_linux;
    const QString gigabytes = shortestDecimal(double(installedMemoryMegabytes()) / 1024.0);
    const QString description = valueOrNotFound(QString::fromLatin1(kBoardVendor)) +
                                QStringLiteral(" ") +
                                valueOrNotFound(QString::fromLatin1(kBoardName)) +
                                QStringLiteral(" - ") + processorName() + QStringLiteral(" - ") +
                                gigabytes + QStringLiteral(" GB");
    return removerAcentos(description);
}

QString DeviceInfoPluginLinux::model() { return device(); }

QString DeviceInfoPluginLinux::manufacturer() {
    const QString value = readFile_(QString::fromLatin1(device_info_linux::kSysVendor));
    return value.isNull() ? QString(QLatin1String("")) : value.trimmed();
}

QString DeviceInfoPluginLinux::appVersion() { return versionOfBuild(buildVersion_); }

QString DeviceInfoPluginLinux::versionOfBuild(const QString& buildVersion) {
    static const QRegularExpression threeNumbers(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = threeNumbers.match(buildVersion.trimmed());
    if (!match.hasMatch()) return QString(QLatin1String(""));
    return match.captured(1) + QLatin1Char('.') + match.captured(2) + QLatin1Char('.') +
           match.captured(3);
}
