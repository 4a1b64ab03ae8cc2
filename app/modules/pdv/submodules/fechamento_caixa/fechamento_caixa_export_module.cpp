/*
 * Supplies the repositories and services of the cash session as lazy singletons. Nothing is
 * constructed while the list is built: each factory runs when its type is first asked for and
 * pulls its collaborators from the injector then, so the order of the entries does not decide the
 * order of construction.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"

#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/sangria/services/sangria_service.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/services/suprimento_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/router/injector.h"

std::vector<Binding> FechamentoCaixaExportModule::binds() const {
    // Each entry is marked as exported, which is what lets FechamentoCaixaModule's controllers ask
    // for these services after importing this module.
    return {
        Bind::lazySingleton<FechamentoCaixaRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<SangriaRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<SuprimentoRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<SangriaService>(
            [](Injector& i) { return std::make_shared<SangriaService>(i.get<SangriaRepositoryLocal>()); })
            .exportedBinding(),
        Bind::lazySingleton<SuprimentoService>(
            [](Injector& i) { return std::make_shared<SuprimentoService>(i.get<SuprimentoRepositoryLocal>()); })
            .exportedBinding(),
        Bind::lazySingleton<FechamentoCaixaService>(As<IFechamentoCaixaService>{}, [](Injector& i) {
            // Registered under IFechamentoCaixaService, so callers ask for the interface.
            // VendaRepositoryLocal is not in this list and has to come from another binding the
            // injector can reach.
            return std::make_shared<FechamentoCaixaService>(
                i.get<FechamentoCaixaRepositoryLocal>(),
                FechamentoCaixaService::Fontes{i.get<SuprimentoRepositoryLocal>(), i.get<SangriaRepositoryLocal>(),
                                               i.get<VendaRepositoryLocal>()});
        }).exportedBinding(),
        Bind::lazySingleton<ComprovantesCaixaService>([](Injector& i) {
            // None of the three services asked for here is bound in this list, so the importing
            // side must make them reachable.
            return std::make_shared<ComprovantesCaixaService>(i.get<IComprovanteService>(), i.get<IImpressoraConfigService>(),
                                                              i.get<IConfigComprovantesService>());
        }).exportedBinding(),
    };
}
