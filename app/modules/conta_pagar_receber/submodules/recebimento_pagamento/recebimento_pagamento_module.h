#pragma once

#include "app/shared/router/module.h"

// The receipt of a customer's instalments inside the counter's sale ("/"), opened with the sale
// record ("venda"); it closes with the ticked receipts.
class RecebimentoPagamentoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
