/*
 * Binds the generic record sync to customers. The contract given here also writes and reads the
 * addresses, so they need no service of their own.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cliente/contracts/cliente_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/cliente/services/i_cliente_sinc_service.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"

class ClienteSincService
    : public RecordSincService<ClienteDto, ClienteContract, ClienteRepositoryLocal, IClienteSincService> {
public:
    using RecordSincService::RecordSincService;

    /* Chosen by the centralised base; the description below may change without touching the
       exchange. */
    QString endPoint() const override { return QStringLiteral("clientes"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("clientes"); }
};
