/*
 * Keeps the chosen period and runs the export as one coroutine: check the dates, build the
 * archive, ask about failures, share the file. Both dates must be set before exportar() is called.
 * Errors are not caught here, so they reach whoever awaits the task.
 */
#include "app/modules/relatorios/submodules/exportar_xml/controllers/exportar_xml_controller.h"

#include <QFileInfo>
#include <QPointer>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/reports/report.h"
#include "pkg_utils/exceptions/app_exception.h"

// ambiente is not owned and must outlive the controller.
ExportarXmlController::ExportarXmlController(std::shared_ptr<const ExportarXmlService> service, ShareEnvironment* ambiente,
                                             QObject* parent)
    : ObservableStore(parent), service_(std::move(service)), ambiente_(ambiente) {}

std::optional<QDate> ExportarXmlController::setDataInicial(const std::optional<QDate>& data) {
    set(dataInicial_, data);
    return dataInicial_;
}

std::optional<QDate> ExportarXmlController::setDataFinal(const std::optional<QDate>& data) {
    set(dataFinal_, data);
    return dataFinal_;
}

QCoro::Task<> ExportarXmlController::exportar(QWidget* contexto) {
    if (!dataInicial_ || !dataFinal_) throw AppException(QStringLiteral("As datas inicial e final devem ser selecionadas."));
    // The screen can be destroyed while the coroutine waits; the pointer then turns null, which is
    // checked after each dialog.
    QPointer<QWidget> tela(contexto);
    // The worker gets its own copies of the service pointer and the dates, so a later change of
    // period does not touch a running export.
    std::function<ExportarXmlResponse(LoadingDialogController&)> montar = [service = service_, inicio = *dataInicial_,
                                                                             fim = *dataFinal_](LoadingDialogController&) {
        return service->createZipFileExportarXml(inicio, fim);
    };
    const ExportarXmlResponse resposta =
        co_await LoadingDialog::inProgress(contexto, QStringLiteral("Criando arquivo para exportação..."), std::move(montar));
    if (!tela) co_return;
    if (!resposta.falhas.isEmpty()) {
        QString texto = QStringLiteral("Os seguintes documentos não puderam ser exportados:");
        for (const QString& falha : resposta.falhas) texto += QStringLiteral("\n- ") + falha;
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("CONTINUAR");
        const bool continuar = co_await ConfirmDialog::confirm(tela, QStringLiteral("Atenção"), texto, opcoes);
        if (!continuar || !tela) co_return;
    }
    // Reads a member after the waits, so the controller must still be alive;
    // ExportarXmlPage::exportar holds a reference for that.
    ShareEnvironment& ambiente = ambiente_ ? *ambiente_ : reportProcessEnvironment();
    co_await ReportSharing::compartilharCsv(resposta.arquivo, QFileInfo(resposta.arquivo).completeBaseName(), ambiente);
}
