#pragma once

#include "app/modules/produto/submodules/prod_foto/dtos/prod_foto_dto.h"

// The product photos' exchange with the centralised base (endpoint "prodFotos"). Each call
// answers the record as the central server stored it.
class IProdFotoSincService {
public:
    virtual ~IProdFotoSincService() = default;

    virtual ProdFotoDto post(const ProdFotoDto& foto) = 0;
    virtual ProdFotoDto put(const ProdFotoDto& foto) = 0;
};
