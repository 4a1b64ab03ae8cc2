#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository_local.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_trigger_creators.h"
#include "app/shared/utils/logger.h"

void SQFLiteHelper::habilitarTriggers(Batch& batch) {
    for (const TriggerCreator& creator : SqfliteTriggerCreators::all()) creator(batch);
}

void SQFLiteHelper::habilitarTriggerAuditoria(SqliteDatabase& db) {
    try {
        db.transaction([](Transaction& txn) {
            if (ConfigDispositivoRepositoryLocal::auditoriaHabilitada(txn))
                AuditoriaRepositoryLocal().habilitar(txn);
        });
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao habilitar as triggers de auditoria:\n") +
                                QString::fromUtf8(e.what()),
                            QString());
    }
}
