/*
 * Prints the closing of a cash session from a stored copy of the session and a device name. The
 * body runs from the times and the device to one row per payment method, with indented breakdowns
 * under cash and credit card, and ends with the session total. Row amounts come from the stored
 * method totals, while the breakdowns come from the session's summed operations.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_fechamento_caixa.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento_cartao_credito.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ReceiptFechamentoCaixa::ReceiptFechamentoCaixa(const DadosEmpresaDto& dadosEmpresa, FechamentoCaixaDto fechamento,
                                               QString nomeDispositivo)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)),
      fechamento_(std::move(fechamento)),
      nomeDispositivo_(std::move(nomeDispositivo)) {}

QString ReceiptFechamentoCaixa::nomeArquivo() const {
    return nomeNoHorario(QStringLiteral("fechamento_de_caixa"));
}

void ReceiptFechamentoCaixa::corpo(ReceiptPagina& pagina) const {
    using Recuo = ReceiptPagina::Recuo;
    const Recuo linha{10, 10, 3, 3};
    // The larger left indent, 35 against 10, sets a breakdown row under its payment method.
    const Recuo subLinha{35, 10, 3, 3};
    const auto dinheiro = [](double valor) { return DoubleExtension::moneyWithoutSymbol(valor); };
    pagina.titulo(QStringLiteral("Fechamento de caixa").toUpper());
    pagina.texto(QStringLiteral("Abertura: ") + (fechamento_.dataAbertura.isNull()
                                                     ? QString()
                                                     : DateTimeExtension::formatted(fechamento_.dataAbertura)),
                 Qt::AlignLeft, 17, false, linha);
    // A null closing time means the session is still open and prints "-"; a null opening time
    // leaves just its label.
    pagina.texto(QStringLiteral("Fechamento: ") + (fechamento_.dataFechamento.isNull()
                                                       ? QStringLiteral("-")
                                                       : DateTimeExtension::formatted(fechamento_.dataFechamento)),
                 Qt::AlignLeft, 17, false, linha);
    // A name of blanks counts as no device and drops the row along with its gap. Trimming serves
    // the test alone: the name is printed as given.
    if (!nomeDispositivo_.trimmed().isEmpty()) {
        pagina.espaco(10);
        pagina.texto(QStringLiteral("Dispositivo: ") + nomeDispositivo_, Qt::AlignLeft, 17, false, linha);
    }
    pagina.divisor();
    pagina.texto(QStringLiteral("Totais em caixa"));
    const QList<FechamentoCaixaOperacaoItem> emDinheiro = fechamento_.operacoesEmDinheiroSomadas();
    const QList<FechamentoCaixaOperacaoItem> noCredito = fechamento_.operacoesCartaoCreditoSomadas();
    // This sum is never printed; it decides whether the card breakdown appears. With 200 at sight
    // and nothing else, the zero rows for the other kinds are printed too.
    double somaCredito = 0;
    for (const FechamentoCaixaOperacaoItem& o : noCredito) somaCredito += o.valor;
    for (const FechamentoCaixaFormaPagamentoDto& total : fechamento_.fechamentoCaixaFormaPagamentos) {
        pagina.linha(EnumFormaPagamentoExtension::descricao(total.formaPagamento), dinheiro(total.valor), 18, false, linha);
        if (total.formaPagamento == EnumFormaPagamento::dinheiro)
            for (const FechamentoCaixaOperacaoItem& o : emDinheiro)
                pagina.linha(TipoOperacaoFechamentoCaixaEnumExtension::descricao(o.tipoOperacao), dinheiro(o.valor), 18,
                             false, subLinha);
        // A summed row without a card kind is labelled as undefined instead of being dropped.
        if (total.formaPagamento == EnumFormaPagamento::cartaoCredito && somaCredito > 0)
            for (const FechamentoCaixaOperacaoItem& o : noCredito)
                pagina.linha(EnumFormaPagamentoCartaoCreditoExtension::descricao(
                                 o.tipoCartaoCredito.value_or(EnumFormaPagamentoCartaoCredito::indefinido)),
                             dinheiro(o.valor), 18, false, subLinha);
    }
    pagina.espaco(10);
    // The session computes this total itself; nothing is accumulated in the loop above.
    pagina.linha(QStringLiteral("TOTAL R$"), dinheiro(fechamento_.valorTotal()), 18, true, linha);
}
