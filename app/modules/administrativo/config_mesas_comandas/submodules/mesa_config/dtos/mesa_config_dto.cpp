/*
 * Gives each table base fields, generating an id when none come in.
 */
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"

#include "app/shared/dtos/uuid.h"

MesaConfigDto::MesaConfigDto(std::optional<BaseDtoFields> base, int numero, bool bloqueada, int versao)
    : numero(numero), bloqueada(bloqueada), versao(versao) {
    // Set in the body because an inherited member can't be in the initialiser list.
    this->base = base ? std::move(base) : std::optional<BaseDtoFields>(BaseDtoFields{Uuid::v1(), {}, {}, {}});
}
