#pragma once

#include <memory>

#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/i_geo_localizacao_api.h"

// Reads the settings row of this device's database. The key is checked through the geocoding
// client; without one no key can be shown to work, so none is taken as valid.
class RovixService : public IRovixService {
public:
    explicit RovixService(std::shared_ptr<IGeoLocalizacaoApi> geoLocalizacaoApi = nullptr)
        : geoLocalizacaoApi_(std::move(geoLocalizacaoApi)) {}

    std::optional<RovixDto> get() const override;
    bool validarChave(const QString& chave) const override;

private:
    std::shared_ptr<IGeoLocalizacaoApi> geoLocalizacaoApi_;
};
