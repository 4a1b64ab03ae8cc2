/*
 * Registers the institutions' local repository and the service built on it as exported lazy
 * singletons. The service's factory takes the repository from the injector, so it works on the
 * registered one instead of creating its own.
 */
#include "app/modules/administrativo/instituicao_financeira/instituicao_financeira_export_module.h"

#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/instituicao_financeira/services/instituicao_financeira_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> InstituicaoFinanceiraExportModule::binds() const {
    return {
        Bind::lazySingleton<InstituicaoFinanceiraRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<InstituicaoFinanceiraService>([](Injector& i) {
            // The repository is required, while getIfBound lets the service be built where
            // synchronisation is not bound.
            return std::make_shared<InstituicaoFinanceiraService>(i.get<InstituicaoFinanceiraRepositoryLocal>(),
                                                                  i.getIfBound<IInstituicaoFinanceiraSincService>());
        }).exportedBinding(),
    };
}
