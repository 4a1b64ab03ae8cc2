/*
 * Adds the SQL function fone_contem to a connection, comparing digits with a phone's text after
 * dropping its mask characters, with one callback run by SQLite for each evaluated row.
 */
#include "app/shared/sqflite/sqflite_funcoes.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace {

void foneContem(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
    const auto* fone = reinterpret_cast<const char*>(sqlite3_value_text(argumentos[0]));
    const auto* digitos = reinterpret_cast<const char*>(sqlite3_value_text(argumentos[1]));
    if (!fone || !digitos) {
        sqlite3_result_int(contexto, 0);
        return;
    }
    const int tamanhoFone = sqlite3_value_bytes(argumentos[0]);
    // The byte count is read after the text call, so it measures the UTF-8 form. Empty digits are
    // found at position 0, so they match any phone that is not NULL.
    const std::string_view procurado(digitos, std::size_t(sqlite3_value_bytes(argumentos[1])));
    // A phone's unmasked text stays within the string's own buffer: no allocation per row.
    std::string semMascara;
    for (int i = 0; i < tamanhoFone; ++i) {
        const char c = fone[i];
        if (c != '(' && c != ')' && c != '-' && c != ' ') semMascara.push_back(c);
    }
    sqlite3_result_int(contexto, std::string_view(semMascara).find(procurado) != std::string_view::npos ? 1 : 0);
}

}  // namespace

void SqfliteFuncoes::registrar(SqliteDatabase& db) {
    // DETERMINISTIC lets SQLite reuse a result for equal arguments, so the callback must depend on
    // nothing but its two arguments.
    const int resultado = sqlite3_create_function_v2(db.handle(), "fone_contem", 2,
                                                     SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                                     foneContem, nullptr, nullptr, nullptr);
    if (resultado != SQLITE_OK) throw DatabaseException(resultado, QStringLiteral("sqlite3_create_function_v2 fone_contem"));
}
