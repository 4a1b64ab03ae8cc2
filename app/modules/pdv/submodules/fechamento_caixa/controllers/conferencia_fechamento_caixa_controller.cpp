/*
 * Prepares one payment method's movement lines for display, printing and export. setInfo must run
 * first: it stores the session and the filtered, sorted lines that the other members work on.
 * Printing and export both refuse an empty list before doing anything else, and the two text
 * helpers are static so that the row painter can use them without a controller.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"

#include <algorithm>

#include "app/modules/pdv/submodules/fechamento_caixa/utils/relatorio_operacoes_forma_pagamento.h"
#include "pkg_utils/exceptions/app_exception.h"

ConferenciaFechamentoCaixaController::ConferenciaFechamentoCaixaController(
    std::shared_ptr<IDadosEmpresaService> dadosEmpresaService,
    std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService, QObject* parent)
    : ObservableStore(parent),
      dadosEmpresaService_(std::move(dadosEmpresaService)),
      comprovantesCaixaService_(std::move(comprovantesCaixaService)) {}

void ConferenciaFechamentoCaixaController::setInfo(const FechamentoCaixaDto& fechamentoCaixa,
                                                   EnumFormaPagamento formaPagamento, const QString& nomeDispositivo) {
    fechamento_ = fechamentoCaixa;
    formaPagamento_ = formaPagamento;
    nomeDispositivo_ = nomeDispositivo;
    operacoes_.clear();
    for (const FechamentoCaixaOperacaoItem& operacao : fechamentoCaixa.operacoes)
        if (operacao.formaPagamento == formaPagamento) operacoes_ << operacao;
    // Lines without a time go last rather than first.
    std::stable_sort(operacoes_.begin(), operacoes_.end(), [](const auto& a, const auto& b) {
        // When just one of the two has no time, the one with a time sorts first. Lines with equal
        // times keep the order of the session record, so a sale stays ahead of its change if it
        // was recorded that way.
        if (a.dataHoraCriado.isNull() != b.dataHoraCriado.isNull()) return b.dataHoraCriado.isNull();
        return a.dataHoraCriado < b.dataHoraCriado;
    });
    notify();
}

QString ConferenciaFechamentoCaixaController::descricao(const FechamentoCaixaOperacaoItem& operacao) {
    QString texto;
    // Money leaving under a sale is its change, so -5.5 on sale 1.7 reads "Troco/Saída da
    // Negociação: 1.7".
    if (operacao.valor < 0 && operacao.tipoOperacao == TipoOperacaoFechamentoCaixaEnum::venda)
        texto = QStringLiteral("Troco/Saída da ");
    texto += TipoOperacaoFechamentoCaixaEnumExtension::descricao(operacao.tipoOperacao);
    if (!operacao.identificadorVenda.isEmpty()) texto += QStringLiteral(": ") + operacao.identificadorVenda;
    return texto;
}

QString ConferenciaFechamentoCaixaController::parcelasToDisplay(const FechamentoCaixaOperacaoItem& operacao) {
    if (!operacao.parcela || *operacao.parcela <= 1) return {};
    return QStringLiteral("em %1X").arg(*operacao.parcela);
}

void ConferenciaFechamentoCaixaController::validarOperacoes() const {
    if (operacoes_.isEmpty())
        throw AppException(QStringLiteral("Não existem operações no período para a forma de pagamento selecionada."));
}

std::function<void()> ConferenciaFechamentoCaixaController::impressaoConferencia() const {
    // Checked while the job is being built, so the caller gets the exception here and not later
    // from the thread that runs the job.
    validarOperacoes();
    FechamentoCaixaDto fechamento = fechamento_;
    // Only the lines are narrowed to the chosen method; the copy keeps the session's other data,
    // its totals included.
    fechamento.operacoes = operacoes_;
    // Everything is captured by value and `this` is not, so the job can outlive the controller,
    // and a later setInfo doesn't change what it prints.
    return [servico = comprovantesCaixaService_, fechamento, forma = formaPagamento_, nome = nomeDispositivo_] {
        servico->imprimirConferenciaDeCaixa(fechamento, forma, nome);
    };
}

Report<FechamentoCaixaOperacaoItem> ConferenciaFechamentoCaixaController::gerarReport() const {
    validarOperacoes();
    // A missing service is treated like missing company data and ends in the same message.
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_ ? dadosEmpresaService_->get() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    if (empresa->nome.trimmed().isEmpty())
        throw AppException(QStringLiteral("O nome da empresa não foi informado nos dados da empresa."));
    const ConfigComprovantesDto config = comprovantesCaixaService_->configComprovantes();
    // The builder supplies the period, method and device filters and the rows; the heading fields
    // are filled in afterwards from the company data and the receipt settings.
    Report<FechamentoCaixaOperacaoItem> relatorio = RelatorioOperacoesFormaPagamento::montar(
        fechamento_.dataAbertura, fechamento_.dataFechamento, formaPagamento_, nomeDispositivo_, operacoes_);
    relatorio.title = QStringLiteral("Conferência de Caixa");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config.habilitadoLogoEmpresa;
    return relatorio;
}
