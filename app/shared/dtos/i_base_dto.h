#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"

// Every stored record: its base fields, which may be absent.
class IBaseDto {
public:
    virtual ~IBaseDto() = default;

    std::optional<BaseDtoFields> base;
};

// A record kept in a child table under a parent record.
class IChildBaseDto : public IBaseDto {
public:
    // Stores the parent's id in the record's own foreign-key field.
    virtual void setParentId(const QString& id) = 0;
};

// A record of a table whose sync triggers queue a change only when the row's
// id_dispositivo is this device's.
class ISincTriggerDto {
public:
    virtual ~ISincTriggerDto() = default;

    QString idDispositivo;
};
