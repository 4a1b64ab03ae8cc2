#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/repositories/geolocalizacao_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/shared/api/i_geo_localizacao_api.h"
#include "app/shared/services/base_service.h"

// Addresses geocoded once: a stored row answers again, whatever its age; otherwise the geocoder
// is asked and its best result (by precision, then its own order) is stored. Only an answer the
// geocoder gave in earnest ("OK", or "ZERO_RESULTS" stored at 0, 0 with no type) is stored: a
// refused key or an exhausted quota gives 0, 0 this time and asks again next time.
class GeolocalizacaoService : public BaseService<GeolocalizacaoDto, GeolocalizacaoRepositoryLocal>,
                              public IGeolocalizacaoService {
public:
    GeolocalizacaoService(std::shared_ptr<GeolocalizacaoRepositoryLocal> repository, std::shared_ptr<IGeoLocalizacaoApi> api)
        : BaseService(std::move(repository)), api_(std::move(api)) {}

    GeolocalizacaoDto getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString& chave) override;
    GeolocalizacaoDto getLocalizacaoEntregador(const QString& idVinculacao) override;

    // The precision's rank, best first: ROOFTOP 1, RANGE_INTERPOLATED 2, GEOMETRIC_CENTER 3,
    // anything else (APPROXIMATE) 99.
    static int rank(const QString& locationType);

private:
    std::shared_ptr<IGeoLocalizacaoApi> api_;
};
