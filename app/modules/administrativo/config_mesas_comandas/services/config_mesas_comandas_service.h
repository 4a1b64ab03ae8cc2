#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/i_config_mesas_comandas_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// The tables-and-tabs settings row. A save hands the stored settings to `aoSalvar` (the
// application-wide copy the counter, the dashboard and the tables screens read), so the
// rest of the program follows at once; a failure there is only logged, the save stands. A read
// that finds the row hands it to `aoLer` (the same copy, not waited for): a row written beneath
// the application (a new device's initial download, a sandbox's seed) otherwise showed the
// dashboard's tables button while the tables screen, reading the copy, found no settings.
class ConfigMesasComandasService : public BaseConfigService<ConfigMesasComandasDto, ConfigMesasComandasRepositoryLocal>,
                                   public IConfigMesasComandasService {
public:
    using AoSalvar = std::function<void(const ConfigMesasComandasDto&)>;

    explicit ConfigMesasComandasService(
        std::shared_ptr<ConfigMesasComandasRepositoryLocal> repository = std::make_shared<ConfigMesasComandasRepositoryLocal>(),
        std::shared_ptr<IConfigMesasComandasSincService> sinc = nullptr, AoSalvar aoSalvar = {}, AoSalvar aoLer = {});

    std::optional<ConfigMesasComandasDto> get() const override;
    ConfigMesasComandasDto saveOrUpdate(const ConfigMesasComandasDto& config) override;

protected:
    std::optional<ConfigMesasComandasDto> onPostBaseCentralizada(const ConfigMesasComandasDto& config) override;
    std::optional<ConfigMesasComandasDto> onPutBaseCentralizada(const ConfigMesasComandasDto& config,
                                                                DatabaseExecutor* txn) override;

private:
    std::shared_ptr<IConfigMesasComandasSincService> sinc_;
    AoSalvar aoSalvar_;
    AoSalvar aoLer_;
};
