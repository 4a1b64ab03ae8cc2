/*
 * Holds the static PIX settings and the digital-account settings in two stores and carries them
 * between the services and the screen. The settings' setters change the store, mark the form as
 * changed and emit changed(), the screen's cue to read the state again. load() and save() make
 * their service calls on the calling thread and hop to the controller's own thread to touch the
 * stores. The two navigation coroutines wait for the opened page's answer and may swap the
 * digital-account store.
 */
#include "app/modules/administrativo/pix_config/controllers/pix_config_controller.h"

#include <QPointer>

#include "app/modules/administrativo/config_conta_digital/enums/enum_config_conta_digital.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/exceptions/app_exception.h"

PixConfigController::PixConfigController(std::shared_ptr<IPixConfigService> service,
                                         std::shared_ptr<IContaDigitalConfigService> contaDigital)
    : service_(std::move(service)), contaDigital_(std::move(contaDigital)) {}

void PixConfigController::setTipoChave(EnumTipoChave tipo) {
    pixConfigStore_->setChavePix(QStringLiteral(""));
    pixConfigStore_->setTipoChave(tipo);
    setFormChanged(true);
    emit changed();
}

void PixConfigController::setCaixaHabilitado(bool habilitado) {
    pixConfigStore_->setCaixaHabilitado(habilitado);
    setFormChanged(true);
    emit changed();
}

void PixConfigController::setCatalogoHabilitado(bool habilitado) {
    pixConfigStore_->setCatalogoHabilitado(habilitado);
    setFormChanged(true);
    emit changed();
}

void PixConfigController::setPageViewItemActive(int indice) {
    // Stops a signal for a page that is already active, so a view that both sets and follows this
    // index does not loop.
    if (pageActive_ == indice) return;
    pageActive_ = indice;
    emit pageActiveChanged(indice);
}

void PixConfigController::substituirContaDigital(const RouteAnswer& resposta) {
    // An answer without a value, or with one of another type, leaves everything as it was and
    // emits nothing.
    if (!resposta || !resposta->canConvert<std::shared_ptr<ContaDigitalConfigStore>>()) return;
    if (auto store = resposta->value<std::shared_ptr<ContaDigitalConfigStore>>()) contaDigitalConfigStore_ = store;
    emit changed();
}

QCoro::Task<> PixConfigController::goToConfigPixPdv() {
    // The controller may be destroyed while the coroutine is suspended, so members are touched
    // after co_await only if this pointer is still set.
    QPointer<PixConfigController> self(this);
    const QString rota = route().module(QStringLiteral("configuracoes")).page(QStringLiteral("pix_pdv_config")).to();
    const RouteResult fechada = Modular::instance().pushNamed(rota);
    const RouteAnswer resposta = co_await fechada;
    if (self) substituirContaDigital(resposta);
}

QCoro::Task<> PixConfigController::goToConfigContaDigital() {
    QPointer<PixConfigController> self(this);
    const QString rota = route().module(QStringLiteral("configuracoes")).page(QStringLiteral("conta_digital_config")).to();
    const QVariantMap argumentos{
        {QStringLiteral("contaDigital"), QVariant::fromValue(contaDigitalConfigStore_)},
        {QStringLiteral("pixConfig"), QVariant::fromValue(pixConfigStore_)},
        {QStringLiteral("configDestino"), static_cast<int>(EnumConfigContaDigital::catalogo)},
    };
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    const RouteAnswer resposta = co_await fechada;
    if (self) substituirContaDigital(resposta);
}

void PixConfigController::load() {
    setIsLoading(true);
    const std::optional<PixConfigDto> pix = service_->get();
    const std::optional<ContaDigitalConfigDto> contaDigital = contaDigital_->get();
    // The lambda captures locals by reference, so the call has to finish before load() goes on. A
    // service that returns nothing leaves the matching store as it is.
    OffUiThread::runOnThreadOf(this, [&] {
        if (pix) pixConfigStore_->fromDto(*pix);
        if (contaDigital) contaDigitalConfigStore_ = ContaDigitalConfigStoreFactory::fromDto(contaDigital);
        emit changed();
    });
    setIsLoading(false);
}

void PixConfigController::save() {
    PixConfigDto config;
    OffUiThread::runOnThreadOf(this, [&] { config = pixConfigStore_->toDto(); });
    const PixConfigDto salva = service_->saveOrUpdate(config);
    OffUiThread::runOnThreadOf(this, [&] {
        // The store takes what the service returned, not what was sent, so afterSave() hands over
        // the values as saved.
        pixConfigStore_->fromDto(salva);
        emit changed();
    });
}

void PixConfigController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração do Pix."));
}

void PixConfigController::afterSave() { Navigator::instance().popRoute(QVariant::fromValue(pixConfigStore_)); }
