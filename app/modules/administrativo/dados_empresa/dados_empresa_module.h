#pragma once

#include "app/shared/router/module.h"

// The page "Dados da empresa" ("/"), with "isPrimeirosPassos" and "isBackupRestaurado" in its
// route data (both false when absent); the controller and its company store live while the
// module is mounted.
class DadosEmpresaModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
