#pragma once

#include "app/shared/router/module.h"

// The print points: the list ("/"), the same list as a picker that closes with the tapped
// point ("/buscar"), the registration of a new point ("/adicionar") and of a given one
// ("/atualizar", data "dto" and "podeDeletar", true when absent).
class PontoImpressaoConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
