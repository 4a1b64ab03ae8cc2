/*
 * Lets a clone of the server settings be edited, tests a local address and passes the final choice
 * to the service. The application's own state is only read here, to learn which environment is in
 * force. The test is a coroutine that sends its blocking call elsewhere, while `save` itself
 * blocks and hops to this object's thread for state and for the question.
 */
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"

#include "app/modules/administrativo/base_centralizada/components/troca_ambiente_servidor_dialogs.h"
#include "app/modules/administrativo/base_centralizada/services/i_base_centralizada_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/exceptions/app_exception.h"

// `aplicacao` is kept by reference, so it must outlive this controller.
AmbienteServidorCloudController::AmbienteServidorCloudController(std::shared_ptr<IBaseCentralizadaService> service,
                                                                 BaseCentralizadaStore& aplicacao)
    : service_(std::move(service)), aplicacao_(aplicacao), store_(aplicacao.clone()) {}

void AmbienteServidorCloudController::load(const BaseCentralizadaStore& store) {
    store_->fromDto(store.toDto(), store.status());
}

void AmbienteServidorCloudController::setTestandoIp(bool value) {
    if (testandoIp_ == value) return;
    testandoIp_ = value;
    emit testeChanged();
}

void AmbienteServidorCloudController::setIpTestado(bool value) {
    if (ipTestado_ == value) return;
    ipTestado_ = value;
    emit testeChanged();
}

QCoro::Task<> AmbienteServidorCloudController::testarConexaoIpServidorLocal(const QString& ip) {
    // The controller may be destroyed during the test; no member is touched after that, and the
    // failure is dropped.
    QPointer<AmbienteServidorCloudController> self(this);
    setTestandoIp(true);
    std::function<void()> testar = [service = service_, ip] { service->testarConexaoIpServidorLocal(ip); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(testar));
    if (!self) co_return;
    if (!falha) {
        // Set before the testing flag falls, so listeners don't see a gap between "testing" and
        // "tested".
        setIpTestado(true);
        AppTimer::singleShot(5000, this, [this] { setIpTestado(false); });
    }
    setTestandoIp(false);
    if (falha) std::rethrow_exception(falha);
}

void AmbienteServidorCloudController::save(QWidget* context) {
    EnumAmbienteServidorCloud anterior = EnumAmbienteServidorCloud::nuvem;
    EnumAmbienteServidorCloud novo = EnumAmbienteServidorCloud::nuvem;
    QString ip;
    bool redeLocal = false;
    // One hop reads all four values, so they belong to the same moment.
    OffUiThread::runOnThreadOf(this, [&] {
        anterior = aplicacao_.ambienteServidorCloud();
        novo = store_->ambienteServidorCloud();
        ip = store_->ipServidorLocal().trimmed();
        redeLocal = store_->redeLocal();
    });
    if (redeLocal) {
        if (ip.isEmpty()) throw AppException(QStringLiteral("IP do servidor não informado."));
        service_->testarConexaoIpServidorLocal(ip);
    }
    // A new address within the same environment is saved without asking.
    if (novo != anterior) {
        bool confirmado = false;
        // If the widget is gone, `confirmado` stays false and nothing is saved.
        QPointer<QWidget> alvo(context);
        OffUiThread::awaitOnThreadOf(this, [&confirmado, alvo]() -> QCoro::Task<> {
            if (alvo) confirmado = co_await ConfirmacaoTrocaAmbienteServidorDialog::show(alvo);
        });
        if (!confirmado) return;
    }
    service_->atualizaAmbienteServidorCloud(anterior, novo, ip);
}
