#pragma once

#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class VendaStore;

class VendaStoreFactory {
public:
    // The sale of a record with all its children; the totals are computed again from them
    // (the global discount survives only as its percentage). No record gives an empty
    // counter sale. The new store takes its fingerprint 500 ms later.
    static std::shared_ptr<VendaStore> fromDto(const std::optional<VendaDto>& dto);
};
