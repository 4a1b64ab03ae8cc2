/*
 * Holds the financial settings while the form edits them. load() fetches the row, the setters
 * change the copy in memory, and save() hands it to the service. Loading and saving may run on
 * another thread, so they touch the held record only through runOnThreadOf, while the service call
 * stays on the calling thread.
 */
#include "app/modules/administrativo/financeiro_config/controllers/financeiro_config_controller.h"

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

FinanceiroConfigController::FinanceiroConfigController(std::shared_ptr<FinanceiroConfigService> service)
    : service_(std::move(service)) {}

EnumTipoJuros FinanceiroConfigController::tipoJuros() const {
    return config_ && config_->tipoJuros ? *config_->tipoJuros : EnumTipoJuros::simples;
}

std::optional<EnumTipoJuros> FinanceiroConfigController::setTipoJuros(EnumTipoJuros tipo) {
    if (!config_) return std::nullopt;
    config_->tipoJuros = tipo;
    return tipo;
}

std::optional<double> FinanceiroConfigController::setJurosPercentual(double valor) {
    if (!config_) return std::nullopt;
    config_->jurosPercentual = valor;
    return valor;
}

std::optional<double> FinanceiroConfigController::setMultaPercentual(double valor) {
    if (!config_) return std::nullopt;
    config_->multaPercentual = valor;
    return valor;
}

std::optional<int> FinanceiroConfigController::setDiasCarencia(int dias) {
    if (!config_) return std::nullopt;
    config_->carencia = dias;
    return dias;
}

void FinanceiroConfigController::load() {
    // Lasts until the method ends, by return or by exception, so a failure does not leave the form
    // loading.
    const LoadingScope carregando(*this);
    // A failed read leaves no record behind it, not the one of an earlier opening.
    OffUiThread::runOnThreadOf(this, [&] { config_.reset(); });
    // If this throws, the line below is never reached and the record stays empty from the reset
    // above.
    std::optional<FinanceiroConfigDto> lido = service_->get();
    OffUiThread::runOnThreadOf(this, [&] { config_ = std::move(lido); });
}

void FinanceiroConfigController::save() {
    const LoadingScope carregando(*this);
    std::optional<FinanceiroConfigDto> record;
    // Takes a snapshot on the controller's own thread; edits made while the service is writing do
    // not reach the record being saved.
    OffUiThread::runOnThreadOf(this, [&] { record = config_; });
    if (record) service_->saveOrUpdate(*record);
}

void FinanceiroConfigController::deleteRecord() {
    throw AppException(QStringLiteral("Não é permitido deletar a configuração financeira."));
}

void FinanceiroConfigController::afterSave() { Navigator::instance().popRoute(); }
