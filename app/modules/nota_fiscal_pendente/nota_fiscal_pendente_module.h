#pragma once

#include "app/shared/router/module.h"

// The pending documents: "Notas pendentes" ("/", with the route arguments "serie" and
// "abrirFiltrado") and "Séries" ("/by_serie"). Its controllers live while the module is in
// use, so going from a series to the list and back keeps the list's filters and its
// first-load resolution done.
class NotaFiscalPendenteModule : public Module {
public:
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
