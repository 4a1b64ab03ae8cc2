/*
 * Asks the operator where an export should go and completes the cloud targets itself, leaving the
 * local one to the caller.
 */
#include "app/shared/utils/export_target.h"

#include <QStringList>

#include "pkg_utils/exceptions/app_exception.h"

ShareEnvironment& ExportTarget::processEnvironment() {
    // The cast gives null when the installed plugin is of another kind, which becomes an error
    // instead of a null dereference.
    auto* picker = dynamic_cast<SharePluginFilePicker*>(&SharePlugin::instance());
    if (!picker) throw AppException(QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    return picker->environment();
}

QCoro::Task<bool> ExportTarget::choose(QString file, QString name, ShareEnvironment& environment,
                                       QString noScreenMessage) {
    // hasScreen is tested before it is called, and a missing askMode counts as having no screen.
    if (!environment.hasScreen || !environment.hasScreen() || !environment.askMode)
        throw AppException(noScreenMessage);
    const std::optional<EnumSharingMode> mode = co_await environment.askMode();
    // No choice is a cancellation, not a failure: it ends like a finished cloud export, with false
    // and no message.
    if (!mode) co_return false;
    if (*mode == EnumSharingMode::SO) co_return true;
    // Named before it is awaited: GCC 12 refuses a braced list inside an awaited call.
    const QStringList arquivos{file};
    const std::optional<QString> link = co_await environment.uploadOffUiThread(arquivos, name, *mode);
    if (!link) throw AppException(QStringLiteral("Não foi possível gerar o link de download."));
    if (environment.showDownloadLink) environment.showDownloadLink(*link, name);
    co_return false;
}

