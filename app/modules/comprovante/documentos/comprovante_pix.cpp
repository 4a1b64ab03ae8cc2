/*
 * Prints a voucher for the PIX payments among those passed in. build first filters the payments,
 * then writes the header, the title and the sale's code, one line per payment kept and, for
 * several, their total. The payments come from the constructor's own list, while the sale supplies
 * the code, the cancellation flag and the observation.
 */
#include "app/modules/comprovante/documentos/comprovante_pix.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_simplificado_nao_fiscal_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovantePix::ComprovantePix(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                               VendaDto venda, QList<VendaFormaPagamentoDto> pagamentos)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      venda_(std::move(venda)),
      pagamentos_(std::move(pagamentos)) {}

void ComprovantePix::build() {
    // Holds the payments that will be printed, so that the lines, the sum and the count below all
    // work from one selection. Of three PIX payments with one marked deleted, two remain.
    QList<VendaFormaPagamentoDto> pix;
    // The payments of a sale being finished are not stored yet: one without record fields is
    // live, as on the sale receipt.
    for (const VendaFormaPagamentoDto& pagamento : pagamentos_)
        if (pagamento.temFormaPagamentoPix() && !(pagamento.base && pagamento.base->isDeleted())) pix.append(pagamento);
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoSimplificadoNaoFiscalBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("PIX"), centro);
    // A cancellation flag that is not set counts as not cancelled.
    if (venda_.vendaCancelada.value_or(false)) c.text(QStringLiteral("CANCELAMENTO"), centro);
    c.hr();
    c.text(QStringLiteral("VENDA ") + venda_.codigoVendaDisplay(),
           {.alignment = ComprovanteAlignment::center, .dobroAltura = fonteAumentada()});
    double total = 0;
    for (const VendaFormaPagamentoDto& pagamento : pix) {
        c.textLeftAndRight(EnumFormaPagamentoExtension::descricao(EnumFormaPagamento::pix),
                           DoubleExtension::moneyWithoutSymbol(pagamento.valor));
        total += pagamento.valor;
    }
    if (pix.size() > 1) c.textLeftAndRight(QStringLiteral("TOTAL R$"), QString::number(total, 'f', 2));
    ComprovanteRodapeBloco(c, false, venda_.observacao, fonteAumentada(), true).build();
    imprimir();
}
