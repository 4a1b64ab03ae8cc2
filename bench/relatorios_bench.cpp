// The reports over a year of a million sales (bench/milhao_de_vendas.h), each beside its
// reference in the same run: the sales report ("Extrato de vendas") filtered through its
// controller beside a raw range SELECT of the same rows on idx_venda_data_hora_criado_codigo_venda
// (goal: within 1.5x); the report's PDF of 5,000 of those rows beside `PdfReport` writing the same
// rows already mapped (goal: within 1.2x); the totals by payment method of the year (and of a
// day) beside the sales' own `getOperacoesByPeriod` (goal: within 1.5x); and one keystroke of the reports menu's
// search, redrawn on screen, beside a plain loop over the entries' texts (goal: within a 16 ms
// frame).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <QCoroTask>
#include <QFile>
#include <QTest>
#include <chrono>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/relatorios/controllers/relatorios_controller.h"
#include "app/modules/relatorios/pages/relatorios_page.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/services/totais_por_forma_pagamento_rel_service.h"
#include "app/modules/relatorios/submodules/vendas/controllers/vendas_rel_controller.h"
#include "bench/consulta_na_thread.h"
#include "bench/milhao_de_vendas.h"
#include "bench/plain_search_loop.h"
#include "bench/shared_fixture.h"

