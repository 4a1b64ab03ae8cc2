#pragma once

#include <QString>
#include <functional>

#include "app/shared/plugins/device_info_plugin_base.h"

// Device information read from the kernel's DMI and process tables. The machine's files are
// read through a replaceable reader so that every combination of present, missing and odd
// values can be exercised without the hardware that produces them.
class DeviceInfoPluginLinux : public DeviceInfoPluginBase {
public:
    // The text of a file, or a null QString when it is missing or cannot be read.
    using FileReader = std::function<QString(const QString& path)>;

    explicit DeviceInfoPluginLinux(FileReader readFile = readSystemFile,
                                   QString buildVersion = QStringLiteral(OSKEL_APP_VERSION));

    QString serial() override;
    QString device() override;
    QString model() override;
    QString manufacturer() override;
    QString appVersion() override;

    static QString readSystemFile(const QString& path);

    // "major.minor.patch" of a build version such as 3.14.2.7; empty when it does not start
    // with three numbers.
    static QString versionOfBuild(const QString& buildVersion);

    // The identifier kept in device_guid.txt of the working folder, made and stored when the
    // file does not exist yet.
    static QString fallbackIdentifier();

private:
    // The trimmed text of the first of the files that has one.
    QString firstValue(std::initializer_list<const char*> paths) const;
    // The file's trimmed text, or the path followed by " not found".
    QString valueOrNotFound(const QString& path) const;
    QString processorName() const;
    qint64 installedMemoryMegabytes() const;

    FileReader readFile_;
    QString buildVersion_;
};
