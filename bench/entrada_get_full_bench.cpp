// A page of 50 stock entries read whole (their lines, operator, purchase invoice, supplier and the
// lines' products) at offset 1,000 among 50,000 entries, each made from one of 50,000 purchase
// invoices, with 500,000 lines over 2,000 products, beside the very statements that read issues
// (taken from SQLite's statement trace, arguments inlined) stepped through the C API on the same
// connection, every column of every row read. Goal: within 1.5 times.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/shared/sqflite/database_exception.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/comandos_da_chamada.h"
#include "bench/service_against_plain.h"

namespace {

constexpr int kNotas = 50000;
constexpr int kItensPorEntrada = 10;
constexpr int kProdutos = 2000;
constexpr int kFornecedores = 200;

// Every entry is made from its own invoice of one of the suppliers; each has ten lines of the
// catalogue's products, one minute after the entry before it.
void preencher(SqliteDatabase& db, const QStringList& produtos) {
    const QByteArray xml = XmlCompactadoNotaFiscalCompra::compactar(
        QStringLiteral("35260511222333000181550010000045611000045614"), QByteArray(2000, 'x'));
    db.transaction([&](Transaction& t) {
        t.execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) "
                                 "VALUES ('o1', 'Maria', 'maria', 'x', 0)"));
        t.execute(QStringLiteral("CREATE TEMP TABLE bench_produto (n INTEGER PRIMARY KEY, id TEXT)"));
        for (qsizetype i = 0; i < produtos.size(); ++i)
            t.execute(QStringLiteral("INSERT INTO bench_produto VALUES (?, ?)"), {int(i), produtos[i]});
        t.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) "
                      "SELECT 'f' || i, 'Fornecedor ' || i, 'F ' || i, printf('%014d', i) FROM n"),
                  {kFornecedores});
        t.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO nota_fiscal_compra (id_nota_fiscal_compra, data_hora_criado, nome_fornecedor, "
                      "cpf_cnpj_fornecedor, chave_acesso, serie, numero, data_hora_emissao, xml_compactado, situacao, "
                      "valor_total, manifestacao_realizada) SELECT 'n' || i, '2026-01-01T00:00:00.000', 'F ' || (i % ?), "
                      "printf('%014d', i % ?), printf('%044d', i), 1, i, '2026-01-01T00:00:00.000', ?, 2, 100, 1 FROM n"),
                  {kNotas, kFornecedores, kFornecedores, xml});
        t.execute(QStringLiteral(
                      "INSERT INTO entrada (id_entrada, data_hora_criado, id_fornecedor, id_nota_fiscal_compra, "
                      "tipo_entrada, data_hora, id_operador) SELECT 'e' || numero, "
                      "strftime('%Y-%m-%dT%H:%M:%f', julianday('2026-01-01') + numero / 1440.0), 'f' || (numero % ? + 1), "
                      "id_nota_fiscal_compra, 2, strftime('%Y-%m-%dT%H:%M:%f', julianday('2026-01-01') + numero / 1440.0), "
                      "'o1' FROM nota_fiscal_compra"),
                  {kFornecedores});
        t.execute(QStringLiteral(
                      "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < ?) "
                      "INSERT INTO entrada_item (id_entrada_item, data_hora_criado, quantidade, preco_custo, "
                      "preco_custo_total, numero_item_nota_fiscal, id_produto, id_entrada) "
                      "SELECT e.id_entrada || '-' || k.j, e.data_hora, 2, 1.5, 3, k.j, p.id, e.id_entrada "
                      "FROM entrada e CROSS JOIN k JOIN bench_produto p ON p.n = (e.rowid * ? + k.j) % ?"),
                  {kItensPorEntrada, kItensPorEntrada, int(produtos.size())});
        t.execute(QStringLiteral("DROP TABLE bench_produto"));
    });
    db.execute(QStringLiteral("ANALYZE"));
}

void BM_EntradaGetFullPagina(benchmark::State& state) {
    // The catalogue is written before the trigger set, as a file that grew over years holds it.
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    auto db = SQFLiteHelper().getDb();
    const CatalogoBenchWriter::Escrito catalogo = CatalogoBenchWriter{.produtos = kProdutos}.escrever();
    try {
        preencher(*db, catalogo.ids);
    } catch (const DatabaseException& e) {
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }

    EntradaRepositoryLocal entradas;
    ReadOptions<EntradaDto> pagina;
    pagina.limit = 50;
    pagina.offset = 1000;
    const std::vector<std::string> comandos = ComandosDaChamada::gravar(*db, [&] { entradas.getFull(pagina); });
    qsizetype linhas = 0;
    qint64 linhasCruas = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            const QList<EntradaDto> lidas = entradas.getFull(pagina);
            linhas = 0;
            for (const EntradaDto& e : lidas) linhas += e.itens.size();
            benchmark::DoNotOptimize(lidas);
        },
        [&](sqlite3* handle) { linhasCruas = ComandosDaChamada::passar(handle, comandos); });
    if (linhas != 50 * kItensPorEntrada) state.SkipWithError("not a page of 50 entries of 10 lines");
    state.counters["statements"] = double(comandos.size());
    state.counters["plain_rows"] = double(linhasCruas);
}

BENCHMARK(BM_EntradaGetFullPagina)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
