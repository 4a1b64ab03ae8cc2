#include "app/modules/rovix/services/pedido_entregue_rovix_service.h"

#include <gtest/gtest.h>

#include <QtConcurrent/QtConcurrentRun>
#include <functional>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/entregador/services/entregador_service.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/services/polling_rovix_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/app_exception_message.h"
#include "testing/screen_testing.h"

namespace pedido_entregue_rovix_service_test {

using json = nlohmann::ordered_json;

// The app's order `id` of sale `idVenda`: its status and payments.
json pedidoJson(const QString& idVenda, int status, const json& pagamentos = json::array(),
                const QString& id = QStringLiteral("app-1")) {
    // The company's CNPJ is written here with its mask and in lower case, while SetUp stores it
    // bare and in upper case. The import strips the mask and upper-cases before comparing, so
    // 12.abc.345/01DE-35 and 12ABC34501DE35 are one company and the default order is accepted.
    json p = json::parse(R"({"id":"app-1","externalId":"v","idVinculacaoEntregador":"V-1","numeroPedido":"001.1",
        "logradouro":"Rua","nome":"Ana","dataHoraPedidoRealizado":"2026-01-02T10:00:00","cep":"","bairro":"B",
        "cidade":"Bauru","uf":"SP","visualizado":false,"itens":[],"cpfCnpjEmpresa":"12.abc.345/01DE-35"})");
    // These override the template's placeholders. The id picks the sale, through its stored app
    // order id, and externalId must then be that sale's own id, or the import refuses the order
    // and queues it as an error.
    p["id"] = id.toStdString();
    p["externalId"] = idVenda.toStdString();
    p["status"] = status;
    p["formasPagamento"] = pagamentos;
    return p;
}

// The app's answer of that one order.
LoopbackResponse pedido(const QString& idVenda, int status, const json& pagamentos = json::array(),
                        const QString& id = QStringLiteral("app-1")) {
    // The order is wrapped in an array because the import rejects an answer that is not a list,
    // even when a single order was asked for.
    return LoopbackResponse::of(200, QByteArray::fromStdString(json::array({pedidoJson(idVenda, status, pagamentos, id)}).dump()));
}

// `forma` is the app's number for the payment kind: in the tests below 0 is PIX, 1 card, 2 cash, 3
// store credit and 4 other. A null `endToEnd` leaves the key out altogether, and an empty
// `externalId` makes the import derive the payment's id itself.
json pagamentoApp(int forma, double valor, const char* endToEnd = nullptr, const char* externalId = "") {
    json p{{"externalId", externalId}, {"idPedido", "app-1"}, {"dataHoraCriado", "2026-01-02T10:00:00"},
           {"dataHoraAlterado", "2026-01-02T10:00:00"}, {"pagamentoForma", forma}, {"valor", valor}};
    if (endToEnd) p["contaDigitalPixEndToEndId"] = endToEnd;
    return p;
}

// The import on a real file and the driver app's stand-in, run by the poller on a manual clock.
class PedidoEntregueRovixServiceTest : public VendaServiceTest {
protected:
    // The base fixture comes first because the rows are inserted through its database. The driver
    // and the company must exist before an import: the sales name driver ent-1, and an order that
    // names a company is compared with the stored CNPJ.
    void SetUp() override {
        VendaServiceTest::SetUp();
        VendaBancoFixture::inserir(*db(), "entregador", {{"id_entregador", "ent-1"}, {"nome", "Beto"}});
        VendaBancoFixture::inserir(*db(), "dados_empresa",
                                   {{"id_dados_empresa", "e1"}, {"cpf_cnpj", "12ABC34501DE35"}});
        vendaService = std::make_shared<VendaService>(dependencias());
        importador = std::make_shared<PedidoEntregueRovixService>(PedidoEntregueRovixService::Servicos{
            vendaService, rovix, std::make_shared<DadosEmpresaRepositoryLocal>()});
        // The poller gets the real import, but reloading the board is only counted, so `recargas`
        // tells how many ticks ran to their end.
        poller.setMontagem([this] {
            return PollingRovixService::Colaboradores{.importar = [this] { importador->importar(); },
                                                      .recarregarQuadro = [this] { ++recargas; },
                                                      .rovix = rovix};
        });
        // Started here without looking at the drivers, so tests that only need ticks do not have
        // to link one first.
        poller.start();
    }

