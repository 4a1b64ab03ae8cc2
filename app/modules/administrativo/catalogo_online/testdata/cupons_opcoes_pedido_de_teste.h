/*
 * Gives a test of the coupon options a root module to mount in the router. The test hands over a
 * factory, the module keeps it, and the coupon binding calls it when the service is asked for. The
 * settings and device services are built here, each from its local repository alone, so the test
 * chooses how the coupon service is made and nothing else.
 */
#pragma once

#include "app/modules/administrativo/catalogo_online/configuracao_catalogo_module.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/module.h"

// The test's root: the coupon service it is given (with or without the cloud), the catalogue
// settings and devices over the real tables, a blank "/" and the catalogue settings mounted at
// their path.
class CuponsOpcoesPedidoRaizDeTeste : public Module {
public:
    using FabricaCupons = std::function<std::shared_ptr<CatalogoCupomService>()>;
    explicit CuponsOpcoesPedidoRaizDeTeste(FabricaCupons cupons) : cupons_(std::move(cupons)) {}

    std::vector<Binding> binds() const override {
        // The factory is captured by copy, so the binding does not depend on this module object
        // staying alive, as a captured `this` would.
        return {Bind::lazySingleton<CatalogoCupomService>([cupons = cupons_](Injector&) { return cupons(); }),
                Bind::lazySingleton<ConfiguracaoCatalogoService>([](Injector&) {
                    return std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
                }),
                Bind::lazySingleton<DispositivoClienteService>([](Injector&) {
                    return std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        // Each call builds a new widget without a parent, so whoever calls the builder has to take
        // charge of it.
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes/catalogo_online_menu_digital"),
                                   std::make_shared<ConfiguracaoCatalogoModule>())};
    }

private:
    FabricaCupons cupons_;
};
