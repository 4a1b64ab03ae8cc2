#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/utils/logger.h"

namespace venda_catalogo_online_detalhe {

bool pedidoDoCatalogoOnline(const VendaDto& venda) {
    return venda.delivery && !venda.delivery->idCatalogoOnline.isEmpty();
}

}  // namespace venda_catalogo_online_detalhe

void VendaService::atualizarStatusPedidoCatalogoOnline(const VendaDto& venda) {
    // Without the platform's client the order's status stays on this device only.
    if (!venda_catalogo_online_detalhe::pedidoDoCatalogoOnline(venda) || !d_.catalogoOnlineApi) return;
    const QString& idPedido = venda.delivery->idCatalogoOnline;
    nlohmann::ordered_json corpo;
    corpo["status"] = venda.delivery->status
                          ? nlohmann::ordered_json(EnumDeliveryPedidoStatusHelper::statusCatalogoOnline(*venda.delivery->status))
                          : nlohmann::ordered_json(nullptr);
    try {
        d_.catalogoOnlineApi->put(QStringLiteral("Pedidos/atualizarStatus/") + idPedido, corpo);
    } catch (const ApiException& e) {
        if (e.code() != 422) throw;
        // An order older than the store's move to the current platform is not known there.
        const std::optional<ConfiguracaoCatalogoDto> config =
            d_.configuracaoCatalogo ? d_.configuracaoCatalogo->get() : std::nullopt;
        bool pedidoOk = false;
        bool migracaoOk = false;
        const qlonglong pedido = idPedido.toLongLong(&pedidoOk);
        const qlonglong migracao = config ? config->ultimoIdPedidoMigracao.toLongLong(&migracaoOk) : 0;
        if (pedidoOk && migracaoOk && pedido <= migracao) return;
        Logger::saveLogFile(e.message().isNull() ? QString(QLatin1String("")) : e.message());
        throw AppException(e.message());
    }
}

void VendaService::cancelarPedidoCatalogoOnline(const VendaDto& venda) {
    if (venda_catalogo_online_detalhe::pedidoDoCatalogoOnline(venda) && d_.pedidosCatalogoOnline)
        d_.pedidosCatalogoOnline->cancelarPedido(venda);
}
