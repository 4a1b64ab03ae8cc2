// The customer list over 100,000 customers read from a real database: the summaries it reads,
// their sort by folded name (done on a worker while the page waits), one keystroke in its
// search (filter, model reset and the rows painted on screen), and the look-up of one customer
// by CPF or CNPJ. Goals: under 16 ms a keystroke (one frame) and under 5 ms the document
// look-up. The references, in the same run: a plain SELECT of the same columns, the plain loop
// of the list keystroke benchmark over the folded names and documents, and an exact SELECT of
// the masked document on an index made for it here.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTest>

#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"
#include "app/modules/cliente/pages/busca/cliente_busca_page.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "bench/bench_database.h"
#include "bench/plain_search_loop.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

constexpr int kClientesLista = 100000;

// Eleven digits of a CPF from a number, masked as the screens store it.
QString cpf(int i) {
    const QString d = QStringLiteral("%1").arg(10000000000LL + i * 7919LL, 11, 10, QChar('0')).right(11);
    return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
}

struct Clientes {
    BenchDatabase database;
    std::shared_ptr<ClienteService> service = std::make_shared<ClienteService>();
    std::shared_ptr<ClienteBuscaController> controller = std::make_shared<ClienteBuscaController>(service);
    std::unique_ptr<ClienteBuscaPage> page;
    QList<QStringList> keys;
    QString procurado;

    Clientes() {
        const auto db = SQFLiteHelper().getDb();
        // The duplicate checks scan the table for every row written: the seed goes without them,
        // and they come back for what is measured.
        for (const char* trigger : {"cliente_insert_validate", "cliente_update_validate", "cliente_nao_deletar_com_venda"})
            db->execute(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger)));
        const QStringList nomes = {"José", "Maria", "João", "Ana", "Antônio", "Francisca", "Luís", "Márcia", "Conceição"};
        const QStringList sobrenomes = {"da Silva", "Souza", "Gonçalves", "Araújo", "Pereira", "Lima", "Simões", "Brandão"};
        QRandomGenerator aleatorio(47);
        Batch batch;
        for (int i = 0; i < kClientesLista; ++i) {
            const QString nome = QStringLiteral("%1 %2 %3")
                                     .arg(nomes[aleatorio.bounded(nomes.size())], sobrenomes[aleatorio.bounded(sobrenomes.size())])
                                     .arg(i);
            const QString fone = QStringLiteral("(%1) 9%2-%3")
                                     .arg(11 + aleatorio.bounded(80))
                                     .arg(aleatorio.bounded(10000), 4, 10, QChar('0'))
                                     .arg(aleatorio.bounded(10000), 4, 10, QChar('0'));
            // Most have a CPF, some a CNPJ, some none; stored masked, as the screens write them.
            const QVariant documento = i % 10 < 7 ? QVariant(cpf(i)) : QVariant();
            const QVariant cnpj = i % 10 == 8 ? QVariant(StringExtension::formatCpfCnpj(
                                                    QStringLiteral("%1").arg(11222333000000LL + i * 100LL, 14, 10, QChar('0'))))
                                              : QVariant();
            batch.execute("INSERT INTO cliente (id_cliente, data_hora_criado, nome, cpf, cnpj, fone) VALUES (?, ?, ?, ?, ?, ?)",
                          {QStringLiteral("c%1").arg(i), "2026-01-01T08:00:00.000", nome, documento, cnpj, fone});
        }
        db->commit(batch);
        Batch triggers;
        ClienteRepositoryLocal().createTrigger(triggers);
        db->commit(triggers);
        db->execute("CREATE INDEX bench_cliente_cpf ON cliente (cpf)");
        procurado = cpf(kClientesLista - 10);  // i % 10 == 0: a CPF

        page = std::make_unique<ClienteBuscaPage>(controller, false);
        page->resize(1366, 768);
        page->show();
        if (!QTest::qWaitFor([this] { return page->view()->model()->rowCount() == kClientesLista; }, 120000)) std::abort();
        for (const ClienteSimplesDto& c : page->items())
            keys << QStringList{removerAcentos(c.nome).toLower(), StringExtension::removerMaskCpfCnpj(c.cpf),
                                StringExtension::removerMaskCpfCnpj(c.cnpj), c.fone};
    }
    static Clientes& get() { return SharedFixture::get<Clientes>(); }
};

void BM_ClientesGetAllSimple(benchmark::State& state) {
    Clientes& c = Clientes::get();
    qsizetype linhas = 0;
    for (auto _ : state) {
        const QList<ClienteSimplesDto> lista = c.service->getAllSimple();
        linhas = lista.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["rows"] = static_cast<double>(linhas);
}

void BM_ClientesSelectSimples(benchmark::State& state) {
    Clientes::get();
    const auto db = SQFLiteHelper().getDb();
    qsizetype linhas = 0;
    for (auto _ : state) {
        const QList<SqlRow> rows = db->rawQuery(
            "SELECT id_cliente, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, nome, cnpj, cpf, fone "
            "FROM cliente WHERE data_hora_deletado IS NULL");
        linhas = rows.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["rows"] = static_cast<double>(linhas);
}

void BM_ClientesSort(benchmark::State& state) {
    Clientes& c = Clientes::get();
    QList<ClienteSimplesDto> embaralhados = c.page->items();
    std::shuffle(embaralhados.begin(), embaralhados.end(), std::mt19937(47));
    for (auto _ : state) {
        state.PauseTiming();
        QList<ClienteSimplesDto> lista = embaralhados;
        state.ResumeTiming();
        c.controller->sort(lista);
        benchmark::DoNotOptimize(lista.data());
    }
}

void BM_ClientesKeystroke(benchmark::State& state, const char* texto) {
    Clientes& c = Clientes::get();
    int linhas = 0;
    for (auto _ : state) {
        c.page->search(QString::fromUtf8(texto));
        c.page->view()->viewport()->repaint();
        linhas = c.page->view()->model()->rowCount();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["rows"] = linhas;
    c.page->search(QString());
}

void BM_ClientesPlainLoop(benchmark::State& state, const char* texto) {
    plainSearchLoop(state, Clientes::get().keys, QString::fromUtf8(texto));
}

void BM_ClientesGetByCpfCnpj(benchmark::State& state) {
    Clientes& c = Clientes::get();
    bool achou = false;
    for (auto _ : state) {
        achou = c.service->getByCpfCnpj(c.procurado).has_value();
        benchmark::DoNotOptimize(achou);
    }
    state.counters["found"] = achou;
}

void BM_ClientesSelectCpfIndexado(benchmark::State& state) {
    Clientes& c = Clientes::get();
    const auto db = SQFLiteHelper().getDb();
    qsizetype linhas = 0;
    for (auto _ : state) {
        linhas = db->rawQuery("SELECT * FROM cliente WHERE data_hora_deletado IS NULL AND cpf = ? LIMIT 1", {c.procurado}).size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["found"] = static_cast<double>(linhas);
}

}  // namespace

BENCHMARK(BM_ClientesGetAllSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientesSelectSimples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientesSort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientesKeystroke, first_letter, "j")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientesPlainLoop, first_letter, "j")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientesKeystroke, word, "silva")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientesPlainLoop, word, "silva")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientesKeystroke, two_words, "jose silva")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientesKeystroke, cleared, "")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientesGetByCpfCnpj)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientesSelectCpfIndexado)->Unit(benchmark::kMillisecond);
