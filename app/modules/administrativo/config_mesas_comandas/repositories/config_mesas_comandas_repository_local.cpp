#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

void ConfigMesasComandasRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_mesas_comandas (
        id_config_mesas_comandas TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        tipo_atendimento INTEGER NOT NULL DEFAULT 0,
        pedir_localizacao INTEGER NOT NULL DEFAULT 0,
        limite_consumo_habilitado INTEGER NOT NULL DEFAULT 0,
        limite_consumo_valor REAL NOT NULL DEFAULT 0
    );)sql"));
}

std::optional<ConfigMesasComandasDto> ConfigMesasComandasRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows =
        db.rawQuery(QStringLiteral("SELECT * FROM config_mesas_comandas WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    using namespace ColumnValues;
    const SqlRow& row = rows.first();
    ConfigMesasComandasDto dto;
    dto.habilitado = flag(row, QStringLiteral("habilitado"));
    dto.tipoAtendimento = static_cast<int>(integer(row, QStringLiteral("tipo_atendimento")).value_or(0));
    dto.pedirLocalizacao = flag(row, QStringLiteral("pedir_localizacao"));
    dto.limiteConsumoHabilitado = flag(row, QStringLiteral("limite_consumo_habilitado"));
    dto.limiteConsumoValor = real(row, QStringLiteral("limite_consumo_valor")).value_or(0);
    return dto;
}
