/*
 * Wires the backup screen: the route builds the page with a controller from the injector, and the
 * controller in turn receives the local database through its interface.
 */
#include "app/modules/backup/backup_module.h"

#include "app/modules/backup/controllers/backup_controller.h"
#include "app/modules/backup/pages/backup_page.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/router/injector.h"
#include "app/shared/sqflite/sqflite_banco_dados_local.h"

std::vector<Binding> BackupModule::binds() const {
    return {
        Bind::lazySingleton<SqfliteBancoDadosLocal>(As<IBancoDadosLocal>{},
                                                    [](Injector&) { return std::make_shared<SqfliteBancoDadosLocal>(); }),
        Bind::lazySingleton<BackupController>([](Injector& i) {
            // Asks for IBancoDadosLocal, the type named in the binding above, so the controller
            // does not depend on the concrete SQLite class.
            return std::make_shared<BackupController>(SharePlugin::instance(), i.get<IBancoDadosLocal>());
        }),
    };
}

std::vector<ModuleRoute> BackupModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) { return new BackupPage(i.get<BackupController>()); }),
    };
}
