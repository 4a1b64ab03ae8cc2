#include "app/modules/dorvak/controllers/autorizar_dorvak_controller.h"

#include <QPointer>

#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/shared/api/dorvak/base_http.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

AutorizarDorvakController::AutorizarDorvakController(std::shared_ptr<DorvakService> dorvak, QObject* parent)
    : QObject(parent), dorvak_(std::move(dorvak)) {
    timer_.setInterval(kIntervaloMs);
    connect(&timer_, &AppTimer::timeout, this, &AutorizarDorvakController::consultar);
}

AutorizarDorvakController::~AutorizarDorvakController() { dispose(); }

QCoro::Task<> AutorizarDorvakController::load() {
    QPointer<AutorizarDorvakController> self(this);
    loading_ = true;
    emit changed();
    auto par = std::make_shared<std::optional<SsoIntegracaoContract>>();
    std::function<void()> preparar = [dorvak = dorvak_, par] { *par = dorvak->getSsoIntegracao(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(preparar));
    if (!self || disposed_) co_return;
    ssoIntegracao_ = *par;
    startPolling();
    loading_ = false;
    emit changed();
    if (falha) falhar(falha);
}

QString AutorizarDorvakController::externalUrl() const {
    if (!ssoIntegracao_) throw AppException(QStringLiteral("Falha ao gerar URL de integração com o Fenmar."));
    // Base64 and hexadecimal travel as they are: the front end reads them back unchanged.
    return DorvakApi::frontUrl() + QStringLiteral("/integracao?sso=") + ssoIntegracao_->sso + QStringLiteral("&sig=") + ssoIntegracao_->sig;
}

void AutorizarDorvakController::dispose() {
    disposed_ = true;
    stopPolling();
    onException = {};
}

void AutorizarDorvakController::startPolling() {
    stopPolling();
    if (ssoIntegracao_) timer_.start();
}

void AutorizarDorvakController::stopPolling() { timer_.stop(); }

void AutorizarDorvakController::consultar() {
    // A slow answer is never overtaken by the next tick.
    if (consultando_ || disposed_ || !ssoIntegracao_) return;
    consultando_ = true;
    auto token = std::make_shared<std::optional<QString>>();
    OffUiThread::run(
        this, [dorvak = dorvak_, par = *ssoIntegracao_, token] { *token = dorvak->confirmarIntegracao(par); },
        [this, token](std::exception_ptr falha) {
            consultando_ = false;
            if (disposed_) return;
            if (falha) {
                try {
                    std::rethrow_exception(falha);
                } catch (const HttpException& e) {
                    if (e.statusCode() == 404) return;  // not authorised yet
                } catch (...) {
                }
                stopPolling();
                try {
                    std::rethrow_exception(falha);
                } catch (const std::exception& e) {
                    Logger::saveLogFile(e, QString(), /*isMessage=*/true);
                }
                falhar(falha);
                return;
            }
            if (!*token || token->value().trimmed().isEmpty()) return;
            stopPolling();
            emit autorizado(**token);
        });
}

void AutorizarDorvakController::falhar(std::exception_ptr falha) {
    if (onException) onException(falha);
}
