/*
 * Builds the finishing service on first use, as one shared instance exported to the modules that
 * import this one.
 */
#include "app/modules/estoque/submodules/estoque_finalizacao/estoque_finalizacao_export_module.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EstoqueFinalizacaoExportModule::binds() const {
    return {
        Bind::lazySingleton<EstoqueFinalizacaoEntradaService>([](Injector& i) {
            // The four repositories not set here keep the defaults made by Repositorios.
            EstoqueFinalizacaoEntradaService::Repositorios r;
            r.entradas = i.get<EntradaRepositoryLocal>();
            r.cidades = i.get<CidadeRepositoryLocal>();
            // The operator is asked for at each finishing, so the shared service follows a change
            // of login.
            std::shared_ptr<AppController> app = i.get<AppController>();
            return std::make_shared<EstoqueFinalizacaoEntradaService>(std::move(r), [app] { return app->operadorSimple(); });
        }).exportedBinding(),
    };
}

