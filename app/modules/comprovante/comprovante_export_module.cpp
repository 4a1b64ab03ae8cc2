/*
 * Registers the receipt service together with the settings repositories and services it draws on,
 * and exports each binding. Resolution runs from the receipt service down: its factory asks the
 * injector for the settings services, whose factories ask for their repositories in turn. The
 * company data service, the app configuration service and the app controller are not bound here,
 * so the injector must be able to find them elsewhere. Services are requested by interface where
 * one is registered, which keeps the binding and the get calls tied to the same type.
 */
#include "app/modules/comprovante/comprovante_export_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/impressora_config/services/impressora_config_service.h"
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service_factory.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/comprovante/services/comprovante_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ComprovanteExportModule::binds() const {
    return {
        Bind::lazySingleton<ImpressoraConfigRepositoryLocal>(As<IImpressoraConfigRepositoryLocal>{}).exportedBinding(),
        Bind::lazySingleton<ConfigComprovantesRepositoryLocal>(As<IConfigComprovantesRepositoryLocal>{}).exportedBinding(),
        Bind::lazySingleton<PontoImpressaoConfigRepositoryLocal>(As<IPontoImpressaoConfigRepository>{}).exportedBinding(),
        Bind::lazySingleton<ImpressoraConfigService>(As<IImpressoraConfigService>{}, [](Injector& i) {
            return std::make_shared<ImpressoraConfigService>(i.get<IImpressoraConfigRepositoryLocal>());
        }).exportedBinding(),
        Bind::lazySingleton<ConfigComprovantesService>(As<IConfigComprovantesService>{}, [](Injector& i) {
            return std::make_shared<ConfigComprovantesService>(i.get<IConfigComprovantesRepositoryLocal>());
        }).exportedBinding(),
        Bind::lazySingleton<PontoImpressaoConfigService>(As<IPontoImpressaoConfigService>{}, [](Injector& i) {
            // Construction is left to a shared factory function, so a change to this service's
            // dependencies belongs there.
            return novoPontoImpressaoConfigService(i);
        }).exportedBinding(),
        Bind::lazySingleton<ComprovanteService>(As<IComprovanteService>{}, [](Injector& i) {
            // The callback below lives as long as the receipt service does; a weak pointer keeps
            // it from prolonging the controller's life.
            std::weak_ptr<AppController> app = i.get<AppController>();
            return std::make_shared<ComprovanteService>(
                i.get<DadosEmpresaService>(), i.get<IImpressoraConfigService>(), i.get<IConfigComprovantesService>(),
                i.get<IPontoImpressaoConfigService>(), i.get<IAppConfigService>(), [app] {
                    // The mode is asked for at each call and not fixed when the service is
                    // created. Once the controller is gone the lock gives null and the answer is
                    // false.
                    const std::shared_ptr<AppController> controller = app.lock();
                    return controller && controller->isPAFNFCe();
                });
        }).exportedBinding(),
    };
}
