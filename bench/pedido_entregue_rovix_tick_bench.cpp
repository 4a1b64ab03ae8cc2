// One pass of the driver app's delivered-orders poller over 1,000,000 finished counter sales
// with 200 delivery orders out with a driver beside them, each reported by the app's stand-in
// as accepted, as it was stored (so nothing is saved): the import's whole pass (the sales out
// with a driver read whole, one request for their orders, each order read and matched).
// Reference, in the same run: the raw indexed SELECT of those 200 sales' rows with SQLite's
// C API plus one bare request for the orders with the same client. Goal: within twice that.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/rovix/api/entregador_api.h"
#include "app/modules/rovix/services/pedido_entregue_rovix_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "bench/milhao_de_vendas.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/app_entregador/app_entregador_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace pedido_entregue_rovix_tick_bench {

using json = nlohmann::ordered_json;

// The rows stored, the orders in the answer, the ids asked for and both checks at the end all
// follow this number.
constexpr int kFora = 200;
constexpr const char* kChave = "5e1f0c2d3b4a59687766554433221100ffeeddccbbaa99887766554433221100";

// The sale's id in the table, repeated as "externalId" in the app's answer: this is what ties an
// order to its sale.
QByteArray idVenda(int i) { return "rovix-" + QByteArray::number(i); }

// The orders out, written once beside the million sales (held here: one shared fixture lives
// at a time), and the app's answer of them all.
struct PedidosFora {
    // Declared first, so the million sales are in the database before the constructor's body adds
    // the orders to it.
    MilhaoDeVendas milhao{MilhaoDeVendas::Documentos::sem};
    // Starts as an explicit array, to which the loop adds one order for each sale it inserts.
    json resposta = json::array();
    PedidosFora() {
        SqliteDatabase& db = *SQFLiteHelper().getDb();
        auto guard = db.lock();
        sqlite3* h = db.handle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        // The fixed values make each row one that the reference's SELECT finds: delivery status 5
        // (neither 6 nor 7), a driver link and an order id. The link 'V-1' and the final 1 are
        // repeated in the answer as "idVinculacaoEntregador" and "status"; if they differed, the
        // import would have a change to save and the pass would measure writes too.
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda (id_venda, tipo_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                           "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                           "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                           "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                           "valor_total, valor_pago, valor_troco, data_hora_criado, delivery_status, delivery_tipo_entrega, "
                           "nome_cliente, id_pedido_app_entregador, id_vinculacao_entregador, delivery_status_entrega_rovix) "
                           "VALUES (?1, 2, ?2, 1, 'bench', 30, 0, 0, 30, 0, 0, 0, 30, 0, 30, 0, 0, ?3, 5, 1, 'Cliente', ?4, "
                           "'V-1', 1)",
                           -1, &st, nullptr);
        for (int i = 0; i < kFora; ++i) {
            const QByteArray id = idVenda(i);
            const QByteArray app = "app-" + QByteArray::number(i);
            // One minute apart, ending just before now: sale 0 is 200 minutes old and sale 199 one
            // minute old.
            const QByteArray criado =
                QDateTime::currentDateTime().addSecs(-60 * (kFora - i)).toString(Qt::ISODateWithMs).toUtf8();
            sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, 3000000 + i);
            sqlite3_bind_text(st, 3, criado.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, app.constData(), -1, SQLITE_TRANSIENT);
            // A failed insert stops the setup here, so the benchmark never runs over fewer orders
            // than it reports.
            if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
            sqlite3_reset(st);
            // Each entry is a pair that starts with a string, so the library builds an object from
            // the list. The empty lists are written json::array() because empty braces would
            // become null.
            resposta.push_back({{"id", app.toStdString()}, {"externalId", id.toStdString()},
                                {"idVinculacaoEntregador", "V-1"}, {"numeroPedido", "001.1"}, {"logradouro", "Rua"},
                                {"nome", "Cliente"}, {"dataHoraPedidoRealizado", "2026-01-02T10:00:00"}, {"cep", ""},
                                {"bairro", "Centro"}, {"cidade", "Bauru"}, {"uf", "SP"}, {"visualizado", true},
                                {"itens", json::array()}, {"status", 1}, {"formasPagamento", json::array()}});
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        // Run after the commit, so the planner's statistics count the new rows as well and the
        // indexes are chosen for the table as it is measured.
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
    }
};

