/*
 * Keeps a store's base fields and moves them to and from the record form, making an id wherever a
 * null one comes in.
 */
#include "app/shared/stores/base_store_fields.h"

#include "app/shared/dtos/uuid.h"

// In the initializers, id on the right is the parameter. Only a null id is replaced; an empty,
// non-null one is kept.
BaseStoreFields::BaseStoreFields(QString id, QDateTime dataHoraCriado, QDateTime dataHoraDeletado,
                                 QDateTime dataHoraUltimaAlteracao)
    : id(id.isNull() ? Uuid::v1() : std::move(id)),
      dataHoraCriado(std::move(dataHoraCriado)),
      dataHoraDeletado(std::move(dataHoraDeletado)),
      dataHoraUltimaAlteracao(std::move(dataHoraUltimaAlteracao)) {}

BaseDtoFields BaseStoreFields::toBaseDtoFields() const {
    BaseDtoFields fields;
    fields.id = id;
    fields.dataHoraCriado = dataHoraCriado;
    fields.dataHoraDeletado = dataHoraDeletado;
    fields.dataHoraUltimaAlteracao = dataHoraUltimaAlteracao;
    return fields;
}

// Without a record the store keeps its values; with one, the dates are overwritten even by null
// ones.
void BaseStoreFields::fromBaseDtoFields(const std::optional<BaseDtoFields>& fields) {
    if (!fields) return;
    id = fields->id.isNull() ? Uuid::v1() : fields->id;
    dataHoraCriado = fields->dataHoraCriado;
    dataHoraDeletado = fields->dataHoraDeletado;
    dataHoraUltimaAlteracao = fields->dataHoraUltimaAlteracao;
}
