/*
 * Defines the authorised CPF/CNPJ table, the triggers that keep live entries unique, and the
 * mapping between a row and its record. Deletion is a mark in data_hora_deletado, so the triggers
 * and getCpfCnpjs both leave marked rows out.
 */
#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

// NOT NULL is spelled out on the key because SQLite otherwise accepts NULL in a primary key that
// is not INTEGER.
void AutorizacaoObterXmlRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE autorizacao_obter_xml (
        id_autorizacao_obter_xml TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        cpf_cnpj TEXT NOT NULL
    );)sql"));
}

// Rows marked as deleted skip the check, so any number of them may share a text. TRIM ignores
// blanks at the ends only; mask punctuation counts in the comparison.
void AutorizacaoObterXmlRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER autorizacao_obter_xml_insert_validate BEFORE INSERT ON autorizacao_obter_xml
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um CPF/CNPJ autorizado para obter os XML.') WHERE EXISTS (
            SELECT 1 FROM autorizacao_obter_xml WHERE data_hora_deletado IS NULL AND TRIM(cpf_cnpj) = TRIM(new.cpf_cnpj));
    END;)sql"));
    // An update must leave its own row out by id, or saving an entry unchanged would be refused.
    // Taking the deletion mark off a row is checked too, since the new row is then live.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER autorizacao_obter_xml_update_validate BEFORE UPDATE ON autorizacao_obter_xml
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um CPF/CNPJ autorizado para obter os XML.') WHERE EXISTS (
            SELECT 1 FROM autorizacao_obter_xml WHERE data_hora_deletado IS NULL AND TRIM(cpf_cnpj) = TRIM(new.cpf_cnpj)
                AND id_autorizacao_obter_xml <> new.id_autorizacao_obter_xml);
    END;)sql"));
}

QStringList AutorizacaoObterXmlRepositoryLocal::getCpfCnpjs() const {
    QStringList documentos;
    // Without ORDER BY rowid, SQLite promises no order; with it, entries come in the order they
    // were inserted.
    for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(QStringLiteral(
             "SELECT cpf_cnpj FROM autorizacao_obter_xml WHERE data_hora_deletado IS NULL ORDER BY rowid")))
        documentos << row.first().toString();
    return documentos;
}

AutorizacaoObterXmlDto AutorizacaoObterXmlRepositoryLocal::fromMap(const SqlRow& row) const {
    AutorizacaoObterXmlDto dto;
    dto.base = baseFromMap(row);
    dto.cpfCnpj = ColumnValues::text(row, QStringLiteral("cpf_cnpj"));
    return dto;
}

// Must use the same column name as fromMap, or a saved text would not be read back.
ColumnMap AutorizacaoObterXmlRepositoryLocal::toMap(const AutorizacaoObterXmlDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("cpf_cnpj"), ColumnValues::fromText(record.cpfCnpj));
    return map;
}
