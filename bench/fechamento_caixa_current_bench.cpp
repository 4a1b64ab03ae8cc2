// Reading a device's open cash session with its movement lines and live totals, on a real
// file of the application's schema holding a session open for 7 days at 2,000 sales a day
// (each with one or two payments, a third of them with change) and a hundred withdrawals and
// deposits. The reference, in the same run, is the same statements run raw, rows left as the
// database gives them. Goal: getCurrent within 1.5 times its statements.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"

namespace {

// Together these give 14,000 sales, one about every 43 seconds.
constexpr int kDias = 7;
constexpr int kVendasPorDia = 2000;

// Holds the seeded file and the service that reads it; both benchmarks use the same session, so
// their line counts can be compared.
class Sessao {
public:
    Sessao() {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        database_ = std::make_unique<BenchDatabase>(schema);
        auto db = SQFLiteHelper().getDb();
        dispositivo_ = BaseCentralizadaState::idDispositivo();
        // The session opens seven days before now, so the rows seeded below fall between its
        // opening and the present.
        const QDateTime abertura = QDateTime::currentDateTime().addDays(-kDias);
        // One sale row made the way the tests make them, copied for every sale.
        VendaBancoFixture::inserir(*db, "venda", {{"id_venda", "modelo"}, {"codigo_venda", 0}, {"codigo_dispositivo", 1},
                                                  {"id_dispositivo", dispositivo_}});
        // Reading the row back gives a map with all the table's columns, which the loop then
        // reuses with a few values changed. The template row is deleted so that it does not remain
        // as one more sale.
        SqlRow modelo = db->rawQuery("SELECT * FROM venda WHERE id_venda = 'modelo'").first();
        db->execute("DELETE FROM venda");
        Batch batch;
        batch.execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, data_abertura, id_dispositivo) "
                      "VALUES ('c1', ?, ?, ?)",
                      {BaseDtoTime::toColumn(abertura), BaseDtoTime::toColumn(abertura), dispositivo_});
        const int vendas = kDias * kVendasPorDia;
        for (int i = 0; i < vendas; ++i) {
            // The sales are spread evenly over the seven days, and the extra second puts the first
            // one after the opening. qint64 is needed: 13,999 * 7 * 86,400 is about 8.5 billion,
            // beyond a 32-bit int. The last sale falls 604,757 seconds in, 43 before the end.
            const QVariant quando = BaseDtoTime::toColumn(abertura.addSecs(qint64(i) * kDias * 86400 / vendas + 1));
            const QString id = QStringLiteral("v%1").arg(i);
            // Sales 0, 3, 6 and so on up to 13,998 give change, 4,667 of them.
            const double troco = i % 3 == 0 ? 2.5 : 0;
            modelo["id_venda"] = id;
            modelo["codigo_venda"] = i + 1;
            modelo["valor_troco"] = troco;
            modelo["data_hora_criado"] = quando;
            modelo["data_hora_finalizada"] = quando;
            batch.insert("venda", modelo);
            // Even sales get one payment and odd ones two, 21,000 in total. (i + p) % 5 gives the
            // two payments of a sale different forms.
            for (int p = 0; p < 1 + i % 2; ++p)
                batch.execute("INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, data_hora_criado, id_venda, "
                              "forma_pagamento, valor, valor_venda, id_dispositivo) VALUES (?, ?, ?, ?, 10, 10, ?)",
                              {QStringLiteral("%1-p%2").arg(id).arg(p), quando, id, (i + p) % 5, dispositivo_});
        }
        // One withdrawal and one deposit per hour over the first 50 hours, the withdrawals stored
        // as negative amounts.
        for (int i = 0; i < 50; ++i) {
            const QVariant quando = BaseDtoTime::toColumn(abertura.addSecs(i * 3600 + 60));
            batch.execute("INSERT INTO sangria (id_sangria, data_hora_criado, valor, id_dispositivo) VALUES (?, ?, -20, ?)",
                          {QStringLiteral("s%1").arg(i), quando, dispositivo_});
            batch.execute("INSERT INTO suprimento (id_suprimento, data_hora_criado, valor, id_dispositivo) VALUES (?, ?, 30, ?)",
                          {QStringLiteral("u%1").arg(i), quando, dispositivo_});
        }
        db->commit(batch);
    }

    FechamentoCaixaService& service() { return service_; }
    const QString& dispositivo() const { return dispositivo_; }

    static Sessao& get() { return SharedFixture::get<Sessao>(); }

