// One return to a supplier of 500 lines over 500 products read whole (its lines, supplier,
// operator and the lines' products) by id, among 2,000 returns of 10 lines, beside the very
// statements that read issues (taken from SQLite's statement trace, arguments inlined) stepped
// through the C API on the same connection, every column of every row read. Goal: within 1.5
// times. "lines_per_return_us" is the read of the header and then its lines by their own query
// (returns were read so before), which completes neither supplier nor products.
// The list of 5,000 returns of 10 lines (one statement with its totals, suppliers and operators)
// beside the same statement stepped through the C API: goal within 1.5 times.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/shared/sqflite/database_exception.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/comandos_da_chamada.h"
#include "bench/service_against_plain.h"

namespace {

constexpr int kDevolucoes = 2000;
constexpr int kItensPorDevolucao = 10;
constexpr int kItensDaGrande = 500;

void preencherDevolucoes(SqliteDatabase& db, const QStringList& produtos, int devolucoes = kDevolucoes) {
    db.transaction([&](Transaction& t) {
        t.execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)"));
        t.execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) VALUES "
                                 "('f1', 'Distribuidora', 'Distribuidora', '11222333000181')"));
        t.execute(QStringLiteral("CREATE TEMP TABLE bench_produto (n INTEGER PRIMARY KEY, id TEXT)"));
        for (qsizetype i = 0; i < produtos.size(); ++i)
            t.execute(QStringLiteral("INSERT INTO bench_produto VALUES (?, ?)"), {int(i), produtos[i]});
        t.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO devolucao_fornecedor (id_devolucao_fornecedor, data_hora_criado, id_fornecedor, "
                      "gerar_inf_cpl_auto, id_operador) SELECT 'd' || i, strftime('%Y-%m-%dT%H:%M:%f', julianday('2026-01-01') + "
                      "i / 1440.0), 'f1', 1, 'o1' FROM n"),
                  {devolucoes});
        t.execute(QStringLiteral(
                      "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < ?) "
                      "INSERT INTO devolucao_fornecedor_item (id_devolucao_fornecedor_item, data_hora_criado, quantidade, "
                      "unidade, preco_unitario, chave_acesso, numero_item_nfe, v_icms_st, sit_trib_icms, cfop, origem_mercadoria, "
                      "id_produto, id_devolucao_fornecedor) SELECT d.id_devolucao_fornecedor || '-' || k.j, d.data_hora_criado, 1, "
                      "'UN', 2.5, printf('%044d', k.j), k.j, 1, 900, 5202, 0, p.id, d.id_devolucao_fornecedor FROM "
                      "devolucao_fornecedor d CROSS JOIN k JOIN bench_produto p ON p.n = (d.rowid * 7 + k.j) % ? "
                      "WHERE k.j <= CASE WHEN d.id_devolucao_fornecedor = 'd0' THEN ? ELSE ? END"),
                  {kItensDaGrande, int(produtos.size()), kItensDaGrande, kItensPorDevolucao});
        t.execute(QStringLiteral("DROP TABLE bench_produto"));
    });
    db.execute(QStringLiteral("ANALYZE"));
}

void BM_DevolucaoFornecedorGetFull500Itens(benchmark::State& state) {
    // The catalogue is written before the trigger set, as a file that grew over years holds it.
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    auto db = SQFLiteHelper().getDb();
    const CatalogoBenchWriter::Escrito catalogo = CatalogoBenchWriter{.produtos = kItensDaGrande}.escrever();
    try {
        preencherDevolucoes(*db, catalogo.ids);
    } catch (const DatabaseException& e) {
        qWarning("%s", qPrintable(e.logText()));
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }
    auto itens = std::make_shared<DevolucaoFornecedorItemRepositoryLocal>();
    DevolucaoFornecedorRepositoryLocal devolucoes(itens);
    const QString id = QStringLiteral("d0");
    const std::vector<std::string> comandos = ComandosDaChamada::gravar(*db, [&] { devolucoes.getById(id); });
    qsizetype linhas = 0;
    double porDevolucaoSegundos = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            const std::optional<DevolucaoFornecedorDto> lida = devolucoes.getById(id);
            linhas = lida ? lida->itens.size() : 0;
            benchmark::DoNotOptimize(lida);
        },
        [&](sqlite3* handle) { ComandosDaChamada::passar(handle, comandos); });
    // The read per return as it was: the header, then its lines by their own statement.
    constexpr int kVezes = 20;
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kVezes; ++i) {
        const QList<SqlRow> cabecalho =
            db->rawQuery(QStringLiteral("SELECT * FROM devolucao_fornecedor WHERE id_devolucao_fornecedor = ?"), {id});
        const QList<DevolucaoFornecedorItemDto> lidos = itens->getByParentInWriteOrder(QStringLiteral("id_devolucao_fornecedor"), id, false, nullptr);
        benchmark::DoNotOptimize(cabecalho);
        benchmark::DoNotOptimize(lidos);
    }
    porDevolucaoSegundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() / kVezes;
    if (linhas != kItensDaGrande) state.SkipWithError("not a return of 500 lines");
    state.counters["statements"] = double(comandos.size());
    state.counters["lines_per_return_us"] = porDevolucaoSegundos * 1e6;
}

BENCHMARK(BM_DevolucaoFornecedorGetFull500Itens)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DevolucaoFornecedorLista5000(benchmark::State& state) {
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    auto db = SQFLiteHelper().getDb();
    const CatalogoBenchWriter::Escrito catalogo = CatalogoBenchWriter{.produtos = kItensDaGrande}.escrever();
    try {
        preencherDevolucoes(*db, catalogo.ids, 5000);
    } catch (const DatabaseException& e) {
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }
    DevolucaoFornecedorRepositoryLocal devolucoes;
    FiltroDevolucoesFornecedor filtro;
    filtro.dataInicial = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
    filtro.dataFinal = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    const std::vector<std::string> comandos = ComandosDaChamada::gravar(*db, [&] { devolucoes.getDevolucoesSimple(filtro); });
    qsizetype linhas = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            const QList<DevolucaoFornecedorSimpleDto> lista = devolucoes.getDevolucoesSimple(filtro);
            linhas = lista.size();
            benchmark::DoNotOptimize(lista);
        },
        [&](sqlite3* handle) { ComandosDaChamada::passar(handle, comandos); });
    // The fill writes returns 0 to 5,000.
    if (linhas < 5000) state.SkipWithError("not a list of 5,000 returns");
}

BENCHMARK(BM_DevolucaoFornecedorLista5000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
