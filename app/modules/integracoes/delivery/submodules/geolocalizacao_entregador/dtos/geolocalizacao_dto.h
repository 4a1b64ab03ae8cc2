#pragma once

#include <QString>

// Where an address lies, as the geocoder placed it; `locationType` is the geocoder's own word
// for how exactly ("APPROXIMATE", "GEOMETRIC_CENTER", ...).
struct GeolocalizacaoDto {
    double latitude = 0;
    double longitude = 0;
    QString locationType;
};
