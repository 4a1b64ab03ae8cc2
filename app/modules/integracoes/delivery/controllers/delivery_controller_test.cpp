/*
 * Drives a DeliveryController over a SQL database and checks its rows, counts, flags and refusals,
 * and at times the database row it leaves behind. Sales are saved through a VendaService and then
 * often altered with raw SQL, standing in for changes made elsewhere; another load brings these to
 * the board, while synced copies and direct calls change it without one. Most tests build the
 * controller with the fixture's novo(), which shares one database, sync and read executor, and a
 * few assemble the Servicos by hand to swap in one service. Loads are coroutines, so a test awaits
 * them before it checks what they publish, except where it studies a load still under way.
 */
#include <gtest/gtest.h>

#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"
#include "testing/reprodutor_aviso_sonoro_fake.h"

namespace delivery_controller_test {

// A sale service whose document cancellations come back without a protocol: the sale stays.
class VendaServiceSemProtocolo : public VendaService {
public:
    using VendaService::VendaService;
    // Returns false without touching the sale. deletePedido() answers that with an exception, so
    // neither the row nor the sale is removed.
    bool cancelar(VendaDto&) override { return false; }
};

// The board's controller on the application's schema, its reads on the worker pool unless a
// test holds one back.
class DeliveryControllerTest : public VendaServiceTest {
protected:
    // The base set-up runs first because dependencias(), used on the next line, is inherited from
    // that fixture.
    void SetUp() override {
        VendaServiceTest::SetUp();
        vendas = std::make_shared<VendaService>(dependencias());
    }

    // Builds a new controller at each call on the same database and sync, so a test can start
    // again with an empty board. A null `servico` means the fixture's own `vendas`; a test passes
    // another one to change how cancelling behaves.
    std::shared_ptr<DeliveryController> novo(std::shared_ptr<IVendaService> servico = nullptr) {
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(servico ? servico : vendas);
        s.vendaSinc = sinc;
        s.executor = retida.executor();
        s.voltarParaQuadro = [this] { ++voltas; };
        // Taken before `s` is moved into the controller, as its members can't be relied on
        // afterwards. A second novo() replaces it, so `pedido` belongs to the latest controller.
        pedido = s.pedido;
        return std::make_shared<DeliveryController>(std::move(s));
    }

    // A delivery order saved now, created `minuto` minutes past nine.
    VendaDto salvo(const QString& id, EnumDeliveryPedidoStatus status, int minuto = 0) {
        // `minuto` decides the place on the board, which lists the newest first. It must stay
        // within 0 to 59, since QTime(9, 60) is not a valid time.
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = id;
        vendas->saveOrUpdate(v);
        // The creation time is set in SQL after the save, so that the order's age depends on
        // `minuto` and not on when the test runs.
        db()->execute("UPDATE venda SET data_hora_criado = ? WHERE id_venda = ?",
                      {BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, minuto))), id});
        // `this->` is needed because the parameter `status` hides the method of the same name.
        this->status(id, status);
        // Read back from the database so that the returned copy includes the time and status just
        // written by SQL.
        return *vendas->getById(id);
    }
    // Written straight to the row, as another device's copy arrives: a finished order then
    // finished now.
    void status(const QString& id, EnumDeliveryPedidoStatus s) {
        // A status other than finalizado writes NULL, so moving an order from finished to
        // delivered also clears its finishing time.
        const QVariant finalizada = s == EnumDeliveryPedidoStatus::finalizado ? BaseDtoTime::toColumn(BaseDtoTime::now()) : QVariant();
        db()->execute("UPDATE venda SET delivery_status = ?, data_hora_finalizada = ? WHERE id_venda = ?",
                      {EnumDeliveryPedidoStatusHelper::value(s), finalizada, id});
    }
    // Keeps the order of the rows, so comparing with a list checks their positions as well as
    // which ones are present.
    static QStringList ids(const QList<std::shared_ptr<VendaDeliveryListaStore>>& rows) {
        QStringList lista;
        for (const auto& row : rows) lista << row->base().id;
        return lista;
    }
    // Gives nullopt when the order is not on the board, so a comparison with an expected status
    // fails instead of reading a row that isn't there.
    static std::optional<EnumDeliveryPedidoStatus> statusDe(const DeliveryController& c, const QString& id) {
        for (const auto& row : c.pedidos())
            if (row->base().id == id) return row->delivery()->status();
        return std::nullopt;
    }

    // The service novo() uses by default. Tests also read sales through it, to see what is stored
    // apart from what the board shows.
    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<DeliveryPedidoController> pedido;
    // While `reter` is on, a read waits: ler() runs it and entregar() hands over its answer. A
    // test can thus write to the database between the two.
    ConsultaRetida retida;
    // Counts the controller's requests to return to the board. novo() does not reset it.
    int voltas = 0;
};

