/*
 * Composes and prints the voucher of a cancelled sale. The base class holds the receipt, the
 * company data and the printer settings; build() fills that receipt from top to bottom through the
 * shared blocks and a few lines of its own, then prints it. The sale and its fiscal document are
 * kept by value, so the voucher does not depend on the caller's copies.
 */
#include "app/modules/comprovante/documentos/comprovante_cancelamento.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_cliente_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteCancelamento::ComprovanteCancelamento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                 bool logoHabilitada, VendaDto venda,
                                                 std::optional<NotaFiscalDto> notaFiscal)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      venda_(std::move(venda)),
      notaFiscal_(std::move(notaFiscal)) {}

void ComprovanteCancelamento::build() {
    IComprovante& c = comprovante();
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("CANCELAMENTO"), {.alignment = ComprovanteAlignment::center});
    c.hr();
    if (venda_.cliente) ComprovanteClienteBloco(c, venda_.cliente).build();
    c.textLeftAndRight(QStringLiteral("Código da venda: "), venda_.codigoVendaDisplay());
    // Both are needed: the sale must refer to a fiscal document and that document must have been
    // supplied. Number 123 of series 1 prints as "123-1".
    if (!venda_.idNotaFiscal.isEmpty() && notaFiscal_)
        c.textLeftAndRight(QStringLiteral("Número-Série da ") + EnumModeloHelper::descricao(notaFiscal_->modelo),
                           QString::number(notaFiscal_->numero) + u'-' + QString::number(notaFiscal_->serie));
    c.textLeftAndRight(QStringLiteral("Cancelamento - TOTAL R$"), DoubleExtension::moneyWithoutSymbol(venda_.valorTotal));
    // The null text leaves out the observation, and the flags ask for no test line but for the
    // thank-you. This block cuts the paper, so nothing may be added between it and printing.
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
