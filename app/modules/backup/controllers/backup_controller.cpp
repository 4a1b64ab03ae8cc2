/*
 * Runs a backup from the choice of target to the success message, as one coroutine on the
 * user-interface thread that hands the copying to a worker. A wrapper around the share plugin
 * sends just the save dialog back to the interface thread. Exceptions are not caught here, so a
 * failure skips the success message.
 */
#include "app/modules/backup/controllers/backup_controller.h"

#include <QCoreApplication>
#include <QPointer>

#include "app/modules/backup/services/backup_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/share/choose_share_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/plugins/share_plugin.h"

namespace {

// The backup is made on the loading dialog's worker thread; saving it on this computer opens
// the system's save dialog on the user-interface thread, awaited there while the worker waits.
// Uploads stay on the worker.
class BackupSharePlugin : public SharePlugin {
public:
    explicit BackupSharePlugin(SharePlugin& share) : share_(share) {}

    std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                  std::optional<EnumSharingMode> mode) override {
        // An absent mode also differs from SO and is passed straight on, on the calling thread.
        if (mode != EnumSharingMode::SO) return share_.shareFiles(files, title, mode);
        std::optional<SharePluginResponse> response;
        OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), [&]() -> QCoro::Task<> {
            response = co_await share_.shareFilesAsync(files, title, EnumSharingMode::SO);
        });
        return response;
    }

private:
    SharePlugin& share_;
};

}  // namespace

BackupController::BackupController(SharePlugin& share, std::shared_ptr<IBancoDadosLocal> banco)
    : share_(share), banco_(std::move(banco)) {}

QCoro::Task<> BackupController::backup(QWidget* context) {
    QPointer<QWidget> page(context);
    const std::optional<EnumSharingMode> mode = co_await ChooseShareDialog::show(context, /*mostrarOpcaoBackupReduzido=*/true);
    // The page may have been destroyed while the sheet was open, and `context` would then dangle.
    if (!mode || !page) co_return;
    BackupSharePlugin share(share_);
    const EnumSharingMode escolhido = *mode;
    const QString mensagem = QStringLiteral("Preparando backup...");
    // `share` is captured by reference: it lives in the coroutine's frame, which stays suspended
    // until the work has ended. The database pointer is copied, so the worker holds its own share
    // of it.
    auto copiar = [&share, banco = banco_, escolhido](LoadingDialogController& dialog) {
        BackupService(share, banco).backup(escolhido, [&dialog](const QString& texto) { dialog.setMessage(texto); });
    };
    co_await LoadingDialog::inProgress(context, mensagem, std::move(copiar));
    if (!page) co_return;
    co_await SuccessDialog::ok(context, QStringLiteral("Backup realizado com sucesso."));
}
