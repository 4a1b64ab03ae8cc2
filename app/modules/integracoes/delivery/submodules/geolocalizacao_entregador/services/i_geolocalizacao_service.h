#pragma once

#include <QString>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/dtos/geolocalizacao_dto.h"
#include "app/shared/dtos/endereco_dto.h"

// Geocodes addresses with the store's maps key. Failures reach the caller.
class IGeolocalizacaoService {
public:
    virtual ~IGeolocalizacaoService() = default;
    virtual GeolocalizacaoDto getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString& chave) = 0;
    // The driver's last position as the driver app reports it (its consultation key); nothing
    // of it is stored. An answer without "lat" and "lon" as numbers is a failure.
    virtual GeolocalizacaoDto getLocalizacaoEntregador(const QString& idVinculacao) = 0;
};
