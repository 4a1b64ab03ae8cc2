#pragma once

#include "app/shared/api/i_geo_localizacao_api.h"

// The maps provider's geocoding API over the cloud client: no key header and no token of its
// own (callers put the store's key in the query), the device-information headers. Blocking:
// run it off the user-interface thread.
class GeoLocalizacaoApi : public IGeoLocalizacaoApi {
public:
    // Environment setting with the API's root address; the provider's public one when unset.
    static constexpr const char* kBaseUrlSetting = "OSKEL_GEOLOCALIZACAO_API_URL";
    static constexpr const char* kDefaultBaseUrl = "https://maps.googleapis.com/";

    nlohmann::ordered_json get(const QString& caminho) override;
};