    // A delivery out with driver V-1, sent to the app as app-1.
    QString saiuComEntregador(const QString& idApp = QStringLiteral("app-1")) {
        // The total of 20 is the ceiling for a reported PIX: the tests pay exactly 20, split it
        // into 12 and 8, or go one cent over to be refused.
        VendaDto v = venda(EnumTipoVenda::delivery, 20);
        EnderecoDto endereco;
        endereco.logradouro = QStringLiteral("Rua das Flores");
        endereco.numero = QStringLiteral("10");
        endereco.cidade = CidadeDto{};
        endereco.cidade->descricao = QStringLiteral("Bauru");
        endereco.cidade->siglaEstado = QStringLiteral("SP");
        v.cliente->endereco = endereco;
        v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
        v.delivery->status = EnumDeliveryPedidoStatus::saiuParaEntrega;
        // Cash is the starting method on purpose: a report that names PIX or card visibly changes
        // it, while one that names nothing collectable must leave it as cash.
        v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::dinheiro;
        v.delivery->idPedidoAppEntregador = idApp;
        v.entregador = EntregadorConfigDto{};
        v.entregador->base = novo();
        v.entregador->base->id = QStringLiteral("ent-1");
        v.entregador->nome = QStringLiteral("Beto");
        v.entregador->appEntregadorIdVinculacao = QStringLiteral("V-1");
        v.entregador->rovixHabilitado = true;
        return vendaService->saveOrUpdate(v).base->id;
    }

    // Advances one whole period and waits for the import, which runs on a worker, to finish before
    // the pending events are handled. The assertion is fatal only to this helper: if it fails, the
    // test is marked failed but the caller's next lines still run.
    void tick() {
        clock.advance(PollingRovixService::kIntervaloMs);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !poller.syncing(); }));
        QCoreApplication::processEvents();
    }
    VendaDto lida(const QString& id) { return *vendaService->getById(id); }
    // The row's version serves as a count of saves: a pass that changes nothing must leave it
    // where it was.
    int versao(const QString& id) { return coluna("SELECT versao FROM venda WHERE id_venda = ?", {id}).toInt(); }
    qsizetype pedidosPedidos() { return appEntregador.app.requestsTo(QStringLiteral("Pedido/getByIds")).size(); }

    ManualClock clock;
    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>();
    std::shared_ptr<VendaService> vendaService;
    std::shared_ptr<PedidoEntregueRovixService> importador;
    PollingRovixService poller;
    int recargas = 0;
};

