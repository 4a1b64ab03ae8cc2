#pragma once

#include "app/modules/rovix/services/i_rovix_service.h"

// Reads the settings row of this device's database.
class RovixService : public IRovixService {
public:
    std::optional<RovixDto> get() const override;
};
