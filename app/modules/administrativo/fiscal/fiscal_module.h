#pragma once

#include "app/shared/router/module.h"

// The fiscal settings: the menu "Configurações fiscais" ("/"), the default outgoing rules
// ("/fiscal_saida") and the default CFOPs ("/fiscal_cfop").
class FiscalModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

// "Configuração fiscal padrão" ("/").
class ConfiguracaoFiscalSaidaModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
