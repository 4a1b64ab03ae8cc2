/*
 * Fetches the published version record once, compares it with the running version and downloads
 * the installer into the working folder. The version questions treat a failed lookup as an empty
 * record and lean on the stored minimum, while the download path lets the lookup's failure
 * through. update() always ends by throwing: InstaladorSalvoException when the checked file was
 * kept, another exception otherwise. One mutex guards the single lookup, a second one the settings
 * functions, which may be replaced while the plugin is in use.
 */
#include "app/shared/plugins/auto_update_plugin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "app/shared/api/api_answer.h"
#include "app/shared/api/oskel_api.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/safe_file_name.h"
#include "pkg_utils/utils/semantic_version.h"
#include "pkg_utils/utils/working_folder.h"

namespace auto_update_plugin {
namespace {

// A missing field throws and so fails the whole lookup. An empty text passes here; requiredField
// rejects it later for the fields a download needs.
QString textOf(const nlohmann::ordered_json& answer, const char* key) {
    if (!answer.is_object() || !answer.contains(key) || !answer[key].is_string())
        throw AppException(QStringLiteral("Resposta de versão inválida: campo \"%1\" ausente.").arg(QLatin1String(key)));
    return QString::fromStdString(answer[key].get<std::string>());
}

// "windows" may come as a number or a text; either way it is kept as text.
QString versionOf(const nlohmann::ordered_json& answer) {
    if (!answer.is_object() || !answer.contains("windows") || answer["windows"].is_null())
        throw AppException(QStringLiteral("Resposta de versão inválida: campo \"windows\" ausente."));
    const auto& value = answer["windows"];
    // dump() writes a value as its JSON text, so the number 1.6 becomes "1.6".
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

}  // namespace
}  // namespace auto_update_plugin

AutoUpdatePlugin& AutoUpdatePlugin::instance() {
    static AutoUpdatePluginLinux plugin(AutoUpdatePluginLinux::defaultEnvironment());
    return plugin;
}

// With these defaults minimumVersionNeeded throws and hasToUpdate measures against 0.0.0, until
// setVersaoMinimaStorage replaces the two settings functions.
AutoUpdateEnvironment AutoUpdatePluginLinux::defaultEnvironment() {
    AutoUpdateEnvironment environment;
    environment.fetchVersionInfo = [] { return OskelApi::get(); };
    environment.appVersion = [] { return DeviceInfoPluginBase::instance().appVersion(); };
    // The application settings are wired in by the shell at start-up; until then there are none.
    environment.readVersaoMinima = [] { return std::optional<QString>(); };
    environment.saveVersaoMinima = [](const QString&) {};
    return environment;
}

AutoUpdatePluginLinux::AutoUpdatePluginLinux(AutoUpdateEnvironment environment)
    : environment_(std::move(environment)) {}

const QMap<QString, QString>& AutoUpdatePluginLinux::record() {
    // Held during the fetch as well, so a second thread waits for the running lookup instead of
    // starting its own. The returned reference stays usable after the unlock because record_ is
    // not written again once the first lookup is over.
    std::lock_guard lock(mutex_);
    if (!looked_) {
        // Set before the fetch so that a failed attempt counts too: this object does not ask
        // again, and later calls get the kept failure.
        looked_ = true;
        try {
            const nlohmann::ordered_json answer = environment_.fetchVersionInfo();
            // Built aside and assigned at the end, so a field missing halfway leaves record_ empty
            // rather than partly filled.
            QMap<QString, QString> record;
            record.insert(QStringLiteral("version"), auto_update_plugin::versionOf(answer));
            record.insert(QStringLiteral("minVersion"), auto_update_plugin::textOf(answer, "minimum_version"));
            record.insert(QStringLiteral("download"), auto_update_plugin::textOf(answer, "windows_path_download"));
            record.insert(QStringLiteral("name"), auto_update_plugin::textOf(answer, "windows_app_name"));
            // The checksum may be absent without failing the lookup; the version questions still
            // work then, but update() refuses the download.
            if (answer.contains("windows_sha256") && answer["windows_sha256"].is_string())
                record.insert(QStringLiteral("sha256"), auto_update_plugin::textOf(answer, "windows_sha256"));
            record_ = record;
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
    if (failure_) std::rethrow_exception(failure_);
    return record_;
}

// Used by the version questions, which must have an answer even when the service cannot be
// reached. It returns a copy, not the shared record.
QMap<QString, QString> AutoUpdatePluginLinux::recordOrEmpty() {
    try {
        return record();
    } catch (...) {
        return {};
    }
}

QString AutoUpdatePluginLinux::latestVersionAvailable() {
    return recordOrEmpty().value(QStringLiteral("version"), QStringLiteral("0.0.0"));
}

bool AutoUpdatePluginLinux::needUpdate() {
    // With 1.6.0 published and 1.5.0 running this is true. After a failed lookup the published
    // side is 0.0.0, which is not above 1.5.0.
    return SemanticVersion::parse(latestVersionAvailable()) > SemanticVersion::parse(environment_.appVersion());
}

QString AutoUpdatePluginLinux::minimumVersionNeeded() {
    const QMap<QString, QString> found = recordOrEmpty();
    const std::optional<QString> stored = readVersaoMinima();
    // Checked before the published value is used, so an application without settings gets this
    // exception even when the lookup succeeded.
    if (!stored) throw AppException(QStringLiteral("Configurações do aplicativo não encontradas."));
    const QString minimum = found.value(QStringLiteral("minVersion"));
    // Presence tells a successful lookup from a failed one, so a minimum published as an empty
    // text is also stored and returned.
    if (found.contains(QStringLiteral("minVersion"))) {
        saveVersaoMinima(minimum);
        return minimum;
    }
    return *stored;
}

void AutoUpdatePluginLinux::setVersaoMinimaStorage(std::function<std::optional<QString>()> read,
                                                   std::function<void(const QString&)> save) {
    // Not mutex_, which can be held for a whole network request; handing over the settings must
    // not wait for that.
    std::lock_guard lock(storageMutex_);
    environment_.readVersaoMinima = std::move(read);
    environment_.saveVersaoMinima = std::move(save);
}

std::optional<QString> AutoUpdatePluginLinux::readVersaoMinima() {
    std::function<std::optional<QString>()> read;
    {
        std::lock_guard lock(storageMutex_);
        // Only the copy is made under the lock. The call happens outside it, so a settings
        // function may itself call back into this object without a deadlock.
        read = environment_.readVersaoMinima;
    }
    return read ? read() : std::nullopt;
}

void AutoUpdatePluginLinux::saveVersaoMinima(const QString& versao) {
    std::function<void(const QString&)> save;
    {
        std::lock_guard lock(storageMutex_);
        save = environment_.saveVersaoMinima;
    }
    if (save) save(versao);
}

bool AutoUpdatePluginLinux::hasToUpdate() {
    SemanticVersion minimum = SemanticVersion::parse(QStringLiteral("0.0.0"));
    try {
        const QString text = minimumVersionNeeded();
        minimum = SemanticVersion::parse(text.isEmpty() ? QStringLiteral("0.0.0") : text);
    } catch (...) {
        // Reached when there are no settings, when saving the new minimum threw or when its text
        // could not be parsed. The stored value is then tried by itself, and a failure to read it
        // counts as none stored.
        std::optional<QString> stored;
        try {
            stored = readVersaoMinima();
        } catch (...) {
        }
        // No settings, a null text and an empty one all become 0.0.0, which forces no update.
        const QString text = stored && !stored->isEmpty() ? *stored : QStringLiteral("0.0.0");
        minimum = SemanticVersion::parse(text);
    }
    // Strictly below: running 1.5.0 against a minimum of 1.5.1 must update, against 1.5.0 it need
    // not.
    return SemanticVersion::parse(environment_.appVersion()) < minimum;
}

QString AutoUpdatePluginLinux::requiredField(const QString& key, const QString& missingMessage) {
    // Goes through record(), not recordOrEmpty(), so a failed lookup reports its own cause;
    // missingMessage is for a record whose value is absent or empty.
    const QString value = record().value(key);
    if (value.isEmpty()) throw AppException(missingMessage);
    return value;
}

QString AutoUpdatePluginLinux::pathDownload() {
    return requiredField(QStringLiteral("download"), QStringLiteral("Não foi possível carregar o Link de download."));
}

QString AutoUpdatePluginLinux::downloadFileName() {
    return requiredField(QStringLiteral("name"),
                         QStringLiteral("Não foi possível carregar o nome do arquivo de download."));
}

void AutoUpdatePluginLinux::update(const UpdateProgressStream& progress) {
    HttpRequest request;
    request.url = pathDownload();
    if (!request.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw AppException(QStringLiteral("O link de download da atualização não é seguro (https)."));
    request.maxBodyBytes = kMaxInstallerBytes;
    request.timeoutMs = kDownloadTimeoutMs;
    // Holding progress by reference is enough because the request is a local of this call.
    request.progress = [&progress](qint64 received, qint64 declared) {
        if (!progress.add) return;
        QVariantMap report;
        // The length can be -1 or 0, which would make the fraction negative or undefined, so it
        // stays 0. With a known length, 125000 of 250000 bytes gives 0.5.
        report.insert(QStringLiteral("progress"), declared > 0 ? double(received) / double(declared) : 0.0);
        report.insert(QStringLiteral("size"), declared);
        report.insert(QStringLiteral("downloaded"), received);
        progress.add(report);
    };
    HttpResponse response;
    try {
        response = HttpClient::send(request);
    } catch (const HttpNetworkException& e) {
        // The technical detail goes to the log, and the caller gets a text fit for the operator.
        Logger::saveLogFile(e.detail());
        throw AppException(QStringLiteral("Erro de conexão durante o download da atualização, tente novamente."));
    }
    if (response.status != 200) {
        Logger::saveLogFile(QStringLiteral("Response error: %1 %2").arg(response.status).arg(response.reasonPhrase));
        throw AppException(QStringLiteral("Não foi possível baixar a atualização: ") + ApiAnswer::statusMessage(response.status));
    }

    // The announced name only ever names a file in our own folder.
    const QString folder = WorkingFolder::path() + QStringLiteral("/updates");
    // An empty announced name throws here, after the download but before the disk is touched.
    const QString target = folder + QLatin1Char('/') + SafeFileName::of(downloadFileName(), QStringLiteral("instalador"));
    // Removes an earlier download of the same name, so a failure further on does not leave the old
    // file looking like the new one.
    QFile::remove(target);
    QDir().mkpath(folder);
    // Marks the end of the transfer, not success: writing and checking can still fail after it.
    if (progress.close) progress.close();
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(response.body) != response.body.size()) {
        file.remove();
        throw AppException(QStringLiteral("Não foi possível gravar o instalador da atualização em ") + target);
    }
    file.close();

    // Downloaded code is never started unchecked: it must match what the service announced.
    const QString announced = record().value(QStringLiteral("sha256")).trimmed().toLower();
    const QString actual = QString::fromLatin1(QCryptographicHash::hash(response.body, QCryptographicHash::Sha256).toHex());
    // A checksum that was not announced is refused just like one that differs.
    if (announced.isEmpty() || announced != actual) {
        QFile::remove(target);
        throw AppException(QStringLiteral("O instalador baixado não confere com a assinatura publicada e não será executado."));
    }
    // The successful end; callers must catch this type apart from other AppExceptions, as it
    // carries the saved path.
    throw InstaladorSalvoException(target);
}
