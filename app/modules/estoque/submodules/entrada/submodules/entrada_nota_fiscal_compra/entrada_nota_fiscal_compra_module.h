#pragma once

#include "app/shared/router/module.h"

// The stock entry of a purchase invoice: its products page at "/", opened with the invoice's
// id as "idNotaFiscal". Its controllers and services come from the entries' exports.
class EntradaNotaFiscalCompraModule : public Module {
public:
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
