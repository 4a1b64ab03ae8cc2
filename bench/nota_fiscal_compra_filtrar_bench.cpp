// The purchase-invoice list of the last three months (about 12,500 rows) among 50,000 invoices
// issued over a year, each with its stock entry of ten lines over 2,000 products, beside the very
// statement the list sends (taken from SQLite's statement trace, arguments inlined) stepped
// through the C API on the same connection, every column of every row read; and the same with a
// product filter. Goal: within 1.5 times.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/service_against_plain.h"

namespace {

// Both the number of invoices and the divisor that spreads their dates, so changing it alters the
// density and not the year covered.
constexpr int kNotasCompraLista = 50000;
constexpr int kLinhasPorEntradaNotaCompra = 10;
constexpr int kProdutosNotasCompra = 2000;

// One invoice about every ten minutes of a year, half of them entered by the operator.
void preencherNotasCompra(SqliteDatabase& db, const QStringList& produtos) {
    // Each insert below reads what an earlier one wrote: entries come from the invoices, and lines
    // from the entries and the numbered products.
    db.transaction([&](Transaction& t) {
        t.execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) "
                                 "VALUES ('o1', 'Maria', 'maria', 'x', 0), ('o2', 'Joana', 'joana', 'x', 0)"));
        // Products are numbered from 0 without gaps, so a remainder by their count always names
        // one of them.
        t.execute(QStringLiteral("CREATE TEMP TABLE bench_produto (n INTEGER PRIMARY KEY, id TEXT)"));
        for (qsizetype i = 0; i < produtos.size(); ++i)
            t.execute(QStringLiteral("INSERT INTO bench_produto VALUES (?, ?)"), {int(i), produtos[i]});
        // Invoice i is issued i * 365 / 50000 days into 2026: the first about 10.5 minutes after
        // midnight on 1 January, number 25,000 at noon on 2 July, the last at the first instant of
        // 2027. The status cycles through 1, 2 and 3.
        t.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO nota_fiscal_compra (id_nota_fiscal_compra, data_hora_criado, nome_fornecedor, "
                      "cpf_cnpj_fornecedor, chave_acesso, serie, numero, data_hora_emissao, situacao, valor_total, "
                      "manifestacao_realizada, id_operador) SELECT 'n' || i, '2026-01-01T00:00:00.000', 'Fornecedor ' || (i % 200), "
                      "printf('%014d', i % 200), printf('%044d', i), 1, i, "
                      "strftime('%Y-%m-%dT%H:%M:%f', julianday('2026-01-01') + i * 365.0 / ?), 1 + i % 3, 100, 1, 'o2' FROM n"),
                  {kNotasCompraLista, kNotasCompraLista});
        // Only even numbers get an entry, 25,000 in all, dated as their invoice. The entry belongs
        // to o1 and the invoice to o2, so the two operators of a row differ.
        t.execute(QStringLiteral(
                      "INSERT INTO entrada (id_entrada, data_hora_criado, id_nota_fiscal_compra, tipo_entrada, data_hora, "
                      "id_operador) SELECT 'e' || numero, data_hora_emissao, id_nota_fiscal_compra, 2, data_hora_emissao, 'o1' "
                      "FROM nota_fiscal_compra WHERE numero % 2 = 0"));
        // Each entry is paired with line numbers 1 to 10 and takes ten neighbouring products. With
        // 2,000 products, rowid 1 takes 11 to 20 and rowid 200 takes 1 to 10, so the pattern
        // repeats every 200 entries.
        t.execute(QStringLiteral(
                      "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < ?) "
                      "INSERT INTO entrada_item (id_entrada_item, data_hora_criado, quantidade, preco_custo, "
                      "preco_custo_total, numero_item_nota_fiscal, id_produto, id_entrada) "
                      "SELECT e.id_entrada || '-' || k.j, e.data_hora, 2, 1.5, 3, k.j, p.id, e.id_entrada "
                      "FROM entrada e CROSS JOIN k JOIN bench_produto p ON p.n = (e.rowid * ? + k.j) % ?"),
                  {kLinhasPorEntradaNotaCompra, kLinhasPorEntradaNotaCompra, int(produtos.size())});
        t.execute(QStringLiteral("DROP TABLE bench_produto"));
    });
    // Run once the rows are in, so the planner's statistics describe the filled tables.
    db.execute(QStringLiteral("ANALYZE"));
}

