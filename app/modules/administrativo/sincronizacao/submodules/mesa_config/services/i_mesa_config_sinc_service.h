#pragma once

#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"
#include "app/shared/services/saved_record_stream.h"

// The exchange of the configured tables with the centralised base (endpoint "mesaConfig"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IMesaConfigSincService {
public:
    virtual ~IMesaConfigSincService() = default;

    virtual MesaConfigDto post(const MesaConfigDto& record) = 0;
    virtual MesaConfigDto put(const MesaConfigDto& record) = 0;
    // The table as the central server holds it; none when it has no such table.
    virtual std::optional<MesaConfigDto> getById(const QString& id) = 0;

    // The tables the sync has just stored on this device.
    SavedRecordStream<MesaConfigDto>& salvas() { return salvas_; }

private:
    SavedRecordStream<MesaConfigDto> salvas_;
};