TEST_F(DeliveryControllerTest, TheBoardListsOpenOrdersNewestFirstAndCountsAndFiltersThem) {
    salvo("a", EnumDeliveryPedidoStatus::aberto, 1);
    salvo("b", EnumDeliveryPedidoStatus::saiuParaEntrega, 2);
    salvo("c", EnumDeliveryPedidoStatus::saiuParaEntrega, 3);
    salvo("d", EnumDeliveryPedidoStatus::emPreparo, 4);
    // "b" and "c" are both out for delivery, but this value moves "c" to the refused count. That
    // is why saiuParaEntrega is expected to be 1 and not 2.
    db()->execute("UPDATE venda SET delivery_status_entrega_rovix = 3 WHERE id_venda = 'c'");
    auto c = novo();
    // The nine entries exist before the first load, so a reader of the map finds the same set of
    // filters on an empty board.
    EXPECT_EQ(c->qtdByStatus().size(), 9);
    ScreenTest::await(c->load());
    EXPECT_EQ(ids(c->pedidos()), QStringList({"d", "c", "b", "a"}));
    const QMap<EnumDeliveryFilterStatus, int> qtd = c->qtdByStatus();
    EXPECT_EQ(qtd.size(), 9);
    EXPECT_EQ(qtd.value(EnumDeliveryFilterStatus::saiuParaEntrega), 1);
    EXPECT_EQ(qtd.value(EnumDeliveryFilterStatus::recusadoPeloEntregador), 1) << "refused while out for delivery";
    EXPECT_EQ(qtd.value(EnumDeliveryFilterStatus::aberto), 1);
    c->setFiltrosStatus({EnumDeliveryFilterStatus::aberto, EnumDeliveryFilterStatus::emPreparo});
    // Filtering keeps the board's order: "d", from 9:04, still comes before "a", from 9:01.
    EXPECT_EQ(ids(c->pedidosFiltrados()), QStringList({"d", "a"}));
    EXPECT_EQ(c->qtdByStatus().value(EnumDeliveryFilterStatus::saiuParaEntrega), 1) << "the counts ignore the filters";
    EXPECT_FALSE(c->isLoading());
}

// The status further along wins, whether it was shown or read: shown ready and read in preparation
// stays ready, while shown in preparation and read out for delivery moves on. Delivered and
// finished are the exception, as delivered is kept whichever of the two came first.
TEST_F(DeliveryControllerTest, AReloadNeverLowersAStatusAlreadyShown) {
    using S = EnumDeliveryPedidoStatus;
    struct Caso {
        const char* nome;
        S mostrado;
        S lido;
        S fica;
    };
    const Caso casos[] = {
        {"delivered shown, finished read", S::entregue, S::finalizado, S::entregue},
        {"finished shown, delivered read", S::finalizado, S::entregue, S::entregue},
        {"ready shown, still in preparation read", S::prontoParaEntregar, S::emPreparo, S::prontoParaEntregar},
        {"in preparation shown, out read", S::emPreparo, S::saiuParaEntrega, S::saiuParaEntrega},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case saves a sale under the same id, so the tables are emptied first, items before
        // sales.
        db()->execute("DELETE FROM venda_item");
        db()->execute("DELETE FROM venda");
        salvo("a", caso.mostrado);
        // A new controller per case, or the status shown in the previous case could hold back this
        // one.
        auto c = novo();
        ScreenTest::await(c->load());
        status("a", caso.lido);
        ScreenTest::await(c->load());
        EXPECT_EQ(statusDe(*c, "a"), caso.fica);
    }
}

