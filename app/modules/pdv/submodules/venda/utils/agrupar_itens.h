#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"

// Folds the lines of a sale that are the same product sold the same way into one line, for
// receipts, the fiscal document and the grouped item list. The given items are not changed.
class AgruparItens {
public:
    // The lines in the order they were sold, each merged line where its first item was: the
    // receipts, the fiscal document and the lists on screen all show the sale as it was rung up.
    static QList<VendaItemDto> agruparItensVenda(const QList<VendaItemDto>& itens);
};
