#include "app/modules/backup/backup_module.h"

#include "app/modules/backup/controllers/backup_controller.h"
#include "app/modules/backup/pages/backup_page.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/router/injector.h"

std::vector<Binding> BackupModule::binds() const {
    return {
        Bind::lazySingleton<BackupController>(
            [](Injector&) { return std::make_shared<BackupController>(SharePlugin::instance()); }),
    };
}

std::vector<ModuleRoute> BackupModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) { return new BackupPage(i.get<BackupController>()); }),
    };
}
