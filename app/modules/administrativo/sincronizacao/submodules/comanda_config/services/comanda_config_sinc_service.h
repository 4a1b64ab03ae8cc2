/*
 * Binds the generic record sync to configured tabs, naming their DTO, contract, repository and
 * interface; the class itself adds the end point and a description.
 */
#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/contracts/comanda_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/services/i_comanda_config_sinc_service.h"

// The configured tabs' sync.
class ComandaConfigSincService : public RecordSincService<ComandaConfigDto, ComandaConfigContract,
                                                          ComandaConfigRepositoryLocal, IComandaConfigSincService> {
public:
    // Shares ownership of the repository and hands it straight to the base; explicit keeps a bare
    // pointer from turning into a service unnoticed.
    explicit ComandaConfigSincService(std::shared_ptr<ComandaConfigRepositoryLocal> repository)
        : RecordSincService(std::move(repository)) {}

    // Has to match the server's name, capital letter included.
    QString endPoint() const override { return QStringLiteral("comandaConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configuração das comandas"); }
};