// The session began with no driver in the app (the dashboard's start stopped the poller). The
// drivers' changes, made off the interface thread as the pages make them, move that same poller:
// switching the app on alone or linking alone is not enough, both start it, and its ticks bring
// the driver's acceptance to the sale; a later change while it runs keeps its timer; the app
// switched off, the link undone or the driver deleted stops it.
TEST_F(PedidoEntregueRovixServiceTest, TheDriversChangesStartAndStopThePollOfTheSession) {
    const QString id = saiuComEntregador();
    db()->execute("UPDATE entregador SET data_hora_criado = '2026-01-02T09:00:00.000' WHERE id_entregador = 'ent-1'");
    appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"), {pedido(id, 1), pedido(id, 1)});
    appEntregador.server.serveAppLinking(LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"V-1"})"));
    // The stored driver has neither link nor app at this point, so this stops the poller that
    // SetUp started and gives the steps below a stopped one to begin from.
    poller.iniciar(EntregadorRepositoryLocal().getAll());
    ASSERT_FALSE(poller.running());

    EntregadorService::Servicos s;
    s.entregadorApi = std::make_shared<EntregadorApiService>();
    s.vinculacao = std::make_shared<VinculacaoApi>();
    s.contexto = [] {
        ContextoVinculacaoAplicativo c;
        c.empresa = ContextoVinculacaoAplicativo::Empresa{QStringLiteral("12ABC34501DE35"), QStringLiteral("Loja")};
        return c;
    };
    // The poller's own callback is given to the driver service, so the steps below never touch the
    // poller directly; its starts and stops come from the changes the service reports.
    s.entregadoresAlterados = poller.acompanharEntregadores();
    EntregadorService entregadores(std::move(s));
    // Read again for each change, because saving an older copy would write back the link or the
    // switch as it was before the previous step.
    const auto beto = [] { return *EntregadorRepositoryLocal().getById(QStringLiteral("ent-1")); };
    const auto comApp = [&](bool app) {
        appEntregador.pedidosEmAberto(false);
        EntregadorConfigDto e = beto();
        e.rovixHabilitado = app;
        entregadores.saveOrUpdate(e);
    };
    const auto renomear = [&] {
        EntregadorConfigDto e = beto();
        e.nome = QStringLiteral("Beto Silva");
        entregadores.saveOrUpdate(e);
    };
    const auto desvincular = [&] {
        appEntregador.pedidosEmAberto(false);
        entregadores.desvincular(beto());
    };
    const auto vincular = [&] { entregadores.vincular(QStringLiteral("ab12"), beto()); };
    const auto excluir = [&] {
        appEntregador.pedidosEmAberto(false);
        appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Auth/desvincular"), {LoopbackResponse::of(200, "{}")});
        entregadores.deleteRecord(beto());
    };
    // The steps are cumulative and their order matters: each starts from the state the one before
    // it left. Switching the app on gives app without link, so stopped; linking completes the
    // pair, so running; switching it off breaks the pair again, and so on until the driver is
    // deleted.
    const struct {
        const char* caso;
        std::function<void()> mudanca;
        bool roda;
    } passos[] = {
        {"the app on, no link yet", [&] { comApp(true); }, false},
        {"linked with the app on", vincular, true},
        {"the app off", [&] { comApp(false); }, false},
        {"the app on again", [&] { comApp(true); }, true},
        {"unlinked", desvincular, false},
        {"linked again", vincular, true},
        {"deleted", excluir, false},
    };
    // Off the interface thread, as the pages run them; the failure's text, if any.
    const auto naThreadDeTrabalho = [](const std::function<void()>& mudanca) {
        // An exception is turned into its text and returned, so the check on the main thread can
        // print it with the step's name; an empty text means the change went through.
        return QtConcurrent::run([mudanca] {
            try {
                mudanca();
            } catch (const std::exception& falha) {
                return QString::fromUtf8(falha.what());
            }
            return QString();
        });
    };
    for (const auto& passo : passos) {
        QFuture<QString> feita = naThreadDeTrabalho(passo.mudanca);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return feita.isFinished(); })) << passo.caso;
        ASSERT_EQ(feita.result().toStdString(), "") << passo.caso;
        // The poller's state is waited for and not read at once, since the change was made on
        // another thread and may reach the poller after the future has finished.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return poller.running() == passo.roda; })) << passo.caso;
        // Only this step goes on to the timer check. The string_view makes it compare the
        // characters; two plain char pointers would be compared by address.
        if (std::string_view(passo.caso) != "linked with the app on") continue;

        // Half a period later another change finds it running: the first tick still comes on time.
        clock.advance(PollingRovixService::kIntervaloMs / 2);
        // Renaming touches neither link nor app, yet it still notifies the poller. With the rename
        // at half a period and another half after it, the first tick is due at exactly one period.
        // Had the rename restarted the timer, the tick would be due at one and a half and the wait
        // for one request would time out.
        QFuture<QString> outra = naThreadDeTrabalho(renomear);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return outra.isFinished(); }));
        ASSERT_EQ(outra.result().toStdString(), "");
        clock.advance(PollingRovixService::kIntervaloMs / 2);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return pedidosPedidos() == 1 && !poller.syncing(); }));
        EXPECT_EQ(lida(id).delivery->statusRovix, EnumStatusEntregaRovix::aceito) << "the acceptance reaches the sale";
    }
}

// With no app order id to ask about, the import returns before making a request, but the tick
// still completes and reloads the board.
TEST_F(PedidoEntregueRovixServiceTest, NoSaleOutWithADriverAsksNothing) {
    tick();
    EXPECT_EQ(pedidosPedidos(), 0);
    EXPECT_EQ(recargas, 1);
}

