/*
 * Keeps a count and a sum obtained from one injected reader, and requests the base class's delayed
 * refresh for each saved sale. execute() serves both load() and that refresh, leaving failures to
 * whichever awaits it.
 */
#include "app/modules/dashboard/controllers/dashboard_contagem_card_controller.h"

#include <QPointer>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

DashboardContagemCardController::DashboardContagemCardController(std::function<Contagem()> ler,
                                                                 std::shared_ptr<IVendaSincService> vendaSinc, QObject* parent)
    : DashboardCardItemController(parent), ler_(std::move(ler)), vendaSinc_(std::move(vendaSinc)) {
    if (vendaSinc_) vendasSalvas_ = vendaSinc_->salvas().listenSaved([this](const VendaDto&) { atualizar(); });
}

QCoro::Task<> DashboardContagemCardController::execute() {
    QPointer<DashboardContagemCardController> self(this);
    auto lida = std::make_shared<Contagem>();
    // Works on its own copy of the reader and on shared storage, so the card may be destroyed
    // meanwhile.
    std::function<void()> ler = [ler = ler_, lida] { *lida = ler(); };
    auto aguardaLeitura = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaLeitura);
    // Leaves before the assignments, so a failure keeps the previous figures.
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    valorTotal_ = lida->valorTotal;
    quantidade_ = lida->quantidade;
    emit changed();
}
