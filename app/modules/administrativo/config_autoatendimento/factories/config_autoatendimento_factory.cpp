/*
 * Makes settings records with a fresh id and wraps a record in the store the screen edits. A
 * missing record takes the same path as a new one, so both start from the defaults.
 */
#include "app/modules/administrativo/config_autoatendimento/factories/config_autoatendimento_factory.h"

#include "app/shared/dtos/uuid.h"

namespace ConfigAutoatendimentoFactory {

ConfigAutoatendimentoDto newDto() {
    ConfigAutoatendimentoDto dto;
    dto.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    return dto;
}

std::shared_ptr<ConfigAutoatendimentoStore> fromDto(const std::optional<ConfigAutoatendimentoDto>& dto) {
    // newStore() calls back here with a record in hand, so this ends after one turn.
    if (!dto) return newStore();
    BaseStoreFields base;
    base.fromBaseDtoFields(dto->base);
    return std::make_shared<ConfigAutoatendimentoStore>(base, dto->habilitado, dto->fixarTelaAutomaticamente,
                                                        dto->opcoesEntregaHabilitadas, dto->idConfigPagamentoIntegradoPos);
}

std::shared_ptr<ConfigAutoatendimentoStore> newStore() { return fromDto(newDto()); }

}  // namespace ConfigAutoatendimentoFactory
