// A change feed of 1,000 sales another device made, applied on an empty device: each sale is read
// from the centralised base's double over loopback TLS and every record it refers to that the
// device lacks (50 customers, 20 products, 5 operators) is fetched once, before the sale is
// stored with the stock triggers on, the sales written in runs committed together and the next
// sale read ahead while one is applied, as the sync cycle does; beside raw GETs of the very
// paths the feed asked for (its sales and the records they refer to), in its order, in the same
// run. The feed uses a second connection for its look-ahead (the sales on the look-ahead's
// worker, the records they refer to on the cycle's thread); the raw GETs are the plainest
// client, one reused connection, which is the stricter bar. Goals: "requests" equal to
// "entries_plus_references"; "feed_over_raw_gets" at most 1.5.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <atomic>

#include "app/modules/administrativo/sincronizacao/services/busca_antecipada.h"
#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "bench/venda_do_feed.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/test_deployment_settings.h"

namespace {

constexpr int kVendas = 1000;
constexpr int kClientesFeed = 50;
constexpr int kProdutosFeed = 20;
constexpr int kOperadores = 5;
const QString kFeedCnpj = QStringLiteral("11222333000181");
const QString kOutroDispositivo = QStringLiteral("0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a");

nlohmann::ordered_json vendaNaNuvem(int n) {
    VendaDto v = vendaDoFeed(QStringLiteral("v%1").arg(n, 5, 10, QLatin1Char('0')), n + 1, kOutroDispositivo,
                             QStringLiteral("p%1").arg(n % kProdutosFeed), QDateTime(QDate(2026, 12, 1), QTime(9, 0)),
                             QDateTime(QDate(2026, 12, 1), QTime(9, 5)));
    v.cliente = VendaClienteDto();
    v.cliente->idCliente = QStringLiteral("c%1").arg(n % kClientesFeed);
    v.cliente->nomeCliente = QStringLiteral("Cliente");
    v.itens[0].operador = OperadorSimple{QStringLiteral("o%1").arg(n % kOperadores), QString()};
    return VendaContract(v, kOutroDispositivo).toJson();
}

// What the referenced entity's own service does at the least: read the record from the
// centralised base and store its row, with foreign keys on as the service writes it (a product
// under the unit, group and subgroup `catalogoMinimo` left on the device).
BuscaReferencia buscaMinima() {
    auto codigo = std::make_shared<int>(0);
    return [codigo](const QString& entidade, const QString& id, const QString&) {
        static const QMap<QString, std::tuple<QString, QString, QString>> rotas{
            {QStringLiteral("cliente"), {QStringLiteral("clientes"), QStringLiteral("cliente"), QStringLiteral("id_cliente")}},
            {QStringLiteral("produto"), {QStringLiteral("produtos"), QStringLiteral("produto"), QStringLiteral("id_produto")}},
            {QStringLiteral("operador"), {QStringLiteral("operadores"), QStringLiteral("operador"), QStringLiteral("id_operador")}}};
        const auto& [endPoint, tabela, coluna] = rotas[entidade];
        BaseCentralizadaApi::get(endPoint + QLatin1Char('/') + id);
        QVariantMap valores{{coluna, id}};
        if (entidade == QLatin1String("produto")) {
            valores.insert(QStringLiteral("codigo_produto"), ++*codigo);
            valores.insert(QStringLiteral("descricao"), id);
            for (const char* coluna : {"id_prod_unidade", "id_prod_grupo", "id_prod_subgrupo"})
                valores.insert(QString::fromLatin1(coluna), QStringLiteral("0"));
        }
        if (entidade == QLatin1String("operador")) {
            valores.insert(QStringLiteral("login"), id);
            valores.insert(QStringLiteral("nome"), id);
        }
        inserirLinhaMinima(*SQFLiteHelper().getDb(), tabela, valores);
    };
}

// The unit, group and subgroup "0" every product the feed fetches belongs to.
void catalogoMinimo(DatabaseExecutor& db) {
    inserirLinhaMinima(db, QStringLiteral("prod_unidade"), {{QStringLiteral("id_prod_unidade"), QStringLiteral("0")}});
    inserirLinhaMinima(db, QStringLiteral("prod_grupo"), {{QStringLiteral("id_prod_grupo"), QStringLiteral("0")}});
    inserirLinhaMinima(db, QStringLiteral("prod_subgrupo"),
                       {{QStringLiteral("id_prod_subgrupo"), QStringLiteral("0")}, {QStringLiteral("id_prod_grupo"), QStringLiteral("0")}});
}

void BM_SalesFeedOnAnEmptyDeviceBesideRawGets(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database;
    CentralizedBaseBenchSession nuvem{kFeedCnpj};
    FakeCentralizedBase& base = nuvem.base();
    nuvem.autenticar(QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e"));
    QStringList ids;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.serveEntity(QStringLiteral("vendas"), QStringLiteral("venda"));
        for (const auto& [endPoint, quantos, prefixo] :
             {std::tuple{"clientes", kClientesFeed, "c"}, {"produtos", kProdutosFeed, "p"}, {"operadores", kOperadores, "o"}}) {
            s.serveEntity(QString::fromLatin1(endPoint), QString::fromLatin1(endPoint));
            for (int i = 0; i < quantos; ++i)
                s.put(QString::fromLatin1(endPoint), {{"id", QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(i).toStdString()}});
        }
        for (int n = 0; n < kVendas; ++n) {
            const nlohmann::ordered_json venda = vendaNaNuvem(n);
            ids << QString::fromStdString(venda.at("id").get<std::string>());
            s.put(QStringLiteral("vendas"), venda);
        }
    });
    // The paths the base was asked for, in order, leaving out the token and version checks.
    const auto pedidos = [&] {
        QStringList caminhos;
        for (const LoopbackRequest& r : base.requestsTo()) {
            const QString path = r.captures.value(0);
            if (path != QLatin1String("usuarios/autenticar") && path != QLatin1String("version")) caminhos << path;
        }
        return caminhos;
    };
    QList<SincronizacaoContract> entradas;
    for (const QString& id : ids) entradas << entradaDeVenda(id, kOutroDispositivo);
    auto db = SQFLiteHelper().getDb();
    catalogoMinimo(*db);

