#pragma once

#include <QStringList>
#include <QVariantMap>

#include "app/shared/sqflite/database_executor.h"

// An INSERT of `valores` into `tabela`, every other NOT NULL column without a default given 0,
// so that a test or benchmark names only the columns it is about (with foreign keys off).
inline void inserirLinhaMinima(DatabaseExecutor& db, const QString& tabela, const QVariantMap& valores) {
    QStringList colunas;
    QVariantList argumentos;
    for (const SqlRow& coluna : db.rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(tabela))) {
        const QString nome = coluna.value(QStringLiteral("name")).toString();
        if (valores.contains(nome)) {
            colunas << nome;
            argumentos << valores.value(nome);
        } else if (coluna.value(QStringLiteral("notnull")).toInt() == 1 &&
                   coluna.value(QStringLiteral("dflt_value")).isNull() && coluna.value(QStringLiteral("pk")).toInt() == 0) {
            colunas << nome;
            argumentos << 0;
        }
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabela, colunas.join(QStringLiteral(", ")),
                        QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               argumentos);
}
