#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"

#include "app/shared/sqflite/sqflite_helper.h"

void NcmConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE ncm_config (\n"
        "  id_ncm_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  sigla_estado TEXT NOT NULL,\n"
        "  codigo_ncm TEXT NOT NULL,\n"
        "  excecao TEXT NOT NULL,\n"
        "  valor_tributos_nacional_federal REAL,\n"
        "  valor_tributos_importados_federal REAL,\n"
        "  valor_tributos_estadual REAL,\n"
        "  valor_tributos_municipal REAL\n"
        ")"));
}

bool NcmConfigRepositoryLocal::carregada() {
    return !SQFLiteHelper()
                .getDb()
                ->rawQuery(QStringLiteral("SELECT 1 FROM ncm_config WHERE data_hora_deletado IS NULL LIMIT 1"))
                .isEmpty();
}