// The one statement a call sends, as SQLite runs it.
template <typename Call>
std::string comandoDaLista(SqliteDatabase& db, Call call) {
    // Each statement traced overwrites the one before, so a call that sent several would leave the
    // last one started.
    std::string comando;
    // SQLite takes a plain function pointer, so the lambda captures nothing and reaches the string
    // through the context pointer.
    const auto anotar = [](unsigned, void* contexto, void* stmt, void* texto) -> int {
        // A trigger's run is traced as an SQL comment beginning with "--", which is not a
        // statement that could be prepared again.
        if (std::string_view(static_cast<const char*>(texto)).starts_with("--")) return 0;
        // The bound values are written into the text, so the plain half can run it without
        // binding. SQLite allocates the result, which is why it is released with sqlite3_free once
        // copied.
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
        *static_cast<std::string*>(contexto) = sql;
        sqlite3_free(sql);
        return 0;
    };
    {
        // The lock covers only the setting of the trace and is released at the end of this block,
        // before the call uses the connection.
        auto guard = db.lock();
        sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, anotar, &comando);
    }
    call();
    auto guard = db.lock();
    // The trace holds a pointer to the local string, so it has to be removed before this function
    // returns.
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    return comando;
}

void BM_NotaFiscalCompraFiltrar(benchmark::State& state) {
    // The catalogue is written before the trigger set, as a file that grew over years holds it.
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    auto db = SQFLiteHelper().getDb();
    const CatalogoBenchWriter::Escrito catalogo = CatalogoBenchWriter{.produtos = kProdutosNotasCompra}.escrever();
    try {
        // The ids keep their catalogue order, which the product filter below relies on: its first
        // 20 ids are products 0 to 19 of the numbering used for the lines.
        preencherNotasCompra(*db, catalogo.ids);
    } catch (const DatabaseException& e) {
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }
    NotaFiscalCompraRepositoryLocal notas;
    // From 2 October to 31 December is 91 days, and 91 / 365 of 50,000 is about 12,470 invoices.
    // The last invoice, dated 2027, falls outside.
    const QDateTime fim(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    const QDateTime inicio(QDate(2026, 10, 2), QTime(0, 0));
    const bool porProduto = state.range(0) != 0;
    // Because an entry holds ten neighbouring products, these 20 are met by three of every 200
    // consecutive entry rowids: those with remainder 0, 1 and 199. Without the argument no list is
    // passed at all.
    const std::optional<QStringList> produtos =
        porProduto ? std::optional<QStringList>(catalogo.ids.mid(0, 20)) : std::nullopt;
    // The end of the period is passed before its start. The same call serves the capture and the
    // timed half, so both use the same filters.
    const auto listar = [&] { return notas.filtrar(fim, inicio, {}, false, QString(), produtos); };
    std::string comando;
    try {
        // Captured once before the timing, with the trace already removed when the timed calls
        // begin.
        comando = comandoDaLista(*db, listar);
    } catch (const DatabaseException& e) {
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }
    qsizetype linhas = 0;
    qint64 linhasCruas = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            const QList<NotaFiscalCompraSimpleDto> lidas = listar();
            linhas = lidas.size();
            benchmark::DoNotOptimize(lidas);
        },
        [&](sqlite3* handle) {
            // Counted afresh on each run, so it can be compared with the size of a single list.
            linhasCruas = 0;
            sqlite3_stmt* st = nullptr;
            // Prepared inside the timed half, so each plain run also pays for compiling the
            // statement.
            sqlite3_prepare_v2(handle, comando.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                // Asking for the text makes SQLite decode and convert each value; stepping alone
                // would leave columns unread and make the plain half look cheaper.
                for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                ++linhasCruas;
            }
            sqlite3_finalize(st);
        });
    // Zero rows count as a failure too, since two empty results would agree without having
    // measured anything.
    if (linhas == 0 || linhas != linhasCruas) state.SkipWithError("the list and the plain statement differ");
    state.counters["rows"] = double(linhas);
}

// Argument 0 lists the whole period and argument 1 adds the product filter.
BENCHMARK(BM_NotaFiscalCompraFiltrar)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
