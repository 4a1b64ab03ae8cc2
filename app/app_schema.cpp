#include "app/app_schema.h"

#include "app/app_table_creators.h"
#include "app/app_trigger_creators.h"
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

SqfliteSchema AppSchema::application() {
    return {.tableCreators = AppTableCreators::all(),
            .migrationSteps = SqfliteMigrationSteps::all(),
            .triggerCreators = AppTriggerCreators::all(),
            .triggersAuditoria =
                [](SqliteDatabase& db) {
                    if (ConfigDispositivoRepository::auditoriaHabilitada(db))
                        AuditoriaRepositoryLocal().habilitar(db);
                },
            .completeNewFile = true};
}

void AppSchema::registrar() { SQFLiteHelper::registrarSchema(application()); }
