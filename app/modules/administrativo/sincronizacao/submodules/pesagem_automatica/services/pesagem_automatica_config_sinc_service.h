#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/contracts/pesagem_automatica_contracts.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/i_pesagem_automatica_sinc_services.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_config_repository.h"

class PesagemAutomaticaConfigSincService
    : public RecordSincService<PesagemAutomaticaConfigDto, PesagemAutomaticaConfigContract,
                               PesagemAutomaticaConfigRepository> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("PesagemAutomaticaConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do Vavaved Avavadived"); }
};
