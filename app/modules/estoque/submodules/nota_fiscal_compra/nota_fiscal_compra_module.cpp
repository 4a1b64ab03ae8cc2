/*
 * Wires the purchase invoice screen to the router. Opening "/" resolves a controller built from
 * the injected services and gives it to a new page together with the route's arguments, while
 * "/entrada" passes everything beneath it to the stock entry module. The modules imported here
 * supply the invoice service that the controller asks for.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_module.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"
#include "app/modules/estoque/submodules/entrada/entrada_module.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/controllers/nota_fiscal_compra_controller.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_export_module.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/pages/nota_fiscal_compra_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> NotaFiscalCompraModule::binds() const {
    return {Bind::perPage<NotaFiscalCompraController>([](Injector& i) {
        // The AppController goes in as a raw pointer, so the controller has no share in its
        // ownership and must not outlive it.
        return std::make_shared<NotaFiscalCompraController>(i.get<NotaFiscalCompraService>(), i.get<DfeConfigService>(),
                                                            i.get<NfeConfigService>(), i.get<AppController>().get());
    })};
}

std::vector<std::shared_ptr<Module>> NotaFiscalCompraModule::imports() const {
    // The invoices' service deletes an invoice's stock entry through the entries' export.
    return {std::make_shared<NotaFiscalCompraExportModule>(), std::make_shared<EntradaExportModule>()};
}

std::vector<ModuleRoute> NotaFiscalCompraModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"),
                               [](Injector& i, const RouteArgs& args) -> QWidget* {
                                   // Both arguments may be missing: the first then counts as
                                   // false, and the second converts to an empty list of products.
                                   return new NotaFiscalCompraPage(
                                       i.get<NotaFiscalCompraController>(),
                                       args.data.value(QStringLiteral("returnSelectedItem"), false).toBool(),
                                       args.data.value(QStringLiteral("produtosFiltrados")).value<QList<ProdutoDto>>());
                               }),
            ModuleRoute::mount(QStringLiteral("/entrada"), std::make_shared<EntradaModule>())};
}
