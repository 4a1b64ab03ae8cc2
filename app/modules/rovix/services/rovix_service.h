#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/services/i_config_rovix_sinc_service.h"
#include "app/modules/rovix/repositories/rovix_repository_local.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/i_geo_localizacao_api.h"
#include "app/shared/services/base_config_service.h"

// The settings row of this device's database. While the centralised base is active a save is
// posted (new) or put (stored) there first and only the answer's id and times are taken: the
// values stay those the operator saved. The key is checked through the geocoding client;
// without one no key can be shown to work, so none is taken as valid.
class RovixService
    : public WriteThroughService<RovixDto, RovixRepositoryLocal, BaseConfigService, IConfigRovixSincService>,
      public IRovixService {
public:
    // The sync service is needed only while the centralised base is active.
    explicit RovixService(std::shared_ptr<IGeoLocalizacaoApi> geoLocalizacaoApi = nullptr,
                          std::shared_ptr<RovixRepositoryLocal> repository = std::make_shared<RovixRepositoryLocal>(),
                          std::shared_ptr<IConfigRovixSincService> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)), geoLocalizacaoApi_(std::move(geoLocalizacaoApi)) {}

    std::optional<RovixDto> get() const override { return BaseConfigService::get(); }
    // The table keeps one row: a copy made before the row existed (the settings page and a
    // driver's page each start from a fresh one) updates the row saved meanwhile.
    RovixDto saveOrUpdate(const RovixDto& config) override;
    bool validarChave(const QString& chave) const override;

protected:
    std::optional<RovixDto> onPostBaseCentralizada(const RovixDto& config) override;
    std::optional<RovixDto> onPutBaseCentralizada(const RovixDto& config, DatabaseExecutor* txn) override;

private:
    std::shared_ptr<IGeoLocalizacaoApi> geoLocalizacaoApi_;
};
