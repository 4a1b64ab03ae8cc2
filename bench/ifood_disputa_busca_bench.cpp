// Answering a customer's cancellation request reads the order's newest stored dispute among the
// marketplace events the polling device keeps for 30 days: here 200,000 rows of 20,000 orders
// (every order placed, confirmed, dispatched and so on, a fifth with two disputes). The
// reference, in the same run, is a read of one row by its primary key. Goal: the lookup,
// through idx_event_ifood_order_tipo_criado (id_order, polling_event_type, data_hora_criado),
// within twice the primary-key read.

#include <benchmark/benchmark.h>

#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"
#include "app/shared/sqflite/batch.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"

namespace {

constexpr int kEventos = 200000;
constexpr int kEventosPorPedido = 10;

class Eventos {
public:
    Eventos() {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { EventIFoodRepositoryLocal().create(batch); }};
        database_ = std::make_unique<BenchDatabase>(schema);
        const char* tipos[] = {"PLACED", "CONFIRMED", "DELIVERY", "READY_TO_PICKUP", "DISPATCHED",
                               "HANDSHAKE_DISPUTE", "CONCLUDED", "HANDSHAKE_SETTLEMENT", "CANCELLATION_REQUESTED",
                               "HANDSHAKE_DISPUTE"};
        const QDateTime inicio = QDateTime::currentDateTime().addDays(-29);
        Batch batch;
        for (int i = 0; i < kEventos; ++i) {
            const int pedido = i / kEventosPorPedido;
            const int tipo = i % kEventosPorPedido;
            // Only a fifth of the orders have the second dispute.
            const bool disputa = QLatin1String(tipos[tipo]) == EventIFoodRepositoryLocal::kHandshakeDispute;
            if (tipo == kEventosPorPedido - 1 && pedido % 5 != 0) continue;
            batch.execute("INSERT INTO event_ifood (id_event_ifood, data_hora_criado, id_poll, id_order, "
                          "polling_event_type, id_dispute, metadata) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {QStringLiteral("e%1").arg(i), BaseDtoTime::toIso(inicio.addSecs(i * 12)),
                           QStringLiteral("p%1").arg(i), QStringLiteral("o%1").arg(pedido), QLatin1String(tipos[tipo]),
                           disputa ? QVariant(QStringLiteral("d%1").arg(i)) : QVariant(),
                           disputa ? QStringLiteral(R"({"disputeId":"d%1","acceptCancellationReasons":["R1"]})").arg(i)
                                   : QStringLiteral("null")});
        }
        SQFLiteHelper().getDb()->commit(batch);
    }

    EventIFoodRepositoryLocal repository;

    static Eventos& get() { return SharedFixture::get<Eventos>(); }

private:
    std::unique_ptr<BenchDatabase> database_;
};

void BM_IFoodDisputaBusca(benchmark::State& state) {
    Eventos& eventos = Eventos::get();
    int i = 0;
    for (auto _ : state) {
        const int pedido = (i++ * 7919) % (kEventos / kEventosPorPedido);
        const std::optional<EventIFoodDto> disputa =
            eventos.repository.getByOrderIdAndPollingEventType(QStringLiteral("o%1").arg(pedido));
        if (!disputa || disputa->idDispute.isEmpty()) std::abort();
        benchmark::DoNotOptimize(disputa);
    }
}

// The reference: one event row by its primary key, through the same repository.
void BM_IFoodDisputaChavePrimaria(benchmark::State& state) {
    Eventos& eventos = Eventos::get();
    int i = 0;
    for (auto _ : state) {
        const int pedido = (i++ * 7919) % (kEventos / kEventosPorPedido);
        const std::optional<EventIFoodDto> evento =
            eventos.repository.getById(QStringLiteral("e%1").arg(pedido * kEventosPorPedido + 5));
        if (!evento) std::abort();
        benchmark::DoNotOptimize(evento);
    }
}

}  // namespace

BENCHMARK(BM_IFoodDisputaBusca)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IFoodDisputaChavePrimaria)->Unit(benchmark::kMicrosecond);
