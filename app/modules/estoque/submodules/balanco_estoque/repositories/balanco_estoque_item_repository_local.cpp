/*
 * Stores and reads the lines of a stock count in SQLite, and tells whether a stored line already
 * equals the one about to be saved. Reading takes two steps: the columns' positions are found by
 * name, then one template reads the line by position, from a map row or a cursor alike. Writing
 * goes through toMap, and the unchanged-row test mirrors its rules for empty ids, null times and
 * numbers, so the two have to change together. A line read here knows its product by id alone
 * until the count's repository fills in the rest.
 */
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_item_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/exceptions/app_exception.h"

void BalancoEstoqueItemRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE balanco_estoque_item (
        id_balanco_estoque_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        qtd_estoque REAL NOT NULL,
        estoque_anterior REAL NOT NULL,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_balanco_estoque TEXT NOT NULL REFERENCES balanco_estoque(id_balanco_estoque) ON UPDATE CASCADE
    );)sql"));
}

namespace balanco_estoque_item_repository_local {
namespace {

// The prefixed name is tried first because the joined read gives both tables' columns under
// aliases: "qtd_estoque" is found there as "balanco_estoque_item_qtd_estoque", while a plain row,
// where the prefixed lookup comes back negative, falls to "qtd_estoque" itself.
template <typename Row>
int coluna(const Row& row, const char* nome) {
    const QString simples = QString::fromLatin1(nome);
    const int apelidada = row.column(QStringLiteral("balanco_estoque_item_") + simples);
    return apelidada >= 0 ? apelidada : row.column(simples);
}

// Throws on a NULL instead of falling back to 0, since 0 is a valid count and a missing quantity
// would pass for one.
template <typename Row>
double obrigatorio(const Row& row, int c, const char* nome) {
    const std::optional<double> valor = row.real(c);
    if (!valor) throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(QLatin1String(nome)));
    return *valor;
}

// A stored text, where the row's value is what toMap's text compares equal with.
bool mesmoTexto(const SqlRowCursor& row, int c, const QString& texto) {
    return !row.isNull(c) && !row.number(c) && QAnyStringView(QUtf8StringView(row.utf8(c))) == QAnyStringView(texto);
}

// toMap writes an empty id as a NULL.
bool mesmoId(const SqlRowCursor& row, int c, const QString& id) { return id.isEmpty() ? row.isNull(c) : mesmoTexto(row, c, id); }

// Compared as ISO text, not as instants, so the same moment stored in another format counts as a
// change.
bool mesmaHora(const SqlRowCursor& row, int c, const QDateTime& hora) {
    return hora.isNull() ? row.isNull(c) : mesmoTexto(row, c, BaseDtoTime::toIso(hora));
}

// Equal numbers only, as the row's value compares with the one toMap writes.
bool mesmoNumero(const SqlRowCursor& row, int c, double valor) { return row.number(c) && row.real(c) == valor; }

}  // namespace
}  // namespace balanco_estoque_item_repository_local

template <typename Row>
BalancoEstoqueItemRepositoryLocal::Colunas BalancoEstoqueItemRepositoryLocal::colunasDe(const Row& row) {
    using balanco_estoque_item_repository_local::coluna;
    // Filled by position, and the fields are plain ints: swapping two entries still compiles and
    // reads one column as another, so the order has to follow the struct's.
    return Colunas{coluna(row, "id_balanco_estoque_item"), coluna(row, "data_hora_criado"),
                   coluna(row, "data_hora_deletado"),      coluna(row, "data_hora_ultima_alteracao"),
                   coluna(row, "qtd_estoque"),             coluna(row, "estoque_anterior"),
                   coluna(row, "id_produto"),              coluna(row, "id_balanco_estoque")};
}

