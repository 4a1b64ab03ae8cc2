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
    // Stores a new link (a new id when it has none), answered as stored. A blank name or serial
    // is refused ("Informe o nome do POS.", "Informe o serial do POS."); a serial already linked
    // is refused by the table's trigger ("Este POS já está vinculado com o seu dispositivo.").
    static PagamentoIntegradoPOSDto save(DatabaseExecutor& db, PagamentoIntegradoPOSDto record);
    // Marks the link unlinked now; the kiosk settings that used it lose it (trigger).
    static void softDelete(DatabaseExecutor& db, const QString& id);
};
