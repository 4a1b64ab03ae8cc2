// The delivery board's load over 1,000,000 finished counter sales with 300 open delivery
// orders beside them: the controller's whole load (its reads on the worker, the rows rebuilt),
// beside the same 300 rows read one by one by primary key with SQLite's C API on the same file
// (goal: at most twice the key reads, no scan of the sales).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QElapsedTimer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "bench/milhao_de_vendas.h"
#include "bench/tarefa_ate_o_fim.h"

namespace quadro_delivery_bench {

// The writer and the key reads both loop to this count, so the reference asks for exactly the ids
// that were inserted.
constexpr int kAbertos = 300;

// Order 7 has the key "delivery-7". Insert and key read both build it here; if the two differed,
// the reference would find no rows and look far too quick.
QByteArray idAberto(int i) { return "delivery-" + QByteArray::number(i); }

// The open orders, written once beside the million sales (held here: one shared fixture lives
// at a time).
struct PedidosAbertos {
    // A member is built before the constructor's body runs, so the sales are in place when the
    // body asks for the database.
    MilhaoDeVendas milhao;
    PedidosAbertos() {
        SqliteDatabase& db = *SQFLiteHelper().getDb();
        auto guard = db.lock();
        sqlite3* h = db.handle();
        // One transaction around the 300 inserts makes SQLite commit once instead of once per row.
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        // Only the id, the code, the creation time and the delivery status vary. Columns left out,
        // data_hora_finalizada among them, take their defaults.
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda (id_venda, tipo_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                           "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                           "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                           "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                           "valor_total, valor_pago, valor_troco, data_hora_criado, delivery_status, delivery_tipo_entrega, "
                           "nome_cliente) VALUES (?1, 2, ?2, 1, 'bench', 30, 0, 0, 30, 0, 0, 0, 30, 0, 30, 0, 0, ?3, ?4, 1, "
                           "'Cliente')",
                           -1, &st, nullptr);
        for (int i = 0; i < kAbertos; ++i) {
            const QByteArray id = idAberto(i);
            // Creation times run oldest first, about a minute apart: order 0 is 300 minutes old,
            // order 299 one minute.
            const QByteArray criado =
                QDateTime::currentDateTime().addSecs(-60 * (kAbertos - i)).toString(Qt::ISODateWithMs).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, which lives only until the end of this
            // pass.
            sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, 2000000 + i);
            sqlite3_bind_text(st, 3, criado.constData(), -1, SQLITE_TRANSIENT);
            // The statuses cycle from 1 to 5, 60 orders in each: i = 4 gives 5, i = 5 gives 1
            // again.
            sqlite3_bind_int(st, 4, 1 + i % 5);
            if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
            // SQLite refuses new bindings on a stepped statement until it is reset.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        // Run after the commit, so the planner's statistics count the open orders along with the
        // sales.
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
    }
};

void BM_QuadroDeliveryLoadSobre1MilhaoDeVendas(benchmark::State& state) {
    // Called for its effect: the rows must exist before the reads below, which reach them through
    // SQFLiteHelper.
    SharedFixture::get<PedidosAbertos>();
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    auto vendas = std::make_shared<VendaService>(VendaService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>(),
        .transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>(),
        .atendimentoRepository = std::make_shared<VendaAtendimentoRepository>(),
    });
    // One controller serves every iteration, so from the second on a load replaces a board already
    // filled.
    DeliveryController quadro(DeliveryControllerFixture::servicos(vendas));
    const QByteArray porChave =
        "SELECT id_venda, data_hora_criado, data_hora_deletado, delivery_status, delivery_status_data_hora, id_nota_fiscal, "
        "id_dispositivo, delivery_tipo_entrega, delivery_ifood_cancelado_pelo_ifood, "
        "delivery_ifood_consumidor_solicitou_cancelamento, data_hora_finalizada, delivery_ifood_id, delivery_ifood_codigo, "
        "delivery_catalogo_online_id, delivery_catalogo_online_codigo, delivery_status_entrega_rovix, "
        "id_cliente_endereco_selecionado, logradouro_cliente, numero_cliente, cep_cliente, bairro_cliente, "
        "complemento_cliente, ponto_referencia_cliente, id_cidade_cliente, codigo_cidade_cliente, "
        "descricao_cidade_cliente, sigla_estado_cidade_cliente, nome_cliente FROM venda WHERE id_venda = ?";
    double chaves = 0;
    double cargas = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Wall time up to the end of the task, so waiting for the worker counts as part of the
        // load.
        tarefaAteOFim(quadro.load());
        const double carga = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        {
            auto guard = db.lock();
            sqlite3_stmt* st = nullptr;
            // Prepared once for the 300 lookups, but inside the timed span, so the reference pays
            // for its preparation too.
            sqlite3_prepare_v2(db.handle(), porChave.constData(), -1, &st, nullptr);
            for (int i = 0; i < kAbertos; ++i) {
                const QByteArray id = idAberto(i);
                sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
                // The key matches at most one row; stepping on to the end completes the query.
                // Reading every column as text makes the reference fetch the values as well as
                // find the row.
                while (sqlite3_step(st) == SQLITE_ROW)
                    for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        }
        chaves += double(t.nsecsElapsed()) / 1e9;
        cargas += carga;
        // Only the load becomes the benchmark's time; the key reads appear in the counters alone.
        state.SetIterationTime(carga);
    }
    state.counters["rows"] = double(quadro.pedidos().size());
    state.counters["by_key_ms"] = chaves * 1e3 / double(state.iterations());
    // Both sums cover the same iterations: 30 ms of loads over 20 ms of key reads gives 1.5.
    state.counters["ratio"] = chaves > 0 ? cargas / chaves : 0;
}
BENCHMARK(BM_QuadroDeliveryLoadSobre1MilhaoDeVendas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace quadro_delivery_bench
