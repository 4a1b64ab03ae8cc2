/*
 * Prints the receipt for instalments received in a sale. build goes through the received
 * instalments first, then the sale's net total, then the payments that covered it, and ends with
 * the change. The total is read from the sale, whereas the amount paid is added up from the
 * payment lines as they print, so the change rests on comparing the two.
 */
#include "app/modules/comprovante/documentos/comprovante_recebimento.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_cliente_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteRecebimento::ComprovanteRecebimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                               bool logoHabilitada, VendaDto venda)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada), venda_(std::move(venda)) {}

void ComprovanteRecebimento::build() {
    using DoubleExtension::moneyWithoutSymbol;
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("RECEBIMENTO DE CREDIÁRIO"), centro);
    c.hr();
    if (venda_.cliente) ComprovanteClienteBloco(c, venda_.cliente).build();
    c.text(QStringLiteral("Parcelas Recebidas"), centro);
    c.hr(QStringLiteral("="));
    for (const RecebimentoPagamentoDto& recebido : venda_.recebimentosPagamentos) {
        const ContaPagarReceberDto& conta = recebido.contaPagarReceber;
        c.text(QStringLiteral("Documento.....: ") + conta.documento);
        // An instalment without a due date keeps the label with nothing after it, and the null
        // date does not reach the formatter.
        c.text(QStringLiteral("Vencimento....: ") +
               (conta.vencimento.isNull() ? QString() : DateTimeExtension::formattedOnlyDate(conta.vencimento)));
        // The original value appears only when it differs from the net one. With valor 100.00,
        // valorLiquido 103.00, interest 2.00 and fine 1.00, four amounts print; with no difference
        // and no charges, just the 100.00 does.
        if (recebido.valor != recebido.valorLiquido)
            c.text(QStringLiteral("Valor original: ") + moneyWithoutSymbol(recebido.valor));
        if (recebido.jurosReais > 0) c.text(QStringLiteral("Juros.........: ") + moneyWithoutSymbol(recebido.jurosReais));
        if (recebido.multaReais > 0) c.text(QStringLiteral("Multa.........: ") + moneyWithoutSymbol(recebido.multaReais));
        c.text(QStringLiteral("Valor.........: ") + moneyWithoutSymbol(recebido.valorLiquido));
        c.hr();
    }
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), moneyWithoutSymbol(venda_.valorTotalLiquidoRecebimentos));
    c.textLeftAndRight(QStringLiteral("Forma pagamento"), QStringLiteral("Valor Pago"));
    // Adds up valorRecebimento for the payments that get a line, leaving out those the loop skips,
    // so the change agrees with what the customer reads.
    double pago = 0;
    for (const VendaFormaPagamentoDto& pagamento : venda_.pagamento.formasPagamento()) {
        // A removed payment was never paid.
        if ((pagamento.base && pagamento.base->isDeleted()) || pagamento.valorRecebimento <= 0) continue;
        // A payment without a method still shows its amount, beside an empty label, and still
        // counts in the sum.
        c.textLeftAndRight(pagamento.formaPagamento ? EnumFormaPagamentoExtension::descricao(*pagamento.formaPagamento)
                                                    : QString(),
                           moneyWithoutSymbol(pagamento.valorRecebimento));
        pago += pagamento.valorRecebimento;
    }
    // Change prints only for an excess: 120.00 paid against 103.00 gives 17.00, while an equal or
    // smaller sum prints no line.
    if (pago > venda_.valorTotalLiquidoRecebimentos)
        c.textLeftAndRight(QStringLiteral("TROCO R$"), moneyWithoutSymbol(pago - venda_.valorTotalLiquidoRecebimentos));
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
