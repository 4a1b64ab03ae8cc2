#pragma once

#include "app/shared/dtos/i_base_dto.h"

// A configured tab number. Removed tabs stay as soft-deleted rows.
class ComandaConfigDto : public IBaseDto {
public:
    // Without base fields the tab gets fresh ones: a new id, no times.
    explicit ComandaConfigDto(std::optional<BaseDtoFields> base = std::nullopt, int numero = 0);

    int numero = 0;
};
