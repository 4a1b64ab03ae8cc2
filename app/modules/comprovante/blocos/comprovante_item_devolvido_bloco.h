#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_devolvido_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The products handed back in a sale: a column header, then each live item with its quantity
// and unit, unit price and total, beside its description or (`duasLinhas`, narrow printers)
// on the line below it.
class ComprovanteItemDevolvidoBloco {
public:
    ComprovanteItemDevolvidoBloco(IComprovante& comprovante, QList<VendaItemDevolvidoDto> itens, bool duasLinhas,
                                  bool fonteAumentada);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    QList<VendaItemDevolvidoDto> itens_;
    bool duasLinhas_;
    bool fonteAumentada_;
};
