/*
 * Wires the first screen into the application: it binds the start-up controller to its services
 * and declares the start page and the error submodule as routes.
 */
#include "app/modules/primeiros_passos/primeiros_passos_module.h"

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/primeiros_passos/controllers/primeiros_passos_controller.h"
#include "app/modules/primeiros_passos/pages/primeiros_passos_page.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/erro_inicializacao_app_module.h"
#include "app/shared/router/injector.h"
#include "app/shared/sqflite/abertura_banco_dados.h"

// The controller is built at its first request, and later requests get the same instance. The
// services it asks for are not bound here, so the injector has to be able to resolve them from
// elsewhere.
std::vector<Binding> PrimeirosPassosModule::binds() const {
    return {
        Bind::lazySingleton<PrimeirosPassosController>([](Injector& i) {
            return std::make_shared<PrimeirosPassosController>(
                i.get<DadosEmpresaService>(), i.get<IAppConfigService>(),
                i.get<BaseCentralizadaService>(), i.get<IOperadorService>(),
                i.get<INcmConfigService>(), i.get<AberturaBancoDados>());
        }),
    };
}

std::vector<ModuleRoute> PrimeirosPassosModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) {
                               // Each call makes a new page, while the controller comes from the
                               // singleton binding and is shared with it.
                               return new PrimeirosPassosPage(i.get<PrimeirosPassosController>());
                           }),
        ModuleRoute::mount(QStringLiteral("/erro_inicializacao_app"),
                           std::make_shared<ErroInicializacaoAppModule>()),
    };
}
