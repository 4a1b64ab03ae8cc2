#pragma once

#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store.h"

// Makes the stores of ECONF events; a record without device takes this device's.
class EconfStoreFactory {
public:
    // A new event never stored: new id, no emission time, sequence 0, `naoEnviado`, no lines.
    static std::shared_ptr<EconfStore> novo();
    static std::shared_ptr<EconfStore> fromDto(const EconfDto& dto);
};
