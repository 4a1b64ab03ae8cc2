#pragma once

#include <QList>

#include "app/modules/integracoes/delivery/dtos/integracoes_pedido_error_dto.h"

// The queue of orders that failed to import.
class IIntegracoesPedidoErrorService {
public:
    virtual ~IIntegracoesPedidoErrorService() = default;
    // The live failed orders of those integrators; of every integrator when the list is empty.
    virtual int getQtdPedidosComErro(const QList<EnumIntegrador>& integradores) const = 0;
    virtual QList<IntegracoesPedidoErrorDto> getByIntegradores(const QList<EnumIntegrador>& integradores) const = 0;
    // Drops the order from the queue (its live row on its channel is marked deleted).
    virtual void deletar(const IntegracoesPedidoErrorDto& erro) const = 0;
    // Rewrites why the order's live row failed (a retry that failed again).
    virtual void atualizarErro(const IntegracoesPedidoErrorDto& erro, const QString& error) const = 0;
};

class IntegracoesPedidoErrorService : public IIntegracoesPedidoErrorService {
public:
    int getQtdPedidosComErro(const QList<EnumIntegrador>& integradores) const override;
    QList<IntegracoesPedidoErrorDto> getByIntegradores(const QList<EnumIntegrador>& integradores) const override;
    void deletar(const IntegracoesPedidoErrorDto& erro) const override;
    void atualizarErro(const IntegracoesPedidoErrorDto& erro, const QString& error) const override;
};
