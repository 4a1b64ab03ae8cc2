/*
 * Declares the module that serves the sales by product report, with forward declarations in place
 * of the page and service headers.
 */
#pragma once

#include <memory>

#include "app/shared/router/module.h"

class AppController;
class VendasPorProdutoController;
class DispositivoClienteService;
class ProdGrupoService;
class ProdutosVendidosRelPage;

// Sales by product at "/".
class VendasPorProdutoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;

    // Static and free of the injector, so the page can be built from a controller and services
    // supplied directly.
    static ProdutosVendidosRelPage* pagina(std::shared_ptr<VendasPorProdutoController> controller, AppController* app,
                                           std::shared_ptr<ProdGrupoService> grupos,
                                           std::shared_ptr<DispositivoClienteService> dispositivos);
};
