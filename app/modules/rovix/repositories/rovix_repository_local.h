#pragma once

#include <optional>

#include "app/modules/rovix/dtos/rovix_dto.h"

class Batch;
class DatabaseExecutor;

// The driver-app settings.
class RovixRepositoryLocal {
public:
    static void create(Batch& batch);
    // The live settings row, or none.
    static std::optional<RovixDto> get(DatabaseExecutor& db);
};
