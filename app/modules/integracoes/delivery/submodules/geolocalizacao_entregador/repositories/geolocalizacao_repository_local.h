#pragma once

class Batch;

// Geocoded delivery addresses, so each address is asked of the map service once.
class GeolocalizacaoRepositoryLocal {
public:
    static void create(Batch& batch);
};
