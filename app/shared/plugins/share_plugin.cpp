#include "app/shared/plugins/share_plugin.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "app/shared/aws/aws_shared.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/file_picker_start_folder.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace share_plugin {

QCoro::Task<QString> askFolder(QString caption) {
    const QStringList chosen =
        co_await FilePickerDialog::pick(QApplication::activeWindow(), caption, QString(), QFileDialog::Directory);
    co_return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace share_plugin

SharePlugin& SharePlugin::instance() {
    static SharePluginFilePicker plugin(SharePluginFilePicker::defaultEnvironment());
    return plugin;
}

ShareEnvironment SharePluginFilePicker::defaultEnvironment() {
    ShareEnvironment environment;
    environment.hasScreen = [] { return !QApplication::topLevelWidgets().isEmpty(); };
    environment.askSavePath = [](const QString& caption, const QString& proposedName) {
        return FilePickerDialog::pickSavePath(QApplication::activeWindow(), caption,
                                              FilePickerStartFolder::withFileName(proposedName));
    };
    environment.askFolder = [](const QString& caption) { return share_plugin::askFolder(caption); };
    environment.openFile = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    environment.upload = [](const QStringList& files, const QString& title, EnumSharingMode mode) {
        return AwsShared::shareFiles(files, title, mode);
    };
    return environment;
}

QCoro::Task<std::optional<QString>> ShareEnvironment::uploadOffUiThread(QStringList files, QString title,
                                                                         EnumSharingMode mode) const {
    if (!upload) co_return std::nullopt;
    std::optional<QString> link;
    // Named before it is awaited: GCC 12 frees the captures of a lambda written inside the
    // awaited expression twice.
    auto work = [&link, send = upload, files, title, mode] { link = send(files, title, mode); };
    const std::exception_ptr failure = co_await OffUiThread::outcomeOf(std::move(work));
    if (failure) std::rethrow_exception(failure);
    if (link && link->isEmpty()) co_return std::nullopt;
    co_return link;
}

QCoro::Task<std::optional<SharePluginResponse>> SharePlugin::askAndShare(QStringList files, QString title) {
    co_return shareFiles(files, title, std::nullopt);
}

QCoro::Task<std::optional<SharePluginResponse>> SharePlugin::shareFilesAsync(QStringList files, QString title,
                                                                            EnumSharingMode mode) {
    co_return shareFiles(files, title, mode);
}

SharePluginFilePicker::SharePluginFilePicker(ShareEnvironment environment) : environment_(std::move(environment)) {}

QCoro::Task<std::optional<SharePluginResponse>> SharePluginFilePicker::askAndShare(QStringList files,
                                                                                   QString title) {
    if (files.isEmpty()) co_return std::nullopt;
    if (!environment_.hasScreen || !environment_.hasScreen() || !environment_.askMode)
        throw AppException(QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    const std::optional<EnumSharingMode> mode = co_await environment_.askMode();
    if (!mode) co_return std::nullopt;
    co_return co_await shareFilesAsync(files, title, *mode);
}

QCoro::Task<std::optional<SharePluginResponse>> SharePluginFilePicker::shareFilesAsync(QStringList files, QString title,
                                                                                       EnumSharingMode mode) {
    if (files.isEmpty()) co_return std::nullopt;
    if (mode == EnumSharingMode::AWS || mode == EnumSharingMode::AWS_SEM_COMPACTAR) {
        SharePluginResponse response;
        response.mode = mode;
        if (const std::optional<QString> link = co_await environment_.uploadOffUiThread(files, title, mode)) {
            if (environment_.showDownloadLink) environment_.showDownloadLink(*link, title);
            response.text = *link;
        }
        co_return std::optional<SharePluginResponse>(response);
    }
    if (!environment_.askSavePath) co_return shareFiles(files, title, mode);
    // Saved on this computer: the save picker is awaited here, on the user-interface thread.
    const QString source = sourceOf(files, title);
    const QString chosen =
        co_await environment_.askSavePath(QStringLiteral("Selecione o local de destino"), QFileInfo(source).fileName());
    co_return std::optional<SharePluginResponse>(saved(source, chosen, mode));
}

QString SharePluginFilePicker::sourceOf(const QStringList& files, const QString& title) {
    return files.size() == 1 ? files.first() : ZipUtils::create(title, files);
}

SharePluginResponse SharePluginFilePicker::saved(const QString& source, const QString& chosen, EnumSharingMode mode) {
    SharePluginResponse response;
    response.mode = mode;
    if (chosen.isEmpty()) return response;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("Não foi possível ler o arquivo ") + source);
    const QByteArray bytes = in.readAll();
    QFile out(chosen);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw AppException(QStringLiteral("Não foi possível salvar o arquivo em ") + chosen);
    response.text = chosen;
    return response;
}

std::optional<SharePluginResponse> SharePluginFilePicker::shareFiles(const QStringList& files, const QString& title,
                                                                     std::optional<EnumSharingMode> mode) {
    if (files.isEmpty()) return std::nullopt;
    if (!environment_.hasScreen || !environment_.hasScreen())
        throw AppException(QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    if (!mode) throw AppException(QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    SharePluginResponse response;
    response.mode = *mode;
    if (*mode == EnumSharingMode::AWS || *mode == EnumSharingMode::AWS_SEM_COMPACTAR) {
        // Called from a worker (a backup being made): the upload runs right here.
        const std::optional<QString> link =
            environment_.upload ? environment_.upload(files, title, *mode) : std::optional<QString>();
        if (link && !link->isEmpty()) {
            if (environment_.showDownloadLink) environment_.showDownloadLink(*link, title);
            response.text = *link;
        }
        return response;
    }
    const QString source = sourceOf(files, title);
    // Called from a worker (a backup being made): the save picker opens on the user-interface
    // thread while the worker waits for the answer.
    QString chosen;
    if (environment_.askSavePath) {
        OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), [&]() -> QCoro::Task<> {
            chosen = co_await environment_.askSavePath(QStringLiteral("Selecione o local de destino"),
                                                       QFileInfo(source).fileName());
        });
    }
    return saved(source, chosen, *mode);
}
