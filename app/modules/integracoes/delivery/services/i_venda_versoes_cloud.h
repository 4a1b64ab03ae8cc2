#pragma once

#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The centralised base's side of checking a sale's version. Blocking network calls whose
// failures reach the caller.
class IVendaVersoesCloud {
public:
    virtual ~IVendaVersoesCloud() = default;
    // Whether the local copy of `venda` is the cloud's latest version (false: the cloud holds a
    // newer one).
    virtual bool validarVersoesVendasCloud(const VendaDto& venda) = 0;
    // The cloud's copy of `venda`, saved over the local sale; none when the cloud has none.
    virtual std::optional<VendaDto> buscarVersoesAtualizadasCloud(const VendaDto& venda) = 0;
};