// The first load reads only "a" and its answer is held. "b" is then saved, and a second load reads
// and publishes both. When the first answer arrives at last it still contains only "a", and
// publishing it would make "b" vanish from the board.
TEST_F(DeliveryControllerTest, OverlappingLoadsEndWithTheRowsOfTheLastStarted) {
    salvo("a", EnumDeliveryPedidoStatus::aberto, 1);
    auto c = novo();
    // Must be on before load() is called, as that call already starts the read.
    retida.reter = true;
    // The task runs up to its held read as soon as it is created, so isLoading() can be checked
    // before anything is awaited. It is kept in a variable to be awaited at the end.
    QCoro::Task<> primeira = c->load();
    EXPECT_TRUE(c->isLoading()) << "a first load of an empty board shows the loading state";
    retida.ler();  // the first load read the board as it was
    salvo("b", EnumDeliveryPedidoStatus::aberto, 2);
    // Lets the second load's read pass straight through while the first answer is still held.
    retida.reter = false;
    ScreenTest::await(c->load());
    EXPECT_EQ(ids(c->pedidos()), QStringList({"b", "a"}));
    retida.entregar();
    ScreenTest::await(std::move(primeira));
    EXPECT_EQ(ids(c->pedidos()), QStringList({"b", "a"})) << "the older read, answered last, publishes nothing";
    // The load whose answer was dropped must not leave the loading state on either.
    EXPECT_FALSE(c->isLoading());
}

