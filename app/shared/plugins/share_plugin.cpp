#include "app/shared/plugins/share_plugin.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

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
    return environment;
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
    if (files.isEmpty() || mode == EnumSharingMode::AWS || mode == EnumSharingMode::AWS_SEM_COMPACTAR ||
        !environment_.askSavePath)
        co_return shareFiles(files, title, mode);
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
        if (!environment_.upload)
            throw AppException(QStringLiteral("O compartilhamento pela nuvem não está disponível."));
        const std::optional<QString> link = environment_.upload(files, title, *mode);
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
