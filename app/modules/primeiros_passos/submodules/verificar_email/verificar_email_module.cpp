#include "app/modules/primeiros_passos/submodules/verificar_email/verificar_email_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/pages/verificar_email_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> VerificarEmailModule::binds() const {
    return {
        Bind::lazySingleton<DadosEmpresaRepositoryLocal>(As<IDadosEmpresaRepositoryLocal>{}),
        Bind::lazySingleton<AppConfigRepositoryLocal>(As<IAppConfigRepository>{}),
        Bind::lazySingleton<AppConfigDefaultUfRepositoryLocal>(As<IAppConfigDefaultUfRepositoryLocal>{}),
        Bind::lazySingleton<AppConfigService>(As<IAppConfigService>{}, [](Injector& i) {
            return std::make_shared<AppConfigService>(i.get<IAppConfigRepository>(),
                                                      i.get<IDadosEmpresaRepositoryLocal>(),
                                                      i.get<IAppConfigDefaultUfRepositoryLocal>());
        }),
        Bind::lazySingleton<DadosEmpresaService>([](Injector& i) {
            return std::make_shared<DadosEmpresaService>(i.get<IDadosEmpresaRepositoryLocal>());
        }),
        // The centralised-base service is the root module's.
        Bind::lazySingleton<AmbienteServidorCloudController>([](Injector& i) {
            return std::make_shared<AmbienteServidorCloudController>(i.get<BaseCentralizadaService>());
        }),
        Bind::lazySingleton<VerificarEmailController>([](Injector& i) {
            return std::make_shared<VerificarEmailController>(
                i.get<IAppConfigService>(), i.get<DadosEmpresaService>(), i.get<BaseCentralizadaService>(),
                i.get<AmbienteServidorCloudController>(), *i.get<AppController>());
        }),
    };
}

std::vector<ModuleRoute> VerificarEmailModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) {
        return new VerificarEmailPage(i.get<VerificarEmailController>(), QStringLiteral("Verificação de e-mail"));
    })};
}