// Tick 1: accepted and paid by PIX through the account; tick 2: the same report again;
// tick 3: delivered, with a store-credit payment besides.
TEST_F(PedidoEntregueRovixServiceTest, ThreeTicksRecordThePixOnceSaveOnlyChangesAndDeliverTheOrder) {
    // The PIX of 20 equals the sale's total, the highest amount the import accepts. In the third
    // answer the store credit comes after the PIX, so it would overwrite the method collected if
    // it were taken for one.
    const QString id = saiuComEntregador();
    const json pix = pagamentoApp(0, 20, "E2E-1");
    appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
                             {pedido(id, 1, json::array({pix})), pedido(id, 1, json::array({pix})),
                              pedido(id, 2, json::array({pix, pagamentoApp(3, 5)}))});
    const int versaoInicial = versao(id);

    tick();
    EXPECT_EQ(appEntregador.app.requestsTo(QStringLiteral("Pedido/getByIds")).last().query, QStringLiteral("ids=app-1"));
    VendaDto v = lida(id);
    EXPECT_EQ(v.delivery->statusRovix, EnumStatusEntregaRovix::aceito);
    EXPECT_EQ(v.delivery->pagamento->formaPagamentoEntrega, EnumDeliveryFormaPagamentoEntrega::pix);
    ASSERT_EQ(v.pagamento.formasPagamento().size(), 1);
    const VendaFormaPagamentoDto recebido = v.pagamento.formasPagamento().first();
    EXPECT_EQ(recebido.formaPagamento, EnumFormaPagamento::pix);
    EXPECT_EQ(recebido.valor, 20);
    ASSERT_TRUE(recebido.transacao);
    EXPECT_EQ(recebido.transacao->nsuTransacao, QStringLiteral("E2E-1"));
    // Status, method and payment all changed in this pass but were written in one save. A
    // live-location link would have caused a second one, so exactly one more version also shows
    // that none was stored.
    EXPECT_EQ(versao(id), versaoInicial + 1);

    tick();
    v = lida(id);
    // The report is compared with the PIX stored by the first tick: its transaction carries E2E-1,
    // so the payment is found and left alone, and status and method already hold the reported
    // values.
    EXPECT_EQ(v.pagamento.formasPagamento().size(), 1) << "the same PIX, found by its end-to-end id, is not added again";
    EXPECT_EQ(versao(id), versaoInicial + 1) << "nothing changed, nothing saved";

    // Worked out before the tick, which advances the clock by one period before the import reads
    // it. The delivery time must be the moment of the import, not a time taken from the app's
    // order.
    const QDateTime entregueEm = clock.now().addMSecs(PollingRovixService::kIntervaloMs);
    tick();
    v = lida(id);
    EXPECT_EQ(v.delivery->status, EnumDeliveryPedidoStatus::entregue);
    EXPECT_EQ(v.delivery->statusDataHora, entregueEm);
    EXPECT_EQ(v.delivery->statusRovix, EnumStatusEntregaRovix::finalizado);
    EXPECT_EQ(v.delivery->pagamento->formaPagamentoEntrega, EnumDeliveryFormaPagamentoEntrega::pix)
        << "store credit names no method collected";
    EXPECT_EQ(v.pagamento.formasPagamento().size(), 1) << "nor a payment";
    EXPECT_EQ(versao(id), versaoInicial + 2);

    // No fourth answer is needed: the sale is now delivered and is no longer among those asked
    // about, so the requests stay at 3 while the reloads reach 4.
    tick();
    EXPECT_EQ(pedidosPedidos(), 3) << "a delivered order is out with nobody";
    EXPECT_EQ(recargas, 4);
}

