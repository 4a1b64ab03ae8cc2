#pragma once

#include "app/shared/router/module.h"

// The cash totals of a device and their closing ("totais_caixa", "totais_caixa_dispositivos"),
// the check of one payment method ("conferencia_fechamento_caixa") and the device selection
// ("/"), with the session, withdrawal and deposit services and the receipt service they use.
class FechamentoCaixaModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
