#include "app/shared/utils/export_target.h"

#include <QStringList>

#include "pkg_utils/exceptions/app_exception.h"

ShareEnvironment& ExportTarget::processEnvironment() {
    auto* picker = dynamic_cast<SharePluginFilePicker*>(&SharePlugin::instance());
    if (!picker) throw AppException(QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    return picker->environment();
}

bool ExportTarget::choose(const QString& file, const QString& name, ShareEnvironment& environment,
                          const QString& noScreenMessage) {
    if (!environment.hasScreen || !environment.hasScreen() || !environment.askMode)
        throw AppException(noScreenMessage);
    const std::optional<EnumSharingMode> mode = environment.askMode();
    if (!mode) return false;
    if (*mode == EnumSharingMode::SO) return true;
    const std::optional<QString> link =
        environment.upload ? environment.upload({file}, name, *mode) : std::optional<QString>();
    if (!link || link->isEmpty()) throw AppException(QStringLiteral("Não foi possível gerar o link de download."));
    if (environment.showDownloadLink) environment.showDownloadLink(*link, name);
    return false;
}