// "n" dates from 9:00 and "a" from 9:01, so sorting by time would give a, n; the expected n, a
// shows that an added order is put on top. Adding the same id again replaces its row and leaves
// the order page alone.
TEST_F(DeliveryControllerTest, ACounterDeliverySaleTopsTheBoardAndOpensOnTheOrderPageOnlyTheFirstTime) {
    salvo("a", EnumDeliveryPedidoStatus::aberto, 1);
    auto c = novo();
    ScreenTest::await(c->load());
    // Saved after the load, so the board does not know "n" until it is added by hand.
    const std::shared_ptr<VendaStore> balcao = VendaStoreFactory::fromDto(salvo("n", EnumDeliveryPedidoStatus::aberto, 0));
    c->adicionarNovoPedido(balcao);
    EXPECT_EQ(ids(c->pedidos()), QStringList({"n", "a"})) << "a new order goes on top, whatever its time";
    // Compares pointers: the page holds the same store object, not a copy of the sale.
    EXPECT_EQ(pedido->pedido(), balcao) << "made on this device: the order page shows that very sale";
    EXPECT_EQ(c->pedidos().first()->valorTotal(), 20);

    const std::shared_ptr<VendaStore> outro = VendaStoreFactory::fromDto(*vendas->getById("a"));
    // Puts another sale on the page, so that opening "n" a second time would show up in the check
    // below.
    pedido->setPedido(outro);
    balcao->delivery()->setStatus(EnumDeliveryPedidoStatus::emPreparo);
    c->adicionarNovoPedido(balcao);
    EXPECT_EQ(ids(c->pedidos()), QStringList({"n", "a"})) << "saved again: replaced in place";
    EXPECT_EQ(statusDe(*c, "n"), EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(pedido->pedido(), outro);

    VendaDto balcaoPedido = venda(EnumTipoVenda::negociacao);
    balcaoPedido.base->id = "x";
    c->adicionarNovoPedido(VendaStoreFactory::fromDto(balcaoPedido));
    EXPECT_EQ(c->pedidos().size(), 2) << "a counter sale is no delivery order";
}

// A copy is taken only if its version is above the row's. A loaded row counts as 1 and keeps that
// after a refresh, so two copies of version 3 in a row are both accepted. A row added from a sale
// of version 3 refuses another 3 and accepts 4.
TEST_F(DeliveryControllerTest, CopiesFromTheCloudSyncRefreshByVersionAndACancelledOneLeaves) {
    const VendaDto a = salvo("a", EnumDeliveryPedidoStatus::aberto, 1);
    auto c = novo();
    ScreenTest::await(c->load());
    // Announces a changed copy through the sync without writing it to the database. No load
    // follows, so a change on the board can only come from that announcement.
    const auto copia = [&](const QString& id, int versao, EnumDeliveryPedidoStatus s) {
        VendaDto v = *vendas->getById(id);
        v.versao = versao;
        v.delivery->status = s;
        sinc->salvas().saved(v);
    };
    copia("a", 3, EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(statusDe(*c, "a"), EnumDeliveryPedidoStatus::emPreparo) << "a loaded row is version 1";
    copia("a", 3, EnumDeliveryPedidoStatus::prontoParaRetirar);
    EXPECT_EQ(statusDe(*c, "a"), EnumDeliveryPedidoStatus::prontoParaRetirar) << "the refresh keeps the row's version";

    const VendaDto b = salvo("b", EnumDeliveryPedidoStatus::aberto, 2);
    VendaDto b3 = b;
    b3.versao = 3;
    c->adicionarNovoPedido(VendaStoreFactory::fromDto(b3));
    copia("b", 3, EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(statusDe(*c, "b"), EnumDeliveryPedidoStatus::aberto) << "a row of version 3 ignores a copy of version 3";
    copia("b", 4, EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(statusDe(*c, "b"), EnumDeliveryPedidoStatus::emPreparo);

    // The page has to be showing "a" for the cancellation to have something to update there.
    pedido->setPedido(VendaStoreFactory::fromDto(a));
    VendaDto cancelada = *vendas->getById("a");
    // The deletion time is what turns this copy into a cancellation; the version is left as it was
    // read.
    cancelada.base->dataHoraDeletado = QDateTime::currentDateTime();
    sinc->salvas().saved(cancelada);
    EXPECT_EQ(ids(c->pedidos()), QStringList({"b"}));
    ASSERT_TRUE(pedido->pedido());
    EXPECT_TRUE(pedido->pedido()->cancelada()) << "the order page shows the cancelled sale";

    // The next copy has version 9 against a row last refreshed by version 4, so the version rule
    // would let it in. Only dispose() accounts for the row staying as it was.
    c->dispose();
    copia("b", 9, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(statusDe(*c, "b"), EnumDeliveryPedidoStatus::emPreparo) << "disposed: no copy reaches the board";
}

// A load also reconciles the order page with what it read: an order still listed gets a new store
// on the page, and one that is gone empties the page and calls voltarParaQuadro.
TEST_F(DeliveryControllerTest, AReloadClosesTheOrderPageOfAnOrderGoneAndRefreshesOneStillListed) {
    salvo("a", EnumDeliveryPedidoStatus::aberto, 1);
    salvo("b", EnumDeliveryPedidoStatus::aberto, 2);
    auto c = novo();
    ScreenTest::await(c->load());
    const std::shared_ptr<VendaStore> mostrado = VendaStoreFactory::fromDto(*vendas->getById("a"));
    pedido->setPedido(mostrado);
    db()->execute("UPDATE venda SET observacao = 'sem cebola' WHERE id_venda = 'a'");
    ScreenTest::await(c->load());
    ASSERT_TRUE(pedido->pedido());
    // The page receives another store object, so code that kept the old pointer goes on seeing the
    // old data.
    EXPECT_NE(pedido->pedido(), mostrado);
    EXPECT_EQ(pedido->pedido()->observacao(), "sem cebola");
    EXPECT_EQ(voltas, 0);

    // The sale's row remains in the table; the deletion time alone takes it off the board.
    db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_venda = 'a'");
    ScreenTest::await(c->load());
    EXPECT_FALSE(pedido->pedido());
    EXPECT_EQ(voltas, 1) << "the screen goes back to the board";
}

TEST_F(DeliveryControllerTest, DeletingAnOrderRefusesClosedRegistersSettledInstalmentsAndADeletionThatDidNotHappen) {
    struct Caso {
        const char* nome;
        // Changes the store given to deletePedido() and, in two cases, the register rows. The
        // saved sale itself is not altered.
        std::function<void(VendaStore&)> preparar;
        bool semProtocolo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"finished in a register since closed",
         [this](VendaStore& v) {
             v.setDataHoraFinalizada(QDateTime::currentDateTime());
             // There is no WHERE, so each register row is closed, and the sale finished now falls
             // in a closed one.
             db()->execute("UPDATE fechamento_caixa SET data_fechamento = ?", {QStringLiteral("2026-12-31T23:59:00.000")});
         },
         false, "Não é possível excluir uma venda incluída em um caixa já fechado."},
        {"finished before the open register was opened",
         [this](VendaStore& v) {
             // Here the register is open, so the refusal comes from the finishing date alone,
             // years before the opening.
             v.setDataHoraFinalizada(QDateTime(QDate(2019, 1, 1), QTime(9, 0)));
             db()->execute("UPDATE fechamento_caixa SET data_fechamento = NULL");
         },
         false, "Não é possível excluir uma venda incluída em um caixa já fechado."},
        {"with an instalment received", [](VendaStore& v) { v.existeCrediarioLiquidado = true; }, false,
         "Não é possível excluir uma negociação que possua crediários liquidados."},
        {"its document came back without a cancellation protocol", [](VendaStore&) {}, true,
         "A nota fiscal não foi cancelada. O pedido não foi excluído."},
    };
    // Saved once for all the cases: each refusal has to leave it whole for the next one to use.
    salvo("a", EnumDeliveryPedidoStatus::aberto, 1);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Undoes the closing made by the first case, so that later cases are refused for their own
        // reason.
        db()->execute("UPDATE fechamento_caixa SET data_fechamento = NULL");
        auto c = novo(caso.semProtocolo ? std::make_shared<VendaServiceSemProtocolo>(dependencias()) : nullptr);
        ScreenTest::await(c->load());
        const std::shared_ptr<VendaStore> v = VendaStoreFactory::fromDto(*vendas->getById("a"));
        caso.preparar(*v);
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->deletePedido(v)); }), caso.mensagem);
        EXPECT_EQ(ids(c->pedidos()), QStringList{"a"}) << "the row stays";
        EXPECT_TRUE(vendas->getById("a")) << "and so does the sale";
        // The store must not look deleted after a refusal, as a screen may still be holding it.
        EXPECT_FALSE(v->dataHoraDeletado().isValid());
    }

    db()->execute("UPDATE fechamento_caixa SET data_fechamento = NULL");
    auto c = novo();
    ScreenTest::await(c->load());
    const std::shared_ptr<VendaStore> v = VendaStoreFactory::fromDto(*vendas->getById("a"));
    // With no obstacle left, the deletion reaches three places: the row leaves the board,
    // getById() stops finding the sale, and the caller's store receives its deletion time.
    ScreenTest::await(c->deletePedido(v, QStringLiteral("Pedido excluído pelo operador.")));
    EXPECT_TRUE(c->pedidos().isEmpty());
    EXPECT_FALSE(vendas->getById("a"));
    EXPECT_TRUE(v->dataHoraDeletado().isValid());
}

