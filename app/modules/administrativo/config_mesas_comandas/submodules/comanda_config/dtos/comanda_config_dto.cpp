/*
 * Gives each tab base fields, generating an id when none come in.
 */
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"

#include "app/shared/dtos/uuid.h"

ComandaConfigDto::ComandaConfigDto(std::optional<BaseDtoFields> base, int numero) : numero(numero) {
    // `this->` reaches the member hidden by the parameter.
    this->base = base ? std::move(base) : std::optional<BaseDtoFields>(BaseDtoFields{Uuid::v1(), {}, {}, {}});
}
