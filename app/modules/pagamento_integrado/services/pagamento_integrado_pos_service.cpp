/*
 * Forwards each call on the linked POS apps to the local repository with the database taken from a
 * helper made on the spot, so the service keeps no state of its own.
 */
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"

#include "app/modules/pagamento_integrado/repositories/pagamento_integrado_pos_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

QList<PagamentoIntegradoPOSDto> PagamentoIntegradoPOSService::getAll() const {
    return PagamentoIntegradoPOSRepositoryLocal::getAll(*SQFLiteHelper().getDb());
}

std::optional<PagamentoIntegradoPOSDto> PagamentoIntegradoPOSService::getById(const QString& id) const {
    return PagamentoIntegradoPOSRepositoryLocal::getById(*SQFLiteHelper().getDb(), id);
}

PagamentoIntegradoPOSDto PagamentoIntegradoPOSService::save(const PagamentoIntegradoPOSDto& pos) const {
    return PagamentoIntegradoPOSRepositoryLocal::save(*SQFLiteHelper().getDb(), pos);
}

// Marks the row by `pos.id` alone, so the caller's copy may be out of date in its other fields.
void PagamentoIntegradoPOSService::deletarPos(const PagamentoIntegradoPOSDto& pos) const {
    PagamentoIntegradoPOSRepositoryLocal::softDelete(*SQFLiteHelper().getDb(), pos.id);
}
