#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/shared/sqflite/sqlite_database.h"

// The plain reference of a read: the very statements a call sends, as SQLite's statement trace
// gives them (arguments inlined, a trigger's own steps left out), stepped again through the C
// API with every column of every row read.
namespace ComandosDaChamada {

template <typename Call>
std::vector<std::string> gravar(SqliteDatabase& db, Call call) {
    std::vector<std::string> comandos;
    const auto anotar = [](unsigned, void* contexto, void* stmt, void* texto) -> int {
        if (std::string_view(static_cast<const char*>(texto)).starts_with("--")) return 0;
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
        static_cast<std::vector<std::string>*>(contexto)->emplace_back(sql);
        sqlite3_free(sql);
        return 0;
    };
    {
        auto guard = db.lock();
        sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, anotar, &comandos);
    }
    call();
    auto guard = db.lock();
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    return comandos;
}

// The rows the statements gave.
inline qint64 passar(sqlite3* handle, const std::vector<std::string>& comandos) {
    qint64 linhas = 0;
    for (const std::string& sql : comandos) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_BLOB)
                    benchmark::DoNotOptimize(sqlite3_column_blob(st, c));
                else
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            }
            ++linhas;
        }
        sqlite3_finalize(st);
    }
    return linhas;
}

}  // namespace ComandosDaChamada
