#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"

int IntegracoesPedidoErrorService::getQtdPedidosComErro(const QList<EnumIntegrador>& integradores) const {
    return IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro(integradores);
}

QList<IntegracoesPedidoErrorDto> IntegracoesPedidoErrorService::getByIntegradores(
    const QList<EnumIntegrador>& integradores) const {
    return IntegracoesPedidoErrorRepositoryLocal::getByIntegradores(integradores);
}
