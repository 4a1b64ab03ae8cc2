/*
 * Stores the linked POS terminals, one row for each link, and turns rows into records and back.
 * The shared base runs the queries and handles the common id and date columns; this class adds the
 * POS columns, the checks and the default order. Lookups by serial go through getFull, so they
 * follow the same reading rules as the list.
 */
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

// Neither id_pos nor serial is UNIQUE, so the table itself does not stop a second link of one POS.
void OrdemPagamentoConfigPosRepositoryLocal::create(Batch& batch) const {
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

OrdemPagamentoConfigPosDto OrdemPagamentoConfigPosRepositoryLocal::fromMap(const SqlRow& row) const {
    OrdemPagamentoConfigPosDto dto;
    dto.base = baseFromMap(row);
    // A missing number reads as 0 instead of failing.
    dto.idPos = static_cast<int>(ColumnValues::integer(row, QStringLiteral("id_pos")).value_or(0));
    dto.nome = ColumnValues::text(row, QStringLiteral("nome"));
    dto.serial = ColumnValues::text(row, QStringLiteral("serial"));
    return dto;
}

// The keys must match the column names in create and fromMap, which are written out separately.
ColumnMap OrdemPagamentoConfigPosRepositoryLocal::toMap(const OrdemPagamentoConfigPosDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_pos"), record.idPos);
    map.insert(QStringLiteral("nome"), record.nome);
    map.insert(QStringLiteral("serial"), record.serial);
    return map;
}

// Trimming serves the check alone: "  " is refused, while " caixa " passes and is stored with its
// spaces. The flag is ignored, so tolerant validation is just as strict.
void OrdemPagamentoConfigPosRepositoryLocal::validate(const OrdemPagamentoConfigPosDto& record, bool) const {
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do POS."));
    if (record.serial.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o serial do POS."));
}

QList<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosRepositoryLocal::getFull(
    const ReadOptions<OrdemPagamentoConfigPosDto>& options) const {
    if (!options.orderBy.isEmpty()) return queryRecords(options);
    ReadOptions<OrdemPagamentoConfigPosDto> ordered = options;
    // With a TEXT primary key SQLite keeps a separate rowid, which normally grows with each
    // insert; ordering by the id would not follow insertion.
    ordered.orderBy = QStringLiteral("rowid");
    return queryRecords(ordered);
}

std::optional<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosRepositoryLocal::getBySerial(const QString& serial) const {
    ReadOptions<OrdemPagamentoConfigPosDto> options;
    // SQLite compares text exactly by default, so a serial in another letter case is not found.
    options.where = QStringLiteral("serial = ?");
    options.whereArgs = {serial};
    options.limit = 1;
    const QList<OrdemPagamentoConfigPosDto> links = getFull(options);
    if (links.isEmpty()) return std::nullopt;
    return links.first();
}

bool OrdemPagamentoConfigPosRepositoryLocal::existsByIdPos(int idPos) const {
    return exists(QStringLiteral("id_pos = ?"), {idPos});
}
