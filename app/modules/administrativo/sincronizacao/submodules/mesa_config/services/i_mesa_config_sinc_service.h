#pragma once

#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/shared/services/saved_record_stream.h"

// The exchange of the configured tables with the centralised base (endpoint "mesaConfig"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IMesaConfigSincService : public IRecordSincService<MesaConfigDto> {
public:
    // The table as the central server holds it; none when it has no such table.
    virtual std::optional<MesaConfigDto> getById(const QString& id) = 0;

    // The tables the sync has just stored on this device.
    SavedRecordStream<MesaConfigDto>& salvas() { return salvas_; }

private:
    SavedRecordStream<MesaConfigDto> salvas_;
};
