#pragma once

#include <optional>

#include "app/modules/pagamento_integrado/submodules/config/dtos/pagamento_integrado_config_dto.h"

class Batch;
class DatabaseExecutor;

// This device's identity for the payment hub: at most one live row.
class PagamentoIntegradoConfigRepositoryLocal {
public:
    static void create(Batch& batch);

    // The first live row.
    static std::optional<PagamentoIntegradoConfigDto> get(DatabaseExecutor& db);
    // "Informe o nome do dispositivo." / "Informe o serial do dispositivo." before writing.
    static void insert(DatabaseExecutor& db, const PagamentoIntegradoConfigDto& config);
};
