/*
 * Wires the supplier screens: which controllers live how long, which modules they draw on, and
 * which page each route builds. The list and the form meet in one shared list controller, through
 * which a saved or deleted supplier reaches the open list.
 */
#include "app/modules/fornecedor/fornecedor_module.h"

#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/modules/fornecedor/fornecedor_export_module.h"
#include "app/modules/fornecedor/pages/busca/fornecedor_busca_page.h"
#include "app/modules/fornecedor/pages/cadastro/fornecedor_cadastro_page.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> FornecedorModule::binds() const {
    return {
        Bind::lazySingleton<FornecedorBuscaController>(
            [](Injector& i) { return std::make_shared<FornecedorBuscaController>(i.get<FornecedorService>()); }),
        Bind::perPage<FornecedorCadastroController>([](Injector& i) {
            // This must be the same list controller the list page uses, hence its singleton
            // binding; the form's own controller is per page because it holds the supplier being
            // edited.
            return std::make_shared<FornecedorCadastroController>(i.get<FornecedorService>(), i.get<ICidadeService>(),
                                                                  i.get<FornecedorBuscaController>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> FornecedorModule::imports() const {
    return {std::make_shared<FornecedorExportModule>(), std::make_shared<CidadeExportModule>()};
}

std::vector<ModuleRoute> FornecedorModule::routes() const {
    const auto lista = [](bool selecionar) {
        // The flag is captured by value, since this builder runs long after the outer lambda has
        // returned.
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new FornecedorBuscaPage(i.get<FornecedorBuscaController>(), selecionar);
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        // Stays empty when the route came without a "fornecedor" argument, as the add button opens
        // it; a tap on the list passes the record under that key.
        std::optional<FornecedorDto> fornecedor;
        if (args.data.contains(QStringLiteral("fornecedor")))
            fornecedor = args.data.value(QStringLiteral("fornecedor")).value<FornecedorDto>();
        return new FornecedorCadastroPage(QStringLiteral("Fornecedor"), i.get<FornecedorCadastroController>(),
                                          i.get<ICidadeService>(), fornecedor);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
