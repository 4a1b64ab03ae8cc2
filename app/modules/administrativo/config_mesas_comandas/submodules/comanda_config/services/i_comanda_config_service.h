#pragma once

#include <QList>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"

// The configured tabs.
class IComandaConfigService {
public:
    virtual ~IComandaConfigService() = default;
    // Every live tab, by number.
    virtual QList<ComandaConfigDto> getAll() const = 0;
    virtual ComandaConfigDto saveOrUpdate(const ComandaConfigDto& comanda) = 0;
    // The soft delete.
    virtual void deleteRecord(const ComandaConfigDto& comanda) = 0;
    // The live tab of that number, or none.
    virtual std::optional<ComandaConfigDto> getByNumero(int numero) const = 0;
};
