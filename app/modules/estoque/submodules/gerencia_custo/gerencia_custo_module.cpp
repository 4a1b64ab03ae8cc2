/*
 * Wires the cost page into the router. The controller is put together from two injected services,
 * the page route takes its entry from the navigation arguments, and the fiscal classification is
 * mounted beside it, where the page goes when its controller asks for that step.
 */
#include "app/modules/estoque/submodules/gerencia_custo/gerencia_custo_module.h"

#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/classificacao_fiscal_entrada_module.h"
#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/estoque_finalizacao_export_module.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_page.h"
#include "app/shared/router/injector.h"

#include "pkg_utils/exceptions/app_exception.h"

std::vector<Binding> GerenciaCustoModule::binds() const {
    return {Bind::perPage<GerenciaCustoController>([](Injector& i) {
        // The services are looked up when this lambda runs, not when binds is called.
        GerenciaCustoController::Dependencias d;
        d.finalizacao = i.get<EstoqueFinalizacaoEntradaService>();
        d.dorvak = i.get<DorvakService>();
        return std::make_shared<GerenciaCustoController>(std::move(d));
    })};
}

std::vector<std::shared_ptr<Module>> GerenciaCustoModule::imports() const {
    return {std::make_shared<EstoqueFinalizacaoExportModule>(), std::make_shared<EntradaExportModule>(),
            std::make_shared<CidadeExportModule>()};
}

// The page pushes "classificacao_fiscal/" relative to its own route, so that text and the mount
// path here have to change together.
std::vector<ModuleRoute> GerenciaCustoModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The caller has to wrap this same shared pointer type in the
                               // QVariant: a value that does not convert gives a null pointer,
                               // just as a missing argument does, and ends in the exception below.
                               auto entrada = args.data.value(QStringLiteral("entrada")).value<std::shared_ptr<EntradaStore>>();
                               if (!entrada) throw AppException(QStringLiteral("Entrada não informada."));
                               // The page shares ownership of the entry, so the store stays alive
                               // while the page holds it.
                               return new GerenciaCustoPage(i.get<GerenciaCustoController>(), std::move(entrada));
                           }),
        ModuleRoute::mount(QStringLiteral("/classificacao_fiscal"), std::make_shared<ClassificacaoFiscalEntradaModule>()),
    };
}
