#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/shared/utils/logger.h"

namespace delivery_controller_sincronizacao_ifood {
namespace {

// The reload after a run: the banner and the rows follow it, and its failure is only logged, the
// run itself having succeeded.
QCoro::Task<> recarregar(QPointer<DeliveryController> controller) {
    if (!controller) co_return;
    try {
        QCoro::Task<> carga = controller->load();
        co_await std::move(carga);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

}  // namespace
}  // namespace delivery_controller_sincronizacao_ifood

QCoro::Task<> DeliveryController::sincronizarComIFood() {
    QPointer<DeliveryController> self(this);
    // The worker holds the run and the context itself: the board may close while it runs.
    std::function<void()> run = [servico = s_.sincronizacaoIFood, context = sincronizacaoIFood_] {
        servico->sincronizar(*context);
    };
    QCoro::Task<> sincronizacao = delivery_controller::noTrabalhador(std::move(run));
    co_await std::move(sincronizacao);
    if (self) delivery_controller_sincronizacao_ifood::recarregar(self);
}

void DeliveryController::setCancel(bool cancelado) { sincronizacaoIFood_->cancelado = cancelado; }
