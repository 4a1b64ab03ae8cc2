/*
 * Declares the module that gives the router the gross margin screen: binds() registers the
 * controller, and routes() resolves it and has pagina() build the page.
 */
#pragma once

#include <memory>

#include "app/shared/router/module.h"

// Forward declarations are enough here, since the signatures below use these types just through
// pointers.
class AppController;
class MargemBrutaSobreVendasController;
class DispositivoClienteService;
class ProdGrupoService;
class ProdutosVendidosRelPage;

// The gross margin on sales at "/".
class MargemBrutaSobreVendasModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;

    static ProdutosVendidosRelPage* pagina(std::shared_ptr<MargemBrutaSobreVendasController> controller, AppController* app,
                                           std::shared_ptr<ProdGrupoService> grupos,
                                           std::shared_ptr<DispositivoClienteService> dispositivos);
};
