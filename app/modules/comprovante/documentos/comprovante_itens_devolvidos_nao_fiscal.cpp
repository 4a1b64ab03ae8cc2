/*
 * Prints the returned items of a sale between the company header and the footer, with the sale's
 * code in the title. Each block writes to the same builder, so the order of the calls in build is
 * the order on paper, and imprimir has to come last.
 */
#include "app/modules/comprovante/documentos/comprovante_itens_devolvidos_nao_fiscal.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_cliente_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_item_devolvido_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteItensDevolvidosNaoFiscal::ComprovanteItensDevolvidosNaoFiscal(DadosEmpresaDto dadosEmpresa,
                                                                         ImpressoraConfigDto impressora,
                                                                         bool logoHabilitada, VendaDto venda)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada), venda_(std::move(venda)) {}

void ComprovanteItensDevolvidosNaoFiscal::build() {
    IComprovante& c = comprovante();
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("DEVOLUÇÃO ") + venda_.codigoVendaDisplay(),
           {.alignment = ComprovanteAlignment::center, .dobroAltura = fonteAumentada()});
    c.hr(QStringLiteral("-"));
    // A sale without a customer goes straight from the title to the items.
    if (venda_.cliente) ComprovanteClienteBloco(c, venda_.cliente).build();
    // The third argument is true on rolls narrower than 48 columns: 40 gives true, 48 gives false.
    // A printer with no column count set has 48, so it gets false.
    ComprovanteItemDevolvidoBloco(c, venda_.itensDevolvidos, numeroColunas() < 48, fonteAumentada()).build();
    c.hr();
    // The total is the sale's own field and is not added up from the lines above.
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), DoubleExtension::moneyWithoutSymbol(venda_.valorTotalLiquidoDevolucoes));
    ComprovanteRodapeBloco(c, false, venda_.observacao, fonteAumentada(), true).build();
    imprimir();
}
