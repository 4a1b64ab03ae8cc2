#pragma once

#include "app/modules/administrativo/config_mesas_comandas/services/numero_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/i_mesa_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/i_mesa_config_sinc_service.h"

// The configured tables. Every save, alone or inside a caller's transaction, raises the
// table's version by one before it is written, so a table added with version 1 is first
// stored with version 2.
class MesaConfigService : public NumeroConfigService<MesaConfigDto, MesaConfigRepositoryLocal, IMesaConfigSincService>,
                          public IMesaConfigService {
public:
    explicit MesaConfigService(
        std::shared_ptr<MesaConfigRepositoryLocal> repository = std::make_shared<MesaConfigRepositoryLocal>(),
        std::shared_ptr<IMesaConfigSincService> sinc = nullptr)
        : NumeroConfigService(std::move(repository), std::move(sinc)) {}

    QList<MesaConfigDto> getAll() const override { return NumeroConfigService::getAll(); }
    MesaConfigDto saveOrUpdate(const MesaConfigDto& mesa) override {
        return NumeroConfigService::saveOrUpdate(comVersaoSeguinte(mesa));
    }
    MesaConfigDto saveOrUpdateInTransaction(const MesaConfigDto& mesa, DatabaseExecutor& txn) override {
        return NumeroConfigService::saveOrUpdateInTransaction(comVersaoSeguinte(mesa), txn);
    }
    void deleteRecord(const MesaConfigDto& mesa) override { NumeroConfigService::deleteRecord(mesa); }

private:
    static MesaConfigDto comVersaoSeguinte(MesaConfigDto mesa) {
        ++mesa.versao;
        return mesa;
    }
};
