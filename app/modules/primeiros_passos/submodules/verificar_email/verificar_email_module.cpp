/*
 * Wires the e-mail verification page into the router: the page's route takes its controller from
 * the injector, and that controller in turn draws on the cloud-server controller bound beside it
 * and on services bound elsewhere.
 */
#include "app/modules/primeiros_passos/submodules/verificar_email/verificar_email_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/pages/verificar_email_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> VerificarEmailModule::binds() const {
    return {
        // The settings, company and centralised-base services are the root module's.
        Bind::lazySingleton<AmbienteServidorCloudController>([](Injector& i) {
            // baseCentralizada() is read when this lambda runs, not when binds() is called, so the
            // controller starts from the record the app controller holds at that moment.
            return std::make_shared<AmbienteServidorCloudController>(i.get<BaseCentralizadaService>(), i.get<AppController>()->baseCentralizada());
        }),
        Bind::lazySingleton<VerificarEmailController>([](Injector& i) {
            // The app controller is dereferenced here, so it must already be bound when the page
            // is first opened.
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