// A marketplace order's deletion mark (its reason) goes with the deletion: an order whose document
// came back without a cancellation protocol carries no mark and stays live.
TEST_F(DeliveryControllerTest, AMarketplaceOrderCarriesItsReasonOnlyWhenItWasDeleted) {
    for (const bool semProtocolo : {true, false}) {
        SCOPED_TRACE(semProtocolo ? "without a cancellation protocol" : "deleted");
        db()->execute("DELETE FROM venda_item");
        db()->execute("DELETE FROM venda");
        db()->execute("UPDATE fechamento_caixa SET data_fechamento = NULL");
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = "m";
        // Having this part is what makes isIFood() true for the store built later.
        v.delivery->iFood = VendaDeliveryIFood{};
        v.delivery->iFood->id = "ifd-1";
        v.delivery->iFood->codigo = "1234";
        // Tells the two outcomes apart: a refused deletion keeps the customer's request pending,
        // and a completed one clears it.
        v.delivery->iFood->consumidorSolicitouCancelamento = true;
        vendas->saveOrUpdate(v);
        auto c = novo(semProtocolo ? std::make_shared<VendaServiceSemProtocolo>(dependencias()) : nullptr);
        ScreenTest::await(c->load());
        const std::shared_ptr<VendaStore> pedidoIFood = VendaStoreFactory::fromDto(*vendas->getById("m"));
        ASSERT_TRUE(pedidoIFood->isIFood());
        // Holds the exception's text, or an empty string when the deletion went through.
        const QString recusa = appExceptionMessage(
            [&] { ScreenTest::await(c->deletePedido(pedidoIFood, QStringLiteral("Pedido excluído pelo operador."))); });
        // Read with raw SQL because getById() does not return a deleted sale, while the row and
        // its reason are still there to check.
        const QList<SqlRow> linha = db()->rawQuery(
            "SELECT delivery_ifood_motivo_cancelamento AS motivo, data_hora_deletado AS deletado FROM venda WHERE id_venda = 'm'");
        ASSERT_EQ(linha.size(), 1);
        if (semProtocolo) {
            EXPECT_EQ(recusa, "A nota fiscal não foi cancelada. O pedido não foi excluído.");
            EXPECT_TRUE(linha.first().value("motivo").isNull()) << "no mark on a sale that stays";
            EXPECT_TRUE(linha.first().value("deletado").isNull());
            EXPECT_EQ(ids(c->pedidos()), QStringList{"m"});
            EXPECT_TRUE(pedidoIFood->delivery()->iFood()->consumidorSolicitouCancelamento());
        } else {
            EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
            EXPECT_EQ(linha.first().value("motivo").toString(), "Pedido excluído pelo operador.");
            EXPECT_FALSE(linha.first().value("deletado").isNull());
            EXPECT_TRUE(c->pedidos().isEmpty());
            EXPECT_EQ(pedidoIFood->delivery()->iFood()->motivoCancelamento(), "Pedido excluído pelo operador.");
            EXPECT_FALSE(pedidoIFood->delivery()->iFood()->consumidorSolicitouCancelamento());
        }
    }
}

