#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"

// The store-side copy of a record's base fields. It has an id from the start, so a record
// built from a new store is inserted under the id the store already showed; its creation
// time stays absent until the record is first stored.
class BaseStoreFields {
public:
    explicit BaseStoreFields(QString id = QString(), QDateTime dataHoraCriado = QDateTime(),
                             QDateTime dataHoraDeletado = QDateTime(),
                             QDateTime dataHoraUltimaAlteracao = QDateTime());

    QString id;
    QDateTime dataHoraCriado;
    QDateTime dataHoraDeletado;
    QDateTime dataHoraUltimaAlteracao;

    BaseDtoFields toBaseDtoFields() const;
    // Takes the record's fields; a record without an id gives the store a new one.
    void fromBaseDtoFields(const std::optional<BaseDtoFields>& fields);
    BaseStoreFields clone() const { return *this; }
    bool isDeleted() const { return !dataHoraDeletado.isNull(); }

    bool operator==(const BaseStoreFields&) const = default;
};
