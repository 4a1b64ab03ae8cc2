#pragma once

#include <QList>
#include <optional>

#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"

class Batch;
class DatabaseExecutor;

// The payment terminals linked to this device through the payment hub.
class PagamentoIntegradoPOSRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);

    // The live links, in the order they were made.
    static QList<PagamentoIntegradoPOSDto> getAll(DatabaseExecutor& db);
    // The live link with this id; none once it was unlinked.
    static std::optional<PagamentoIntegradoPOSDto> getById(DatabaseExecutor& db, const QString& id);
};