// What each load reads of the marketplace: the polling device every time; signed in, its
// automatic acceptance and whether menu changes wait to be sent only from settings switched on
// with a token, and signed in stays.
TEST_F(DeliveryControllerTest, EachLoadReadsTheMarketplaceAndSignedInNeverGoesBack) {
    struct Caso {
        const char* nome;
        bool linha;
        bool habilitado;
        const char* token;
        bool aceitar;
        bool configurado;
        bool aceitando;
        // Menu changes queued for the marketplace, and whether the board says one is pending.
        int naFila;
        bool pendente;
    };
    // The order matters, since one controller goes through all the cases. The first three never
    // sign in, so acceptance and pending stay false even with two changes queued. The last one is
    // switched off after signing in: acceptance and pending keep the true of the case before it,
    // although its own settings say no and its queue is empty.
    const Caso casos[] = {
        {"no settings", false, true, "", false, false, false, 2, false},
        {"switched off", true, false, "t", true, false, false, 2, false},
        {"no token", true, true, "", true, false, false, 2, false},
        {"signed in", true, true, "t", true, true, true, 2, true},
        {"signed in, acceptance off, the menu sent", true, true, "t", false, true, false, 0, false},
        {"signed in, a change queued", true, true, "t", true, true, true, 1, true},
        {"switched off after it", true, false, "t", false, true, true, 0, true},
    };
    bool dispositivo = false;
    DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
    // Captures the flag by reference, so each load sees its current value.
    s.isDispositivoIFood = [&dispositivo] { return dispositivo; };
    DeliveryController c(std::move(s));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute("DELETE FROM config_ifood");
        if (caso.linha)
            VendaBancoFixture::inserir(*db(), "config_ifood", {{"id_config_ifood", "i"}, {"ifood_habilitado", caso.habilitado},
                                                               {"access_token", caso.token},
                                                               {"aceitar_pedido_automaticamente", caso.aceitar}});
        db()->execute("DELETE FROM sincronizacao_ifood");
        // One queued row is enough to count as pending, as the case with a single change shows.
        for (int i = 0; i < caso.naFila; ++i)
            db()->execute("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('produto', ?)", {QString::number(i)});
        // Flipped in each round, so a controller that kept an earlier answer would fail at the
        // next case, signed in or not.
        dispositivo = !dispositivo;
        ScreenTest::await(c.load());
        EXPECT_EQ(c.isDispositivoIFood(), dispositivo);
        EXPECT_EQ(c.iFoodConfigurado(), caso.configurado);
        EXPECT_EQ(c.aceitarPedidoAutomaticamente(), caso.aceitando);
        EXPECT_EQ(c.sincronizacaoIFoodPendente(), caso.pendente);
    }
}

