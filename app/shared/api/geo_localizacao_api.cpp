/*
 * Sends each geocoding GET through a fresh cloud client aimed at the configured address.
 */
#include "app/shared/api/geo_localizacao_api.h"

#include "app/shared/api/api.h"

nlohmann::ordered_json GeoLocalizacaoApi::get(const QString& caminho) {
    Api api;
    api.baseAddress = qEnvironmentVariable(kBaseUrlSetting, QString::fromLatin1(kDefaultBaseUrl));
    return api.get(caminho);
}
