#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

void OrdemPagamentoConfigPosRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_ordem_pagamento_pos (
        id_config_ordem_pagamento_pos TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_pos INTEGER NOT NULL,
        nome TEXT NOT NULL,
        serial TEXT NOT NULL
    );)sql"));
}

namespace {

QList<OrdemPagamentoConfigPosDto> vivos(DatabaseExecutor& db, const QString& condicao, const QVariantList& args) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT id_config_ordem_pagamento_pos, id_pos, nome, serial FROM config_ordem_pagamento_pos "
                       "WHERE data_hora_deletado IS NULL") +
            condicao + QStringLiteral(" ORDER BY rowid"),
        args);
    QList<OrdemPagamentoConfigPosDto> links;
    for (const SqlRow& row : rows) {
        OrdemPagamentoConfigPosDto dto;
        dto.id = ColumnValues::text(row, QStringLiteral("id_config_ordem_pagamento_pos"));
        dto.idPos = static_cast<int>(ColumnValues::integer(row, QStringLiteral("id_pos")).value_or(0));
        dto.nome = ColumnValues::text(row, QStringLiteral("nome"));
        dto.serial = ColumnValues::text(row, QStringLiteral("serial"));
        links << dto;
    }
    return links;
}

}  // namespace

std::optional<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosRepositoryLocal::getBySerial(DatabaseExecutor& db,
                                                                                             const QString& serial) {
    const QList<OrdemPagamentoConfigPosDto> links = vivos(db, QStringLiteral(" AND serial = ?"), {serial});
    if (links.isEmpty()) return std::nullopt;
    return links.first();
}

QList<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosRepositoryLocal::getAll(DatabaseExecutor& db) {
    return vivos(db, QString(), {});
}
