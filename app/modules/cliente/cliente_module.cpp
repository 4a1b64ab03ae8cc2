#include "app/modules/cliente/cliente_module.h"

#include "app/app_module_provisorio.h"
#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"
#include "app/modules/cliente/pages/busca/cliente_busca_page.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ClienteModule::binds() const {
    return {
        Bind::lazySingleton<ClienteBuscaController>(
            [](Injector& i) { return std::make_shared<ClienteBuscaController>(i.get<IClienteService>()); }),
    };
}

std::vector<ModuleRoute> ClienteModule::routes() const {
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new ClienteBuscaPage(i.get<ClienteBuscaController>(), selecionar);
        };
    };
    // The customer's registration form is not built yet.
    const auto cadastro = [](const QString& caminho) {
        return ModuleRoute::mount(caminho, std::make_shared<AppModuleProvisorio>(QStringLiteral("Cliente")));
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        cadastro(QStringLiteral("/adicionar")),
        cadastro(QStringLiteral("/atualizar")),
    };
}
