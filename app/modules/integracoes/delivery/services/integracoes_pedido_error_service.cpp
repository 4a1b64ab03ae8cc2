/*
 * Forwards the queue of failed orders to static calls on the local repository and keeps no state
 * of its own. Reads filter by integrator, while writes find their row by the order's id and
 * channel.
 */
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/shared/dtos/base_dto_fields.h"

int IntegracoesPedidoErrorService::getQtdPedidosComErro(const QList<EnumIntegrador>& integradores) const {
    return IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro(integradores);
}

QList<IntegracoesPedidoErrorDto> IntegracoesPedidoErrorService::getByIntegradores(
    const QList<EnumIntegrador>& integradores) const {
    return IntegracoesPedidoErrorRepositoryLocal::getByIntegradores(integradores);
}

void IntegracoesPedidoErrorService::deletar(const IntegracoesPedidoErrorDto& erro) const {
    // One live row per order and channel: the order's row is the record's.
    IntegracoesPedidoErrorRepositoryLocal::deleteByIdPedido(erro.idPedido, erro.integrador, BaseDtoTime::now());
}

// Only the order's id and channel are read from `erro`; the new reason comes from `error`, and the
// caller's record is left unchanged.
void IntegracoesPedidoErrorService::atualizarErro(const IntegracoesPedidoErrorDto& erro, const QString& error) const {
    IntegracoesPedidoErrorRepositoryLocal::atualizarErro(erro.idPedido, erro.integrador, error);
}
