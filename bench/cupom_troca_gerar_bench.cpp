// Generating the exchange vouchers of a 50-unit sale on a real file of the application's schema
// whose cupom_troca already holds 100,000 vouchers of four devices: the selection is loaded,
// every unit ticked and the 50 vouchers numbered and stored one transaction each. The
// reference, in the same run, runs the same statements raw (the number, the barcode check and
// the insert of each voucher in its own transaction). Goal: within 1.5 times the reference.
// Each iteration's vouchers are removed outside the timing, so every run starts from 100,000.

#include <benchmark/benchmark.h>

#include "app/modules/pdv/submodules/cupom_troca/controllers/selecionar_itens_cupom_troca_controller.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"

namespace {

constexpr int kCuponsExistentes = 100000;
constexpr int kUnidades = 50;

class VendaComCupons {
public:
    VendaComCupons() {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        database_ = std::make_unique<BenchDatabase>(schema);
        auto db = SQFLiteHelper().getDb();
        VendaBancoFixture::inserir(*db, "venda", {{"id_venda", "v1"}, {"codigo_dispositivo", 7}, {"tipo_venda", 1},
                                                  {"data_hora_finalizada", "2026-01-02T10:00:00.000"}});
        VendaBancoFixture::inserir(*db, "venda_item", {{"id_venda_item", "i1"}, {"id_venda", "v1"}, {"qtd", kUnidades},
                                                       {"casas_decimais_unidade", 0}, {"cancelado", 0},
                                                       {"descricao", "Camiseta"}});
        Batch batch;
        for (int i = 0; i < kCuponsExistentes; ++i)
            batch.execute("INSERT INTO cupom_troca (id_cupom_troca, data_hora_criado, codigo_barras, codigo_cupom, "
                          "quantidade, id_dispositivo, id_venda_item) VALUES (?, '2026-01-01T00:00:00.000', ?, ?, 1, ?, 'i1')",
                          {QStringLiteral("c%1").arg(i), QStringLiteral("%1%2").arg(i % 4).arg(i / 4, 6, 10, QChar('0')),
                           i / 4 + 1, QStringLiteral("d%1").arg(i % 4)});
        db->commit(batch);
        venda_.base = BaseDtoFields{"v1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), {}, {}};
        venda_.codigoDispositivo = 7;
        VendaItemDto item;
        item.base = BaseDtoFields{"i1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), {}, {}};
        item.qtd = kUnidades;
        item.unidade = "UN";
        item.descricao = "Camiseta";
        venda_.itens << item;
    }

    static VendaComCupons& get() { return SharedFixture::get<VendaComCupons>(); }

    // Back to the 100,000 vouchers made at the start.
    void limpar() { SQFLiteHelper().getDb()->execute("DELETE FROM cupom_troca WHERE id_cupom_troca NOT LIKE 'c%'"); }

    const VendaDto& venda() const { return venda_; }
    const std::shared_ptr<CupomTrocaService>& service() const { return service_; }

private:
    std::unique_ptr<BenchDatabase> database_;
    VendaDto venda_;
    std::shared_ptr<CupomTrocaService> service_ = std::make_shared<CupomTrocaService>(
        std::make_shared<CupomDeTrocaRepository>(), std::make_shared<VendaItemRepositoryLocal>());
};

void BM_GerarCupons(benchmark::State& state) {
    VendaComCupons& v = VendaComCupons::get();
    for (auto _ : state) {
        SelecionarItensCupomTrocaController selecao(v.service(), "d1");
        selecao.load(v.venda());
        selecao.selecionarTodos();
        selecao.gerarCupons();
        if (selecao.getCuponsItensSelecionados().size() != kUnidades) std::abort();
        state.PauseTiming();
        v.limpar();
        state.ResumeTiming();
    }
    state.counters["cupons"] = kUnidades;
}

// The statements of the generation, raw: the sale's vouchers, then per unit the device's last
// number, the barcode check and the insert, each voucher in a transaction of its own.
void BM_GerarCuponsInstrucoes(benchmark::State& state) {
    VendaComCupons& v = VendaComCupons::get();
    auto db = SQFLiteHelper().getDb();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            db->rawQuery("SELECT * FROM cupom_troca WHERE data_hora_deletado IS NULL AND id_venda_item IN (SELECT "
                         "id_venda_item FROM venda_item WHERE id_venda = ? AND id_venda_item_composicao IS NULL) "
                         "ORDER BY codigo_cupom",
                         {"v1"}));
        for (int i = 0; i < kUnidades; ++i) {
            db->transaction([&](Transaction& txn) {
                const QVariant ultimo =
                    txn.rawQuery("SELECT MAX(codigo_cupom) AS ultimo FROM cupom_troca WHERE id_dispositivo = ?", {"d1"})
                        .first()
                        .value("ultimo");
                const int numero = ultimo.isNull() ? 1 : ultimo.toInt() + 1;
                const QString barras = QStringLiteral("007%1").arg(numero, 6, 10, QChar('0'));
                benchmark::DoNotOptimize(
                    txn.rawQuery("SELECT 1 FROM cupom_troca WHERE codigo_barras = ? LIMIT 1", {barras}));
                txn.execute("INSERT INTO cupom_troca (id_cupom_troca, data_hora_criado, data_hora_ultima_alteracao, "
                            "codigo_barras, codigo_cupom, quantidade, id_dispositivo, id_venda_item) "
                            "VALUES (?, ?, ?, ?, ?, 1, 'd1', 'i1')",
                            {QStringLiteral("r%1").arg(i), BaseDtoTime::toColumn(QDateTime::currentDateTime()),
                             BaseDtoTime::toColumn(QDateTime::currentDateTime()), barras, numero});
            });
        }
        state.PauseTiming();
        v.limpar();
        state.ResumeTiming();
    }
    state.counters["cupons"] = kUnidades;
}

}  // namespace

BENCHMARK(BM_GerarCupons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerarCuponsInstrucoes)->Unit(benchmark::kMillisecond);
