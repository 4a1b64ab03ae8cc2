#pragma once

#include <simdjson.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The raw references of the initial-download benchmarks: the pages parsed by simdjson and their
// records inserted with the C API through prepared statements of many rows each, so the schema's
// triggers fire for every row but a statement (and the undo SQLite keeps for it) serves many
// rows; each key of a record bound to the column that stores it.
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

inline void executar(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

// The rows of one table, inserted as many at a time as one statement takes. The records are
// held as the parse's own handles and their texts bound without a copy: `terminar` inserts the
// last of them before the page they point into is parsed over.
class EmLotes {
public:
    // Rows per statement: past a hundred a larger statement saved nothing measurable here.
    static constexpr std::size_t kLinhasPorComando = 100;

    EmLotes(sqlite3* db, const char* tabela, Colunas colunas) : db_(db), tabela_(tabela), colunas_(std::move(colunas)) {
        for (std::size_t i = 0; i < colunas_.size(); ++i) indice_.emplace(colunas_[i].first, static_cast<int>(i));
        // Within SQLite's limit on bound parameters too.
        linhasPorComando_ = std::max<std::size_t>(1, std::min(kLinhasPorComando, 32766 / colunas_.size()));
        pendentes_.reserve(linhasPorComando_);
    }
    ~EmLotes() {
        for (const auto& [linhas, stmt] : comandos_) sqlite3_finalize(stmt);
    }
    EmLotes(const EmLotes&) = delete;
    EmLotes& operator=(const EmLotes&) = delete;

    // The record as the next row; every column's key must be in it.
    void inserir(simdjson::dom::object objeto) {
        pendentes_.push_back(objeto);
        if (pendentes_.size() == linhasPorComando_) terminar();
    }

    // Inserts the rows still held.
    void terminar() {
        if (pendentes_.empty()) return;
        sqlite3_stmt* stmt = comando(pendentes_.size());
        int primeiro = 1;
        for (const simdjson::dom::object objeto : pendentes_) {
            std::size_t achadas = 0;
            for (const simdjson::dom::key_value_pair campo : objeto) {
                const auto coluna = indice_.find(campo.key);
                if (coluna == indice_.end()) continue;
                ++achadas;
                ligar(stmt, primeiro + coluna->second, campo.value);
            }
            if (achadas != colunas_.size()) throw std::out_of_range("a record of " + tabela_ + " lacks a column's key");
            primeiro += static_cast<int>(colunas_.size());
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(stmt);
        pendentes_.clear();
    }

private:
    static void ligar(sqlite3_stmt* stmt, int p, simdjson::dom::element valor) {
        switch (valor.type()) {
        case simdjson::dom::element_type::STRING: {
            const std::string_view texto = valor.get_string().value_unsafe();
            sqlite3_bind_text(stmt, p, texto.data(), static_cast<int>(texto.size()), SQLITE_STATIC);
            break;
        }
        case simdjson::dom::element_type::INT64:
            sqlite3_bind_int64(stmt, p, valor.get_int64().value_unsafe());
            break;
        case simdjson::dom::element_type::UINT64:
            sqlite3_bind_int64(stmt, p, static_cast<sqlite3_int64>(valor.get_uint64().value_unsafe()));
            break;
        case simdjson::dom::element_type::DOUBLE:
            sqlite3_bind_double(stmt, p, valor.get_double().value_unsafe());
            break;
        case simdjson::dom::element_type::BOOL:
            sqlite3_bind_int(stmt, p, valor.get_bool().value_unsafe() ? 1 : 0);
            break;
        default:
            sqlite3_bind_null(stmt, p);
            break;
        }
    }

    // The insert of `linhas` rows, prepared once.
    sqlite3_stmt* comando(std::size_t linhas) {
        sqlite3_stmt*& stmt = comandos_[linhas];
        if (stmt) return stmt;
        std::string nomes;
        std::string linha;
        for (const auto& [chave, coluna] : colunas_) {
            nomes += (nomes.empty() ? "" : ", ") + coluna;
            linha += linha.empty() ? "(?" : ", ?";
        }
        linha += ")";
        std::string sql = "INSERT INTO " + tabela_ + " (" + nomes + ") VALUES ";
        for (std::size_t i = 0; i < linhas; ++i) sql += (i == 0 ? "" : ", ") + linha;
        if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return stmt;
    }

    sqlite3* db_;
    std::string tabela_;
    Colunas colunas_;
    std::unordered_map<std::string_view, int> indice_;
    std::size_t linhasPorComando_ = 1;
    std::vector<simdjson::dom::object> pendentes_;
    std::map<std::size_t, sqlite3_stmt*> comandos_;
};

// Parses `tamanho` bytes of a page, an array of records, into `parser` (whose last page it
// replaces).
inline simdjson::dom::array pagina(simdjson::dom::parser& parser, const char* bytes, std::size_t tamanho) {
    simdjson::dom::array registros;
    if (const auto erro = parser.parse(bytes, tamanho).get_array().get(registros)) throw std::runtime_error(simdjson::error_message(erro));
    return registros;
}

// A record's array under `chave`.
inline simdjson::dom::array lista(simdjson::dom::object registro, const char* chave) {
    simdjson::dom::array itens;
    if (const auto erro = registro[chave].get_array().get(itens)) throw std::runtime_error(std::string(chave) + ": " + simdjson::error_message(erro));
    return itens;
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
