/*
 * Wires the stock home to its controller and mounts the activities' modules beside it. The home
 * page receives the controller from the injector, and the paths that controller opens lead into
 * the mounted modules.
 */
#include "app/modules/estoque/estoque_module.h"

#include "app/modules/estoque/controllers/estoque_controller.h"
#include "app/modules/estoque/pages/estoque_page.h"
#include "app/modules/estoque/submodules/balanco_estoque/balanco_estoque_module.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/devolucao_fornecedor_module.h"
#include "app/modules/estoque/submodules/entrada/entrada_module.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EstoqueModule::binds() const {
    // Built without an opener, so the controller falls back to pushing routes.
    return {Bind::lazySingleton<EstoqueController>([](Injector&) { return std::make_shared<EstoqueController>(); })};
}

// The mounted segments must match those EstoqueController passes on: "entrada/entrada_manual", for
// instance, enters through "/entrada" and leaves the rest to that module.
std::vector<ModuleRoute> EstoqueModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* { return new EstoquePage(i.get<EstoqueController>()); }),
        ModuleRoute::mount(QStringLiteral("/entrada"), std::make_shared<EntradaModule>()),
        ModuleRoute::mount(QStringLiteral("/nota_fiscal_compra"), std::make_shared<NotaFiscalCompraModule>()),
        ModuleRoute::mount(QStringLiteral("/balanco_estoque"), std::make_shared<BalancoEstoqueModule>()),
        ModuleRoute::mount(QStringLiteral("/devolucao_fornecedor"), std::make_shared<DevolucaoFornecedorModule>()),
    };
}
