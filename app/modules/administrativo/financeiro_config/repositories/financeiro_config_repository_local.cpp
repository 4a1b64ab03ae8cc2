#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"

void FinanceiroConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE financeiro_config (\n"
        "  id_financeiro_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  tipo_juros INTEGER NOT NULL DEFAULT 0,\n"
        "  juros_percentual REAL NOT NULL DEFAULT 0,\n"
        "  multa_percentual REAL NOT NULL DEFAULT 0,\n"
        "  carencia INTEGER NOT NULL DEFAULT 0\n"
        ")"));
    // Only the key and the creation time: every rule starts at its column default.
    batch.execute(QStringLiteral("INSERT INTO financeiro_config (id_financeiro_config, data_hora_criado) VALUES (?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now())});
}
