/*
 * Prints the totals per payment method for a filtered period and device. The constructor stores
 * the filter and the groups; corpo prints the title, lets filtro describe the filter, and then
 * goes through the groups, adding their totals in cents for the last row. The filter is just
 * printed here: the groups are not narrowed by it, so the caller must pass ones that already
 * match.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_totais_por_forma_pagamento.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento_cartao_credito.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ReceiptTotaisPorFormaPagamento::ReceiptTotaisPorFormaPagamento(const DadosEmpresaDto& dadosEmpresa, QDateTime inicio,
                                                               QDateTime fim, QString nomeDispositivo,
                                                               QList<TotalPorFormaPagamentoRelDto> totais)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)),
      inicio_(std::move(inicio)),
      fim_(std::move(fim)),
      nomeDispositivo_(std::move(nomeDispositivo)),
      totais_(std::move(totais)) {}

QString ReceiptTotaisPorFormaPagamento::nomeArquivo() const {
    return nomeNoHorario(QStringLiteral("totais_por_forma_pagamento"));
}

void ReceiptTotaisPorFormaPagamento::filtro(ReceiptPagina& pagina) const {
    const ReceiptPagina::Recuo recuo{10, 10, 3, 3};
    QStringList linhas;
    const auto data = [](const QDateTime& d) { return DateTimeExtension::formatted(d); };
    // A null date means that side of the period is open. The case with both dates has to come
    // first, or a full period would print as a half-open one.
    if (!inicio_.isNull() && !fim_.isNull())
        linhas << QStringLiteral("Período: ") + data(inicio_) + QStringLiteral(" até ") + data(fim_);
    else if (!fim_.isNull())
        linhas << QStringLiteral("Período: até ") + data(fim_);
    else if (!inicio_.isNull())
        linhas << QStringLiteral("Período: a partir de ") + data(inicio_);
    // Unlike the closing, a name of blanks is the operator's filter and is printed as given.
    if (!nomeDispositivo_.isEmpty()) linhas << QStringLiteral("Dispositivo: ") + nomeDispositivo_;
    // Without a filter there is nothing to set apart, so the divider is skipped as well.
    if (linhas.isEmpty()) return;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0) pagina.espaco(10);
        pagina.texto(linhas[i], Qt::AlignLeft, 17, false, recuo);
    }
    pagina.divisor();
}

void ReceiptTotaisPorFormaPagamento::corpo(ReceiptPagina& pagina) const {
    using Recuo = ReceiptPagina::Recuo;
    const Recuo linha{10, 10, 3, 3};
    const Recuo subLinha{25, 10, 3, 3};
    const auto dinheiro = [](double valor) { return DoubleExtension::moneyWithoutSymbol(valor); };
    pagina.titulo(QStringLiteral("Totais por forma de pagamento").toUpper());
    filtro(pagina);
    qint64 centavos = 0;
    for (const TotalPorFormaPagamentoRelDto& total : totais_) {
        // Each group is rounded to cents before it is added, which keeps the last row equal to the
        // sum of the printed ones: 70 + 15030 + 0 + 80 = 15180 cents, or 151,80.
        centavos += DoubleExtension::toCents(total.valorTotal());
        pagina.linha(EnumFormaPagamentoExtension::descricao(total.formaPagamento), dinheiro(total.valorTotal()), 18,
                     false, linha);
        // The cash breakdown has no condition on the amounts, so a movement kind at zero is
        // printed too.
        if (total.formaPagamento == EnumFormaPagamento::dinheiro)
            for (const FechamentoCaixaOperacaoItem& o : total.operacoesEmDinheiroSomadas())
                pagina.linha(TipoOperacaoFechamentoCaixaEnumExtension::descricao(o.tipoOperacao), dinheiro(o.valor), 18,
                             false, subLinha);
        // From here on the loop handles the credit card breakdown alone.
        if (total.formaPagamento != EnumFormaPagamento::cartaoCredito) continue;
        const QList<FechamentoCaixaOperacaoItem> noCredito = total.operacoesCartaoCreditoSomadas();
        qint64 somaCredito = 0;
        for (const FechamentoCaixaOperacaoItem& o : noCredito) somaCredito += DoubleExtension::toCents(o.valor);
        // A credit group that sums to zero or less keeps its own row but gets no breakdown.
        if (somaCredito <= 0) continue;
        for (const FechamentoCaixaOperacaoItem& o : noCredito) {
            const auto tipo = o.tipoCartaoCredito.value_or(EnumFormaPagamentoCartaoCredito::indefinido);
            // A missing card kind was just mapped to undefined, so it falls under this rule too:
            // the row is left out at zero cents and printed otherwise. The other kinds are printed
            // even at zero.
            if (tipo == EnumFormaPagamentoCartaoCredito::indefinido && DoubleExtension::toCents(o.valor) == 0) continue;
            pagina.linha(EnumFormaPagamentoCartaoCreditoExtension::descricao(tipo), dinheiro(o.valor), 18, false,
                         subLinha);
        }
    }
    pagina.espaco(10);
    // With no groups the sum stays at zero and the row reads 0,00.
    pagina.linha(QStringLiteral("TOTAL R$"), dinheiro(double(centavos) / 100), 18, true, linha);
}
