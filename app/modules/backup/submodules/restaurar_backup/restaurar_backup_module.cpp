#include "app/modules/backup/submodules/restaurar_backup/restaurar_backup_module.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "app/app_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/pages/restaurar_backup_page.h"
#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/services/import_file_download_service.h"
#include "app/shared/utils/file_picker_start_folder.h"

namespace restaurar_backup_module {

// The restore runs on the loading dialog's worker; the picker is a system dialog.
std::optional<QString> escolherArquivo() {
    QString escolhido;
    OffUiThread::runOnThreadOf(QCoreApplication::instance(), [&escolhido] {
        escolhido = QFileDialog::getOpenFileName(Navigator::instance().mainWindow(),
                                                 QStringLiteral("Selecione o arquivo"),
                                                 FilePickerStartFolder::path(),
                                                 QStringLiteral("Backup (*.db)"));
    });
    if (escolhido.isEmpty()) return std::nullopt;
    return escolhido;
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
