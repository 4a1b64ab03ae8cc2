#pragma once

#include <optional>

#include "app/modules/pagamento_integrado/submodules/config/dtos/pagamento_integrado_config_dto.h"

class Batch;
class DatabaseExecutor;

// This device's identity for the payment hub: at most one live row.
class PagamentoIntegradoConfigRepositoryLocal {
public:
    static void create(Batch& batch);
    // The first live row, or none.
    static std::optional<PagamentoIntegradoConfigDto> get(DatabaseExecutor& db);
    // Inserts the record (a new id when it has none) or updates the stored one, and answers it
    // as stored. A blank name or serial is refused ("Informe o nome do dispositivo.", "Informe o
    // serial do dispositivo.") and writes nothing.
    static PagamentoIntegradoConfigDto saveOrUpdate(DatabaseExecutor& db, PagamentoIntegradoConfigDto record);
};
