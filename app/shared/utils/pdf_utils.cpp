#include "app/shared/utils/pdf_utils.h"

#include "app/shared/utils/export_target.h"
#include "pkg_utils/exceptions/app_exception.h"

QCoro::Task<> PdfUtils::exportar(QString file, QString name) {
    co_await exportar(file, name, ExportTarget::processEnvironment());
}

QCoro::Task<> PdfUtils::exportar(QString file, QString name, ShareEnvironment& environment) {
    const bool here = co_await ExportTarget::choose(file, name, environment,
                                                    QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    if (!here) co_return;
    if (!environment.openFile || !environment.openFile(file))
        throw AppException(QStringLiteral("Nenhum aplicativo leitor de pdf instalado no aparelho."));
}
