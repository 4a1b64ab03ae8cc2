/*
 * Ties the operators to the record engine and adds a fetch on demand, for records that refer to an
 * operator this device may lack. That fetch ends in the same sincFromCloud path as a feed entry,
 * so both store the row alike.
 */
#pragma once

#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/contracts/operador_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/services/i_operador_sinc_service.h"

class OperadorSincService
    : public RecordSincService<OperadorDto, OperadorContract, IOperadorRepositoryLocal, IOperadorSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("operadores"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("usuários"); }

    void sincFromCloudCasoNaoExistirLocalmente(const QString& idOperador) override;
};
