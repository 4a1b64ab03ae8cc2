#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/exceptions/operation_canceled_exception.h"

namespace {

QString idPedido(const VendaDto& venda) { return venda.base ? venda.base->id : QString(); }

QDateTime versao(const VendaDto& venda) { return venda.base ? venda.base->dataHoraUltimaAlteracao : QDateTime(); }

}  // namespace

DeliveryController::DeliveryController(Fontes fontes) : fontes_(std::move(fontes)) {}

void DeliveryController::buscarTaxaDelivery() { taxas_ = fontes_.taxasDelivery ? fontes_.taxasDelivery() : QList<TaxaDeliveryDto>{}; }

bool DeliveryController::possuiEntregadorCadastrado() const {
    return fontes_.possuiEntregadorCadastrado && fontes_.possuiEntregadorCadastrado();
}

void DeliveryController::updatePedido(const VendaDto& venda) {
    const QString id = idPedido(venda);
    for (int i = 0; i < pedidos_.size(); ++i) {
        if (idPedido(pedidos_.at(i)) != id) continue;
        if (venda.vendaCancelada.value_or(false)) pedidos_.removeAt(i);
        else if (versao(venda) > versao(pedidos_.at(i))) pedidos_[i] = venda;
        return;
    }
    if (!venda.vendaCancelada.value_or(false)) pedidos_ << venda;
}

void DeliveryController::adicionarNovoPedido(const VendaDto& venda) {
    const QString id = idPedido(venda);
    for (VendaDto& pedido : pedidos_)
        if (idPedido(pedido) == id) {
            pedido = venda;
            return;
        }
    pedidos_ << venda;
}

void DeliveryController::enviarPedidoEntregador(VendaStore& venda) {
    const std::shared_ptr<VendaDeliveryStore>& delivery = venda.delivery();
    if (!delivery || !(delivery->statusEmProntoParaEntregar() || delivery->statusEmSaiuParaEntrega()))
        throw OperationCanceledException(QStringLiteral("O pedido não está pronto para entrega."));
    const std::optional<RovixDto> rovix = fontes_.rovixService ? fontes_.rovixService->get() : std::nullopt;
    if (!rovix || !rovix->rovixHabilitado)
        throw OperationCanceledException(QStringLiteral("O aplicativo do entregador não está habilitado."));
    if (!venda.possuiVinculacaoERovixHabilitado())
        throw OperationCanceledException(QStringLiteral("O entregador não utiliza o aplicativo."));
    // The driver app's client is not part of this build: an order that should go there is not
    // marked as sent, and the operator is told.
    throw AppException(QStringLiteral("Erro ao enviar pedido: o envio ao aplicativo do entregador não está disponível."));
}
