// Saving a parent with its children through the service and repositories, against the
// same rows inserted with SQLite's C API in one transaction on the same file. The
// reported time is the service's; "ratio" is service time over plain time. The second
// argument switches the audit triggers on, which then also fire for the plain inserts.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/testdata/sample_repositories.h"
#include "app/shared/services/base_service.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"

namespace {

class PedidoBenchService : public BaseService<PedidoTesteDto, PedidoTesteRepository> {
public:
    PedidoBenchService() : BaseService(std::make_shared<PedidoTesteRepository>()) {}
};

void plainInsert(sqlite3* db, const PedidoTesteDto& pedido) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* parent = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO pedido_teste (id_pedido_teste, data_hora_criado, cliente) "
                       "VALUES (?, ?, ?)",
                       -1, &parent, nullptr);
    const QByteArray id = Uuid::v1().toUtf8();
    const QByteArray now = BaseDtoTime::toIso(BaseDtoTime::now()).toUtf8();
    sqlite3_bind_text(parent, 1, id.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(parent, 2, now.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(parent, 3, "Maria", -1, SQLITE_STATIC);
    sqlite3_step(parent);
    sqlite3_finalize(parent);
    sqlite3_stmt* child = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO pedido_item_teste (id_pedido_item_teste, data_hora_criado, "
                       "id_pedido_teste, descricao) VALUES (?, ?, ?, ?)",
                       -1, &child, nullptr);
    for (const PedidoItemTesteDto& item : pedido.itens) {
        const QByteArray itemId = Uuid::v1().toUtf8();
        const QByteArray descricao = item.descricao.toUtf8();
        sqlite3_bind_text(child, 1, itemId.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(child, 2, now.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(child, 3, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(child, 4, descricao.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(child);
        sqlite3_reset(child);
    }
    sqlite3_finalize(child);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The sample tables plus what auditing reads: the trail itself and the settings row that
// names the operator.
SqfliteSchema schemaComAuditoria() {
    SqfliteSchema schema = sampleSchema();
    schema.tableCreators.push_back([](Batch& b) {
        AuditoriaRepositoryLocal::create(b);
        b.execute("CREATE TABLE app_config (id_app_config TEXT PRIMARY KEY NOT NULL, id_operador TEXT)");
        b.execute("INSERT INTO app_config VALUES ('cfg', 'op-1')");
    });
    return schema;
}

void BM_ParentChildSaveOrUpdate(benchmark::State& state) {
    const bool auditoria = state.range(1) != 0;
    BenchDatabase database(schemaComAuditoria());
    PedidoBenchService service;
    auto db = SQFLiteHelper().getDb();
    if (auditoria) db->transaction([](Transaction& t) { AuditoriaRepositoryLocal().habilitar(t); });
    const PedidoTesteDto modelo = novoPedido(int(state.range(0)));
    timeServiceAgainstPlain(
        state, *db, [&] { benchmark::DoNotOptimize(service.saveOrUpdate(modelo)); },
        [&](sqlite3* handle) { plainInsert(handle, modelo); });
    state.counters["children"] = double(state.range(0));
    state.counters["audit"] = auditoria ? 1 : 0;
}

BENCHMARK(BM_ParentChildSaveOrUpdate)
    ->ArgNames({"children", "audit"})
    ->ArgsProduct({{1, 50, 500}, {0, 1}})
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
