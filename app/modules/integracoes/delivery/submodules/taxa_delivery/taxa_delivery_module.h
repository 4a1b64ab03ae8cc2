#pragma once

#include "app/shared/router/module.h"

// The delivery fees: the list ("/"), the same list as a picker that closes with the chosen fee
// ("buscar", the counter's), and the form of a new fee ("adicionar") or of a given one
// ("atualizar", the TaxaDeliveryDto under "taxa"). Every form gets a fresh controller of its own.
class TaxaDeliveryModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
