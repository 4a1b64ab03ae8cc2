#include <QApplication>
#include <QTimer>
#include <exception>
#include <memory>

#include "app/app_schema.h"
#include "app/app_widget.h"
#include "app/app_controller.h"
#include "app/shared/components/dialogs/share/aws_download_dialog.h"
#include "app/shared/components/dialogs/share/choose_share_dialog.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/utils/export_target.h"
#include "app/shared/utils/logger.h"
#include "app/shared/utils/qt_translations.h"
#include "app/shared/utils/restart_app_utils.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/working_folder.h"
#ifdef OSKEL_SCREEN_DRIVER
#include "app/screen_driver/screen_driver.h"
#endif

namespace {

// The guarded zone: an error that no code caught is written to the day's log with what is
// known of where it came from, and the application goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e, QStringLiteral("%1 em %2").arg(typeid(e).name(),
                                                                  receiver->metaObject()->className()));
        } catch (...) {
            Logger::saveLogFile(QStringLiteral("Erro desconhecido"),
                                QString::fromLatin1(receiver->metaObject()->className()));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    DateTimeUtils::pinSystemTimeZone();
    WorkingFolder::applyCommandLine(argc, argv);
    // The database core takes the schema of every feature from the shell, before anything
    // opens the file.
    AppSchema::registrar();
    PluginManager::getInstance();
    // The SQLite library is the system's, and a desktop process here has no console of its own
    // to hide: both start-up steps of other platforms have nothing to do.
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("oskel"));
    QtTranslations::install(app);

    std::unique_ptr<AppWidget> root;
    const auto build = [&root] {
        root.reset();
        root = std::make_unique<AppWidget>();
        root->show();
    };
    build();
#ifdef OSKEL_SCREEN_DRIVER
    ScreenDriver::startIfAsked();
#endif
    // Exports and shares ask where the file goes through the share-target sheet of the
    // application's window.
    ChooseShareDialog::install(ExportTarget::processEnvironment());
    // Download links are shown with their QR code and signed, on WhatsApp, with the company's data.
    AwsDownloadDialog::install(ExportTarget::processEnvironment(), []() -> std::optional<AwsDownloadEmpresa> {
        const std::optional<DadosEmpresaDto>& dados = AppController::instance().dadosEmpresa();
        if (!dados) return std::nullopt;
        return AwsDownloadEmpresa{dados->nome, dados->cpfCnpj, dados->endereco.enderecoCompleto()};
    });
    // Restores replace the database under the running application: the whole shell is built
    // again, after the event that asked for it has ended.
    RestartAppUtils::setHandler([&build] { QTimer::singleShot(0, build); });
    const int code = QApplication::exec();
    RestartAppUtils::setHandler({});
    root.reset();
    return code;
}
