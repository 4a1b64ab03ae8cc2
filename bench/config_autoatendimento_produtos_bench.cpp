// The kiosk's product choice: the flags of 1,000 products stored through the kiosk settings
// service (one local transaction of narrow updates) against the same 1,000 bound UPDATEs of
// the flag and the last-change time in one transaction with SQLite's C API on the same
// connection. Each iteration flips every flag, so both sides really write.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace {

SqfliteSchema schemaDoCatalogoAutoatendimento() {
    SqfliteSchema schema = AppSchema::application();
    schema.completeNewFile = false;
    return schema;
}

void BM_SalvarProdutosAutoatendimento1000(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database(schemaDoCatalogoAutoatendimento());
    auto db = SQFLiteHelper().getDb();
    CatalogoBenchWriter{.produtos = 1000}.escrever();
    auto produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    ConfigAutoatendimentoService service(std::make_shared<ConfigAutoatendimentoRepositoryLocal>(), nullptr, produtos);
    QList<ProdutoDto> lista = produtos->getAll();
    QList<QByteArray> ids;
    for (const ProdutoDto& p : lista) ids << p.base->id.toUtf8();
    bool ligar = true;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            for (ProdutoDto& p : lista) p.exibidoNoAutoatendimento = ligar;
            service.salvarProdutosAutoatendimento(lista);
        },
        [&](sqlite3* h) {
            const QByteArray agora = BaseDtoTime::toColumn(BaseDtoTime::now()).toString().toUtf8();
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h,
                               "UPDATE produto SET exibido_no_autoatendimento = ?, data_hora_ultima_alteracao = ? "
                               "WHERE id_produto = ?",
                               -1, &st, nullptr);
            for (const QByteArray& id : ids) {
                sqlite3_bind_int(st, 1, ligar ? 0 : 1);
                sqlite3_bind_text(st, 2, agora.constData(), int(agora.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 3, id.constData(), int(id.size()), SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            ligar = !ligar;
        });
    state.counters["produtos"] = double(lista.size());
    state.counters["no_autoatendimento"] =
        double(db->rawQuery("SELECT COUNT(*) FROM produto WHERE exibido_no_autoatendimento = 1").first().first().toLongLong());
}
BENCHMARK(BM_SalvarProdutosAutoatendimento1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
