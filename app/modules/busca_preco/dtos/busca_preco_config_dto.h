#pragma once

#include "app/shared/dtos/i_base_dto.h"

// The price checker's settings.
class BuscaPrecoConfigDto : public IBaseDto {
public:
    // In clear here; encrypted only in its table and in the cloud.
    QString senha;
};
