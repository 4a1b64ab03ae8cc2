// The initial download of 1,000,000 finished sales (and 100,000, for a shorter run: filter on
// "/100000/") in pages of 200 from the centralised base's double over loopback TLS, each sale
// with one to three lines of 50 products this device holds and one payment, stored with the
// stock triggers on; beside the floor of that work in the same run: a simdjson parse of the same
// pages' bytes and a raw SQLite insert of the same sales, lines and payments through the schema's
// triggers, many rows a statement, in one transaction. Goal:
// "download_over_raw" at most 2. The double builds each page when it is asked for (held ahead,
// a million sales are gigabytes); the time it spends building them is the download's
// "double_ms", left out of the ratio, as the reference's pages are built outside its time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <atomic>
#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/modelos_de_venda_gerada.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "bench/insercao_crua.h"
#include "bench/peak_memory.h"
#include "testing/test_deployment_settings.h"

namespace {

constexpr int kVendaCargaPagina = 200;
constexpr int kVendaCargaProdutos = 50;
constexpr quint64 kVendaCargaSemente = 58;
const QString kVendaCargaCnpj = QStringLiteral("11222333000181");
const QString kVendaCargaOutroDispositivo = QStringLiteral("0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a");

// The floor of what the download does: parse every page and insert its sales, then their lines,
// then their payments, many rows a statement, in one transaction. Only the parse and the inserts
// are timed.
qint64 vendaCargaReferencia(sqlite3* db, const FakeCentralizedBaseStore::RegistrosGerados& vendas) {
    using namespace InsercaoCrua;
    // The columns are those the first sale names.
    const nlohmann::ordered_json primeira = nlohmann::ordered_json::parse(vendas.texto(0));
    const Colunas colunasVenda = colunasDoModelo(db, "venda", primeira,
                                                 {{"id", "id_venda"},
                                                  {"codigo", "codigo_venda"},
                                                  {"idClienteEndereco", "id_cliente_endereco_selecionado"},
                                                  {"deliveryStatusRovix", "delivery_status_entrega_rovix"},
                                                  {"idCupom", "id_config_cupom_desconto"},
                                                  {"isDescontoPercentualCupom", "desconto_percentual_cupom"}});
    const Colunas colunasItem = colunasDoModelo(db, "venda_item", primeira.at("vendaItens").at(0),
                                                {{"id", "id_venda_item"},
                                                 {"idPontoImpressaoConfig", "id_config_ponto_impressao"},
                                                 {"dataHoraFinalizadoPreparoKds", "data_hora_finalizado_kds"}});
    const Colunas colunasPagamento = colunasDoModelo(db, "venda_forma_pagamento", primeira.at("vendaFormasPagamentos").at(0),
                                                     {{"id", "id_venda_forma_pagamento"}});
    QElapsedTimer timer;
    timer.start();
    executar(db, "BEGIN IMMEDIATE");
    qint64 fora = 0;
    {
        EmLotes venda(db, "venda", colunasVenda);
        EmLotes item(db, "venda_item", colunasItem);
        EmLotes pagamento(db, "venda_forma_pagamento", colunasPagamento);
        simdjson::dom::parser parser;
        for (qint64 primeira = 0; primeira < vendas.total; primeira += kVendaCargaPagina) {
            QElapsedTimer geracao;
            geracao.start();
            const std::string bytes = vendas.pagina(primeira, std::min(vendas.total, primeira + kVendaCargaPagina));
            fora += geracao.nsecsElapsed();
            const simdjson::dom::array registros = pagina(parser, bytes.data(), bytes.size());
            for (const simdjson::dom::object v : registros) venda.inserir(v);
            venda.terminar();
            for (const simdjson::dom::object v : registros)
                for (const simdjson::dom::object i : lista(v, "vendaItens")) item.inserir(i);
            item.terminar();
            for (const simdjson::dom::object v : registros)
                for (const simdjson::dom::object p : lista(v, "vendaFormasPagamentos")) pagamento.inserir(p);
            pagamento.terminar();
        }
    }
    executar(db, "COMMIT");
    return timer.nsecsElapsed() - fora;
}

void BM_SalesInitialDownloadInPagesOf200BesideARawInsertAndParse(benchmark::State& state) {
    const qint64 total = state.range(0);
    TestDeploymentSettings::install();
    BenchDatabase database;
    CentralizedBaseBenchSession nuvem{kVendaCargaCnpj};
    nuvem.autenticar(QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e"));
    nuvem.semRegistroDePedidos();

    auto db = SQFLiteHelper().getDb();
    // As the engine runs the sales' download: foreign keys off, the stock triggers on, the
    // queue's triggers quiet.
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    SQFLiteHelper::desabilitarForeignKeys(*db);
    QStringList produtos;
    for (int i = 0; i < kVendaCargaProdutos; ++i) {
        produtos << QStringLiteral("p%1").arg(i);
        inserirLinhaMinima(*db, QStringLiteral("produto"),
                           {{QStringLiteral("id_produto"), produtos.last()}, {QStringLiteral("codigo_produto"), i + 1},
                            {QStringLiteral("descricao"), QStringLiteral("Produto %1").arg(i)}});
    }
    const VendasGeradas vendas(modelosDeVendaGerada(kVendaCargaOutroDispositivo), produtos, kVendaCargaSemente);
    // What the double spends building the pages, on its own thread.
    const auto doubleNs = std::make_shared<std::atomic<qint64>>(0);
    FakeCentralizedBaseStore::RegistrosGerados registros = vendas.registros(total);
    registros.texto = [texto = registros.texto, doubleNs](qint64 n) {
        QElapsedTimer timer;
        timer.start();
        std::string venda = texto(n);
        *doubleNs += timer.nsecsElapsed();
        return venda;
    };
    nuvem.base().withStore([&](FakeCentralizedBaseStore& s) { s.gerarRegistros(QStringLiteral("vendas"), registros); });

    qint64 linhas = 0;
    double quantidades = 0;
    for (qint64 n = 0; n < total; ++n)
        for (const VendasGeradas::Linha& linha : vendas.linhas(n)) {
            ++linhas;
            quantidades += linha.qtd;
        }
    VendaSincService sinc(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        // A generated sale refers to nothing this device lacks.
        .buscar = [](const QString& entidade, const QString& id, const QString&) {
            throw std::runtime_error(("fetched " + entidade + " " + id).toStdString());
        },
        .recontarDeliveriesAguardando = {}});
    LoadingDialogController loading{QStringLiteral("Carregando")};

    const InsercaoCrua::Conexao referencia = InsercaoCrua::abrir(db->path().toUtf8().constData());
    if (!referencia) {
        state.SkipWithError("cannot open the reference connection");
        return;
    }
    const auto contar = [&](const char* sql) { return db->rawQuery(QString::fromLatin1(sql)).first().first().toDouble(); };
    const auto guardouTudo = [&] {
        return contar("SELECT COUNT(*) FROM venda") == double(total) && contar("SELECT COUNT(*) FROM venda_item") == double(linhas) &&
               contar("SELECT COUNT(*) FROM venda_forma_pagamento") == double(total) &&
               contar("SELECT -SUM(qtd_estoque) FROM produto") == quantidades;
    };
    const auto limpar = [&] {
        for (const char* tabela : {"venda_forma_pagamento", "venda_item", "venda"})
            db->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        db->execute(QStringLiteral("UPDATE produto SET qtd_estoque = 0"));
    };

    qint64 downloadNs = 0;
    qint64 rawNs = 0;
    qint64 doubleTotalNs = 0;
    double peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *doubleNs = 0;
        PeakMemory::restart();
        const double antesKb = PeakMemory::kb();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        sinc.buscarCargaInicial(loading);
        const qint64 elapsed = timer.nsecsElapsed();
        doubleTotalNs += *doubleNs;
        downloadNs += elapsed - *doubleNs;

        state.PauseTiming();
        peakKb = std::max(peakKb, PeakMemory::kb() - antesKb);
        if (!guardouTudo()) {
            state.SkipWithError("the download did not store every sale, line, payment and stock movement");
            break;
        }
        limpar();
        rawNs += vendaCargaReferencia(referencia.get(), vendas.registros(total));
        if (!guardouTudo()) {
            state.SkipWithError("the reference did not store every sale, line, payment and stock movement");
            break;
        }
        limpar();
        state.ResumeTiming();
    }
    const double iteracoes = double(state.iterations());
    state.counters["download_over_raw"] = double(downloadNs) / double(rawNs);
    state.counters["download_ms"] = double(downloadNs) / 1e6 / iteracoes;
    state.counters["double_ms"] = double(doubleTotalNs) / 1e6 / iteracoes;
    state.counters["raw_ms"] = double(rawNs) / 1e6 / iteracoes;
    state.counters["peak_growth_kb"] = peakKb;
}
BENCHMARK(BM_SalesInitialDownloadInPagesOf200BesideARawInsertAndParse)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