TEST_F(DeliveryControllerTest, TheBoardStopsTheAlertsOnceNoOrderIsLeftToAttendTo) {
    // Shared with the player, so the test can still see whether the sound was stopped.
    auto tocado = std::make_shared<SomTocado>();
    // Declared before the controller, which receives only a plain pointer to it, so that it is
    // destroyed after it.
    AvisoSonoroController aviso({}, [tocado] { return std::make_unique<ReprodutorDeTeste>(tocado); });
    VendaBancoFixture::inserir(*db(), "config_catalogo", {{"id_config_catalogo", "cc"}, {"aviso_sonoro_continuo", 1}});
    VendaDto catalogo = venda(EnumTipoVenda::delivery);
    catalogo.base->id = "cat";
    // The catalogue id marks the order as coming from the online catalogue, the same source the
    // alert is started for below.
    catalogo.delivery->idCatalogoOnline = "p1";
    catalogo.delivery->status = EnumDeliveryPedidoStatus::aguardandoConfirmacao;
    vendas->saveOrUpdate(catalogo);
    DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
    s.avisoSonoro = &aviso;
    DeliveryController c(std::move(s));
    // The sound is started by hand. The loads are only expected to leave it playing while an order
    // still needs attention.
    aviso.play(true, EnumIntegrador::catalogoOnline);
    ScreenTest::await(c.load());
    EXPECT_TRUE(c.temPedidosParaAvisar());
    EXPECT_FALSE(tocado->parado);
    status("cat", EnumDeliveryPedidoStatus::aberto);
    ScreenTest::await(c.load());
    EXPECT_TRUE(c.temPedidosParaAvisar()) << "opened, still counted";
    VendaDto emPreparo = *vendas->getById("cat");
    // Makes the copy newer than the loaded row.
    emPreparo.versao = 5;
    emPreparo.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
    // No load follows: updatePedido() by itself recounts the orders to attend to and, finding
    // none, stops the sound and clears its list of sources.
    c.updatePedido(emPreparo);
    EXPECT_FALSE(c.temPedidosParaAvisar());
    EXPECT_TRUE(tocado->parado);
    EXPECT_TRUE(aviso.integradores().isEmpty());
}

