#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"

// Every stored record: its base fields, which may be absent.
class IBaseDto {
public:
    virtual ~IBaseDto() = default;

    std::optional<BaseDtoFields> base;

protected:
    // Declared because the virtual destructor would otherwise leave this part to be copied
    // whenever a record is moved, and would keep records' moves from being noexcept, so
    // containers would copy them as they grow. Protected: a record is never copied as a
    // bare IBaseDto.
    IBaseDto() = default;
    IBaseDto(const IBaseDto&) = default;
    IBaseDto(IBaseDto&&) noexcept = default;
    IBaseDto& operator=(const IBaseDto&) = default;
    IBaseDto& operator=(IBaseDto&&) noexcept = default;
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

protected:
    // As IBaseDto's: records keep their moves through this part too.
    ISincTriggerDto() = default;
    ISincTriggerDto(const ISincTriggerDto&) = default;
    ISincTriggerDto(ISincTriggerDto&&) noexcept = default;
    ISincTriggerDto& operator=(const ISincTriggerDto&) = default;
    ISincTriggerDto& operator=(ISincTriggerDto&&) noexcept = default;
};
