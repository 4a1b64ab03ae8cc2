/*
 * Exports the unit repository and service as lazy singletons, built on first request.
 */
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_export_module.h"

#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ProdUnidadeExportModule::binds() const {
    return {
        Bind::lazySingleton<ProdUnidadeRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdUnidadeService>([](Injector& i) {
            // The exchange is optional here: when none is bound, the service is still built and
            // works locally.
            return std::make_shared<ProdUnidadeService>(i.get<ProdUnidadeRepositoryLocal>(), i.getIfBound<IUnidadeSincService>());
        }).exportedBinding(),
    };
}
