/*
 * Joins the generic number service, which does the work, to the interface the controller uses. The
 * overrides are needed because the functions inherited from the template base do not implement the
 * interface's pure virtual ones.
 */
#pragma once

#include "app/modules/administrativo/config_mesas_comandas/services/numero_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/i_comanda_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/services/i_comanda_config_sinc_service.h"

// The configured tabs.
class ComandaConfigService
    : public NumeroConfigService<ComandaConfigDto, ComandaConfigRepositoryLocal, IComandaConfigSincService>,
      public IComandaConfigService {
public:
    // Either argument may be omitted; without a sync service a null pointer is passed on to the
    // base.
    explicit ComandaConfigService(
        std::shared_ptr<ComandaConfigRepositoryLocal> repository = std::make_shared<ComandaConfigRepositoryLocal>(),
        std::shared_ptr<IComandaConfigSincService> sinc = nullptr)
        : NumeroConfigService(std::move(repository), std::move(sinc)) {}

    // The qualified name calls the base version directly. Unqualified, this method would call
    // itself without end; the same holds for the forwarding methods below.
    QList<ComandaConfigDto> getAll() const override { return NumeroConfigService::getAll(); }
    ComandaConfigDto saveOrUpdate(const ComandaConfigDto& comanda) override {
        return NumeroConfigService::saveOrUpdate(comanda);
    }
    void deleteRecord(const ComandaConfigDto& comanda) override { NumeroConfigService::deleteRecord(comanda); }
    std::optional<ComandaConfigDto> getByNumero(int numero) const override {
        return NumeroConfigService::getByNumero(numero);
    }
};
