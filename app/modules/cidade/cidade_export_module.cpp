/*
 * Exports one shared city repository and one shared city service, each built on first use; the
 * service also receives the synchronisation service if one is bound, and works without it
 * otherwise.
 */
#include "app/modules/cidade/cidade_export_module.h"

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> CidadeExportModule::binds() const {
    return {
        Bind::lazySingleton<CidadeRepositoryLocal>(As<ICidadeRepositoryLocal>{}).exportedBinding(),
        Bind::lazySingleton<CidadeService>(As<ICidadeService>{}, [](Injector& i) {
            return std::make_shared<CidadeService>(i.get<CidadeRepositoryLocal>(), i.getIfBound<ICidadeSincService>());
        }).exportedBinding(),
    };
}
