/*
 * Lays out the sale receipt without fiscal value from a copy of the sale and, if there is one, its
 * fiscal note. build() runs the shared blocks for header, customer, items, subtotal and footer in
 * printing order and writes the totals and payments itself in between. While listing the payments
 * it sums them, and that sum decides whether a change line follows. imprimir() comes last, once
 * the whole document is written.
 */
#include "app/modules/comprovante/documentos/comprovante_venda_nao_fiscal.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_cliente_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_item_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_subtotal_venda_bloco.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteVendaNaoFiscal::ComprovanteVendaNaoFiscal(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                     bool logoHabilitada, VendaDto venda,
                                                     std::optional<NotaFiscalDto> notaFiscal)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      venda_(std::move(venda)),
      notaFiscal_(std::move(notaFiscal)) {}

// The number is padded with zeros to nine digits, so 123 becomes 000000123; a longer number is
// kept whole. The series is written without padding.
QString ComprovanteVendaNaoFiscal::linhaNotaFiscal(const NotaFiscalDto& nota) {
    return EnumModeloHelper::descricao(nota.modelo) + QStringLiteral(" Nro. ") +
           QStringLiteral("%1").arg(nota.numero, 9, 10, QLatin1Char('0')) + QStringLiteral(" Série ") +
           QString::number(nota.serie);
}

void ComprovanteVendaNaoFiscal::build() {
    using DoubleExtension::moneyWithoutSymbol;
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("VENDA ") + venda_.codigoVendaDisplay(),
           {.alignment = ComprovanteAlignment::center, .dobroAltura = fonteAumentada()});
    c.hr(QStringLiteral("-"));
    if (venda_.numeroAtendimento) {
        c.text(QStringLiteral("Nro. atendimento %1").arg(*venda_.numeroAtendimento), centro);
        c.hr();
    }
    if (venda_.cliente) ComprovanteClienteBloco(c, venda_.cliente).build();
    // Items break onto a second line on paper narrower than 48 columns, while the double height
    // follows the enlarged font setting.
    ComprovanteItemBloco(c, venda_.itens, venda_.composicoes,
                         {.quebrarLinha = numeroColunas() < 48,
                          .dobroAltura = fonteAumentada(),
                          .exibirCabecalho = true,
                          .exibirValores = true})
        .build();
    c.hr();
    ComprovanteSubtotalVendaBloco(c, venda_, true).build();
    if (venda_.descontoReais > 0) c.textLeftAndRight(QStringLiteral("Desconto R$"), moneyWithoutSymbol(venda_.descontoReais));
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), moneyWithoutSymbol(venda_.valorTotalLiquido));
    c.textLeftAndRight(QStringLiteral("Forma pagamento"), QStringLiteral("Valor Pago"));
    // Adds up exactly the payments printed below, so the change always agrees with the listed
    // amounts.
    double pago = 0;
    for (const VendaFormaPagamentoDto& pagamento : venda_.pagamento.todas()) {
        // Payments with no positive amount and deleted ones are neither printed nor summed;
        // counting a deleted one would inflate the change.
        if (pagamento.valorVenda <= 0 || (pagamento.base && pagamento.base->isDeleted())) continue;
        // Kinds that isOperacao() accepts are hidden behind "Outros"; a payment without a kind
        // keeps its amount but has an empty label.
        const bool interno = pagamento.formaPagamento && EnumFormaPagamentoExtension::isOperacao(*pagamento.formaPagamento);
        const QString forma = interno                    ? QStringLiteral("Outros")
                              : pagamento.formaPagamento ? EnumFormaPagamentoExtension::descricao(*pagamento.formaPagamento)
                                                         : QString();
        c.textLeftAndRight(forma, moneyWithoutSymbol(pagamento.valorVenda));
        if (pagamento.bandeiraCartao) c.text(EnumBandeiraCartaoHelper::descricao(*pagamento.bandeiraCartao));
        pago += pagamento.valorVenda;
    }
    // With a net total of 47.50 and 50.00 paid, the change is 2.50. An exact or lower sum prints
    // no change line.
    if (pago > venda_.valorTotalLiquido)
        c.textLeftAndRight(QStringLiteral("TROCO R$"), moneyWithoutSymbol(pago - venda_.valorTotalLiquido));
    if (notaFiscal_) {
        c.hr();
        c.text(linhaNotaFiscal(*notaFiscal_));
    }
    ComprovanteRodapeBloco(c, false, venda_.observacao, fonteAumentada(), true).build();
    imprimir();
}
