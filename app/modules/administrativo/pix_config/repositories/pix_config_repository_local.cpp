#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_executor.h"
#include "pkg_utils/exceptions/app_exception.h"

void PixConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_pix (\n"
        "  id_config_pix TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  chave_pix TEXT,\n"
        "  cidade TEXT,\n"
        "  titular_conta TEXT,\n"
        "  descricao TEXT,\n"
        "  caixa_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  catalogo_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  tipo_chave INTEGER NOT NULL\n"
        ")"));
}

std::optional<PixConfigDto> PixConfigRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT tipo_chave, caixa_habilitado, catalogo_habilitado, chave_pix, cidade, titular_conta, "
                       "descricao FROM config_pix WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    const SqlRow& row = rows.first();
    const qint64 tipo = ColumnValues::integer(row, QStringLiteral("tipo_chave")).value_or(-1);
    const std::optional<EnumTipoChave> tipoChave = EnumTipoChaveExtension::getByValue(static_cast<int>(tipo));
    if (!tipoChave) throw AppException(QStringLiteral("Tipo de chave pix desconhecido: %1.").arg(tipo));
    PixConfigDto dto;
    dto.tipoChave = *tipoChave;
    dto.caixaHabilitado = ColumnValues::flag(row, QStringLiteral("caixa_habilitado"));
    dto.catalogoHabilitado = ColumnValues::flag(row, QStringLiteral("catalogo_habilitado"));
    dto.chavePix = ColumnValues::text(row, QStringLiteral("chave_pix"));
    dto.cidade = ColumnValues::text(row, QStringLiteral("cidade"));
    dto.titularConta = ColumnValues::text(row, QStringLiteral("titular_conta"));
    dto.descricao = ColumnValues::text(row, QStringLiteral("descricao"));
    return dto;
}
