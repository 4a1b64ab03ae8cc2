#pragma once

#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/contracts/conta_digital_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/services/i_conta_digital_config_sinc_service.h"

class ContaDigitalConfigSincService
    : public RecordSincService<ContaDigitalConfigDto, ContaDigitalConfigContract, ContaDigitalConfigRepositoryLocal,
                               IContaDigitalConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("configContaDigital"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações da Conta Digital"); }
};