namespace relatorios_bench {

using SteadyClock = std::chrono::steady_clock;

double segundos(SteadyClock::time_point desde) { return std::chrono::duration<double>(SteadyClock::now() - desde).count(); }

// The sales report's controller over the file's sales, reading on this thread.
std::unique_ptr<VendasRelController> extratoDeVendas(AppController* app = nullptr) {
    VendaService::Dependencias dependencias;
    dependencias.repository = std::make_shared<VendaRepositoryLocal>();
    VendasRelController::Servicos servicos;
    servicos.vendaService = std::make_shared<VendaService>(std::move(dependencias));
    servicos.appController = app;
    servicos.executarConsulta = consultaNaThread();
    return std::make_unique<VendasRelController>(std::move(servicos));
}

// The same rows as the report lists them, read raw on the index of its order: every column's
// value in hand. Gives the rows read.
int leituraCrua(const QDateTime& inicio, const QDateTime& fim) {
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(),
                       "SELECT id_venda, codigo_venda, codigo_dispositivo, tipo_venda, valor_total_liquido, "
                       "data_hora_criado, data_hora_finalizada, cancelada_pelo_usuario, nome_cliente "
                       "FROM venda INDEXED BY idx_venda_data_hora_criado_codigo_venda "
                       "WHERE data_hora_criado BETWEEN ?1 AND ?2 AND data_hora_finalizada IS NOT NULL "
                       "AND data_hora_deletado IS NULL AND valor_total_liquido > 0 "
                       "ORDER BY data_hora_criado DESC, codigo_venda DESC",
                       -1, &st, nullptr);
    const QByteArray de = BaseDtoTime::toIso(inicio).toUtf8();
    const QByteArray ate = BaseDtoTime::toIso(fim).toUtf8();
    sqlite3_bind_text(st, 1, de.constData(), int(de.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, ate.constData(), int(ate.size()), SQLITE_STATIC);
    int linhas = 0;
    qint64 bytes = 0;
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            sqlite3_value* v = sqlite3_column_value(st, c);
            if (sqlite3_value_type(v) == SQLITE_TEXT) bytes += sqlite3_value_bytes(v);
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    return linhas;
}

// "Filtrar" of the last year: the time is until the controller lists the rows; "raw_ms" is the
// raw read's and "ratio" the report's over it.
void BM_ExtratoDeVendasUmAno(benchmark::State& state) {
    MilhaoDeVendas& fixture = MilhaoDeVendas::get();
    const std::unique_ptr<VendasRelController> controller = extratoDeVendas();
    VendasRelController::Filtros filtros;
    filtros.dataHoraFinal = fixture.agora;
    filtros.dataHoraInicial = fixture.agora.addYears(-1);
    // The screen's own default: the active sales.
    filtros.situacao = EnumVendaSituacao::ativa;
    // One untimed round of each side first, the raw read leading: the first reader of the freshly
    // built file pays for bringing its pages in (over twice a warm read), and the report, timed
    // first, would be billed for it.
    {
        leituraCrua(filtros.dataHoraInicial, filtros.dataHoraFinal);
        QCoro::Task<> filtragem = controller->filtrar(filtros);
        malloc_trim(0);
    }
    double relatorio = 0, crua = 0;
    int linhasCruas = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        QCoro::Task<> filtragem = controller->filtrar(filtros);
        const double s = segundos(inicio);
        relatorio += s;
        state.SetIterationTime(s);
        const auto referencia = SteadyClock::now();
        linhasCruas = leituraCrua(filtros.dataHoraInicial, filtros.dataHoraFinal);
        crua += segundos(referencia);
        malloc_trim(0);
    }
    state.counters["rows"] = double(controller->qtdVendas());
    state.counters["raw_rows"] = linhasCruas;
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? relatorio / crua : 0;
}
BENCHMARK(BM_ExtratoDeVendasUmAno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The PDF of the newest 5,000 listed sales as the export writes it (the report's definition, its
// rows mapped, the file written), beside `PdfReport` writing the same rows already mapped.
void BM_ExtratoDeVendasPdf5000(benchmark::State& state) {
    MilhaoDeVendas& fixture = MilhaoDeVendas::get();
    // Nine in ten sales are active: 5,000 of them lie in a little over 5,555 times 31 seconds.
    VendasRelController::Filtros filtros;
    filtros.dataHoraFinal = fixture.agora;
    filtros.dataHoraInicial = fixture.agora.addSecs(-31LL * 5556);
    filtros.situacao = EnumVendaSituacao::ativa;
    DadosEmpresaDto empresa;
    empresa.nome = QStringLiteral("Mercado Bom Preço");
    AppController app;
    app.setDadosEmpresa(empresa);
    const std::unique_ptr<VendasRelController> comEmpresa = extratoDeVendas(&app);
    QCoro::Task<> filtragem = comEmpresa->filtrar(filtros);
    const PdfReport sozinho = comEmpresa->relatorio().pdfReport();
    double pdf = 0, referencia = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        const QString arquivo = comEmpresa->relatorio().pdfReport().generate();
        const double s = segundos(inicio);
        pdf += s;
        state.SetIterationTime(s);
        QFile::remove(arquivo);
        const auto antes = SteadyClock::now();
        const QString deReferencia = sozinho.generate();
        referencia += segundos(antes);
        QFile::remove(deReferencia);
    }
    state.counters["rows"] = double(comEmpresa->qtdVendas());
    state.counters["pdf_report_ms"] = referencia * 1e3 / double(state.iterations());
    state.counters["ratio"] = referencia > 0 ? pdf / referencia : 0;
}
BENCHMARK(BM_ExtratoDeVendasPdf5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The totals by payment method of the last state.range(0) days (deposits, withdrawals and the
// sales' payments, grouped per method) beside the sales' movement lines alone.
void BM_TotaisPorFormaPagamento(benchmark::State& state) {
    MilhaoDeVendas& fixture = MilhaoDeVendas::get();
    const auto vendas = std::make_shared<VendaRepositoryLocal>();
    const TotaisPorFormaPagamentoRelService service(TotaisPorFormaPagamentoRelService::Fontes{
        std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(), vendas});
    const QDateTime fim = fixture.agora;
    const QDateTime inicio = fim.addDays(-state.range(0));
    double totais = 0, crua = 0;
    qsizetype linhas = 0, linhasCruas = 0;
    for (auto _ : state) {
        const auto antes = SteadyClock::now();
        {
            const QList<TotalPorFormaPagamentoRelDto> grupos = service.get(inicio, fim, QString());
            const double s = segundos(antes);
            totais += s;
            state.SetIterationTime(s);
            linhas = 0;
            for (const TotalPorFormaPagamentoRelDto& g : grupos) linhas += g.operacoes.size();
        }
        malloc_trim(0);
        const auto referencia = SteadyClock::now();
        {
            const QList<FechamentoCaixaOperacaoItem> operacoes = vendas->getOperacoesByPeriod(fim, inicio, QString());
            crua += segundos(referencia);
            linhasCruas = operacoes.size();
        }
        malloc_trim(0);
    }
    state.counters["lines"] = double(linhas);
    state.counters["raw_lines"] = double(linhasCruas);
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? totais / crua : 0;
}
BENCHMARK(BM_TotaisPorFormaPagamento)
    ->ArgName("days")
    ->Arg(1)
    ->Arg(365)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The reports menu at a counter's size.
struct MenuDeRelatorios {
    std::shared_ptr<RelatoriosController> controller = std::make_shared<RelatoriosController>([](const QString&) {});
    std::unique_ptr<RelatoriosPage> page = std::make_unique<RelatoriosPage>(controller);
    QList<QStringList> chaves;
    MenuDeRelatorios() {
        page->resize(1366, 768);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get())) qWarning("window never exposed: the figures cover no painting");
        for (const MenuGrupo& grupo : controller->menuGrupos())
            for (const MenuItem& item : grupo.items) {
                QStringList textos{MenuItem::fold(item.title)};
                for (const QString& sub : item.subTitle.value_or(QStringList())) textos << MenuItem::fold(sub);
                chaves << textos;
            }
    }
    static MenuDeRelatorios& get() { return SharedFixture::get<MenuDeRelatorios>(); }
};

// "vendas" typed with no field focused and erased again, a key at a time, the page redrawn after
// each; the time is a keystroke's.
void BM_BuscaMenuRelatoriosTecla(benchmark::State& state) {
    MenuDeRelatorios& menu = MenuDeRelatorios::get();
    const QString palavra = QStringLiteral("vendas");
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        for (const QChar letra : palavra) {
            QTest::keyClick(menu.page.get(), letra.toLatin1());
            menu.page->repaint();
        }
        for (qsizetype i = 0; i < palavra.size(); ++i) {
            QTest::keyClick(menu.page.get(), Qt::Key_Backspace);
            menu.page->repaint();
        }
        state.SetIterationTime(segundos(inicio) / double(2 * palavra.size()));
    }
    state.counters["entries"] = double(menu.chaves.size());
}
BENCHMARK(BM_BuscaMenuRelatoriosTecla)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BuscaMenuRelatoriosPlainLoop(benchmark::State& state) {
    plainSearchLoop(state, MenuDeRelatorios::get().chaves, QStringLiteral("vendas"));
}
BENCHMARK(BM_BuscaMenuRelatoriosPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace relatorios_bench
