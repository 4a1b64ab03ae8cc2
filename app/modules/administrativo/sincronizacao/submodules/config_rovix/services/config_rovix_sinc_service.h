#pragma once

#include "app/modules/administrativo/sincronizacao/services/config_polling_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/contracts/config_rovix_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/services/i_config_rovix_sinc_service.h"
#include "app/modules/rovix/repositories/rovix_repository_local.h"

// The driver-app settings' sync; a downloaded record moves the driver-app order poller to the
// device it names (none named stops it).
class ConfigRovixSincService
    : public ConfigPollingSincService<RovixDto, ConfigRovixContract, RovixRepositoryLocal, IConfigRovixSincService> {
public:
    using ConfigPollingSincService::ConfigPollingSincService;

    QString endPoint() const override { return QStringLiteral("ConfigRovix"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do Rovix"); }
};
