/*
 * Connects the fiscal classification page to the router and the injector. Opening the route reads
 * the entry and the prices from the route's arguments, obtains the controller from the injector
 * and hands all three to the page. The imported modules are listed so that their bindings can be
 * used here.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/classificacao_fiscal_entrada_module.h"

#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/controllers/classificacao_fiscal_entrada_controller.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/pages/classificacao_fiscal_entrada_page.h"
#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/estoque_finalizacao_export_module.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/shared/router/injector.h"

#include "pkg_utils/exceptions/app_exception.h"

std::vector<Binding> ClassificacaoFiscalEntradaModule::binds() const {
    return {Bind::perPage<ClassificacaoFiscalEntradaController>([](Injector& i) {
        // Both services are looked up when the controller is built, so they must be bound by the
        // time the page opens.
        return std::make_shared<ClassificacaoFiscalEntradaController>(i.get<DorvakService>(), i.get<EstoqueFinalizacaoEntradaService>());
    })};
}

std::vector<std::shared_ptr<Module>> ClassificacaoFiscalEntradaModule::imports() const {
    return {std::make_shared<EstoqueFinalizacaoExportModule>(), std::make_shared<EntradaExportModule>(),
            std::make_shared<CidadeExportModule>()};
}

std::vector<ModuleRoute> ClassificacaoFiscalEntradaModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        auto entrada = args.data.value(QStringLiteral("entrada")).value<std::shared_ptr<EntradaStore>>();
        // A missing argument, or one of another type, comes out as a null pointer, so the opening
        // stops here before any page is created.
        if (!entrada) throw AppException(QStringLiteral("Entrada não informada."));
        // The prices are not required: without that argument the list is empty and the page still
        // opens.
        return new ClassificacaoFiscalEntradaPage(i.get<ClassificacaoFiscalEntradaController>(), std::move(entrada),
                                                  args.data.value(QStringLiteral("gerenciaCustos")).value<QList<GerenciaCustoDto>>());
    })};
}
