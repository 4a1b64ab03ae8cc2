// The phone suggestions of the customer pane over 100,000 customers read from a real database:
// what runs once the operator stops typing for 250 ms, from the text typed to the full records
// (with their addresses and cities) the box lists. The goal is the list within 50 ms of the
// pause. The reference, in the same run, is a plain query on the stored text with no mask
// removed and no address read.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

#include "app/modules/cliente/services/cliente_service.h"
#include "bench/bench_database.h"
#include "testing/test_deployment_settings.h"

namespace {

constexpr int kClientes = 100000;

struct Clientes {
    BenchDatabase database;
    ClienteService service;

    Clientes() {
        const auto db = SQFLiteHelper().getDb();
        Batch batch;
        batch.execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('sp', 3550308, 'São Paulo', 'SP'), ('cps', 3509502, 'Campinas', 'SP')");
        QRandomGenerator aleatorio(22);
        const QStringList mascaras = {"(%1) 9%2-%3", "%1 9%2%3", "%19%2%3", "(%1)9%2 %3"};
        for (int i = 0; i < kClientes; ++i) {
            const QString ddd = QString::number(11 + int(aleatorio.bounded(80)));
            const QString meio = QStringLiteral("%1").arg(aleatorio.bounded(10000), 4, 10, QChar('0'));
            const QString fim = QStringLiteral("%1").arg(aleatorio.bounded(10000), 4, 10, QChar('0'));
            const QString id = QStringLiteral("c%1").arg(i);
            batch.execute("INSERT INTO cliente (id_cliente, data_hora_criado, nome, fone, cpf) VALUES (?, ?, ?, ?, ?)",
                          {id, "2026-01-01T08:00:00.000", QStringLiteral("Cliente %1").arg(i),
                           mascaras[i % mascaras.size()].arg(ddd, meio, fim),
                           QStringLiteral("%1").arg(i, 11, 10, QChar('0'))});
            batch.execute("INSERT INTO cliente_endereco (id_cliente_endereco, data_hora_criado, logradouro, numero, "
                          "id_cidade, id_cliente, principal, nome) VALUES (?, ?, 'Rua das Flores', ?, ?, ?, 1, 'Principal')",
                          {QStringLiteral("e%1").arg(i), "2026-01-01T08:00:00.000", QString::number(i),
                           i % 2 ? "sp" : "cps", id});
        }
        db->commit(batch);
    }
    static Clientes& get() {
        static Clientes clientes;
        return clientes;
    }
};

void BM_Sugestoes(benchmark::State& state, const char* texto) {
    Clientes& c = Clientes::get();
    qsizetype achados = 0;
    for (auto _ : state) {
        const QList<ClienteDto> lista = c.service.getByTelefone(QString::fromUtf8(texto));
        achados = lista.size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["rows"] = static_cast<double>(achados);
}

void BM_ConsultaSimples(benchmark::State& state, const char* texto) {
    Clientes::get();
    const auto db = SQFLiteHelper().getDb();
    QString digitos;
    for (const QChar ch : QString::fromUtf8(texto))
        if (ch.isDigit()) digitos += ch;
    qsizetype achados = 0;
    for (auto _ : state) {
        const QList<SqlRow> linhas = db->rawQuery(
            "SELECT id_cliente, nome, fone FROM cliente WHERE data_hora_deletado IS NULL AND fone LIKE ? LIMIT 200",
            {QLatin1Char('%') + digitos + QLatin1Char('%')});
        achados = linhas.size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["rows"] = static_cast<double>(achados);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Sugestoes, two_digits, "11")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, two_digits, "11")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, masked_prefix, "(11) 98")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, masked_prefix, "(11) 98")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, five_digits, "98877")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, five_digits, "98877")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, whole_number_none, "(99) 91234-5678")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, whole_number_none, "(99) 91234-5678")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestDeploymentSettings::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
