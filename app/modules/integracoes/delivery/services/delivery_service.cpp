/*
 * Judges whether a sale can still be changed here in two steps that the caller joins:
 * validarVendasComCloud looks for a newer copy, and recusa turns such a copy into a refusal text.
 * In both, nullopt means nothing stands in the way.
 */
#include "app/modules/integracoes/delivery/services/delivery_service.h"

#include "pkg_utils/exceptions/app_exception.h"

DeliveryService::DeliveryService(std::function<bool()> baseCentralizadaAtiva, std::shared_ptr<IVendaVersoesCloud> cloud)
    : baseCentralizadaAtiva_(std::move(baseCentralizadaAtiva)), cloud_(std::move(cloud)) {}

std::optional<VendaDto> DeliveryService::validarVendasComCloud(const VendaDto& venda) const {
    // An empty function counts as the base being off; calling it would throw
    // std::bad_function_call.
    if (!baseCentralizadaAtiva_ || !baseCentralizadaAtiva_()) return std::nullopt;
    if (!cloud_) throw AppException(QStringLiteral("Não foi possível se comunicar com o servidor."));
    if (cloud_->validarVersoesVendasCloud(venda)) return std::nullopt;
    // A sale never stored here has no other version to take.
    if (!venda.base || venda.base->id.isEmpty() || !venda.base->dataHoraCriado.isValid()) return std::nullopt;
    return cloud_->buscarVersoesAtualizadasCloud(venda);
}

std::optional<QString> DeliveryService::recusa(const VendaDto& nuvem) {
    // Tested before deletion, so a copy both finished and deleted is reported as finished or paid.
    if (nuvem.dataHoraFinalizada.isValid()) {
        if (nuvem.delivery && nuvem.delivery->status == EnumDeliveryPedidoStatus::finalizado)
            return QStringLiteral("A venda foi finalizada por outro dispositivo.");
        return QStringLiteral("A venda já foi paga por outro dispositivo.");
    }
    if (nuvem.base && nuvem.base->isDeleted()) return QStringLiteral("A venda foi excluída por outro dispositivo.");
    return std::nullopt;
}