// What a reported payment does to the sale, and whether the sale is saved for it.
TEST_F(PedidoEntregueRovixServiceTest, EachPaymentKindMovesOnlyWhatItNames) {
    // The store-credit and other rows carry an end-to-end id on purpose: it is the payment kind
    // that decides, and such an id alone must not create a payment. Their expected cash is just
    // the method the sale started with.
    const struct {
        const char* caso;
        json pagamento;
        std::optional<EnumDeliveryFormaPagamentoEntrega> naEntrega;
        qsizetype pagamentos;
    } casos[] = {
        {"card: the method only", pagamentoApp(1, 20), EnumDeliveryFormaPagamentoEntrega::cartao, 0},
        {"cash: the method only", pagamentoApp(2, 20), EnumDeliveryFormaPagamentoEntrega::dinheiro, 0},
        {"PIX without end-to-end id: the method only", pagamentoApp(0, 20), EnumDeliveryFormaPagamentoEntrega::pix, 0},
        {"store credit: nothing", pagamentoApp(3, 20, "E2E-C"), EnumDeliveryFormaPagamentoEntrega::dinheiro, 0},
        {"other: nothing", pagamentoApp(4, 20, "E2E-O"), EnumDeliveryFormaPagamentoEntrega::dinheiro, 0},
        {"PIX with its own id", pagamentoApp(0, 20, "E2E-2", "pg-app"), EnumDeliveryFormaPagamentoEntrega::pix, 1},
    };
    int n = 0;
    for (const auto& caso : casos) {
        // Each case its own order; the app reports only that one.
        const QString idApp = QStringLiteral("app-caso-%1").arg(++n);
        // Sales of earlier cases are still out with the driver, so their ids are asked for too.
        // The answer names only this case's order, and a sale the app does not mention is left as
        // it is.
        const QString id = saiuComEntregador(idApp);
        appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
                                 {pedido(id, 0, json::array({caso.pagamento}), idApp)});
        // Called directly, since the clock stands still and the poller therefore has nothing due.
        // One pass is enough to see what one payment does.
        importador->importar();
        const VendaDto v = lida(id);
        EXPECT_EQ(v.delivery->pagamento->formaPagamentoEntrega, caso.naEntrega) << caso.caso;
        EXPECT_EQ(v.pagamento.formasPagamento().size(), caso.pagamentos) << caso.caso;
        if (caso.pagamentos == 1) EXPECT_EQ(v.pagamento.formasPagamento()[0].base->id, QStringLiteral("pg-app")) << caso.caso;
    }
}

// The operator removed the sale's PIX after the order went out; the app still reports it, under
// that payment's id, or (recorded by an earlier pass) under its end-to-end id only. The removed
// row stays removed and no second row is added.
TEST_F(PedidoEntregueRovixServiceTest, APixOfARemovedPaymentIsNotRecordedAgain) {
    // The two rows reach the stored payment by different keys. The first has no transaction row,
    // so only the id can match; the second reports no id, so only the end-to-end id kept in the
    // transaction can.
    const struct {
        const char* caso;
        const char* externalId;
        bool comTransacao;
    } casos[] = {{"the removed payment's id", "pg-removido", false},
                 {"the removed payment's end-to-end id, no id", "", true}};
    int n = 0;
    for (const auto& caso : casos) {
        const QString idApp = QStringLiteral("app-rem-%1").arg(++n);
        const QString id = saiuComEntregador(idApp);
        const QString idPagamento = QStringLiteral("pg-removido-%1").arg(n);
        const QString endToEnd = QStringLiteral("E2E-R%1").arg(n);
        // The deletion time makes this a removed payment that the loaded sale does not show. The
        // import therefore cannot find it among the sale's payments and has to ask the repository
        // whether it was ever recorded.
        VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                   {{"id_venda_forma_pagamento", idPagamento}, {"id_venda", id},
                                    {"data_hora_criado", QDateTime(QDate(2026, 1, 2), QTime(9, 0))},
                                    {"data_hora_deletado", QDateTime(QDate(2026, 1, 2), QTime(9, 5))}, {"valor", 20},
                                    {"forma_pagamento", EnumFormaPagamentoExtension::value(EnumFormaPagamento::pix)}});
        if (caso.comTransacao)
            VendaBancoFixture::inserir(*db(), "venda_forma_pagamento_transacao",
                                       {{"id_venda_forma_pagamento_transacao", idPagamento + "-t"}, {"id_transacao", ""},
                                        {"codigo_autorizacao", ""}, {"nsu_transacao", endToEnd}, {"parcela", 0},
                                        {"id_venda_forma_pagamento", idPagamento}});
        // The table's text only says whether the app sends an id; the id sent is this case's own,
        // such as pg-removido-1.
        const QByteArray externalId = caso.externalId[0] ? idPagamento.toUtf8() : QByteArray();
        appEntregador.app.script(
            QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
            {pedido(id, 1, json::array({pagamentoApp(0, 20, endToEnd.toUtf8().constData(), externalId.constData())}), idApp)});

        // The first pass saves the sale for its new status and method, and the second runs on that
        // saved sale. Both must leave the removed payment alone.
        for (int vez = 0; vez < 2; ++vez) ASSERT_NO_THROW(importador->importar()) << caso.caso;
        // Counts the table's rows whether removed or not, so 1 means that just the row inserted
        // above exists.
        EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda_forma_pagamento WHERE id_venda = ?", {id}).toInt(), 1) << caso.caso;
        EXPECT_FALSE(coluna("SELECT data_hora_deletado FROM venda_forma_pagamento WHERE id_venda_forma_pagamento = ?",
                            {idPagamento}).isNull())
            << caso.caso << ": a removed payment is not brought back by the app's word";
        const VendaDto v = lida(id);
        EXPECT_TRUE(v.pagamento.formasPagamento().isEmpty()) << caso.caso;
        EXPECT_EQ(v.delivery->pagamento->formaPagamentoEntrega, EnumDeliveryFormaPagamentoEntrega::pix)
            << caso.caso << ": what the driver collected is still the method collected on delivery";
    }
}

