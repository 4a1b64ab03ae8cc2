/*
 * Keeps the POS links in a SQLite table where unlinking only stamps data_hora_deletado, so a row
 * counts as live while that column is NULL. Reads share one query that filters on this, and two
 * triggers lean on the same column: one blocks a second live link for a serial, the other clears
 * the reference in config_autoatendimento. The table has to exist before createTrigger's
 * statements run, and both before save or softDelete can rely on those rules.
 */
#include "app/modules/pagamento_integrado/repositories/pagamento_integrado_pos_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"
#include "pkg_utils/exceptions/app_exception.h"

// serial has no UNIQUE constraint because unlinked rows stay in the table and may share a serial
// with a later link.
void PagamentoIntegradoPOSRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_pagamento_integrado_pos (
        id_config_pagamento_integrado_pos TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome TEXT NOT NULL,
        serial TEXT NOT NULL,
        possui_pix INTEGER NOT NULL
    );)sql"));
}

// With serial "A1" live, inserting another live "A1" aborts; once the first row has been
// soft-deleted, the same insert passes.
void PagamentoIntegradoPOSRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER config_pagamento_integrado_pos_insert_validate BEFORE INSERT ON config_pagamento_integrado_pos
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Este POS já está vinculado com o seu dispositivo.') WHERE EXISTS (
            SELECT 1 FROM config_pagamento_integrado_pos WHERE data_hora_deletado IS NULL AND serial = new.serial);
    END;)sql"));
    // Fires only when data_hora_deletado goes from NULL to a value, which is the update softDelete
    // makes, so other edits to a link leave the kiosk settings alone.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER trigger_pos_delete_autoatendimento AFTER UPDATE ON config_pagamento_integrado_pos
    WHEN old.data_hora_deletado IS NULL AND new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE config_autoatendimento SET id_config_pagamento_integrado_pos = NULL
        WHERE id_config_pagamento_integrado_pos = new.id_config_pagamento_integrado_pos;
    END;)sql"));
}

namespace {

// condicao is glued on right after the IS NULL test, so it must be empty or start with " AND"; its
// values go through argumentos as bound parameters. rowid settles the order of links created at
// the same recorded time.
QList<PagamentoIntegradoPOSDto> lerPagamentoIntegradoPos(DatabaseExecutor& db, const QString& condicao,
                                                         const QVariantList& argumentos) {
    QList<PagamentoIntegradoPOSDto> lidos;
    for (const SqlRow& row : db.rawQuery(
             QStringLiteral("SELECT id_config_pagamento_integrado_pos, nome, serial, possui_pix "
                            "FROM config_pagamento_integrado_pos WHERE data_hora_deletado IS NULL") +
                 condicao + QStringLiteral(" ORDER BY data_hora_criado, rowid"),
             argumentos)) {
        PagamentoIntegradoPOSDto dto;
        dto.id = ColumnValues::text(row, QStringLiteral("id_config_pagamento_integrado_pos"));
        dto.nome = ColumnValues::text(row, QStringLiteral("nome"));
        dto.serial = ColumnValues::text(row, QStringLiteral("serial"));
        dto.possuiPix = ColumnValues::flag(row, QStringLiteral("possui_pix"));
        lidos << dto;
    }
    return lidos;
}

}  // namespace

QList<PagamentoIntegradoPOSDto> PagamentoIntegradoPOSRepositoryLocal::getAll(DatabaseExecutor& db) {
    return lerPagamentoIntegradoPos(db, QString(), {});
}

std::optional<PagamentoIntegradoPOSDto> PagamentoIntegradoPOSRepositoryLocal::getById(DatabaseExecutor& db,
                                                                                      const QString& id) {
    const QList<PagamentoIntegradoPOSDto> lidos =
        lerPagamentoIntegradoPos(db, QStringLiteral(" AND id_config_pagamento_integrado_pos = ?"), {id});
    if (lidos.isEmpty()) return std::nullopt;
    return lidos.first();
}

PagamentoIntegradoPOSDto PagamentoIntegradoPOSRepositoryLocal::save(DatabaseExecutor& db, PagamentoIntegradoPOSDto record) {
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do POS."));
    if (record.serial.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o serial do POS."));
    // A given id is kept, but the row is still inserted rather than updated, so an id already in
    // the table, even on an unlinked row, conflicts with the primary key.
    if (record.id.isEmpty()) {
        BaseDtoFields base;
        base.generateInitialFields();
        record.id = base.id;
    }
    const QVariant agora = BaseDtoTime::toColumn(BaseDtoTime::now());
    // data_hora_deletado is left out and so starts as NULL, which makes the row live and brings
    // the duplicate-serial trigger into play.
    db.insert(QStringLiteral("config_pagamento_integrado_pos"),
              {{QStringLiteral("id_config_pagamento_integrado_pos"), record.id},
               {QStringLiteral("data_hora_criado"), agora},
               {QStringLiteral("data_hora_ultima_alteracao"), agora},
               {QStringLiteral("nome"), record.nome},
               {QStringLiteral("serial"), record.serial},
               {QStringLiteral("possui_pix"), ColumnValues::fromFlag(record.possuiPix)}});
    return record;
}

void PagamentoIntegradoPOSRepositoryLocal::softDelete(DatabaseExecutor& db, const QString& id) {
    const QVariant agora = BaseDtoTime::toColumn(BaseDtoTime::now());
    // The IS NULL guard makes a repeated call match no row, so the first unlink time is kept.
    db.execute(QStringLiteral("UPDATE config_pagamento_integrado_pos SET data_hora_deletado = ?, "
                              "data_hora_ultima_alteracao = ? WHERE id_config_pagamento_integrado_pos = ? "
                              "AND data_hora_deletado IS NULL"),
               {agora, agora, id});
}
