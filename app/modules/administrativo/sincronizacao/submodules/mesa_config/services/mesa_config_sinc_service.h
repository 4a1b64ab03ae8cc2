#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/contracts/mesa_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/i_mesa_config_sinc_service.h"

// The configured tables' sync. Every table a download handled is told to the listeners of
// `salvas()` on the user-interface thread, so an open tables screen updates its card; the
// download goes on without waiting for them.
class MesaConfigSincService
    : public RecordSincService<MesaConfigDto, MesaConfigContract, MesaConfigRepositoryLocal, IMesaConfigSincService> {
public:
    explicit MesaConfigSincService(std::shared_ptr<MesaConfigRepositoryLocal> repository)
        : RecordSincService(std::move(repository)) {}

    QString endPoint() const override { return QStringLiteral("mesaConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configuração das mesas"); }

    std::optional<MesaConfigDto> getById(const QString& id) override;

protected:
    void depoisDeSalvar(const MesaConfigDto& mesa) override;
};
