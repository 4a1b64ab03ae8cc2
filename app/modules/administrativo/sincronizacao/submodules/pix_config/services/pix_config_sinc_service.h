#pragma once

#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pix_config/contracts/pix_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/pix_config/services/i_pix_config_sinc_service.h"

class PixConfigSincService
    : public RecordSincService<PixConfigDto, PixConfigContract, PixConfigRepositoryLocal, IPixConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("PixConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do pix"); }
};
