/*
 * Runs a schema's trigger creators, by default those of the schema in force: the general ones go
 * into the caller's batch, while the audit ones run directly on the database inside a savepoint. A
 * failed audit setup is undone and logged, not passed on as a std::exception.
 */
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/logger.h"

void SQFLiteHelper::habilitarTriggers(Batch& batch) { habilitarTriggers(batch, SQFLiteHelper::schemaEmVigor()); }

void SQFLiteHelper::habilitarTriggers(Batch& batch, const SqfliteSchema& schema) {
    for (const TriggerCreator& creator : schema.triggerCreators) creator(batch);
}

void SQFLiteHelper::habilitarTriggerAuditoria(SqliteDatabase& db) {
    habilitarTriggerAuditoria(db, SQFLiteHelper::schemaEmVigor());
}

void SQFLiteHelper::habilitarTriggerAuditoria(SqliteDatabase& db, const SqfliteSchema& schema) {
    if (!schema.triggersAuditoria) return;
    // A savepoint, not a transaction: the upgrade calls this inside the opening transaction.
    auto guard = db.lock();
    try {
        db.execute(QStringLiteral("SAVEPOINT habilitar_trigger_auditoria"));
        try {
            schema.triggersAuditoria(db);
            db.execute(QStringLiteral("RELEASE habilitar_trigger_auditoria"));
        } catch (...) {
            db.execute(QStringLiteral("ROLLBACK TO habilitar_trigger_auditoria"));
            // ROLLBACK TO undoes the work but leaves the savepoint open, so it still has to be
            // released.
            db.execute(QStringLiteral("RELEASE habilitar_trigger_auditoria"));
            throw;
        }
    } catch (const std::exception& e) {
        // The caller gets no sign of the failure and carries on without the new audit triggers.
        Logger::saveLogFile(QStringLiteral("Erro ao habilitar as triggers de auditoria:\n") +
                                QString::fromUtf8(e.what()),
                            QString());
    }
}
