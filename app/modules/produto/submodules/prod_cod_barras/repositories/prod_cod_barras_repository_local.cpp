/*
 * Creates the barcode table with its index and uniqueness triggers, and maps rows to records and
 * back. The uniqueness check runs inside the database, so a duplicate stops the write itself
 * whichever code makes it, and the text in RAISE is the error SQLite reports. Both triggers stand
 * aside while base_centralizada has a row with ativada = 1.
 */
#include "app/modules/produto/submodules/prod_cod_barras/repositories/prod_cod_barras_repository_local.h"

#include "app/shared/repositories/column_values.h"

void ProdCodBarrasRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_cod_barras (\n"
        "  id_prod_cod_barras TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_barra TEXT NOT NULL,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE\n"
        ")"));
    // Products are found by code among the live barcodes only.
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_prod_cod_barras ON prod_cod_barras (codigo_barra) "
                                 "WHERE data_hora_deletado IS NULL;"));
}

void ProdCodBarrasRepositoryLocal::createTrigger(Batch& batch) const {
    // Runs before the insert, when the new row is not yet in the table, so a live match is always
    // another row. id_produto is not compared: the same code twice on one product is refused too.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS prod_cod_barras_insert_validate BEFORE INSERT ON prod_cod_barras
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'O código de barras já está cadastrado em outro produto.')
        WHERE EXISTS (SELECT 1 FROM prod_cod_barras WHERE data_hora_deletado IS NULL
            AND codigo_barra = new.codigo_barra);
    END;)sql"));
    // The updated row is already in the table here and would match itself, hence the test on its
    // id. Restoring a deleted barcode is checked as well, because its deletion time is NULL again.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS prod_cod_barras_update_validate AFTER UPDATE ON prod_cod_barras
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'O código de barras já está cadastrado em outro produto.')
        WHERE EXISTS (SELECT 1 FROM prod_cod_barras WHERE data_hora_deletado IS NULL
            AND id_prod_cod_barras <> new.id_prod_cod_barras AND codigo_barra = new.codigo_barra);
    END;)sql"));
}

ProdCodBarrasDto ProdCodBarrasRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdCodBarrasDto dto;
    dto.base = baseFromMap(row);
    dto.codigoBarra = ColumnValues::text(row, QStringLiteral("codigo_barra"));
    dto.idProduto = ColumnValues::text(row, QStringLiteral("id_produto"));
    return dto;
}

// Goes through toRow so that the column list is kept in one place.
ColumnMap ProdCodBarrasRepositoryLocal::toMap(const ProdCodBarrasDto& record) const { return toRow(record).toMap(); }

ColumnRow ProdCodBarrasRepositoryLocal::toRow(const ProdCodBarrasDto& record) const {
    ColumnRow row = baseToRow(record.base, 6);
    row.insert(QStringLiteral("codigo_barra"), ColumnValues::fromText(record.codigoBarra));
    row.insert(QStringLiteral("id_produto"), ColumnValues::fromText(record.idProduto));
    return row;
}
