/*
 * Puts deleting and restoring a delivery sale behind one cash-session check, then leaves the work
 * to the sale service. In `excluir` the refusals come before `cancelar` and the marketplace mark
 * after it.
 */
#include "app/modules/integracoes/delivery/services/exclusao_pedido_delivery.h"

#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/exceptions/nao_pertence_caixa_exception.h"

void ExclusaoPedidoDelivery::verificarCaixa(const VendaDto& venda, const QString& recusa) const {
    const std::optional<FechamentoCaixaDto> caixa = d_.fechamentoCaixa->getCurrent(venda.idDispositivo);
    const QDateTime& finalizada = venda.dataHoraFinalizada;
    // An unfinished sale passes, and so does a device with no current session. For a sale finished
    // at 11:00, an open session begun at 08:00 passes and one begun at 14:00 refuses.
    if (finalizada.isValid() && caixa &&
        (!caixa->aberto() || (caixa->dataAbertura.isValid() && caixa->dataAbertura > finalizada)))
        throw NaoPertenceCaixaException(recusa);
}

VendaDto ExclusaoPedidoDelivery::restaurar(VendaDto& venda) const {
    verificarCaixa(venda, QStringLiteral("Não é possível restaurar uma venda incluída em um caixa já fechado."));
    return d_.vendaService->restaurar(venda);
}

bool ExclusaoPedidoDelivery::excluir(VendaDto& venda, const std::optional<QString>& motivo, bool canceladoPeloIFood) const {
    verificarCaixa(venda, QStringLiteral("Não é possível excluir uma venda incluída em um caixa já fechado."));
    if (venda.existeCrediarioLiquidado.value_or(false))
        throw CrediarioLiquidadoException();
    // Worked out before `cancelar`, which receives the same modifiable `venda`.
    const bool iFood = venda.delivery && venda.delivery->iFood && !venda.delivery->iFood->id.isNull();
    if (!d_.vendaService->cancelar(venda)) return false;
    if (iFood) d_.vendaRepository->deletePedidoIFood(venda, canceladoPeloIFood, motivo.value_or(QString()));
    return true;
}
