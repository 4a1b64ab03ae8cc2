// One keystroke in the search of "Registro de autorizações" over 100,000 requests read from a
// real database: every word must be found in one of the row's six texts (the kind, the
// details, both operators' names, the device and the time as shown), accents and capitals
// ignored. The goal is under 16 ms a keystroke (one frame). The reference, in the same run,
// is the plain way: folding the six texts of every row at each keystroke and testing the
// words against them.
#include <benchmark/benchmark.h>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace {

// Fills one database with authorization requests, loads them all into a real controller and times
// a change of its search text against a full rescan of the loaded rows. Both sides share the
// Registros fixture: BM_Keystroke changes the controller's search, BM_PlainFolding only reads its
// list of logs. Where both are registered with the same texts, their "rows" counters should agree,
// which shows that the two searches being timed give the same answer.
constexpr int kRegistros = 100000;

struct Registros {
    // Declared first, so it exists before the service, the controller and the getDb() call in the
    // constructor, and is destroyed after them.
    BenchDatabase database;
    std::shared_ptr<LogAutenticacaoService> service =
        std::make_shared<LogAutenticacaoService>(std::make_shared<LogAutenticacaoRepositoryLocal>());
    LogAutenticacaoController controller{service};

    Registros() {
        const auto db = SQFLiteHelper().getDb();
        const QStringList nomes = {"Ana Luíza", "Caio Araújo", "Márcia Gonçalves", "João Pedro", "Sueli Simões"};
        Batch batch;
        for (int i = 0; i < nomes.size(); ++i) {
            batch.execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES (?, ?, ?, 'x', ?)",
                          {QString::number(i), nomes[i], QStringLiteral("op%1").arg(i), i == 0 ? 0 : 1});
        }
        // The requests below refer to these devices by id_dispositivo ('disp-1', 'disp-2'), not by
        // 'd1' and 'd2'.
        batch.execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) VALUES "
                      "('d1', 'Caixa da frente', 'disp-1'), ('d2', 'Balcão', 'disp-2')");
        const QDateTime inicio(QDate(2026, 1, 1), QTime(8, 0));
        const QStringList detalhes = {"Permissão concedida para cancelar a venda.", "Desconto máximo excedido.",
                                      "Permissão concedida para abrir a gaveta de dinheiro",
                                      "Permissão concedida para excluir a venda Nº%1 com valor total de R$ 12,50"};
        for (int i = 0; i < kRegistros; ++i) {
            // Every fifth request (i = 0, 5, 10...) is denied, 20,000 in all, and carries a null
            // authorizer; the others are authorized by operator 0, who is never the one logged in.
            const bool autorizada = i % 5 != 0;
            // Operator and details both follow i % 4, so they go together: i = 2, 6, 10... always
            // pairs operator 3 with the cash drawer text, 25,000 rows in all. Only the fourth text
            // has a %1, and arg() on a text without one makes Qt print a warning, hence the
            // contains() test. Steps of 97 seconds keep all the rows within 2026.
            batch.execute("INSERT INTO log_autenticacao (id_log_autenticacao, data_hora_criado, id_operador_logado, "
                          "id_operador_autorizador, autorizada, tipo_autenticacao, id_dispositivo, detalhes) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                          {QStringLiteral("log-%1").arg(i), BaseDtoTime::toIso(inicio.addSecs(i * 97)),
                           QString::number(1 + i % 4), autorizada ? QVariant(QStringLiteral("0")) : QVariant(),
                           autorizada ? 1 : 0, i % 21, i % 3 ? "disp-1" : "disp-2",
                           detalhes[i % detalhes.size()].contains(QLatin1String("%1"))
                               ? detalhes[i % detalhes.size()].arg(i)
                               : detalhes[i % detalhes.size()]});
        }
        db->commit(batch);
        FiltroRegistrosAutenticacao filtro;
        // The denied fifth has to be shown for the count checked below to reach 100,000.
        controller.setMostrarTentativasNegadas(true);
        controller.load(filtro);
        // Stops the run rather than time a search over fewer rows than the benchmark claims.
        if (controller.logs().size() != kRegistros) std::abort();
    }
    static Registros& get() { return SharedFixture::get<Registros>(); }
};

// From the search before (none for a first letter) to `texto`, as one key press makes it.
void BM_Keystroke(benchmark::State& state, const char* antes, const char* texto) {
    LogAutenticacaoController& c = Registros::get().controller;
    qsizetype rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the earlier search back, untimed. Without it, every iteration after the first would
        // set the text already in place.
        c.setSearch(QString::fromUtf8(antes));
        state.ResumeTiming();
        c.setSearch(QString::fromUtf8(texto));
        // Read while the clock runs, so filtering put off until the count is asked for would still
        // be timed.
        rows = c.quantidadeExibida();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_PlainFolding(benchmark::State& state, const char*, const char* texto) {
    const QList<RegistroAutenticacaoDto>& logs = Registros::get().controller.logs();
    // The typed words are folded once, outside the loop; only the rows' texts are folded again on
    // each pass.
    const QStringList palavras = BuscaPorPalavras::palavras(QString::fromUtf8(texto));
    qsizetype found = 0;
    for (auto _ : state) {
        QList<qsizetype> rows;
        for (qsizetype i = 0; i < logs.size(); ++i) {
            const RegistroAutenticacaoDto& r = logs[i];
            // A denied request has no authorizer and gives an empty text, in which no word is
            // found. The formatted time is used without folding.
            const QStringList textos{
                BuscaPorPalavras::normalizado(EnumTipoAutenticacaoExtension::descricao(r.tipoAutenticacao)),
                BuscaPorPalavras::normalizado(r.detalhes), BuscaPorPalavras::normalizado(r.operadorLogado.nome),
                BuscaPorPalavras::normalizado(r.operadorAutorizador ? r.operadorAutorizador->nome : QString()),
                BuscaPorPalavras::normalizado(r.nomeDispositivo),
                DateTimeExtension::formatted(r.base->dataHoraCriado)};
            // Each word may be found in a different text: for "gaveta 2026" one can match the
            // details and the other the time. With no words at all, the row would stay in.
            bool todas = true;
            for (const QString& p : palavras) {
                bool achou = false;
                for (const QString& t : textos) achou = achou || t.contains(p);
                todas = todas && achou;
            }
            if (todas) rows.append(i);
        }
        found = rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Keystroke, first_letter, "", "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainFolding, first_letter, "", "c")->Unit(benchmark::kMillisecond);
// The last word grows from "ar" to "ara", so the new result can only be a subset of the one
// before.
BENCHMARK_CAPTURE(BM_Keystroke, next_letter, "caio ar", "caio ara")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainFolding, next_letter, "caio ar", "caio ara")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, new_word_from_scratch, "", "gaveta 2026")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainFolding, new_word_from_scratch, "", "gaveta 2026")->Unit(benchmark::kMillisecond);
// The reverse case: "gaveta" matches rows that "gavetax" had ruled out, so narrowing the previous
// result would not be enough.
BENCHMARK_CAPTURE(BM_Keystroke, backspace, "gavetax", "gaveta")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, cleared, "gaveta", "")->Unit(benchmark::kMillisecond);
