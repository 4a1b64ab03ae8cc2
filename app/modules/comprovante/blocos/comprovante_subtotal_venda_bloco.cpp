/*
 * Prints the amounts that lead from a sale's items to its total, each on its own line and only
 * when it applies. The sale is held by reference and must outlive the block.
 */
#include "app/modules/comprovante/blocos/comprovante_subtotal_venda_bloco.h"

#include "pkg_utils/extensions/double_extension.h"

ComprovanteSubtotalVendaBloco::ComprovanteSubtotalVendaBloco(IComprovante& comprovante, const VendaDto& venda,
                                                             bool taxasServico)
    : comprovante_(comprovante), venda_(venda), taxasServico_(taxasServico) {}

IComprovante& ComprovanteSubtotalVendaBloco::build() {
    using DoubleExtension::moneyWithoutSymbol;
    // Items of 50.00 with a total of 55.00 print the subtotal; when both are equal the line would
    // only repeat the total.
    if (venda_.valorTotalLiquidoItens != venda_.valorTotal)
        comprovante_.textLeftAndRight(QStringLiteral("Sub Total R$"), moneyWithoutSymbol(venda_.valorTotalLiquidoItens));
    // The presence of the fee decides, not its amount, so a fee of zero is printed too.
    if (venda_.delivery && venda_.delivery->taxaEntrega)
        comprovante_.textLeftAndRight(QStringLiteral("Taxa de entrega R$"),
                                      moneyWithoutSymbol(venda_.delivery->taxaEntrega->valor));
    // The flag holds back the service fees alone, hence its place after the delivery fee.
    if (!taxasServico_) return comprovante_;
    for (const VendaTaxaServicoDto& taxa : venda_.taxasServico)
        if (taxa.selecionada) comprovante_.textLeftAndRight(taxa.nome, moneyWithoutSymbol(taxa.valorTotal));
    return comprovante_;
}
