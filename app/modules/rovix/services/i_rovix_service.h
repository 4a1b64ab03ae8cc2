#pragma once

#include <optional>

#include "app/modules/rovix/dtos/rovix_dto.h"

// The drivers' companion-app settings.
class IRovixService {
public:
    virtual ~IRovixService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<RovixDto> get() const = 0;
    // Saves the row as a whole and answers what was stored; while the centralised base is
    // active it goes there first and a failure there writes nothing here.
    virtual RovixDto saveOrUpdate(const RovixDto& config) = 0;
    // Whether the maps key works: the geocoder's "status" for a fixed address is "OK" in any
    // case. A failure of the request itself reaches the caller.
    virtual bool validarChave(const QString& chave) const = 0;
};
