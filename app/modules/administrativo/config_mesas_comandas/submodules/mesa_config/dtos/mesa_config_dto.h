#pragma once

#include "app/shared/dtos/i_base_dto.h"

// A configured restaurant table. Removed tables stay as soft-deleted rows, so the services
// that refer to them keep their link.
class MesaConfigDto : public IBaseDto {
public:
    // Without base fields the table gets fresh ones: a new id, no times.
    explicit MesaConfigDto(std::optional<BaseDtoFields> base = std::nullopt, int numero = 0, bool bloqueada = false,
                           int versao = 1);

    int numero = 0;
    // A blocked table takes no service and no digital-menu order.
    bool bloqueada = false;
    // Raised by one at every save, so devices sharing the tables see who changed it last.
    int versao = 1;
};
