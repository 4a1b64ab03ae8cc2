// A print point's screen opening in a catalogue of 20,000 products all printed on another
// point (its own products and the other points' ones, as the registration controller loads
// them) against a raw select of the ids and descriptions of those products. Beside it, saving
// 5,000 products moved onto a point through the print-point service against one raw UPDATE
// of their `id_config_ponto_impressao`.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/ponto_impressao_config/controllers/ponto_impressao_config_cadastro_controller.h"
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace {

// Measures the print-point screen and the bulk save of products through the application's own
// controller and services, each against raw SQL on the same database. Both benchmarks follow one
// order: settings, database, catalogue rows, then the print points, whose ids the timed parts use.
// The service built here has local repositories for points and products and null for its other
// collaborators, so it serves only for work that doesn't reach those. timeServiceAgainstPlain
// receives the application's part and the plain part as two functions and does the timing.
std::shared_ptr<PontoImpressaoConfigService> servicoPontos() {
    return std::make_shared<PontoImpressaoConfigService>(
        std::make_shared<PontoImpressaoConfigRepositoryLocal>(), nullptr, nullptr, nullptr,
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr));
}

// Hands back the DTO returned by the save, not the one passed in, because the callers go on to use
// its id.
PontoImpressaoConfigDto guardarPonto(PontoImpressaoConfigService& service, const QString& descricao) {
    PontoImpressaoConfigDto p = PontoImpressaoConfigStoreFactory::novo()->toDto();
    p.descricao = descricao;
    return service.saveOrUpdate(p);
}

// The application's schema, its triggers created after the rows (as the catalogue writer needs).
SqfliteSchema schemaDoCatalogo() {
    SqfliteSchema schema = AppSchema::application();
    schema.completeNewFile = false;
    return schema;
}

// Serves both SELECT and UPDATE. A SELECT yields its rows one by one and the first two columns are
// read as text, so a query passed here should have two; an UPDATE does all its work in the first
// step, returns no row and never enters the loop.
void executarComArgumento(sqlite3* h, const char* sql, const QByteArray& argumento) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    sqlite3_bind_text(st, 1, argumento.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
    }
    sqlite3_finalize(st);
}

void BM_AbrirPontoImpressao20000ProdutosEmOutro(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database(schemaDoCatalogo());
    auto db = SQFLiteHelper().getDb();
    CatalogoBenchWriter{.produtos = 20000}.escrever();
    auto service = servicoPontos();
    const PontoImpressaoConfigDto bar = guardarPonto(*service, QStringLiteral("Bar"));
    // Without a WHERE every product goes to the first point. The second point, created afterwards,
    // therefore has no products of its own, and its screen has all 20,000 to list as belonging to
    // another.
    db->execute("UPDATE produto SET id_config_ponto_impressao = ?", {bar.base.id});
    const PontoImpressaoConfigDto cozinha = guardarPonto(*service, QStringLiteral("Cozinha"));
    const QByteArray id = cozinha.base.id.toUtf8();
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            // A new controller for each run, so that load() can't profit from lists held by the
            // previous one.
            PontoImpressaoConfigCadastroController c(service, nullptr, nullptr, nullptr);
            c.setPontoImpressaoConfig(cozinha);
            c.load();
            benchmark::DoNotOptimize(c.produtosOutroPontoImpressao().size());
        },
        [&](sqlite3* h) {
            // Products with no print point are left out, since they belong neither to this point
            // nor to another.
            executarComArgumento(h, "SELECT id_produto, descricao FROM produto WHERE data_hora_deletado IS NULL AND "
                        "id_config_ponto_impressao IS NOT NULL AND id_config_ponto_impressao <> ?1",
                     id);
            // Finds no row with this data, but the screen also looks for the point's own products,
            // so the reference pays for that query too.
            executarComArgumento(h, "SELECT id_produto, descricao FROM produto WHERE data_hora_deletado IS NULL AND "
                        "id_config_ponto_impressao = ?1",
                     id);
        });
}
BENCHMARK(BM_AbrirPontoImpressao20000ProdutosEmOutro)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SalvarPontoImpressao5000ProdutosMovidos(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database(schemaDoCatalogo());
    auto db = SQFLiteHelper().getDb();
    CatalogoBenchWriter{.produtos = 5000}.escrever();
    auto service = servicoPontos();
    const PontoImpressaoConfigDto bar = guardarPonto(*service, QStringLiteral("Bar"));
    const PontoImpressaoConfigDto cozinha = guardarPonto(*service, QStringLiteral("Cozinha"));
    // Read once, before the timing starts. The runs change and save this same list, so the
    // measured time holds the assignment of the point and the save, not the loading of the
    // products.
    QList<ProdutoDto> produtos = ProdutoService(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr).getAll();
    bool paraCozinha = true;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            for (ProdutoDto& p : produtos) p.pontoImpressao = paraCozinha ? cozinha : bar;
            service->saveOrUpdateProdutosModificados(produtos);
        },
        [&](sqlite3* h) {
            const QByteArray destino = (paraCozinha ? bar : cozinha).base.id.toUtf8();
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            // A single statement covers the whole table, with no product read or compared first.
            executarComArgumento(h, "UPDATE produto SET id_config_ponto_impressao = ?1", destino);
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            paraCozinha = !paraCozinha;
        });
    state.counters["produtos"] = double(produtos.size());
}
BENCHMARK(BM_SalvarPontoImpressao5000ProdutosMovidos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
