#pragma once

#include "app/shared/dtos/cidade_dto.h"

// The cities' exchange with the centralised base (endpoint "cidades"): a deletion travels as
// an update carrying its deletion time. Each call answers the city as the central server
// stored it; failures reach the caller as the client's exceptions.
class ICidadeSincService {
public:
    virtual ~ICidadeSincService() = default;

    virtual CidadeDto post(const CidadeDto& cidade) = 0;
    virtual CidadeDto put(const CidadeDto& cidade) = 0;
};
