#pragma once

#include <QString>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/dtos/geolocalizacao_dto.h"
#include "app/shared/dtos/endereco_dto.h"

// Geocodes addresses with the store's maps key. Failures reach the caller.
class IGeolocalizacaoService {
public:
    virtual ~IGeolocalizacaoService() = default;
    virtual GeolocalizacaoDto getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString& chave) = 0;
};
