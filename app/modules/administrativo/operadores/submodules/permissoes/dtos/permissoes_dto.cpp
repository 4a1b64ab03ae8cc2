#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

#include "app/shared/dtos/uuid.h"

PermissoesDto PermissoesDto::novo() {
    PermissoesDto permissoes;
    permissoes.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    return permissoes;
}

PermissoesDto PermissoesDto::lojaNova() {
    PermissoesDto permissoes = novo();
    permissoes.validarCancelamentos = true;
    return permissoes;
}
