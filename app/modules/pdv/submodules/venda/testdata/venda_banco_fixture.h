#pragma once

#include <QStringList>

#include "app/shared/sqflite/sqlite_database.h"

// Rows of the tables a sale points at, written with the values a test cares about; every other
// NOT NULL column without a default gets a plain value of its type, and one that must point at
// another table points at a row made there the same way, so a test states only what it checks.
namespace VendaBancoFixture {

inline void inserir(SqliteDatabase& db, const QString& tabela, ColumnMap valores) {
    QMap<QString, QPair<QString, QString>> chaves;
    for (const SqlRow& fk : db.rawQuery(QStringLiteral("SELECT * FROM pragma_foreign_key_list(?)"), {tabela}))
        chaves.insert(fk.value(QStringLiteral("from")).toString(),
                      {fk.value(QStringLiteral("table")).toString(), fk.value(QStringLiteral("to")).toString()});
    for (const SqlRow& coluna : db.rawQuery(QStringLiteral("SELECT * FROM pragma_table_info(?)"), {tabela})) {
        const QString nome = coluna.value(QStringLiteral("name")).toString();
        if (valores.contains(nome) || coluna.value(QStringLiteral("notnull")).toInt() == 0 ||
            !coluna.value(QStringLiteral("dflt_value")).isNull())
            continue;
        if (chaves.contains(nome)) {
            const auto [pai, colunaPai] = chaves.value(nome);
            const QString id = pai + QStringLiteral("-fixture");
            if (db.rawQuery(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(pai, colunaPai), {id}).isEmpty())
                inserir(db, pai, {{colunaPai.isEmpty() ? QStringLiteral("id_") + pai : colunaPai, id}});
            valores.insert(nome, id);
            continue;
        }
        const QString tipo = coluna.value(QStringLiteral("type")).toString().toUpper();
        valores.insert(nome, tipo.contains(QStringLiteral("INT")) || tipo.contains(QStringLiteral("REAL")) ||
                                     tipo.contains(QStringLiteral("DOUBLE"))
                                 ? QVariant(0)
                                 : QVariant(nome));
    }
    db.insert(tabela, valores);
}

}  // namespace VendaBancoFixture
