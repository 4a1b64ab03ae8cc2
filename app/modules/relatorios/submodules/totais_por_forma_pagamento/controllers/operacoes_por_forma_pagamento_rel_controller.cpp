#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/operacoes_por_forma_pagamento_rel_controller.h"

#include "app/app_controller.h"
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
    notify();
}

Report<FechamentoCaixaOperacaoItem> OperacoesPorFormaPagamentoRelController::relatorio() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    Report<FechamentoCaixaOperacaoItem> relatorio = RelatorioOperacoesFormaPagamento::montar(
        inicio_, fim_, total_.formaPagamento, dispositivo_, total_.operacoes);
    relatorio.title = QStringLiteral("Operações por forma de pagamento");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> OperacoesPorFormaPagamentoRelController::gerarReport() {
    co_return std::make_unique<Report<FechamentoCaixaOperacaoItem>>(relatorio());
}
