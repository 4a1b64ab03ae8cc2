#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// Where an address lies, as the geocoder placed it (a row of geolocalizacao_endereco): the
// address's parts as they were looked up (lower case, trimmed) and `locationType`, the
// geocoder's own word for how exactly ("ROOFTOP", "APPROXIMATE", ...), empty when it found
// nothing.
class GeolocalizacaoDto : public IBaseDto {
public:
    GeolocalizacaoDto() = default;
    GeolocalizacaoDto(double lat, double lon, QString tipo = {})
        : latitude(lat), longitude(lon), locationType(std::move(tipo)) {}

    double latitude = 0;
    double longitude = 0;
    QString logradouro;
    QString numero;
    QString bairro;
    QString cidade;
    QString estado;
    QString locationType;
};
