#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "pkg_utils/exceptions/app_exception.h"

// Progress of the installer download: each map carries "progress" (fraction received of the
// declared length; 0 while the length is unknown), "size" (declared length, -1 when none) and
// "downloaded" (bytes so far). close() is called once, when the bytes are all in.
struct UpdateProgressStream {
    std::function<void(const QVariantMap&)> add;
    std::function<void()> close;
};

// How a download ends on a platform with no installer to start: the checked installer was kept,
// at `caminho`. A success for the operator, told as such; the text is for the log.
class InstaladorSalvoException : public AppException {
public:
    explicit InstaladorSalvoException(QString caminho)
        : AppException(QStringLiteral("A instalação automática não está disponível neste sistema. "
                                      "O instalador verificado foi salvo em ") +
                       caminho + QLatin1Char('.')),
          caminho_(std::move(caminho)) {}
    const QString& caminho() const { return caminho_; }

private:
    QString caminho_;
};

// Looks up the published version, tells whether this installation must or may update and
// downloads the installer.
class AutoUpdatePlugin {
public:
    virtual ~AutoUpdatePlugin() = default;
    virtual QString latestVersionAvailable() = 0;
    virtual bool needUpdate() = 0;
    virtual QString minimumVersionNeeded() = 0;  // null when none is known
    virtual bool hasToUpdate() = 0;
    virtual QString pathDownload() = 0;
    virtual QString downloadFileName() = 0;
    virtual void update(const UpdateProgressStream& progress) = 0;
    // Where the last minimum version seen is kept (the application settings' versao_minima), so
    // it still holds while the version service cannot be reached. Given by the shell at start-up;
    // an adapter that keeps none ignores it.
    virtual void setVersaoMinimaStorage(std::function<std::optional<QString>()> read, std::function<void(const QString&)> save) {
        (void)read;
        (void)save;
    }

    // The adapter of this platform, made at first use and kept for the life of the process.
    static AutoUpdatePlugin& instance();
};

// What the adapter needs of the rest of the application; the shell fills these in.
struct AutoUpdateEnvironment {
    // The version endpoint's answer ("version/app" of the public API).
    std::function<nlohmann::ordered_json()> fetchVersionInfo;
    // The running application's version.
    std::function<QString()> appVersion;
    // versao_minima of the application settings: none when there are no settings at all; a
    // null text inside when no minimum is stored.
    std::function<std::optional<QString>()> readVersaoMinima;
    // Stores versao_minima in the settings and saves them.
    std::function<void(const QString&)> saveVersaoMinima;
};

// This platform's adapter. The download lands in "updates" of the working folder under a
// safe name and is checked against the SHA-256 the version service announced
// ("windows_sha256"); this platform has no installer to start, so a checked download is kept
// and the operator is told where.
class AutoUpdatePluginLinux : public AutoUpdatePlugin {
public:
    // The installer is a file download, not an API answer.
    static constexpr qint64 kMaxInstallerBytes = qint64(512) * 1024 * 1024;
    static constexpr int kDownloadTimeoutMs = 30 * 60 * 1000;

    explicit AutoUpdatePluginLinux(AutoUpdateEnvironment environment);

    QString latestVersionAvailable() override;
    bool needUpdate() override;
    QString minimumVersionNeeded() override;
    bool hasToUpdate() override;
    QString pathDownload() override;
    QString downloadFileName() override;
    void update(const UpdateProgressStream& progress) override;
    void setVersaoMinimaStorage(std::function<std::optional<QString>()> read, std::function<void(const QString&)> save) override;

    static AutoUpdateEnvironment defaultEnvironment();

private:
    // The version lookup record ("version", "minVersion", "download", "name", "sha256"),
    // fetched once; throws the lookup's failure, every time, once it failed.
    const QMap<QString, QString>& record();
    QMap<QString, QString> recordOrEmpty();
    QString requiredField(const QString& key, const QString& missingMessage);
    std::optional<QString> readVersaoMinima();
    void saveVersaoMinima(const QString& versao);

    AutoUpdateEnvironment environment_;
    std::mutex mutex_;
    bool looked_ = false;
    QMap<QString, QString> record_;
    std::exception_ptr failure_;
    // The settings' functions may be given while a worker asks for the minimum version.
    std::mutex storageMutex_;
};
