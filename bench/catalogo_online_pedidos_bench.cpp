// The online catalogue's order intake:
// - one poll of 100 new delivery orders from a platform 100 ms away, each saved as a sale, beside
//   100 bare requests to the same double plus the same 100 sales inserted with SQLite's C API
//   (goal: at most twice that, and inside the poller's 30 seconds);
// - the two duplicate checks over 1,000,000 sales, and a city found by name and state (no IBGE
//   code) among 5,570 (São Paulo's last), each beside the same SELECT prepared with the C API (goal: at most twice).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QElapsedTimer>

#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/catalogo_online_api.h"
#include "bench/bench_database.h"
#include "bench/milhao_de_vendas.h"
#include "bench/service_against_plain.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace catalogo_online_pedidos_bench {

using json = nlohmann::ordered_json;

// Both sides of the comparison use this count: the orders posted before a poll and the bare
// requests that follow it. Changing it keeps the two sides equal.
constexpr int kPedidos = 100;
// The bare requests go out one after another, so 100 of them at 100 ms spend at least 10 seconds
// waiting in each round.
constexpr int kLatenciaMs = 100;

// Each round posts orders untimed, times one poll, then times the reference. Only the poll becomes
// the benchmark's time; the reference shows up in the counters.
void BM_PollCatalogoOnline100PedidosA100ms(benchmark::State& state) {
    BenchDatabase banco;
    TestDeploymentSettings::install();
    OskelApiServer servidor;
    // The double is reached over TLS with a certificate from its own authority, so the client has
    // to trust that authority before the first request.
    HttpClient::trustCertificateAuthorities(servidor.certificateAuthorityPem());
    CatalogoOnlineServer catalogo{servidor, servidor.baseUrl()};
    catalogo.setLatencia(kLatenciaMs);
    // Address and key are set before the API object is built below, so that the client talks to
    // the double.
    ScopedEnvironmentVariable endereco{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{CatalogoOnlineApi::kKeySetting};
    endereco.set(catalogo.url().toUtf8());
    chave.set(CatalogoOnlineServer::kChave);
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    // The id is the one every posted order line carries, so the intake can find the product of
    // each line.
    VendaBancoFixture::inserir(db, "produto", {{"id_produto", "suco"}, {"descricao", "Suco"}, {"codigo_produto", 1}});
    auto configuracao = std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields();
    config.habilitado = true;
    // The same subdomain appears in the API's callback and in the bare request's address; the
    // three must stay equal for both sides to ask about the same shop.
    config.subdominio = QStringLiteral("mercadoexemplo");
    config.corPrimariaLightMode = QStringLiteral("ff112233");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    configuracao->saveOrUpdate(config);

    PedidoCatalogoOnlineMenuDigitalService::Dependencias d;
    d.api = std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("mercadoexemplo"); });
    d.configuracao = configuracao;
    d.cupons = std::make_shared<CatalogoCupomService>(std::make_shared<CatalogoCupomRepositoryLocal>());
    d.vendas = std::make_shared<VendaRepositoryLocal>();
    d.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
    d.cidades = std::make_shared<CidadeRepositoryLocal>();
    d.produtos = std::make_shared<ProdutoRepositoryLocal>();
    PedidoCatalogoOnlineMenuDigitalService intake(std::move(d));

    // Lives outside the loop so that no order number repeats: the rounds post 1 to 100, 101 to 200
    // and 201 to 300. A number used again could be taken for an order already imported.
    qint64 proximo = 1;
    double bare = 0;
    double polls = 0;
    double vendasCriadas = 0;
    for (auto _ : state) {
        QList<qint64> ids;
        for (int i = 0; i < kPedidos; ++i) {
            ids << proximo++;
            // Price 8 times quantity 2 gives the total of 16 that the reference INSERT writes.
            catalogo.postPedido(CatalogoOnlineServer::pedidoDelivery(ids.last(), CatalogoOnlineServer::linha("suco", "Suco", 8, 2)));
        }
        // Started only after the orders are posted, so filling the double is no part of the poll's
        // time.
        QElapsedTimer t;
        t.start();
        vendasCriadas += double(intake.obterNovosPedidos().size());
        // Nanoseconds to seconds, the unit SetIterationTime expects.
        const double poll = double(t.nsecsElapsed()) / 1e9;

        // From here to the COMMIT the clock covers the whole reference, requests and inserts
        // together.
        t.restart();
        for (int i = 0; i < kPedidos; ++i) {
            HttpRequest request;
            // After the posting loop this number is one above the last order posted, 101 in the
            // first round, so the request names a last import beyond every order posted so far.
            request.url = catalogo.url() + QStringLiteral("v1/integracoes/novosPedidos/mercadoexemplo/ultimoPedidoImportado/%1")
                                               .arg(proximo);
            request.headers = {{"key", CatalogoOnlineServer::kChave}, {"X-Api-Version", "3"}, {"Content-Type", "application/json"}};
            benchmark::DoNotOptimize(HttpClient::send(request).status);
        }
        {
            // The raw handle belongs to the connection the repositories use, so the lock is held
            // while it is in use. The block ends it before the next round's poll needs the
            // database.
            auto guard = db.lock();
            sqlite3* h = db.handle();
            // One transaction for all the rows, so the cost of a commit is paid once and not a
            // hundred times.
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            // ?1 stands twice in the VALUES, so a single bind fills both the sale's id and its
            // catalogue order id.
            sqlite3_prepare_v2(h,
                               "INSERT INTO venda (id_venda, tipo_venda, codigo_dispositivo, id_dispositivo, "
                               "valor_total_bruto_itens, valor_total_liquido_itens, valor_total_liquido, "
                               "valor_total_liquido_recebimentos, valor_total, valor_pago, valor_troco, desconto_percentual, "
                               "desconto_reais, data_hora_criado, delivery_status, delivery_catalogo_online_id) "
                               "VALUES (?1, 2, 1, 'bench', 16, 16, 16, 0, 16, 0, 0, 0, 0, '2026-01-02T10:00:00.000', 0, ?1)",
                               -1, &st, nullptr);
            for (qint64 id : ids) {
                // The prefix keeps these rows apart from the orders' own numbers: "cru-101" never
                // equals the "101" of a later poll.
                const QByteArray cru = "cru-" + QByteArray::number(id);
                // SQLITE_TRANSIENT makes SQLite copy the text, since the array dies at the end of
                // each turn.
                sqlite3_bind_text(st, 1, cru.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                // A statement that has been stepped must be reset before it takes the next
                // binding.
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        }
        bare += double(t.nsecsElapsed()) / 1e9;
        polls += poll;
        state.SetIterationTime(poll);
    }
    // Shows that the poll did its work: 100 when every posted order became a sale, less when some
    // were left out.
    state.counters["sales_per_poll"] = vendasCriadas / double(state.iterations());
    state.counters["bare_ms"] = bare * 1e3 / double(state.iterations());
    // Total poll time over total reference time: 30 s of polls against 20 s of reference gives
    // 1.5, within the goal of 2. The test avoids a division by zero.
    state.counters["ratio"] = bare > 0 ? polls / bare : 0;
}
// The number of rounds is fixed because each one takes many seconds, and the library would
// otherwise choose it by itself.
BENCHMARK(BM_PollCatalogoOnline100PedidosA100ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kCidades = 5570;
// With the step of 997 used below, the last marked sale is 999 * 997 + 1 = 996004, still inside
// the million.
constexpr int kDoCatalogo = 1000;

// The million sales with a thousand of them from the catalogue (one digital-menu line each), and
// at least 5,570 cities, written once.
struct VendasECidades {
    // Members are built before the constructor's body runs, so the sales already exist when the
    // body marks some of them.
    MilhaoDeVendas milhao;
    // São Paulo's city written last.
    QString cidadeProcurada;
    VendasECidades() {
        SqliteDatabase& db = *SQFLiteHelper().getDb();
        VendaBancoFixture::inserir(db, "produto", {{"id_produto", "suco-menu"}, {"descricao", "Suco"}, {"codigo_produto", 987654}});
        auto guard = db.lock();
        sqlite3* h = db.handle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* venda = nullptr;
        sqlite3_prepare_v2(h, "UPDATE venda SET delivery_catalogo_online_id = ?1 WHERE rowid = ?2", -1, &venda, nullptr);
        sqlite3_stmt* item = nullptr;
        // The subquery looks the sale up by the same rowid the UPDATE uses, so each item hangs on
        // the sale marked in the same turn.
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda_item (id_venda_item, id_venda, id_produto, descricao, unidade, "
                           "casas_decimais_unidade, valor_unitario, qtd, valor_total_bruto, desconto_percentual, desconto_reais, "
                           "informado_desconto_percentual_ou_reais, valor_total_liquido, desconto_reais_operacao, "
                           "taxa_entrega_reais_operacao, valor_total_operacao, cancelado, id_pedido_menu_digital) "
                           "VALUES (?1, (SELECT id_venda FROM venda WHERE rowid = ?3), 'suco-menu', 'Suco', 'UN', 0, 8, 1, 8, "
                           "0, 0, 0, 8, 0, 0, 8, 0, ?2)",
                           -1, &item, nullptr);
        for (int i = 0; i < kDoCatalogo; ++i) {
            // Spreads the marked sales over the table: rowids 1, 998, 1995 and so on. The same
            // number, as text, is the order id in both tables, and the duplicate benchmark
            // rebuilds it with this formula.
            const QByteArray id = QByteArray::number(i * 997 + 1);
            sqlite3_bind_text(venda, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(venda, 2, i * 997 + 1);
            // A failed write stops the set-up, so nothing is measured over half-prepared data.
            if (sqlite3_step(venda) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
            sqlite3_reset(venda);
            const QByteArray idItem = "menu-" + id;
            sqlite3_bind_text(item, 1, idItem.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(item, 2, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(item, 3, i * 997 + 1);
            if (sqlite3_step(item) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
            sqlite3_reset(item);
        }
        sqlite3_finalize(venda);
        sqlite3_finalize(item);
        // The schema brings the country's cities; what it lacks of 5,570 is made up in São Paulo.
        sqlite3_stmt* contagem = nullptr;
        sqlite3_prepare_v2(h, "SELECT COUNT(*) FROM cidade", -1, &contagem, nullptr);
        sqlite3_step(contagem);
        const int existentes = sqlite3_column_int(contagem, 0);
        sqlite3_finalize(contagem);
        sqlite3_stmt* cidade = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado, data_hora_criado) "
                           "VALUES (?1, ?2, ?3, 'SP', '2026-01-01T00:00:00.000')",
                           -1, &cidade, nullptr);
        // Starts at the count already there, so only the shortfall is inserted; with 5,570 or more
        // cities present the loop does not run.
        for (int i = existentes; i < kCidades; ++i) {
            const QByteArray id = "cidade-" + QByteArray::number(i);
            const QByteArray nome = QStringLiteral("São Município %1").arg(i).toUtf8();
            sqlite3_bind_text(cidade, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(cidade, 2, 9000000 + i);
            sqlite3_bind_text(cidade, 3, nome.constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(cidade) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
            sqlite3_reset(cidade);
        }
        sqlite3_finalize(cidade);
        sqlite3_stmt* ultima = nullptr;
        // The highest rowid of the state: the last made-up city, or the last one the schema
        // brought when none had to be added.
        sqlite3_prepare_v2(h, "SELECT descricao FROM cidade WHERE sigla_estado = 'SP' ORDER BY rowid DESC LIMIT 1", -1, &ultima,
                           nullptr);
        // The text belongs to the statement, so it is copied into the QString before the finalize.
        if (sqlite3_step(ultima) == SQLITE_ROW)
            cidadeProcurada = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ultima, 0)));
        sqlite3_finalize(ultima);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        // Runs after the COMMIT so that the query planner's statistics describe the finished
        // tables, for both sides alike.
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
    }
};

// One query prepared with the C API: every row's columns read.
void consultaCrua(sqlite3* h, const char* sql, const QList<QByteArray>& argumentos) {
    sqlite3_stmt* st = nullptr;
    // Prepared anew on each call, so the reference's time includes compiling the SQL.
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; i < argumentos.size(); ++i)
        sqlite3_bind_text(st, i + 1, argumentos[i].constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_finalize(st);
}

void BM_DuplicadosCatalogoSobre1MilhaoDeVendas(benchmark::State& state) {
    // Called for its effect alone: the data is built here, before anything is timed.
    SharedFixture::get<VendasECidades>();
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    const VendaRepositoryLocal vendas;
    // Shared by both lambdas: the service's advances it and the plain one reads it back.
    int n = 0;
    timeServiceAgainstPlain(
        state, db,
        [&] {
            // Walks through the thousand marked ids and starts over, so every check finds a match
            // and successive rounds look up different rows.
            const QString id = QString::number((n++ % kDoCatalogo) * 997 + 1);
            benchmark::DoNotOptimize(vendas.existsPedidoCatalogoOnlineImportado(id));
            benchmark::DoNotOptimize(vendas.existsPedidoMenuDigitalImportado(id));
        },
        [&](sqlite3* h) {
            // The service has already advanced n, so n - 1 gives the id it just used: after the
            // first call n is 1, and both sides look for "1".
            const QByteArray id = QByteArray::number(((n - 1) % kDoCatalogo) * 997 + 1);
            consultaCrua(h, "SELECT EXISTS (SELECT 1 FROM venda WHERE delivery_catalogo_online_id = ? AND data_hora_deletado IS NULL)",
                         {id});
            consultaCrua(h,
                         "SELECT EXISTS (SELECT 1 FROM venda_item WHERE id_pedido_menu_digital = ? AND data_hora_deletado IS NULL)",
                         {id});
        });
}
BENCHMARK(BM_DuplicadosCatalogoSobre1MilhaoDeVendas)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CidadePorNomeEntre5570(benchmark::State& state) {
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    const CidadeRepositoryLocal cidades;
    const QString nome = SharedFixture::get<VendasECidades>().cidadeProcurada;
    timeServiceAgainstPlain(
        state, db, [&] { benchmark::DoNotOptimize(cidades.getByDescription(nome, QStringLiteral("SP"))); },
        [&](sqlite3* h) {
            // The arguments follow the order of the placeholders, state first and then name, the
            // reverse of getByDescription.
            consultaCrua(h, "SELECT * FROM cidade WHERE sigla_estado = ? AND descricao = ? AND data_hora_deletado IS NULL",
                         {QByteArrayLiteral("SP"), nome.toUtf8()});
        });
}
BENCHMARK(BM_CidadePorNomeEntre5570)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace catalogo_online_pedidos_bench
