/*
 * Feeds the list of voided ranges: fetch() takes them all from the service and orders them through
 * sort(), which can also be called alone.
 */
#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_busca_controller.h"

#include <algorithm>

NotaFiscalInutilizacaoBuscaController::NotaFiscalInutilizacaoBuscaController(
    std::shared_ptr<NotaFiscalInutilizacaoService> service, std::function<void()> abrirCadastro)
    : service_(std::move(service)), abrirCadastro_(std::move(abrirCadastro)) {}

QList<NotaFiscalInutilizacaoDto> NotaFiscalInutilizacaoBuscaController::fetch() {
    QList<NotaFiscalInutilizacaoDto> faixas = service_->getAll();
    sort(faixas);
    return faixas;
}

// Ignores the search text and returns the records untouched, in the order received.
QList<NotaFiscalInutilizacaoDto> NotaFiscalInutilizacaoBuscaController::where(
    const QList<NotaFiscalInutilizacaoDto>& records, const QString&) const {
    return records;
}

void NotaFiscalInutilizacaoBuscaController::sort(QList<NotaFiscalInutilizacaoDto>& records) const {
    // Stable, so ranges voided at the same instant keep the order the service gave them.
    std::stable_sort(records.begin(), records.end(), [](const NotaFiscalInutilizacaoDto& a, const NotaFiscalInutilizacaoDto& b) {
        return a.dataInutilizacao > b.dataInutilizacao;
    });
}

void NotaFiscalInutilizacaoBuscaController::onTap(const NotaFiscalInutilizacaoDto&) {}

void NotaFiscalInutilizacaoBuscaController::addItem() {
    // Without a callback the add button does nothing.
    if (abrirCadastro_) abrirCadastro_();
}
