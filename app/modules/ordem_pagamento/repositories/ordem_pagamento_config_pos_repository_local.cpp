#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"
#include "pkg_utils/exceptions/app_exception.h"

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

bool OrdemPagamentoConfigPosRepositoryLocal::existsByIdPos(DatabaseExecutor& db, int idPos) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT EXISTS(SELECT 1 FROM config_ordem_pagamento_pos WHERE id_pos = ? "
                       "AND data_hora_deletado IS NULL) AS exists_pos"),
        {idPos});
    return !rows.isEmpty() && ColumnValues::integer(rows.first(), QStringLiteral("exists_pos")).value_or(0) == 1;
}

OrdemPagamentoConfigPosDto OrdemPagamentoConfigPosRepositoryLocal::saveOrUpdate(DatabaseExecutor& db,
                                                                               OrdemPagamentoConfigPosDto record) {
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do POS."));
    if (record.serial.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o serial do POS."));
    const QVariant agora = BaseDtoTime::toColumn(BaseDtoTime::now());
    if (!record.id.isEmpty() &&
        db.execute(QStringLiteral("UPDATE config_ordem_pagamento_pos SET id_pos = ?, nome = ?, serial = ?, "
                                  "data_hora_ultima_alteracao = ? WHERE id_config_ordem_pagamento_pos = ?"),
                   {record.idPos, record.nome, record.serial, agora, record.id}) > 0)
        return record;
    if (record.id.isEmpty()) {
        BaseDtoFields base;
        base.generateInitialFields();
        record.id = base.id;
    }
    db.insert(QStringLiteral("config_ordem_pagamento_pos"),
              {{QStringLiteral("id_config_ordem_pagamento_pos"), record.id},
               {QStringLiteral("data_hora_criado"), agora},
               {QStringLiteral("data_hora_ultima_alteracao"), agora},
               {QStringLiteral("id_pos"), record.idPos},
               {QStringLiteral("nome"), record.nome},
               {QStringLiteral("serial"), record.serial}});
    return record;
}

void OrdemPagamentoConfigPosRepositoryLocal::softDelete(DatabaseExecutor& db, const QString& id) {
    const QVariant agora = BaseDtoTime::toColumn(BaseDtoTime::now());
    db.execute(QStringLiteral("UPDATE config_ordem_pagamento_pos SET data_hora_deletado = ?, "
                              "data_hora_ultima_alteracao = ? WHERE id_config_ordem_pagamento_pos = ? "
                              "AND data_hora_deletado IS NULL"),
               {agora, agora, id});
}