template <typename Row>
BalancoEstoqueItemDto BalancoEstoqueItemRepositoryLocal::ler(const Row& row, const Colunas& c) {
    using balanco_estoque_item_repository_local::obrigatorio;
    BalancoEstoqueItemDto item;
    item.base = BaseDtoFields{row.text(c.id), row.dateTime(c.criado), row.dateTime(c.deletado), row.dateTime(c.alterado)};
    item.idBalancoEstoque = row.text(c.idBalancoEstoque);
    // The base must be set even though only the id is known:
    // BalancoEstoqueRepositoryLocal::getFull reads produto.base->id without testing it.
    item.produto.base = BaseDtoFields{row.text(c.idProduto), {}, {}, {}};
    item.estoqueAnterior = obrigatorio(row, c.estoqueAnterior, "estoque_anterior");
    item.qtdEstoque = obrigatorio(row, c.qtdEstoque, "qtd_estoque");
    return item;
}

BalancoEstoqueItemDto BalancoEstoqueItemRepositoryLocal::fromMap(const SqlRow& row) const {
    const SqlRowMapReader leitor(row);
    return ler(leitor, colunasDe(leitor));
}

BalancoEstoqueItemDto BalancoEstoqueItemRepositoryLocal::fromCursor(const SqlRowCursor& row) const { return ler(row, colunasDe(row)); }

BalancoEstoqueItemRepositoryLocal::Colunas BalancoEstoqueItemRepositoryLocal::colunas(const SqlRowCursor& row) { return colunasDe(row); }

BalancoEstoqueItemDto BalancoEstoqueItemRepositoryLocal::fromCursor(const SqlRowCursor& row, const Colunas& colunas) const {
    return ler(row, colunas);
}

// A column added here is compared in unchangedRowTest too.
ColumnMap BalancoEstoqueItemRepositoryLocal::toMap(const BalancoEstoqueItemDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("qtd_estoque"), record.qtdEstoque);
    map.insert(QStringLiteral("estoque_anterior"), record.estoqueAnterior);
    // A product without a base is written as NULL, which the column's NOT NULL refuses.
    map.insert(QStringLiteral("id_produto"), record.produto.base ? fromId(record.produto.base->id) : QVariant());
    map.insert(QStringLiteral("id_balanco_estoque"), fromId(record.idBalancoEstoque));
    return map;
}

// Column by column as toMap writes them, without making the map: a finish compares every line.
// The id is left out, since the row was found by it.
BalancoEstoqueItemRepositoryLocal::UnchangedRowTest BalancoEstoqueItemRepositoryLocal::unchangedRowTest() const {
    // The positions are found on the first row compared and kept in the closure, so one test
    // serves the rows of one statement; each call of unchangedRowTest returns a fresh one.
    return [colunas = std::optional<Colunas>()](const BalancoEstoqueItemDto& item, const SqlRowCursor& row) mutable {
        using balanco_estoque_item_repository_local::mesmaHora;
        using balanco_estoque_item_repository_local::mesmoId;
        using balanco_estoque_item_repository_local::mesmoNumero;
        if (!colunas) colunas = colunasDe(row);
        const Colunas& c = *colunas;
        static const BaseDtoFields nenhum;
        const BaseDtoFields& base = item.base ? *item.base : nenhum;
        // The last-change time is not among the comparisons, so a line that differs in nothing
        // else counts as unchanged.
        return mesmaHora(row, c.criado, base.dataHoraCriado) && mesmaHora(row, c.deletado, base.dataHoraDeletado) &&
               mesmoNumero(row, c.qtdEstoque, item.qtdEstoque) && mesmoNumero(row, c.estoqueAnterior, item.estoqueAnterior) &&
               mesmoId(row, c.idProduto, item.produto.base ? item.produto.base->id : QString()) &&
               mesmoId(row, c.idBalancoEstoque, item.idBalancoEstoque);
    };
}

void BalancoEstoqueItemRepositoryLocal::validate(const BalancoEstoqueItemDto& item, bool) const {
    // Zero passes and -0.5 throws; the flag has no name because it changes nothing here.
    if (item.qtdEstoque < 0)
        throw AppException(QStringLiteral("A quantidade de estoque do produto \"%1\" deve ser maior ou igual a zero.")
                               .arg(item.produto.descricao));
}
