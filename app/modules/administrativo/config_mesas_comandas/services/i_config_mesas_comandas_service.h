#pragma once

#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"

// The tables-and-tabs settings.
class IConfigMesasComandasService {
public:
    virtual ~IConfigMesasComandasService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<ConfigMesasComandasDto> get() const = 0;
    // Stores the settings (a first save inserts the row) and answers them as stored.
    virtual ConfigMesasComandasDto saveOrUpdate(const ConfigMesasComandasDto& config) = 0;
};
