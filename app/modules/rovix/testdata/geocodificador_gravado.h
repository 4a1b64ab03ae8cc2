#pragma once

#include <QStringList>

#include "app/shared/api/i_geo_localizacao_api.h"
#include "pkg_utils/exceptions/app_exception.h"

// The maps provider's geocoding API: answers the key check with `status` and keeps each path;
// with `falha` every request fails as an unreachable service does.
class GeocodificadorGravado : public IGeoLocalizacaoApi {
public:
    nlohmann::ordered_json get(const QString& caminho) override {
        caminhos << caminho;
        if (falha) throw AppException(QStringLiteral("Sem comunicação com a internet."));
        return status;
    }
    QStringList caminhos;
    nlohmann::ordered_json status = {{"status", "OK"}};
    bool falha = false;
};