// With the centralised base, two devices may import one delivered order in the same moment,
// neither seeing the other's rows. Each PIX must come out as the same payment and transaction
// rows on both, or the cloud keeps both and the sale shows the PIX twice. The second device is
// played by this one after its rows of the first import are gone.
TEST_F(PedidoEntregueRovixServiceTest, TwoDevicesImportingOnePixWriteTheSameRows) {
    const struct {
        const char* caso;
        const char* externalId;
    } casos[] = {{"no id from the app", ""}, {"the app's own id", "pg-app-dois"}};
    int n = 0;
    for (const auto& caso : casos) {
        const QString idApp = QStringLiteral("app-dois-%1").arg(++n);
        const QString id = saiuComEntregador(idApp);
        const QString e2e1 = QStringLiteral("E2E-D%1-1").arg(n), e2e2 = QStringLiteral("E2E-D%1-2").arg(n);
        // Each PIX is checked against the total of 20 by itself, and 12 and 8 both pass. Only the
        // first takes the case's id, so in the second case one import handles both an id from the
        // app and a derived one. The byte arrays are temporaries, which is fine because the text
        // is copied into the JSON before the statement ends.
        const json pagamentos = json::array({pagamentoApp(0, 12, e2e1.toUtf8().constData(), caso.externalId),
                                             pagamentoApp(0, 8, e2e2.toUtf8().constData())});
        appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
                                 {pedido(id, 1, pagamentos, idApp), pedido(id, 1, pagamentos, idApp)});
        // Each line joins payment id, transaction id and end-to-end id. Ordering by the last keeps
        // the first PIX first, so the lists of two imports can be compared directly.
        const QString linhas = QStringLiteral(
            "SELECT f.id_venda_forma_pagamento || ' ' || t.id_venda_forma_pagamento_transacao || ' ' || t.nsu_transacao "
            "FROM venda_forma_pagamento f JOIN venda_forma_pagamento_transacao t USING (id_venda_forma_pagamento) "
            "WHERE f.id_venda = ? ORDER BY t.nsu_transacao");
        const auto lerLinhas = [&] {
            QStringList lidas;
            for (const SqlRow& row : db()->rawQuery(linhas, {id})) lidas << row.first().toString();
            return lidas;
        };

        ASSERT_NO_THROW(importador->importar()) << caso.caso;
        const QStringList primeiro = lerLinhas();
        ASSERT_EQ(primeiro.size(), 2) << caso.caso << ": two end-to-end ids, two payments";
        EXPECT_NE(primeiro[0].section(u' ', 0, 0), primeiro[1].section(u' ', 0, 0)) << caso.caso;
        if (caso.externalId[0]) EXPECT_EQ(primeiro[0].section(u' ', 0, 0), QString::fromUtf8(caso.externalId)) << caso.caso;

        // Transactions go first, because they are found through the payments deleted next. The
        // rows are really deleted, not marked as removed: a removed payment would count as already
        // recorded and the second import would add nothing.
        db()->execute("DELETE FROM venda_forma_pagamento_transacao WHERE id_venda_forma_pagamento IN "
                      "(SELECT id_venda_forma_pagamento FROM venda_forma_pagamento WHERE id_venda = ?)",
                      {id});
        db()->execute("DELETE FROM venda_forma_pagamento WHERE id_venda = ?", {id});
        // Puts the status and the method back as they were before the first import, which is how
        // the other device would still see the sale.
        db()->execute("UPDATE venda SET delivery_status_entrega_rovix = NULL, delivery_forma_pagamento_entrega = ? "
                      "WHERE id_venda = ?",
                      {EnumDeliveryFormaPagamentoEntregaHelper::value(EnumDeliveryFormaPagamentoEntrega::dinheiro), id});
        ASSERT_NO_THROW(importador->importar()) << caso.caso;
        // Holds because the derived ids depend only on the sale's id, the end-to-end id and the
        // payment's id. A random id anywhere in that chain would make the two lists differ.
        EXPECT_EQ(lerLinhas().join(u'\n').toStdString(), primeiro.join(u'\n').toStdString())
            << caso.caso << ": the other device's import writes the same rows";
    }
}

