#include "app/modules/cidade/cidade_module.h"

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"
#include "app/modules/cidade/pages/busca/cidade_busca_page.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> CidadeModule::binds() const {
    return {
        Bind::lazySingleton<cidade_busca_page::CidadeBuscaController>([](Injector& i) {
            return std::make_shared<cidade_busca_page::CidadeBuscaController>(i.get<CidadeService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> CidadeModule::imports() const { return {std::make_shared<CidadeExportModule>()}; }

std::vector<ModuleRoute> CidadeModule::routes() const {
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new CidadeBuscaPage(i.get<cidade_busca_page::CidadeBuscaController>(), selecionar,
                                       i.get<AppController>()->operadorAdmin());
        };
    };
    // The city's registration form is not built yet.
    const auto cadastro = [](const QString& caminho) {
        return ModuleRoute::mount(caminho, std::make_shared<AppModuleProvisorio>(QStringLiteral("Cidade")));
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        cadastro(QStringLiteral("/adicionar")),
        cadastro(QStringLiteral("/atualizar")),
    };
}
