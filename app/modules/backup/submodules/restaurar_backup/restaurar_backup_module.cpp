#include "app/modules/backup/submodules/restaurar_backup/restaurar_backup_module.h"

#include <QCoreApplication>

#include "app/app_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/pages/restaurar_backup_page.h"
#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/services/import_file_download_service.h"

namespace restaurar_backup_module {

// The restore runs on the loading dialog's worker; the picker opens on the user-interface
// thread, awaited there while the worker waits for the choice.
std::optional<QString> escolherArquivo() {
    QStringList escolhidos;
    OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), [&escolhidos]() -> QCoro::Task<> {
        escolhidos = co_await FilePickerDialog::pick(Navigator::instance().mainWindow(),
                                                     QStringLiteral("Selecione o arquivo"),
                                                     QStringLiteral("Backup (*.db)"));
    });
    if (escolhidos.isEmpty() || escolhidos.first().isEmpty()) return std::nullopt;
    return escolhidos.first();
}

}  // namespace restaurar_backup_module

std::vector<Binding> RestaurarBackupModule::binds() const {
    return {
        Bind::lazySingleton<RestaurarBackupService>(As<IRestaurarBackupService>{}, [](Injector& i) {
            return std::make_shared<RestaurarBackupService>(
                i.get<IDadosEmpresaRepositoryLocal>(),
                RestaurarBackupBaseCentralizada{
                    i.get<IBaseCentralizadaRepository>(),
                    // The application-wide state belongs to the user-interface thread.
                    [] { OffUiThread::runOnThreadOf(QCoreApplication::instance(), [] { AppController::instance().atualizarInstanciaBaseCentralizada(); }); }});
        }),
        Bind::lazySingleton<ImportFileDownloadService>(As<IImportFileDownloadService>{}),
        Bind::lazySingleton<RestaurarBackupController>([](Injector& i) {
            return std::make_shared<RestaurarBackupController>(
                i.get<IRestaurarBackupService>(), i.get<IImportFileDownloadService>(), i.get<DadosEmpresaService>(),
                restaurar_backup_module::escolherArquivo);
        }),
    };
}

std::vector<ModuleRoute> RestaurarBackupModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) {
                               return new RestaurarBackupPage(i.get<RestaurarBackupController>());
                           }),
    };
}
