// The phone suggestions of the customer pane over 100,000 customers read from a real database:
// what runs once the operator stops typing for 250 ms, from the text typed to the full records
// (with their addresses and cities) the box lists. The goal is the list within 50 ms of the
// pause. The reference, in the same run, is a plain query on the stored text with no mask
// removed and no address read.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/pdv/components/cliente_delivery/telefone_auto_complete_cliente_form_field.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"

namespace {

constexpr int kClientesTelefone = 100000;

struct ClientesTelefone {
    BenchDatabase database;
    ClienteService service;

    ClientesTelefone() {
        const auto db = SQFLiteHelper().getDb();
        Batch batch;
        // The application's own city list holds both cities.
        const QString sp = db->rawQuery("SELECT id_cidade FROM cidade WHERE codigo_cidade = 3550308").first().first().toString();
        const QString campinas =
            db->rawQuery("SELECT id_cidade FROM cidade WHERE codigo_cidade = 3509502").first().first().toString();
        QRandomGenerator aleatorio(22);
        const QStringList mascaras = {"(%1) 9%2-%3", "%1 9%2%3", "%19%2%3", "(%1)9%2 %3"};
        for (int i = 0; i < kClientesTelefone; ++i) {
            const QString ddd = QString::number(11 + int(aleatorio.bounded(80)));
            const QString meio = QStringLiteral("%1").arg(aleatorio.bounded(10000), 4, 10, QChar('0'));
            const QString fim = QStringLiteral("%1").arg(aleatorio.bounded(10000), 4, 10, QChar('0'));
            const QString id = QStringLiteral("c%1").arg(i);
            // No document: the registration triggers' duplicate checks would scan the table per row.
            batch.execute("INSERT INTO cliente (id_cliente, data_hora_criado, nome, fone, email) VALUES (?, ?, ?, ?, ?)",
                          {id, "2026-01-01T08:00:00.000", QStringLiteral("Cliente %1").arg(i),
                           mascaras[i % mascaras.size()].arg(ddd, meio, fim), QStringLiteral("cliente%1@exemplo.com").arg(i)});
            batch.execute("INSERT INTO cliente_endereco (id_cliente_endereco, data_hora_criado, logradouro, numero, "
                          "id_cidade, id_cliente, principal, nome) VALUES (?, ?, 'Rua das Flores', ?, ?, ?, 1, 'Principal')",
                          {QStringLiteral("e%1").arg(i), "2026-01-01T08:00:00.000", QString::number(i),
                           i % 2 ? sp : campinas, id});
        }
        db->commit(batch);
    }
    static ClientesTelefone& get() { return SharedFixture::get<ClientesTelefone>(); }
};

void BM_Sugestoes(benchmark::State& state, const char* texto) {
    ClientesTelefone& c = ClientesTelefone::get();
    qsizetype achados = 0;
    for (auto _ : state) {
        const QList<ClienteDto> lista = c.service.getByTelefone(QString::fromUtf8(texto));
        achados = lista.size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["rows"] = static_cast<double>(achados);
}

void BM_ConsultaSimples(benchmark::State& state, const char* texto) {
    ClientesTelefone::get();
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

// The whole way on screen: the last key typed in the pane's phone field, the 250 ms pause, the
// query on a worker and the box drawn with its rows. The time is from the end of the pause to
// the rows in place; "total_ms" counts from the last key.
void BM_CaixaAposPausa(benchmark::State& state, const char* texto) {
    ClientesTelefone& c = ClientesTelefone::get();
    auto servico = std::shared_ptr<IClienteService>(std::shared_ptr<void>(), &c.service);
    QWidget janela;
    janela.resize(800, 600);
    auto* campo = new TelefoneAutoCompleteClienteFormField(servico, {}, {}, {}, &janela);
    campo->setGeometry(20, 20, 560, 80);
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela)) std::abort();
    double total = 0;
    for (auto _ : state) {
        // Emptied as the operator does it, so the box of the last run goes.
        campo->lineEdit()->setFocus();
        QTest::keyClick(campo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo->lineEdit(), Qt::Key_Backspace);
        while (campo->suggestionsBox() || !campo->lineEdit()->text().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QElapsedTimer relogio;
        relogio.start();
        QTest::keyClicks(campo->lineEdit(), QString::fromUtf8(texto));
        const qint64 ultimaTecla = relogio.nsecsElapsed();
        // The pause ends when the search starts.
        while (!campo->loading()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 fimDaPausa = relogio.nsecsElapsed();
        while (campo->loading() || !campo->suggestionsBox() ||
               !campo->suggestionsBox()->findChild<QWidget*>(QStringLiteral("TypeAheadSuggestion 0")))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 fim = relogio.nsecsElapsed();
        total += double(fim - ultimaTecla) / 1e6;
        state.SetIterationTime(double(fim - fimDaPausa) / 1e9);
    }
    state.counters["total_ms"] = total / double(state.iterations());
    state.counters["rows"] = static_cast<double>(campo->suggestions().size());
}

}  // namespace

BENCHMARK_CAPTURE(BM_CaixaAposPausa, two_digits, "11")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CaixaAposPausa, five_digits, "98877")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, two_digits, "11")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, two_digits, "11")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, masked_prefix, "(11) 98")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, masked_prefix, "(11) 98")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, five_digits, "98877")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, five_digits, "98877")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sugestoes, whole_number_none, "(99) 91234-5678")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsultaSimples, whole_number_none, "(99) 91234-5678")->Unit(benchmark::kMillisecond);
