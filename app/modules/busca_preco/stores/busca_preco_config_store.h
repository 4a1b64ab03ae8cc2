/*
 * Holds editable copies of the settings' base fields and of `senha`, filled from a DTO by
 * `fromDto` and turned back into one by `toDto`; a field added to one conversion has to be added
 * to the other, or it is lost between loading and saving.
 */
#pragma once

#include "app/modules/busca_preco/dtos/busca_preco_config_dto.h"
#include "app/shared/stores/base_store_fields.h"

// The price checker's settings as the screen edits them.
class BuscaPrecoConfigStore {
public:
    BaseStoreFields base;
    QString senha = QStringLiteral("");

    void setSenha(const QString& text) { senha = text; }

    BuscaPrecoConfigDto toDto() const {
        BuscaPrecoConfigDto dto;
        dto.base = base.toBaseDtoFields();
        dto.senha = senha;
        return dto;
    }
};

namespace BuscaPrecoConfigStoreFactory {

inline BuscaPrecoConfigStore novo() { return BuscaPrecoConfigStore(); }

inline BuscaPrecoConfigStore fromDto(const BuscaPrecoConfigDto& dto) {
    BuscaPrecoConfigStore store;
    store.base.fromBaseDtoFields(dto.base);
    store.senha = dto.senha;
    return store;
}

}  // namespace BuscaPrecoConfigStoreFactory