private:
    // Declared first so that it is destroyed last, after the service and its repositories. Those
    // are built by their initialisers before the constructor's body opens the database, so their
    // constructors cannot count on an open file.
    std::unique_ptr<BenchDatabase> database_;
    QString dispositivo_;
    std::shared_ptr<SuprimentoRepositoryLocal> suprimentos_ = std::make_shared<SuprimentoRepositoryLocal>();
    std::shared_ptr<SangriaRepositoryLocal> sangrias_ = std::make_shared<SangriaRepositoryLocal>();
    FechamentoCaixaService service_{std::make_shared<FechamentoCaixaRepositoryLocal>(),
                                    {suprimentos_, sangrias_, std::make_shared<VendaRepositoryLocal>()}};
};

void BM_GetCurrent(benchmark::State& state) {
    Sessao& sessao = Sessao::get();
    qsizetype linhas = 0;
    for (auto _ : state) {
        const auto caixa = sessao.service().getCurrent(sessao.dispositivo());
        // A missing session or an unexpected number of totals aborts the process, so no time is
        // reported for a wrong reading.
        if (!caixa || caixa->fechamentoCaixaFormaPagamentos.size() != 8) std::abort();
        linhas = caixa->operacoes.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = double(linhas);
}

// The statements getCurrent runs, with the same arguments, their rows left as read.
void BM_Instrucoes(benchmark::State& state) {
    Sessao& sessao = Sessao::get();
    auto db = SQFLiteHelper().getDb();
    const QString d = sessao.dispositivo();
    qsizetype linhas = 0;
    for (auto _ : state) {
        // The newest session of the device gives the id for the next statement. The two first()
        // calls take the single column of the single row, so a session must exist.
        const QString id = db->rawQuery("SELECT id_fechamento_caixa FROM fechamento_caixa WHERE id_dispositivo = ? "
                                        "ORDER BY data_hora_criado DESC LIMIT 1",
                                        {d})
                               .first()
                               .first()
                               .toString();
        // The session has no rows of totals yet, and the LEFT JOIN still returns it once with
        // nulls in the columns of f. The test on f.data_hora_deletado lets that row through, since
        // null satisfies IS NULL.
        const auto caixa = db->rawQuery(
            "SELECT fechamento_caixa.*, f.id_fechamento_caixa_forma_pagamento, f.data_hora_criado AS a, "
            "f.data_hora_deletado AS b, f.data_hora_ultima_alteracao AS c, f.id_fechamento_caixa AS e, "
            "f.forma_pagamento AS g, f.valor AS h FROM (SELECT * FROM fechamento_caixa WHERE "
            "fechamento_caixa.data_hora_deletado IS NULL) AS fechamento_caixa LEFT JOIN fechamento_caixa_forma_pagamento f "
            "ON f.id_fechamento_caixa = fechamento_caixa.id_fechamento_caixa WHERE fechamento_caixa.data_hora_deletado IS "
            "NULL AND f.data_hora_deletado IS NULL AND fechamento_caixa.id_fechamento_caixa = ? "
            "ORDER BY fechamento_caixa.id_fechamento_caixa DESC",
            {id});
        const QVariant inicio = caixa.first().value("data_abertura");
        // An open session has no end, so the upper limit lies 999 days ahead and cuts nothing off.
        const QVariant fim = BaseDtoTime::toColumn(QDateTime::currentDateTime().addDays(999));
        // Restarted on each pass, so the count after the loop is that of one reading and not a sum
        // over the iterations.
        linhas = 0;
        for (const char* tabela : {"suprimento", "sangria"})
            linhas += db->rawQuery(QStringLiteral("SELECT * FROM %1 WHERE (data_hora_criado BETWEEN ? and ? AND "
                                                  "data_hora_deletado IS NULL AND id_dispositivo = ?)")
                                       .arg(QLatin1String(tabela)),
                                   {inicio, fim, d})
                          .size();
        // The time of the payment decides whether a line belongs to the session; the sale's own
        // time steps in where a sale has no payment row, which the LEFT JOIN of the change query
        // allows.
        const QString momento = "COALESCE(venda_forma_pagamento.data_hora_criado, venda.data_hora_criado)";
        // The subquery picks at most one transaction per payment, undeleted ones first and then
        // the newest, with rowid breaking ties. A plain join would repeat a payment with several
        // transactions and spoil the count.
        linhas += db->rawQuery(
                        "SELECT venda_forma_pagamento.forma_pagamento, venda_forma_pagamento.data_hora_criado, "
                        "venda.codigo_dispositivo || '.' || venda.codigo_venda AS identificador_venda, "
                        "venda_forma_pagamento.valor, venda_forma_pagamento_transacao.id_venda_forma_pagamento_transacao, "
                        "venda_forma_pagamento_transacao.parcela FROM venda INNER JOIN venda_forma_pagamento ON "
                        "venda_forma_pagamento.id_venda = venda.id_venda LEFT JOIN venda_forma_pagamento_transacao ON "
                        "venda_forma_pagamento_transacao.id_venda_forma_pagamento_transacao = (SELECT "
                        "t.id_venda_forma_pagamento_transacao FROM venda_forma_pagamento_transacao t WHERE "
                        "t.id_venda_forma_pagamento = venda_forma_pagamento.id_venda_forma_pagamento ORDER BY "
                        "t.data_hora_deletado IS NOT NULL, t.data_hora_criado DESC, t.rowid DESC LIMIT 1) WHERE "
                        "venda.data_hora_deletado IS NULL AND venda_forma_pagamento.data_hora_deletado IS NULL AND " +
                            momento + " >= ? AND " + momento +
                            " <= ? AND venda_forma_pagamento.id_dispositivo = ? ORDER BY venda.data_hora_finalizada, "
                            "venda.data_hora_criado",
                        {inicio, fim, d})
                      .size();
        // Grouping by sale keeps the change from being counted once per payment: sale 3 has two
        // payments and gives one line. MAX dates that line by the latest of them.
        linhas += db->rawQuery("SELECT venda.valor_troco, COALESCE(MAX(venda_forma_pagamento.data_hora_criado), "
                               "venda.data_hora_criado) AS data_hora_criado, venda.codigo_dispositivo || '.' || "
                               "venda.codigo_venda AS identificador_venda FROM venda LEFT JOIN venda_forma_pagamento ON "
                               "venda_forma_pagamento.id_venda = venda.id_venda WHERE venda.data_hora_deletado IS NULL AND "
                               "venda_forma_pagamento.data_hora_deletado IS NULL AND " +
                                   momento + " >= ? AND " + momento +
                                   " <= ? AND venda.id_dispositivo = ? AND venda.valor_troco > 0 GROUP BY venda.id_venda ORDER BY "
                                   "venda.data_hora_finalizada, venda.data_hora_criado",
                               {inicio, fim, d})
                      .size();
        benchmark::DoNotOptimize(linhas);
    }
    // Both sides read the same lines: one per payment, one per sale that gave change, one per
    // withdrawal or deposit.
    if (linhas != sessao.service().getCurrent(d)->operacoes.size()) std::abort();
    // The seeded rows should give 21,000 payments, 4,667 lines of change and 100 withdrawals and
    // deposits: 25,767 lines.
    state.counters["linhas"] = double(linhas);
}

}  // namespace

// Whichever benchmark runs first builds the session in Sessao::get(), called ahead of its loop, so
// the seeding stays out of the measured time.
BENCHMARK(BM_GetCurrent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Instrucoes)->Unit(benchmark::kMillisecond);
