#pragma once

#include "app/shared/router/module.h"

// The counter's listings ("/pdv/buscar"): for now the withdrawals and deposits
// ("/buscar_sangrias_suprimentos", titled "Sangrias e suprimentos").
class PdvListagemModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
