// A month of 3,000 withdrawals found by the withdrawals and deposits listing on a real file of
// the application's schema, written as the CSV report (money cells formatted, texts quoted
// where needed, the totals row). The reference, in the same run, writes the same rows' cell
// texts joined by commas and line breaks, nothing checked or quoted. A year of sales, below,
// does the same for a million rows.

#include <benchmark/benchmark.h>

#include "app/app_controller.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/controllers/pdv_listagem_sangria_suprimento_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "bench/bench_database.h"
#include "bench/consulta_na_thread.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kSangrias = 3000;

// Holds the month's rows already filtered, so that neither the inserts nor the search fall inside
// a timed loop. Members are destroyed in reverse order of declaration: the listing goes before the
// receipts it borrows from, and the database goes last.
struct Mes {
    Mes() {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        database = std::make_unique<BenchDatabase>(schema);
        Batch batch;
        const QDateTime inicio(QDate(2026, 1, 1), QTime(8, 0));
        // Rows are 880 seconds apart, so the last one (i = 2999) falls 2,639,120 seconds after the
        // first, about 30.5 days, still in January. Amounts are stored negative, from -10.25 to
        // -99.25, and one row in four has a note while the others hold NULL.
        for (int i = 0; i < kSangrias; ++i)
            batch.execute("INSERT INTO sangria (id_sangria, data_hora_criado, valor, id_dispositivo, observacao) "
                          "VALUES (?, ?, ?, 'd1', ?)",
                          {QStringLiteral("s%1").arg(i), BaseDtoTime::toColumn(inicio.addSecs(i * 880)),
                           -(10 + i % 90) - 0.25, i % 4 == 0 ? QVariant(QStringLiteral("banco; malote")) : QVariant()});
        SQFLiteHelper().getDb()->commit(batch);
        PdvListagemSangriaSuprimentoController::Filtros f;
        // The range leaves a day before the first row and more than a day after the last, so no
        // withdrawal is lost at the edges.
        f.dataInicial = inicio.addDays(-1);
        f.dataFinal = inicio.addDays(32);
        f.tipo = EnumTipoOperacoesFiltradas::sangrias;
        listagem.filtrar(f);
        // The list is read right after filtrar, so the search has to be complete when that call
        // returns. A short list would still give a believable, faster time, hence the program
        // stops instead of measuring it.
        if (listagem.operacoes().size() != kSangrias) std::abort();
    }

    std::unique_ptr<BenchDatabase> database;
    comprovante_fixture::Servico recibos;
    std::shared_ptr<IFechamentoCaixaService> caixa = std::make_shared<FechamentoCaixaService>(
        std::make_shared<FechamentoCaixaRepositoryLocal>(), FechamentoCaixaService::Fontes{});
    // The receipt service is passed as a shared_ptr that points into recibos but owns nothing: its
    // owner is an empty pointer, so no count keeps the service alive. That is why recibos must be
    // declared above and outlive the listing.
    PdvListagemSangriaSuprimentoController listagem{
        {std::make_shared<SangriaService>(std::make_shared<SangriaRepositoryLocal>()),
         std::make_shared<SuprimentoService>(std::make_shared<SuprimentoRepositoryLocal>()), caixa, nullptr,
         std::make_shared<ComprovantesCaixaService>(
             std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &recibos.servico), recibos.impressora,
             recibos.comprovantes),
         nullptr, recibos.empresa, consultaNaThread()}};

    // Both month benchmarks call this before their loops; the first call pays for filling the
    // database and the second finds the same rows.
    static Mes& get() { return SharedFixture::get<Mes>(); }
};

void BM_CsvSangriasDoMes(benchmark::State& state) {
    Mes& mes = Mes::get();
    qsizetype bytes = 0;
    for (auto _ : state) {
        // The report is built anew in each iteration, so the time covers relatorio() as well as
        // the CSV text.
        bytes = mes.listagem.relatorio().csvReport().texto().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

void BM_EscritaSimplesDasMesmasLinhas(benchmark::State& state) {
    Mes& mes = Mes::get();
    const auto r = mes.listagem.relatorio();
    // Cell texts are made before the loop, which leaves only the joining and the UTF-8 conversion
    // in the reference's time.
    QList<QStringList> linhas;
    for (const QVariantList& linha : r.rows()) {
        QStringList celulas;
        // Cells and columns are paired by position, so a row must not have more cells than the
        // report has columns.
        for (int i = 0; i < linha.size(); ++i) celulas << r.columns[i].texto(linha[i]);
        linhas << celulas;
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Starts empty in each iteration with nothing reserved, so the string's growth is part of
        // the measured cost.
        QString saida;
        for (const QStringList& celulas : linhas) saida += celulas.join(u',') + QStringLiteral("\r\n");
        bytes = saida.toUtf8().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

// A year of sales, 1,000,000 rows of a date, a customer (some with a comma) and an amount,
// written as the CSV report beside the same cell texts joined by commas, nothing quoted.
struct Venda {
    QDateTime quando;
    QString cliente;
    double total;
};

Report<Venda> anoDeVendas() {
    Report<Venda> r;
    r.title = QStringLiteral("Vendas");
    r.columns = {ReportColumn{.title = QStringLiteral("Data")}, ReportColumn{.title = QStringLiteral("Cliente"), .flex = 3},
                 ReportColumn{.title = QStringLiteral("Total"),
                              .totalizar = true,
                              .typeFormat = TypeFormat::moneyWithoutSymbol}};
    // The values must come in the order of the columns above: date, customer, amount.
    r.rowMapper = [](const Venda& v) {
        return QVariantList{DateTimeExtension::formatted(v.quando), v.cliente, v.total};
    };
    const QDateTime inicio(QDate(2026, 1, 1), QTime(8, 0));
    r.data.reserve(1000000);
    // Sales are 31 seconds apart, which puts the last one about 359 days after the first; i * 31
    // peaks at 30,999,969 and fits an int. One customer in five has a comma in the name, and
    // amounts run from 10 to 194.63 (10 + 499 * 0.37).
    for (int i = 0; i < 1000000; ++i)
        r.data << Venda{inicio.addSecs(i * 31), i % 5 == 0 ? QStringLiteral("Silva, João %1").arg(i % 97)
                                                          : QStringLiteral("Cliente %1").arg(i % 997),
                        10 + (i % 500) * 0.37};
    return r;
}

void BM_CsvDeUmAnoDeVendas(benchmark::State& state) {
    // The million rows are made once, before the loop, so their construction is not timed.
    const Report<Venda> r = anoDeVendas();
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = r.csvReport().texto().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

// Unlike the month's reference, this one formats the date and the amount inside the loop, so its
// time includes the formatting and not just the joining. It writes no heading and no totals row.
void BM_JuncaoSimplesDoMesmoAno(benchmark::State& state) {
    const Report<Venda> r = anoDeVendas();
    qsizetype bytes = 0;
    for (auto _ : state) {
        QString saida;
        for (const Venda& v : r.data)
            saida += DateTimeExtension::formatted(v.quando) + u',' + v.cliente + u',' +
                     DoubleExtension::moneyWithoutSymbol(v.total) + QStringLiteral("\r\n");
        bytes = saida.toUtf8().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(BM_CsvSangriasDoMes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscritaSimplesDasMesmasLinhas)->Unit(benchmark::kMillisecond);
// Each iteration goes through a million rows, so the count is fixed at two instead of being left
// to the library to choose.
BENCHMARK(BM_CsvDeUmAnoDeVendas)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_JuncaoSimplesDoMesmoAno)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
