#pragma once

#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"

// The units' exchange with the centralised base (endpoint "unidades"). Each call answers the
// unit as the central server stored it; failures reach the caller as the client's exceptions.
class IUnidadeSincService {
public:
    virtual ~IUnidadeSincService() = default;

    virtual ProdUnidadeDto post(const ProdUnidadeDto& unidade) = 0;
    virtual ProdUnidadeDto put(const ProdUnidadeDto& unidade) = 0;
};