void BM_PedidoEntregueRovixTickSobre1MilhaoDeVendas(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const PedidosFora& fora = SharedFixture::get<PedidosFora>();
    TestDeploymentSettings::install();
    OskelApiServer servidor;
    AppEntregadorServer app(servidor, QString::fromLatin1(kChave), QStringLiteral("consulta"));
    HttpClient::trustCertificateAuthorities(servidor.certificateAuthorityPem());
    ScopedEnvironmentVariable url{EntregadorApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{EntregadorApi::kKeySetting};
    ScopedEnvironmentVariable consulta{EntregadorApi::kConsultaKeySetting};
    url.set(app.url().toUtf8());
    chave.set(kChave);
    consulta.set("consulta");
    // Comes after the new address and keys are set, so a token from an earlier use is not sent to
    // this server.
    EntregadorApi::forgetToken();
    // The answer is turned into text once, here. The import's request and the bare one both get
    // this body, so the client's cost is alike on both sides.
    app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
               {LoopbackResponse::of(200, QByteArray::fromStdString(fora.resposta.dump()))});
    app.setRecordRequests(false);

    auto vendas = std::make_shared<VendaService>(VendaService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>(),
        .transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>(),
        .atendimentoRepository = std::make_shared<VendaAtendimentoRepository>(),
    });
    const PedidoEntregueRovixService importador({vendas, std::make_shared<RovixService>(),
                                                std::make_shared<DadosEmpresaRepositoryLocal>()});
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    QStringList ids;
    for (int i = 0; i < kFora; ++i) ids << QStringLiteral("app-%1").arg(i);
    // Joined ahead of the loop ("app-0,app-1" and so on up to 199), so the reference's time has
    // the request but not the building of its list.
    const QString juntos = ids.join(u',');
    sqlite3_stmt* consultaFora = nullptr;
    {
        // The lock is held only while preparing and taken again around each use, so the import
        // runs without this function holding it.
        auto guard = db.lock();
        // Prepared once, outside the clock: the reference pays for stepping through the rows, not
        // for parsing and planning.
        sqlite3_prepare_v2(db.handle(),
                           "SELECT * FROM venda WHERE id_pedido_app_entregador IS NOT NULL AND data_hora_deletado IS NULL "
                           "AND id_vinculacao_entregador IS NOT NULL AND delivery_status <> 6 AND delivery_status <> 7",
                           -1, &consultaFora, nullptr);
    }
    double servico = 0;
    double cru = 0;
    qsizetype examinadas = 0;
    // Import and reference take turns within each pass, so a slow moment of the machine tends to
    // weigh on both and the ratio stays steady.
    for (auto _ : state) {
        const auto inicio = Clock::now();
        examinadas = importador.importar().size();
        const auto meio = Clock::now();
        {
            auto guard = db.lock();
            // Takes the statement back to its start, as the pass before left it at the end of its
            // rows.
            sqlite3_reset(consultaFora);
            int linhas = 0;
            while (sqlite3_step(consultaFora) == SQLITE_ROW) {
                // Each column is really fetched as text; stepping alone would leave most of the
                // row unread, and the import reads its sales whole.
                for (int c = 0; c < sqlite3_column_count(consultaFora); ++c) benchmark::DoNotOptimize(sqlite3_column_text(consultaFora, c));
                ++linhas;
            }
            // With another number of rows the two sides would not be doing the same work and the
            // ratio would mean nothing, so the run ends at once.
            if (linhas != kFora) std::abort();
        }
        // The other half of the reference: one request for the same 200 orders, with nothing
        // matched to the sales.
        benchmark::DoNotOptimize(EntregadorApi::getAll({{QStringLiteral("ids"), juntos}}));
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        servico += s;
        cru += std::chrono::duration<double>(fim - meio).count();
        // Only the import's share is reported as the pass's time; the reference's is summed in cru
        // and appears in the counters.
        state.SetIterationTime(s);
    }
    // Looks at the last pass: an import that gave up early would otherwise be reported as a fast
    // one.
    if (examinadas != kFora) state.SkipWithError("the import did not examine every order out");
    {
        auto guard = db.lock();
        // A connection can't be closed cleanly while one of its statements is open, so it ends
        // here, before the shared database does.
        sqlite3_finalize(consultaFora);
    }
    // Average of the reference in milliseconds: 0.4 s over 20 passes gives 20.
    state.counters["plain_ms"] = cru * 1e3 / double(state.iterations());
    // Import over reference, from the sums of all passes: 0.6 s against 0.4 s gives 1.5, within
    // the goal of 2.
    state.counters["ratio"] = cru > 0 ? servico / cru : 0;
}

}  // namespace pedido_entregue_rovix_tick_bench

// Manual time makes the library use what SetIterationTime was given; by its own clock each pass
// would include the reference too.
BENCHMARK(pedido_entregue_rovix_tick_bench::BM_PedidoEntregueRovixTickSobre1MilhaoDeVendas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
