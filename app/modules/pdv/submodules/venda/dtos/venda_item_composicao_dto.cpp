/*
 * Collects a composed line's add-ons from its item records, choosing by the composition type.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"

QList<VendaItemComplementoItemDto> VendaItemComposicaoDto::complementosItens() const {
    // The emptiness test guards first(), which needs at least one element.
    if (tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor)
        return itens.isEmpty() ? QList<VendaItemComplementoItemDto>() : itens.first().vendaItemComplementoItems;
    QList<VendaItemComplementoItemDto> todos;
    for (const VendaItemDto& item : itens) todos += item.vendaItemComplementoItems;
    return todos;
}
