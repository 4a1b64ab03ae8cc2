/*
 * Gives the generic sync service the end point and the label for the company's devices. The
 * behaviour and the constructors are inherited from BaseSincService, not from the
 * RecordSincService that other entities here build on.
 */
#pragma once

#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dispositivo_cliente/contracts/dispositivo_cliente_contract.h"

// The company's devices reach the cloud through the queue only, never written through.
class DispositivoClienteSincService
    : public BaseSincService<DispositivoClienteDto, DispositivoClienteContract, DispositivoClienteRepositoryLocal> {
public:
    using BaseSincService::BaseSincService;

    QString endPoint() const override { return QStringLiteral("DispositivosCliente"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("dispositivos da sincronização"); }
};
