/*
 * Keeps the institutions in one SQLite table and converts between its rows and the DTO. Uniqueness
 * is enforced by the database through triggers, so it holds for every write to the table,
 * whichever code makes it. Deleted rows stay in the table with a deletion time and are ignored by
 * those checks. The column names in the table's definition, `fromMap` and `toMap` have to change
 * together.
 */
#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// Has to run before `createTrigger`, since SQLite refuses a trigger on a table that does not
// exist.
void InstituicaoFinanceiraRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE instituicao_financeira (
        id_instituicao_financeira TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome TEXT NOT NULL,
        cnpj TEXT NOT NULL,
        padrao INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

// The checks apply only when the new row is live, so a deleted row may repeat a name or CNPJ. TRIM
// ignores outer spaces but the comparison respects case: ' Banco A ' clashes with 'Banco A', while
// 'banco a' does not. The name is checked first, so a row that repeats both is refused for its
// name. ABORT undoes the failing statement.
void InstituicaoFinanceiraRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER instituicao_financeira_insert_validate BEFORE INSERT ON instituicao_financeira
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe uma instituição financeira cadastrada com este nome.') WHERE EXISTS (
            SELECT 1 FROM instituicao_financeira WHERE data_hora_deletado IS NULL AND TRIM(nome) = TRIM(new.nome));
        SELECT RAISE(ABORT, 'Já existe uma instituição financeira cadastrada com este CNPJ.') WHERE EXISTS (
            SELECT 1 FROM instituicao_financeira WHERE data_hora_deletado IS NULL AND TRIM(cnpj) = TRIM(new.cnpj));
    END;)sql"));
    // The row being updated is left out by its id, otherwise saving it unchanged would clash with
    // itself. Clearing the deletion time is checked too, because the condition looks at the new
    // values.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER instituicao_financeira_update_validate BEFORE UPDATE ON instituicao_financeira
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe uma instituição financeira cadastrada com o nome.') WHERE EXISTS (
            SELECT 1 FROM instituicao_financeira WHERE data_hora_deletado IS NULL AND TRIM(nome) = TRIM(new.nome)
                AND id_instituicao_financeira <> new.id_instituicao_financeira);
        SELECT RAISE(ABORT, 'Já existe uma instituição financeira cadastrada com este CNPJ.') WHERE EXISTS (
            SELECT 1 FROM instituicao_financeira WHERE data_hora_deletado IS NULL AND TRIM(cnpj) = TRIM(new.cnpj)
                AND id_instituicao_financeira <> new.id_instituicao_financeira);
    END;)sql"));
}

QList<InstituicaoFinanceiraDto> InstituicaoFinanceiraRepositoryLocal::getFull(
    const ReadOptions<InstituicaoFinanceiraDto>& options) const {
    // The caller's options are constant, so the order is replaced in a copy and the other options
    // pass through as given.
    ReadOptions<InstituicaoFinanceiraDto> porNome = options;
    // A read of one id keeps its direct statement.
    if (options.id.isNull()) porNome.orderBy = QStringLiteral("instituicao_financeira.nome");
    return queryRecords(porNome);
}

InstituicaoFinanceiraDto InstituicaoFinanceiraRepositoryLocal::fromMap(const SqlRow& row) const {
    InstituicaoFinanceiraDto dto;
    dto.base = baseFromMap(row);
    dto.nome = ColumnValues::text(row, QStringLiteral("nome"));
    dto.cnpj = ColumnValues::text(row, QStringLiteral("cnpj"));
    dto.padrao = ColumnValues::flag(row, QStringLiteral("padrao"));
    return dto;
}

// The shared columns come from the base record first, then this table's own three are added.
ColumnMap InstituicaoFinanceiraRepositoryLocal::toMap(const InstituicaoFinanceiraDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome"), ColumnValues::fromText(record.nome));
    map.insert(QStringLiteral("cnpj"), ColumnValues::fromText(record.cnpj));
    map.insert(QStringLiteral("padrao"), ColumnValues::fromFlag(record.padrao));
    return map;
}
