#pragma once

#include <sqlite3.h>

#include <QStringList>
#include <stdexcept>
#include <string>

#include "app/shared/sqflite/batch.h"

// Binds one value of a repository's column map to the statement's parameter `i`, by its type.
inline void ligarValor(sqlite3_stmt* stmt, int i, const QVariant& v) {
    if (v.isNull()) {
        sqlite3_bind_null(stmt, i);
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, i, v.toDouble());
    } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool) {
        sqlite3_bind_int64(stmt, i, v.toLongLong());
    } else {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(stmt, i, t.constData(), -1, SQLITE_TRANSIENT);
    }
}

// The INSERT of a row as a repository maps it: its columns in the map's order, a parameter each.
inline QByteArray textoDeInsercao(const QString& tabela, const ColumnMap& valores) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, valores.keys().join(','), QStringList(valores.size(), QStringLiteral("?")).join(','))
        .toUtf8();
}

// The plain reference of a repository's write: the record's row as the repository maps it,
// written with one prepared INSERT of SQLite's C API.
inline void inserirLinha(sqlite3* db, const QString& tabela, const ColumnMap& valores) {
    const QByteArray sql = textoDeInsercao(tabela, valores);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    int i = 1;
    for (auto it = valores.begin(); it != valores.end(); ++it, ++i) ligarValor(stmt, i, it.value());
    const int passo = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    // A refused row would time less work than the service did.
    if (passo != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + sql.toStdString());
}

// The next product code, read in the inserting transaction as the product repository does.
inline qint64 proximoCodigoProduto(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(codigo_produto), 0) + 1 FROM produto", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const qint64 codigo = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return codigo;
}
