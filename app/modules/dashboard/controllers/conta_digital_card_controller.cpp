/*
 * Reads the digital account's balance off the interface's thread and publishes it in two steps:
 * empty while the read runs, then the result. A sale reported by the synchronization service that
 * mudaSaldo accepts asks for another update through atualizar.
 */
#include "app/modules/dashboard/controllers/conta_digital_card_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

ContaDigitalCardController::ContaDigitalCardController(std::shared_ptr<IContaDigitalConfigService> service,
                                                       std::shared_ptr<IVendaSincService> vendaSinc, QObject* parent)
    : DashboardCardItemController(parent), service_(std::move(service)), vendaSinc_(std::move(vendaSinc)) {
    if (vendaSinc_)
        vendasSalvas_ = vendaSinc_->salvas().listenSaved([this](const VendaDto& venda) {
            if (mudaSaldo(venda)) atualizar();
        });
}

// Both parts are needed: a delivery with a catalogue id and at least one payment whose transaction
// is active. A catalogue sale without such a payment, or such a payment on a sale without
// delivery, starts no read.
bool ContaDigitalCardController::mudaSaldo(const VendaDto& venda) {
    const QList<VendaFormaPagamentoDto>& formas = venda.pagamento.todas();
    return venda.delivery && !venda.delivery->idCatalogoOnline.isEmpty() &&
           std::any_of(formas.cbegin(), formas.cend(), [](const VendaFormaPagamentoDto& forma) { return forma.transacaoAtiva(); });
}

QCoro::Task<> ContaDigitalCardController::execute() {
    QPointer<ContaDigitalCardController> self(this);
    // The old balance is dropped before the read, so a failure leaves none instead of an outdated
    // amount.
    saldo_.reset();
    emit changed();
    auto lido = std::make_shared<std::optional<ContaDigitalSaldoDto>>();
    std::function<void()> ler = [service = service_, lido] {
        const std::optional<ContaDigitalConfigDto> config = service->get();
        // A missing or disabled account leaves the holder empty and asks for no balance.
        if (config && config->habilitado) *lido = service->getSaldo(config->token);
    };
    auto aguardaLeitura = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaLeitura);
    if (falha) std::rethrow_exception(falha);
    // The controller may have been destroyed during the wait; the read had its own references to
    // the service and the holder.
    if (!self) co_return;
    saldo_ = *lido;
    emit changed();
}
