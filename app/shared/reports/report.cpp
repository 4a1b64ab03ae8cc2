/*
 * Takes a report from its generator to the operator: one coroutine runs the generator on a worker
 * and hands back the file's path, and the other two share the file at that path. The CSV route
 * asks for the target first and copies the file only when the answer keeps it here; the PDF route
 * leaves the whole choice to PdfUtils.
 */
#include "app/shared/reports/report.h"

#include <QFileInfo>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/utils/export_target.h"
#include "app/shared/utils/pdf_utils.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"

ShareEnvironment& reportProcessEnvironment() { return ExportTarget::processEnvironment(); }

QCoro::Task<> ReportSharing::compartilharPdf(QString arquivo, QString title, ShareEnvironment& environment) {
    co_await PdfUtils::exportar(arquivo, title, environment);
}

QCoro::Task<> ReportSharing::compartilharCsv(QString arquivo, QString title, ShareEnvironment& environment) {
    const bool aqui = co_await ExportTarget::choose(
        arquivo, title, environment, QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    if (!aqui || !environment.askSavePath) co_return;
    const QString destino =
        co_await environment.askSavePath(QStringLiteral("Selecione o local de destino"), QFileInfo(arquivo).fileName());
    // A blank destination ends the export quietly, with the written file left where it is.
    if (destino.trimmed().isEmpty()) co_return;
    SharePluginFilePicker::saved(arquivo, destino, EnumSharingMode::SO);
    if (environment.showOpenFile) environment.showOpenFile(destino);
}

QCoro::Task<QString> ReportSharing::escrever(std::function<QString()> gerar) {
    // The fonts are registered here, on the user-interface thread, before the worker draws.
    PdfFontes::sans();
    // Held by the lambda and by this coroutine, so the slot the worker fills outlives whichever
    // ends first.
    auto caminho = std::make_shared<QString>();
    // Named before it is awaited: GCC 12 frees the captures of a lambda written inside the
    // awaited expression twice.
    auto trabalho = [gerar = std::move(gerar), caminho] { *caminho = gerar(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    if (falha) std::rethrow_exception(falha);
    co_return *caminho;
}
