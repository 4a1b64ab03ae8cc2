/*
 * Prints the returned items of a sale as one block on the receipt it is given. The header and rule
 * come first, then each item still live is turned into a single figures text, which goes either
 * beside the description or under it. The block only appends to the shared receipt and returns it,
 * so cutting and sending are left to the caller.
 */
#include "app/modules/comprovante/blocos/comprovante_item_devolvido_bloco.h"

#include "pkg_utils/extensions/double_extension.h"

ComprovanteItemDevolvidoBloco::ComprovanteItemDevolvidoBloco(IComprovante& comprovante, QList<VendaItemDevolvidoDto> itens,
                                                             bool duasLinhas, bool fonteAumentada)
    : comprovante_(comprovante), itens_(std::move(itens)), duasLinhas_(duasLinhas), fonteAumentada_(fonteAumentada) {}

IComprovante& ComprovanteItemDevolvidoBloco::build() {
    using DoubleExtension::moneyWithoutSymbol;
    comprovante_.textLeftAndRight(QStringLiteral("Descrição"), QStringLiteral("Qtd Un Vl Unit Vl Tot"));
    comprovante_.hr(QStringLiteral("="));
    for (const VendaItemDevolvidoDto& item : itens_) {
        // Deleted entries stay in the list and are passed over here, so the header is printed even
        // when no item follows it.
        if (item.base.isDeleted()) continue;
        // The unit follows the quantity with no blank, and the total is worked out here from price
        // times quantity: 2 at 5.00 gives 10.00.
        const QString valores = DoubleExtension::numberFormat(item.quantidade, item.casasDecimaisUnidade).trimmed() +
                                item.unidade + QStringLiteral(" X ") + moneyWithoutSymbol(item.precoVenda).trimmed() +
                                u' ' + moneyWithoutSymbol(item.precoVenda * item.quantidade).trimmed();
        if (duasLinhas_) {
            comprovante_.text(item.descricao, {.dobroAltura = fonteAumentada_});
            comprovante_.text(valores, {.alignment = ComprovanteAlignment::right, .dobroAltura = fonteAumentada_});
        } else {
            comprovante_.textLeftAndRight(item.descricao, valores, {.dobroAltura = fonteAumentada_});
        }
    }
    return comprovante_;
}
