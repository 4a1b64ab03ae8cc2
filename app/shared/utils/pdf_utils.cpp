#include "app/shared/utils/pdf_utils.h"

#include "app/shared/utils/export_target.h"
#include "pkg_utils/exceptions/app_exception.h"

void PdfUtils::exportar(const QString& file, const QString& name) {
    exportar(file, name, ExportTarget::processEnvironment());
}

void PdfUtils::exportar(const QString& file, const QString& name, ShareEnvironment& environment) {
    if (!ExportTarget::choose(file, name, environment,
                                 QStringLiteral("Não foi possível solicitar o modo de compartilhamento.")))
        return;
    if (!environment.openFile || !environment.openFile(file))
        throw AppException(QStringLiteral("Nenhum aplicativo leitor de pdf instalado no aparelho."));
}
