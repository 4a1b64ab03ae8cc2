#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The raw references of the initial-download benchmarks: JSON records inserted with the C API,
// each key of a record bound to the column that stores it.
namespace InsercaoCrua {

using Colunas = std::vector<std::pair<std::string, std::string>>;

using Conexao = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The reference's own connection to the benchmark's file (waiting on the shared one's locks),
// or none when the file cannot be opened.
inline Conexao abrir(const char* caminho) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(caminho, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {nullptr, sqlite3_close};
    }
    sqlite3_busy_timeout(db, 5000);
    return {db, sqlite3_close};
}

inline sqlite3_stmt* preparar(sqlite3* db, const char* tabela, const Colunas& colunas) {
    std::string nomes;
    std::string marcas;
    for (const auto& [chave, coluna] : colunas) {
        nomes += (nomes.empty() ? "" : ", ") + coluna;
        marcas += marcas.empty() ? "?" : ", ?";
    }
    const std::string sql = "INSERT INTO " + std::string(tabela) + " (" + nomes + ") VALUES (" + marcas + ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    return stmt;
}

// Each key is looked for from where the one before it was found: the records of a page name
// their keys in one order, so each is found at once (the object's own lookup walks its keys
// from the first, a hundred of them in a sale).
inline void inserir(sqlite3* db, sqlite3_stmt* stmt, const nlohmann::ordered_json& objeto, const Colunas& colunas) {
    using Campos = nlohmann::ordered_json::object_t::Container;
    const Campos& campos = static_cast<const Campos&>(objeto.get_ref<const nlohmann::ordered_json::object_t&>());
    std::size_t desde = 0;
    int i = 0;
    for (const auto& [chave, coluna] : colunas) {
        const nlohmann::ordered_json* achado = nullptr;
        for (std::size_t passo = 0; passo < campos.size() && !achado; ++passo) {
            const std::size_t at = (desde + passo) % campos.size();
            if (campos[at].first == chave) {
                achado = &campos[at].second;
                desde = at + 1;
            }
        }
        if (!achado) throw std::out_of_range("no key " + chave);
        const nlohmann::ordered_json& valor = *achado;
        ++i;
        if (valor.is_string()) {
            const std::string& texto = valor.get_ref<const std::string&>();
            sqlite3_bind_text(stmt, i, texto.c_str(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
        } else if (valor.is_number_float()) {
            sqlite3_bind_double(stmt, i, valor.get<double>());
        } else if (valor.is_number()) {
            sqlite3_bind_int64(stmt, i, valor.get<std::int64_t>());
        } else if (valor.is_boolean()) {
            sqlite3_bind_int(stmt, i, valor.get<bool>() ? 1 : 0);
        } else {
            sqlite3_bind_null(stmt, i);
        }
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_reset(stmt);
}

// The scalar keys of `modelo` (a record as the pages carry it) that `tabela` has a column for:
// the key in snake case unless `proprias` names its column. A key null in the record is left to
// its column's default where the column takes no null, as the application's own write leaves it.
inline Colunas colunasDoModelo(sqlite3* db, const char* tabela, const nlohmann::ordered_json& modelo,
                               const Colunas& proprias = {}) {
    std::vector<std::string> daTabela;
    std::vector<std::string> semNulo;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA table_info(" + std::string(tabela) + ")").c_str(), -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        daTabela.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        if (sqlite3_column_int(info, 3) == 1) semNulo.push_back(daTabela.back());
    }
    sqlite3_finalize(info);
    Colunas colunas;
    for (const auto& [chave, valor] : modelo.items()) {
        if (valor.is_structured()) continue;
        std::string coluna;
        for (const auto& [propria, suaColuna] : proprias)
            if (propria == chave) coluna = suaColuna;
        if (coluna.empty()) {
            std::string palavra = chave;
            for (std::size_t at = palavra.find("IFood"); at != std::string::npos; at = palavra.find("IFood")) palavra.replace(at, 5, "Ifood");
            for (const char c : palavra) {
                if (c >= 'A' && c <= 'Z') coluna += '_', coluna += static_cast<char>(c - 'A' + 'a');
                else coluna += c;
            }
        }
        const auto tem = [&](const std::vector<std::string>& nomes) { return std::find(nomes.begin(), nomes.end(), coluna) != nomes.end(); };
        if (tem(daTabela) && !(valor.is_null() && tem(semNulo))) colunas.emplace_back(chave, coluna);
    }
    return colunas;
}

}  // namespace InsercaoCrua
