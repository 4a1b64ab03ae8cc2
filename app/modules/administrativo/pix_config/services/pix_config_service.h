#pragma once

#include <memory>

#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/shared/services/base_config_service.h"

class ConfiguracaoCatalogoFormasPagamentoService;

// The static PIX settings row. While the centralised base is active a save goes there first
// and what it answers is stored.
class PixConfigService : public BaseConfigService<PixConfigDto, PixConfigRepositoryLocal>, public IPixConfigService {
public:
    // The sync service is needed only while the centralised base is active.
    explicit PixConfigService(
        std::shared_ptr<PixConfigRepositoryLocal> repository = std::make_shared<PixConfigRepositoryLocal>(),
        std::shared_ptr<IRecordSincService<PixConfigDto>> sinc = nullptr,
        std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasCatalogo = nullptr);

    std::optional<PixConfigDto> get() const override { return BaseConfigService::get(); }
    PixConfigDto saveOrUpdate(const PixConfigDto& config) override;

protected:
    std::optional<PixConfigDto> onPostBaseCentralizada(const PixConfigDto& config) override;
    std::optional<PixConfigDto> onPutBaseCentralizada(const PixConfigDto& config, DatabaseExecutor* txn) override;

private:
    std::shared_ptr<IRecordSincService<PixConfigDto>> sinc_;
    std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasCatalogo_;
};
