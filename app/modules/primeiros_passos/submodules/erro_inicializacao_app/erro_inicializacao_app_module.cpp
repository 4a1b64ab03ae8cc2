/*
 * Wires the start-up error page: the controller gets its service, and the service gets the
 * repository, each resolved through the injector by interface. All three are lazy singletons, so
 * nothing touches the database file until the page asks for its controller. Besides the page, the
 * module mounts the backup and restore modules below its own route, which is what the page's
 * relative "./backup" path relies on.
 */
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/erro_inicializacao_app_module.h"

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/pages/erro_inicializacao_app_page.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"
#include "app/modules/backup/backup_module.h"
#include "app/modules/backup/submodules/restaurar_backup/restaurar_backup_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ErroInicializacaoAppModule::binds() const {
    return {
        Bind::lazySingleton<ErroInicializacaoAppController>([](Injector& i) {
            // Only the service is passed. The exempt CNPJ and the clock come from the
            // constructor's defaults, an environment variable and the current time.
            return std::make_shared<ErroInicializacaoAppController>(i.get<IErroInicializacaoAppService>());
        }),
        Bind::lazySingleton<ErroInicializacaoAppService>(As<IErroInicializacaoAppService>{}, [](Injector& i) {
            return std::make_shared<ErroInicializacaoAppService>(i.get<IErroInicializacaoAppRepositoryLocal>());
        }),
        Bind::lazySingleton<ErroInicializacaoAppRepositoryLocal>(As<IErroInicializacaoAppRepositoryLocal>{}),
    };
}

std::vector<ModuleRoute> ErroInicializacaoAppModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) {
                               // args.data carries the failure's description, which the page
                               // copies into its own map.
                               return new ErroInicializacaoAppPage(
                                   i.get<ErroInicializacaoAppController>(), args.data);
                           }),
        ModuleRoute::mount(QStringLiteral("/backup"), std::make_shared<BackupModule>()),
        ModuleRoute::mount(QStringLiteral("/restaurar_backup"), std::make_shared<RestaurarBackupModule>()),
    };
}