// An order the import cannot take is queued once with its text and reason; the sale it names
// stays as stored and the other order of the same answer is imported.
TEST_F(PedidoEntregueRovixServiceTest, AnOrderThatCannotBeTakenIsQueuedAndTheOthersGoOn) {
    // The first two cases fail while the order is being read; the others are read and then refused
    // against the sale. In cents, 20.01 is 2001 against a total of 2000, and 0 fails the rule that
    // a PIX must be above nothing. Each change is made to an order that would otherwise be
    // accepted.
    const struct {
        const char* caso;
        std::function<void(json&)> estragar;
        const char* motivo;
    } casos[] = {
        {"a required key missing", [](json& p) { p.erase("logradouro"); },
         "O aplicativo do entregador enviou o campo \"logradouro\" num formato inesperado."},
        {"a payment kind of no member", [](json& p) { p["formasPagamento"] = json::array({pagamentoApp(9, 5)}); },
         "Forma de pagamento inválida."},
        {"the order of another sale", [](json& p) { p["externalId"] = "venda-de-outra-loja"; }, "não é desta venda"},
        {"the order of another company", [](json& p) { p["cpfCnpjEmpresa"] = "99.888.777/0001-66"; }, "de outra empresa"},
        {"another company's CNPJ, the same but for its letters",
         [](json& p) { p["cpfCnpjEmpresa"] = "12.XYZ.345/01DE-35"; }, "de outra empresa"},
        {"a PIX a cent above the total",
         [](json& p) { p["formasPagamento"] = json::array({pagamentoApp(0, 20.01, "E2E-A")}); },
         "PIX de valor fora do total da venda"},
        {"a PIX of nothing", [](json& p) { p["formasPagamento"] = json::array({pagamentoApp(0, 0, "E2E-Z")}); },
         "PIX de valor fora do total da venda"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        ++n;
        const QString idRuim = QStringLiteral("app-ruim-%1").arg(n), idBom = QStringLiteral("app-bom-%1").arg(n);
        const QString ruim = saiuComEntregador(idRuim), bom = saiuComEntregador(idBom);
        // Status 2 means finished, so if the order were wrongly taken the sale would turn
        // delivered; staying out for delivery proves the refusal. It is placed before the good
        // order in the answer, so the good one is reached only if the import carries on.
        json estragado = pedidoJson(ruim, 2, json::array(), idRuim);
        estragado["tokenContaDigital"] = "segredo-da-conta";
        caso.estragar(estragado);
        const json resposta = json::array({estragado, pedidoJson(bom, 2, json::array(), idBom)});
        appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
                                 {LoopbackResponse::of(200, QByteArray::fromStdString(resposta.dump()))});
        const int versaoRuim = versao(ruim);

        // The good sale is delivered in the first pass. The bad one is still out, so the second
        // pass meets its order again and must find it already queued.
        for (int vez = 0; vez < 2; ++vez) ASSERT_NO_THROW(importador->importar()) << caso.caso;
        EXPECT_EQ(lida(bom).delivery->status, EnumDeliveryPedidoStatus::entregue) << caso.caso;
        const VendaDto v = lida(ruim);
        EXPECT_EQ(v.delivery->status, EnumDeliveryPedidoStatus::saiuParaEntrega) << caso.caso;
        EXPECT_TRUE(v.pagamento.formasPagamento().isEmpty()) << caso.caso;
        EXPECT_EQ(versao(ruim), versaoRuim) << caso.caso;

        QList<IntegracoesPedidoErrorDto> fila;
        // The queue also holds the bad orders of the earlier cases, so only this case's entries
        // are counted.
        for (const IntegracoesPedidoErrorDto& e : IntegracoesPedidoErrorRepositoryLocal::getByIntegradores({EnumIntegrador::rovix}))
            if (e.idPedido == idRuim) fila << e;
        ASSERT_EQ(fila.size(), 1) << caso.caso << ": queued once over two passes";
        EXPECT_TRUE(fila[0].error.contains(QString::fromUtf8(caso.motivo))) << caso.caso << ": " << fila[0].error.toStdString();
        // The queued text is compared as parsed JSON with everything the app sent, the spoiled
        // field included. Only the token may be missing, since it must not be kept in the queue.
        json semSegredo = estragado;
        semSegredo.erase("tokenContaDigital");
        EXPECT_EQ(json::parse(fila[0].json.toStdString()), semSegredo) << caso.caso << ": as sent, but for the account's token";
    }
}

