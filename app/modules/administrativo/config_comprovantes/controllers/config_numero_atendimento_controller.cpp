/*
 * Loads, edits and saves the attendance numbering part of the receipt settings. There are two ways
 * to save: without a callback save stores the record and afterSave closes the screen, and with one
 * save does nothing and afterSave hands the record over. In both, proximoNumeroAlterado_ tells the
 * receiver whether the next number was changed here and must be written.
 */
#include "app/modules/administrativo/config_comprovantes/controllers/config_numero_atendimento_controller.h"

#include <QApplication>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

ConfigNumeroAtendimentoController::ConfigNumeroAtendimentoController(std::shared_ptr<IConfigComprovantesService> service)
    : service_(std::move(service)) {}

QString ConfigNumeroAtendimentoController::proximoNumeroTexto() const {
    // Shows "1" both before the first load and when the loaded settings have no next number; a
    // stored 27 shows as "27".
    const std::optional<int> numero = config_ ? config_->proximoNumeroAtendimento() : std::nullopt;
    return QString::number(numero.value_or(1));
}

void ConfigNumeroAtendimentoController::setHabilitado(bool habilitado) {
    // Needs a finished load, as config_ is null until then.
    config_->setHabilitadoNumeroAtendimento(habilitado);
    setFormChanged(true);
}

void ConfigNumeroAtendimentoController::load() {
    const LoadingScope carregando(*this);
    std::shared_ptr<ConfigComprovantesStore> lido =
        ConfigComprovantesFactory::fromDto(service_->get().value_or(ConfigComprovantesDto()));
    OffUiThread::runOnThreadOf(this, [&] {
        config_ = std::move(lido);
        // A fresh load discards the mark of an earlier edit, so a later save does not overwrite
        // the stored number with the one just read.
        proximoNumeroAlterado_ = false;
        emit configChanged();
    });
}

void ConfigNumeroAtendimentoController::save() {
    if (onSaved_) return;
    ConfigComprovantesDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = config_->toDto(); });
    // The store is rebuilt from what the service answers and not from what was sent, so it shows
    // the settings as stored, including a next number that was left to the service.
    std::shared_ptr<ConfigComprovantesStore> salvo =
        ConfigComprovantesFactory::fromDto(service_->salvar(record, proximoNumeroAlterado_));
    OffUiThread::runOnThreadOf(this, [&] { config_ = std::move(salvo); });
}

void ConfigNumeroAtendimentoController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração do número de atendimento."));
}

void ConfigNumeroAtendimentoController::afterSave() {
    if (!onSaved_) {
        Navigator::instance().popRoute();
        return;
    }
    // The caller saves and closes; it runs here, on the user-interface thread, once the frame's
    // progress dialog is gone, so what it closes is this screen.
    try {
        // An exception from the callback ends in the error dialog and does not leave afterSave.
        onSaved_(config_->toDto(), proximoNumeroAlterado_);
    } catch (...) {
        ErrorDialog::show(QApplication::activeWindow(), std::current_exception());
    }
}
