#pragma once

#include <QStringList>
#include <QVariantMap>

#include "app/shared/sqflite/database_executor.h"

// The INSERT of a row of `tabela` giving `colunas` (those the table has), every other NOT NULL
// column without a default given 0, so that a test or benchmark names only the columns it is
// about (with foreign keys off). The table is read once, so a loop of rows reuses the text.
class InsercaoMinima {
public:
    InsercaoMinima(DatabaseExecutor& db, const QString& tabela, const QStringList& colunas) {
        QStringList nomes;
        QStringList lugares;
        for (const SqlRow& coluna : db.rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(tabela))) {
            const QString nome = coluna.value(QStringLiteral("name")).toString();
            if (const qsizetype indice = colunas.indexOf(nome); indice >= 0) {
                indices_ << indice;
                nomes << nome;
                lugares << QStringLiteral("?");
            } else if (coluna.value(QStringLiteral("notnull")).toInt() == 1 &&
                       coluna.value(QStringLiteral("dflt_value")).isNull() &&
                       coluna.value(QStringLiteral("pk")).toInt() == 0) {
                nomes << nome;
                lugares << QStringLiteral("0");
            }
        }
        sql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabela, nomes.join(QStringLiteral(", ")), lugares.join(QStringLiteral(", ")));
    }

    // One value per column given at construction, in that order; those of columns the table
    // lacks are left out.
    void inserir(DatabaseExecutor& db, const QVariantList& valores) const {
        QVariantList argumentos;
        argumentos.reserve(indices_.size());
        for (const qsizetype indice : indices_) argumentos << valores.at(indice);
        db.execute(sql_, argumentos);
    }

private:
    QString sql_;
    QList<qsizetype> indices_;
};

inline void inserirLinhaMinima(DatabaseExecutor& db, const QString& tabela, const QVariantMap& valores) {
    InsercaoMinima(db, tabela, valores.keys()).inserir(db, valores.values());
}
