#pragma once

#include "app/modules/administrativo/sincronizacao/services/config_polling_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/contracts/config_rovix_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/services/i_config_rovix_sinc_service.h"
#include "app/modules/rovix/repositories/rovix_repository_local.h"
#include "app/modules/rovix/services/polling_rovix_service.h"

// The driver-app settings' sync; a downloaded record moves the driver-app order poller to the
// device it names (none named stops it). There it starts as every start of it does: only while
// a driver of `entregadores` (the drivers as stored, read on the interface thread) is linked to
// the app and has it switched on.
class ConfigRovixSincService
    : public ConfigPollingSincService<RovixDto, ConfigRovixContract, RovixRepositoryLocal, IConfigRovixSincService> {
public:
    ConfigRovixSincService(std::shared_ptr<RovixRepositoryLocal> repository, std::function<PollingRovixService*()> polling,
                           std::function<QList<EntregadorConfigDto>()> entregadores)
        : ConfigPollingSincService(
              std::move(repository), [polling]() -> Polling* { return polling ? polling() : nullptr; },
              [polling, entregadores = std::move(entregadores)](Polling&) {
                  if (PollingRovixService* p = polling ? polling() : nullptr)
                      p->iniciar(entregadores ? entregadores() : QList<EntregadorConfigDto>());
              }) {}

    QString endPoint() const override { return QStringLiteral("ConfigRovix"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do Rovix"); }
};