    qint64 feedNs = 0;
    qint64 rawNs = 0;
    qsizetype requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* tabela : {"venda_forma_pagamento", "venda_item", "venda", "cliente", "produto", "operador"})
            db->execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        VendaSincService sinc(VendaSincService::Dependencias{
            .repository = std::make_shared<VendaRepositoryLocal>(), .buscar = buscaMinima(), .recontarDeliveriesAguardando = {}});
        const qsizetype antes = pedidos().size();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        FeedEmGrupo feed;
        // As the sync cycle applies them: the next sale is read while this one is applied, and
        // the first is read the same way.
        const std::atomic<bool> parada{false};
        BuscaAntecipada antecipada(parada);
        antecipada.pedir(&sinc, entradas.first());
        for (qsizetype i = 0; i < entradas.size(); ++i) {
            if (i + 1 < entradas.size()) antecipada.pedir(&sinc, entradas[i + 1]);
            feed.aplicar(&sinc, entradas[i], 0, QDateTime());
        }
        feed.gravar();
        feedNs += timer.nsecsElapsed();

        state.PauseTiming();
        const QStringList feitos = pedidos().mid(antes);
        requests = feitos.size();
        if (db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM venda")).first().first().toLongLong() != kVendas) {
            state.SkipWithError("the feed did not store every sale");
            break;
        }
        state.ResumeTiming();

        timer.restart();
        for (const QString& caminho : feitos) BaseCentralizadaApi::get(caminho);
        rawNs += timer.nsecsElapsed();
    }
    state.counters["requests"] = double(requests);
    state.counters["entries_plus_references"] = double(kVendas + kClientesFeed + kProdutosFeed + kOperadores);
    state.counters["feed_over_raw_gets"] = double(feedNs) / double(rawNs);
    state.counters["feed_ms"] = double(feedNs) / 1e6 / double(state.iterations());
    state.counters["raw_ms"] = double(rawNs) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_SalesFeedOnAnEmptyDeviceBesideRawGets)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
