#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"

// Folds the lines of a sale that are the same product sold the same way into one line, for
// receipts, the fiscal document and the grouped item list. The given items are not changed.
class AgruparItens {
public:
    static QList<VendaItemDto> agruparItensVenda(const QList<VendaItemDto>& itens,
                                                 const QList<VendaItemComposicaoDto>& composicoes);
};
