/*
 * Builds the route tree and service bindings that put the marketplace settings screen at its
 * nested address. Raiz mounts Configuracoes under "/configuracoes", which in turn mounts
 * ConfiguracaoIFoodModule under "/configuracao_ifood", so the two prefixes join into the full
 * path.
 */
#pragma once

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/configuracao_ifood_module.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/shared/router/modular.h"

// The marketplace settings screen reached as in the application: "/configuracoes/configuracao_ifood/",
// its services (and the menu run's product services) from the root.
namespace configuracao_ifood_rotas {

// The middle level of the path: it adds its prefix and binds nothing itself.
class Configuracoes : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/configuracao_ifood"), std::make_shared<ConfiguracaoIFoodModule>())};
    }
};

class Raiz : public Module {
public:
    // Importing is separate from mounting: the instance here brings in services, while the one in
    // Configuracoes brings in routes.
    std::vector<std::shared_ptr<Module>> imports() const override {
        return {std::make_shared<ConfiguracaoIFoodModule>(), std::make_shared<ProdutoExportModule>()};
    }
    std::vector<Binding> binds() const override {
        // Lazy, so the local repository is built on the first request for the service.
        return {Bind::lazySingleton<DispositivoClienteService>([](Injector&) {
                    return std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
                }),
                Bind::instance<AppController>(std::make_shared<AppController>())};
    }
    std::vector<ModuleRoute> routes() const override {
        // A blank widget answers "/", so the router has a start page.
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<Configuracoes>())};
    }
};

}  // namespace configuracao_ifood_rotas
