/*
 * Holds the operations of one payment method, with their period and device, and turns them into a
 * report on request. The values come ready through init(), and no query is made here. relatorio()
 * builds the document from them and applies the header, and gerarReport() wraps the result for
 * callers that take an IReport.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/operacoes_por_forma_pagamento_rel_controller.h"

#include "app/modules/relatorios/components/cabecalho_relatorio.h"
#include "app/modules/pdv/submodules/fechamento_caixa/utils/relatorio_operacoes_forma_pagamento.h"
#include "pkg_utils/exceptions/app_exception.h"

OperacoesPorFormaPagamentoRelController::OperacoesPorFormaPagamentoRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)) {}

void OperacoesPorFormaPagamentoRelController::init(QDateTime dataHoraInicial, QDateTime dataHoraFinal,
                                                   QString dispositivo,
                                                   TotalPorFormaPagamentoRelDto totalPorFormaPagamento) {
    inicio_ = std::move(dataHoraInicial);
    fim_ = std::move(dataHoraFinal);
    dispositivo_ = std::move(dispositivo);
    total_ = std::move(totalPorFormaPagamento);
    // Listeners are told only after all four values are in place, so none of them sees a new
    // period with old operations.
    notify();
}

Report<FechamentoCaixaOperacaoItem> OperacoesPorFormaPagamentoRelController::relatorio() const {
    const CabecalhoRelatorio cabecalho = CabecalhoRelatorio::ler(s_.appController, s_.configComprovantesService);
    Report<FechamentoCaixaOperacaoItem> relatorio = RelatorioOperacoesFormaPagamento::montar(
        inicio_, fim_, total_.formaPagamento, dispositivo_, total_.operacoes);
    // Set after montar(), so this title replaces whatever title the shared builder gave.
    relatorio.title = QStringLiteral("Operações por forma de pagamento");
    cabecalho.aplicar(relatorio);
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> OperacoesPorFormaPagamentoRelController::gerarReport() {
    // Nothing is awaited, so the report is built in one go; an exception from relatorio() reaches
    // whoever awaits the task.
    co_return std::make_unique<Report<FechamentoCaixaOperacaoItem>>(relatorio());
}
