/*
 * Puts the table creators, the migration ladder, the trigger creators and the audit callback into
 * one SqfliteSchema value, built afresh on each call, which registrar() hands to SQFLiteHelper and
 * the migration tests take directly.
 */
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
                    // Whether auditing is on is a setting kept in the database itself, so it can't
                    // be known while the schema is being put together. The callback therefore
                    // receives an open database, reads the setting there and creates the audit
                    // triggers only when it is on.
                    if (ConfigDispositivoRepository::auditoriaHabilitada(db))
                        AuditoriaRepositoryLocal().habilitar(db);
                },
            .completeNewFile = true,
            // Steps of the ladder added these columns so; a new file declares them otherwise
            // and every write of the application names them.
            .formasHerdadas = {
                {.tabela = "app_config", .coluna = "solicitar_cpf", .padrao = "0"},
                {.tabela = "config_catalogo", .coluna = "opcoes_entrega", .tipo = "TEXT", .padrao = "'[1, 2, 4]'"},
                {.tabela = "config_ponto_impressao", .coluna = "impressao_habilitada", .padrao = "1"},
                {.tabela = "nfe_web_service", .coluna = "transmissao_sincrona", .padrao = "1"},
                {.tabela = "produto", .coluna = "estoque_produto_catalogo_online_habilitado", .padrao = "1"},
                {.tabela = "produto", .coluna = "estoque_produto_menu_digital_habilitado", .padrao = "1"},
            }};
}

void AppSchema::registrar() { SQFLiteHelper::registrarSchema(application()); }
