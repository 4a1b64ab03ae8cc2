/*
 * Defines the entrada_item table and turns its rows into line records and back. Rows from a map
 * and rows from a cursor both end in ler, which takes column positions found beforehand by
 * colunasDe, so a read of many rows can look the names up once. toMap writes the same columns, and
 * validate refuses lines that could not be stored meaningfully.
 */
#include "app/modules/estoque/submodules/entrada/repositories/entrada_item_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/exceptions/app_exception.h"

void EntradaItemRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE entrada_item (
        id_entrada_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        quantidade REAL NOT NULL,
        preco_custo REAL NOT NULL,
        preco_custo_total REAL NOT NULL,
        numero_item_nota_fiscal TEXT,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_entrada TEXT NOT NULL REFERENCES entrada(id_entrada) ON UPDATE CASCADE
    );)sql"));
}

namespace entrada_item_repository_local {
namespace {

// Row may be a cursor or a map reader. A null amount stops the read with the column's name,
// instead of becoming a line with a cost or quantity of 0.
template <typename Row>
double obrigatorio(const Row& row, int coluna, const char* nome) {
    const std::optional<double> valor = row.real(coluna);
    if (!valor) throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(QLatin1String(nome)));
    return *valor;
}

}  // namespace
}  // namespace entrada_item_repository_local

template <typename Row>
EntradaItemRepositoryLocal::Colunas EntradaItemRepositoryLocal::colunasDe(const Row& row) {
    // The values fill Colunas by position and are all ints, so this order must match the struct's
    // fields: a swapped pair would still compile and read the wrong column.
    return Colunas{row.column(QStringLiteral("id_entrada_item")),
                   row.column(QStringLiteral("data_hora_criado")),
                   row.column(QStringLiteral("data_hora_deletado")),
                   row.column(QStringLiteral("data_hora_ultima_alteracao")),
                   row.column(QStringLiteral("id_entrada")),
                   row.column(QStringLiteral("quantidade")),
                   row.column(QStringLiteral("preco_custo")),
                   row.column(QStringLiteral("preco_custo_total")),
                   row.column(QStringLiteral("numero_item_nota_fiscal")),
                   row.column(QStringLiteral("id_produto"))};
}

template <typename Row>
EntradaItemDto EntradaItemRepositoryLocal::ler(const Row& row, const Colunas& c) const {
    using entrada_item_repository_local::obrigatorio;
    EntradaItemDto item;
    item.base = BaseDtoFields{row.text(c.id), row.dateTime(c.criado), row.dateTime(c.deletado), row.dateTime(c.alterado)};
    item.idEntrada = row.text(c.idEntrada);
    item.quantidade = obrigatorio(row, c.quantidade, "quantidade");
    item.precoCusto = obrigatorio(row, c.precoCusto, "preco_custo");
    item.precoCustoTotal = obrigatorio(row, c.precoCustoTotal, "preco_custo_total");
    item.numeroItemNotaFiscal = row.text(c.numeroItem);
    // Only the id is known here. The base is what marks the line as linked, and getFull later
    // replaces this reference with the whole product.
    item.produto.base = BaseDtoFields{row.text(c.idProduto), {}, {}, {}};
    return item;
}

EntradaItemDto EntradaItemRepositoryLocal::fromMap(const SqlRow& row) const {
    const SqlRowMapReader leitor(row);
    return ler(leitor, colunasDe(leitor));
}

// Looks the columns up by name on each call; for a loop over many rows, call colunas once and use
// the overload that takes its result.
EntradaItemDto EntradaItemRepositoryLocal::fromCursor(const SqlRowCursor& row) const { return ler(row, colunasDe(row)); }

EntradaItemRepositoryLocal::Colunas EntradaItemRepositoryLocal::colunas(const SqlRowCursor& row) { return colunasDe(row); }

EntradaItemDto EntradaItemRepositoryLocal::fromCursor(const SqlRowCursor& row, const Colunas& colunas) const {
    return ler(row, colunas);
}

ColumnMap EntradaItemRepositoryLocal::toMap(const EntradaItemDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("quantidade"), record.quantidade);
    map.insert(QStringLiteral("preco_custo"), record.precoCusto);
    map.insert(QStringLiteral("preco_custo_total"), record.precoCustoTotal);
    map.insert(QStringLiteral("numero_item_nota_fiscal"), fromText(record.numeroItemNotaFiscal));
    // A line without a product gives a null, which the column's NOT NULL refuses; validate turns
    // the same case into a readable message.
    map.insert(QStringLiteral("id_produto"), record.produto.base ? fromId(record.produto.base->id) : QVariant());
    map.insert(QStringLiteral("id_entrada"), fromId(record.idEntrada));
    return map;
}

// The product is checked before the quantity, so a line lacking both reports the missing link. The
// flag is ignored, so tolerant validation is as strict here. A quantity of 0.5 passes, while 0 and
// -1 are refused.
void EntradaItemRepositoryLocal::validate(const EntradaItemDto& item, bool) const {
    if (!item.produto.base || item.produto.base->id.isEmpty()) {
        // Without an invoice line there is no description to name the item by, so the message
        // stays general.
        if (!item.produtoNotaFiscal) throw AppException(QStringLiteral("É necessário vincular o item com algum produto cadastrado."));
        throw AppException(QStringLiteral("É necessário vincular o item \"%1\" com algum produto cadastrado.")
                               .arg(item.produtoNotaFiscal->descricao()));
    }
    // Written so that a quantity that is no number is refused too.
    if (!(item.quantidade > 0))
        throw AppException(QStringLiteral("A quantidade do produto \"%1\" deve ser maior que zero.").arg(item.produto.descricao));
}