// What the counter's delivery payment page reads for itself: the live fees by name and whether
// a live driver is registered.
TEST_F(DeliveryControllerTest, FeesAndDriversAreTheLiveOnesOfTheDatabase) {
    // Inserted with "Centro" first and expected with "Bairro" first, which shows the sorting by
    // name.
    db()->execute("INSERT INTO taxa_delivery (id_taxa_delivery, nome, valor) VALUES ('t1', 'Centro', 5.5), "
                  "('t2', 'Bairro', 8)");
    // "Antiga" would sort ahead of both, so the result also proves that deleted fees are left out.
    db()->execute("INSERT INTO taxa_delivery (id_taxa_delivery, nome, valor, data_hora_deletado) VALUES "
                  "('t3', 'Antiga', 1, '2026-01-01T00:00:00.000')");
    const QList<TaxaDeliveryDto> taxas = TaxaDeliveryRepositoryLocal::getAtivas(*db());
    ASSERT_EQ(taxas.size(), 2);
    EXPECT_EQ(taxas.at(0).nome, "Bairro");
    EXPECT_EQ(taxas.at(1).valor, 5.5);

    auto c = novo();
    EXPECT_FALSE(EntregadorRepositoryLocal::possuiEntregadorCadastrado(*db()));
    // A deleted driver does not count, neither for the repository nor for the controller after a
    // load.
    db()->execute("INSERT INTO entregador (id_entregador, nome, data_hora_deletado) VALUES "
                  "('e0', 'Saiu', '2026-01-01T00:00:00.000')");
    EXPECT_FALSE(EntregadorRepositoryLocal::possuiEntregadorCadastrado(*db()));
    ScreenTest::await(c->load());
    EXPECT_FALSE(c->possuiEntregadorCadastrado());
    db()->execute("INSERT INTO entregador (id_entregador, nome) VALUES ('e1', 'Ana')");
    EXPECT_TRUE(EntregadorRepositoryLocal::possuiEntregadorCadastrado(*db()));
    // The repository sees the new driver at once, while the controller is checked after a new
    // load, which also fills in the driver's configuration.
    ScreenTest::await(c->load());
    EXPECT_TRUE(c->possuiEntregadorCadastrado());
    EXPECT_EQ(c->configuracaoEntregadorDto()->nome, "Ana");
}

// Each step removes one obstacle from the same sale, so the messages also show the order of the
// checks: status, integration settings, driver chosen, driver enabled, customer address. No load
// is made in between, so the settings row inserted midway is read when sending.
TEST_F(DeliveryControllerTest, TheDriverAppRefusesWithAReasonWhatItCannotTake) {
    auto c = novo();
    // This local hides the inherited venda() helper for the rest of the test.
    auto venda = std::make_shared<VendaStore>();
    // Turns the outcome into text whose prefix tells a cancelled operation from an error. Any
    // other exception type goes through and fails the test.
    const auto motivo = [&] {
        try {
            ScreenTest::await(c->enviarPedidoEntregador(venda));
        } catch (const OperationCanceledException& e) {
            return "cancelado: " + e.message().toStdString();
        } catch (const AppException& e) {
            return "erro: " + e.message().toStdString();
        }
        // Spelled as std::string because the returns of a lambda must all deduce the same type.
        return std::string("enviado");
    };
    venda->setDelivery(std::make_shared<VendaDeliveryStore>());
    venda->delivery()->setStatus(EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(motivo(), "cancelado: O pedido não está em um status válido para ser enviado ao Rovix.");
    venda->delivery()->setStatus(EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(motivo(), "cancelado: O Rovix precisa estar habilitado para enviar o pedido para o entregador.");
    db()->execute("INSERT INTO config_rovix (id_config_rovix, rovix_habilitado) VALUES ('r', 1)");
    EXPECT_EQ(motivo(), "cancelado: Nenhum entregador selecionado para enviar o pedido ao Rovix.");
    EntregadorConfigDto ana;
    ana.nome = "Ana";
    // The link to the app is set but the driver is not enabled, and the link alone is not enough.
    ana.appEntregadorIdVinculacao = "v1";
    venda->setEntregador(EntregadorConfigFactory::fromDto(ana));
    EXPECT_EQ(motivo(), "cancelado: O entregador selecionado não está habilitado para o Rovix.");
    ana.rovixHabilitado = true;
    // The store is built again from the DTO, so that the sale carries the flag just changed.
    venda->setEntregador(EntregadorConfigFactory::fromDto(ana));
    // Eligible, but no customer address to deliver to: nothing is sent, nothing marked.
    EXPECT_EQ(motivo(), "erro: O endereço do cliente não foi encontrado.");
    EXPECT_TRUE(venda->delivery()->idPedidoAppEntregador().isEmpty());
}

}  // namespace delivery_controller_test
