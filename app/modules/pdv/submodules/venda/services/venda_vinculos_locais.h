#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// A sale the centralised base answered or sent does not always carry the fiscal document and
// the returned lines' exchange vouchers this device linked to it: storing it as it came would
// take those links away.
namespace VendaVinculosLocais {

// Gives `recebida` the links of `local` (the same sale as this device holds it) that it lacks.
inline void manter(VendaDto& recebida, const VendaDto& local) {
    if (recebida.idNotaFiscal.isEmpty()) recebida.idNotaFiscal = local.idNotaFiscal;
    for (VendaItemDevolvidoDto& devolvido : recebida.itensDevolvidos) {
        if (!devolvido.idCupomTroca.isEmpty()) continue;
        for (const VendaItemDevolvidoDto& guardado : local.itensDevolvidos)
            if (guardado.base.id == devolvido.base.id) devolvido.idCupomTroca = guardado.idCupomTroca;
    }
}

}  // namespace VendaVinculosLocais
