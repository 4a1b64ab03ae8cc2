/*
 * Fills a report with its filters, its three columns, a row mapper and the movement lines
 * themselves. No row is made here: the mapper is stored in the report and turns a line into cells
 * when it is called. Its cells follow the order of the columns, so a column added, moved or
 * removed needs the same change in the mapper.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/utils/relatorio_operacoes_forma_pagamento.h"

#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace RelatorioOperacoesFormaPagamento {

Report<FechamentoCaixaOperacaoItem> montar(const QDateTime& inicio, const QDateTime& fim,
                                           EnumFormaPagamento formaPagamento, const QString& nomeDispositivo,
                                           QList<FechamentoCaixaOperacaoItem> operacoes) {
    Report<FechamentoCaixaOperacaoItem> relatorio;
    if (const auto periodo = ReportFilter::periodo(inicio, fim)) relatorio.filters << *periodo;
    relatorio.filters << ReportFilter{QStringLiteral("Forma de Pagamento: "),
                                      EnumFormaPagamentoExtension::descricao(formaPagamento)};
    if (!nomeDispositivo.isEmpty()) relatorio.filters << ReportFilter{QStringLiteral("Dispositivo: "), nomeDispositivo};
    // The count text is fixed here, from the size of the list, and so must be built before the
    // lines are moved into the report below.
    relatorio.columns = {
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Descrição da operação"),
                     .flex = 6,
                     .alignment = ReportAlignment::centerLeft,
                     .customTotalizador = QStringLiteral("Qtd. de operações no período: ") +
                                          QString::number(operacoes.size())},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    // The mapper outlives this call, so it captures a bool by value and no reference to the
    // parameters.
    relatorio.rowMapper = [credito = formaPagamento == EnumFormaPagamento::cartaoCredito](
                              const FechamentoCaixaOperacaoItem& operacao) {
        QString texto = ConferenciaFechamentoCaixaController::descricao(operacao);
        // A credit line becomes its description, two spaces, the card kind, one space and the
        // instalments. A line without a kind is labelled as indefinido.
        if (credito)
            texto += QStringLiteral("  ") +
                     EnumFormaPagamentoCartaoCreditoExtension::descricao(
                         operacao.tipoCartaoCredito.value_or(EnumFormaPagamentoCartaoCredito::indefinido)) +
                     QStringLiteral(" ") + ConferenciaFechamentoCaixaController::parcelasToDisplay(operacao);
        // A null date gives an empty cell. The value stays a number, which leaves the money format
        // and the sum to the column.
        return QVariantList{operacao.dataHoraCriado.isNull() ? QVariant()
                                                             : QVariant(DateTimeExtension::formatted(operacao.dataHoraCriado)),
                            texto, operacao.valor};
    };
    relatorio.data = std::move(operacoes);
    return relatorio;
}

}  // namespace RelatorioOperacoesFormaPagamento
