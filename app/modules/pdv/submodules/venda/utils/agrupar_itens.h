#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"

// Folds the lines of a sale that are the same product sold the same way into one line, for
// receipts, the fiscal document and the grouped item list. The given items are not changed.
class AgruparItens {
public:
    // The lines sorted by description without accents, as the receipts show them.
    static QList<VendaItemDto> agruparItensVenda(const QList<VendaItemDto>& itens,
                                                 const QList<VendaItemComposicaoDto>& composicoes);
    // The lines in the order they were sold, each merged line where its first item was, as the
    // fiscal document lists them.
    static QList<VendaItemDto> agruparItensVendaNaOrdem(const QList<VendaItemDto>& itens);
};