TEST_F(PedidoEntregueRovixServiceTest, AFailedImportSaysSoAndTheNextTickTriesAgain) {
    // The direct call uses up the 503 and the tick gets the good answer. The failed pass must
    // leave the sale out for delivery, because that is what makes the next one ask about it again.
    const QString id = saiuComEntregador();
    appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"),
                             {LoopbackResponse::of(503, "fora do ar"), pedido(id, 2)});
    const QString mensagem = appExceptionMessage([this] { importador->importar(); });
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Rovix\nErro ao verificar pedidos entregues: "))) << mensagem.toStdString();
    EXPECT_EQ(lida(id).delivery->status, EnumDeliveryPedidoStatus::saiuParaEntrega);

    tick();
    EXPECT_EQ(lida(id).delivery->status, EnumDeliveryPedidoStatus::entregue);
}

}  // namespace pedido_entregue_rovix_service_test

namespace pedido_entregue_rovix_service_test {

// One driver is enough, but the link and the switch must belong to the same one: in the last case
// the first driver has no link and V-2 alone keeps the poller running.
TEST(PollingRovixServiceTest, ItRunsOnlyWhileADriverIsLinkedWithTheAppOn) {
    const auto entregador = [](const char* vinculacao, bool app) {
        EntregadorConfigDto e;
        e.appEntregadorIdVinculacao = QString::fromLatin1(vinculacao);
        e.rovixHabilitado = app;
        return e;
    };
    const struct {
        const char* caso;
        QList<EntregadorConfigDto> entregadores;
        bool roda;
    } casos[] = {
        {"no driver", {}, false},
        {"linked, the app off", {entregador("V-1", false)}, false},
        {"the app on, not linked", {entregador("", true)}, false},
        {"one of two linked with the app on", {entregador("", true), entregador("V-2", true)}, true},
    };
    for (const auto& caso : casos) {
        // A new poller for each case, already started, so the cases that expect false show that it
        // was stopped and not merely never started.
        PollingRovixService poller;
        poller.start();
        poller.iniciar(caso.entregadores);
        EXPECT_EQ(poller.running(), caso.roda) << caso.caso;
    }
}

}  // namespace pedido_entregue_rovix_service_test
