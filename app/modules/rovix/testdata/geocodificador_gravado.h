#pragma once

#include <QStringList>

#include "app/shared/api/i_geo_localizacao_api.h"

// The maps provider's geocoding API: answers the key check with `status` and keeps each path.
class GeocodificadorGravado : public IGeoLocalizacaoApi {
public:
    nlohmann::ordered_json get(const QString& caminho) override {
        caminhos << caminho;
        return status;
    }
    QStringList caminhos;
    nlohmann::ordered_json status = {{"status", "OK"}};
};
