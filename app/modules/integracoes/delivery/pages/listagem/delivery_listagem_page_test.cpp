/*
 * Runs the delivery board inside a real main window, router and test database, and checks the
 * widgets on screen, the open order and the page stack. Rows that must be on the board at start
 * are saved first; abrir then fills the shared Quadro, starts the routes and pushes the board over
 * a home page. The routes and the fixture hold the same controllers, so a test reads from quadro
 * the state the page is working on. Loading and page changes happen through the event loop, which
 * is why checks wait with carregado, naPagina or ScreenTest before they look.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/integracoes/delivery/components/delivery_dialogos.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"
#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_page.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/pedido_error_icon_button.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "testing/screen_testing.h"

namespace delivery_listagem_page_test {

// What the board's pages are built with: the controllers over the test's database.
struct Quadro {
    // Empty until abrir sets them. Copying a Quadro copies pointers, so a route's copy and the
    // fixture's reach the same objects, but only if both are set before the copy is made.
    std::shared_ptr<DeliveryController> controller;
    std::shared_ptr<DeliveryPedidoController> pedido;
    std::shared_ptr<DeliveryStatusTick> tick = std::make_shared<DeliveryStatusTick>();
    // The centralised base is off: the cloud is never asked.
    std::shared_ptr<DeliveryService> deliveryService = std::make_shared<DeliveryService>([] { return false; }, nullptr);
    // The failed orders are read from and removed in the test's database; the other three
    // collaborators are passed as null.
    std::shared_ptr<IntegracoesPedidoErrorController> pedidosComErro = std::make_shared<IntegracoesPedidoErrorController>(
        std::make_shared<IntegracoesPedidoErrorService>(), nullptr, nullptr, nullptr);
    // How many of the next order pages fail to build.
    std::shared_ptr<int> falhasDaPagina = std::make_shared<int>(0);
};

// The board's two pages as the delivery module routes them, over the given controllers.
class QuadroModule : public Module {
public:
    explicit QuadroModule(Quadro quadro) : quadro_(std::move(quadro)) {}
    std::vector<std::shared_ptr<Module>> imports() const override { return {std::make_shared<CidadeExportModule>()}; }
    std::vector<ModuleRoute> routes() const override {
        // The builders capture this copy by value and not the module, so they hold the controllers
        // alive by themselves.
        const Quadro q = quadro_;
        return {ModuleRoute::child(QStringLiteral("/"),
                                   [q](Injector&, const RouteArgs&) {
                                       // The merchants member is not named here, so it is an empty
                                       // pointer.
                                       return new DeliveryListagemPage({.controller = q.controller,
                                                                        .pedido = q.pedido,
                                                                        .tick = q.tick,
                                                                        .deliveryService = q.deliveryService,
                                                                        .pedidosComErro = q.pedidosComErro});
                                   }),
                ModuleRoute::child(QStringLiteral("/visualizar"), [q](Injector&, const RouteArgs& args) {
                    // Counts down to zero: set to 1, the first order page throws and the second is
                    // built. The number sits behind a shared pointer, so a test can set it before
                    // abrir and read what is left afterwards.
                    if (*q.falhasDaPagina > 0) {
                        --*q.falhasDaPagina;
                        throw AppException(QStringLiteral("Falha ao abrir o pedido."));
                    }
                    // The order travels in the route's arguments as a shared pointer inside a
                    // QVariant; an absent key, or a value of another type, reads as a null
                    // pointer.
                    return new DeliveryPedidoPage({q.pedido, q.controller, q.tick, q.deliveryService},
                                                  args.data.value(QStringLiteral("pedido")).value<std::shared_ptr<VendaStore>>());
                })};
    }

private:
    Quadro quadro_;
};

// The delivery area over a home screen and beside a counter that only notes what it was
// opened with.
class RootModule : public Module {
public:
    RootModule(std::shared_ptr<QVariantMap> aberturaPdv, Quadro quadro)
        : aberturaPdv_(std::move(aberturaPdv)), quadro_(std::move(quadro)) {}
    // Answers requests for IClienteService with the real ClienteService, made at the first
    // request.
    std::vector<Binding> binds() const override { return {Bind::lazySingleton<ClienteService>(As<IClienteService>{})}; }
    std::vector<ModuleRoute> routes() const override {
        // The pointer is shared, not the map copied: the counter's builder overwrites the contents
        // whole, and the test reads them through its own pointer. It is written while the page is
        // being built, so wait for "/pdv/" before reading it.
        const std::shared_ptr<QVariantMap> abertura = aberturaPdv_;
        // Returns a builder for a bare named widget. It keeps only the pointer to the name, which
        // holds after routes() returns because the callers pass string literals.
        const auto pagina = [](const char* nome) {
            return [nome](Injector&, const RouteArgs&) {
                auto* widget = new QWidget;
                widget->setObjectName(QString::fromLatin1(nome));
                return widget;
            };
        };
        return {ModuleRoute::child(QStringLiteral("/dashboard/"), pagina("DashboardPage")),
                ModuleRoute::mount(QStringLiteral("/delivery"), std::make_shared<QuadroModule>(quadro_)),
                ModuleRoute::child(QStringLiteral("/pdv/"), [abertura](Injector&, const RouteArgs& args) {
                    *abertura = args.data;
                    auto* widget = new QWidget;
                    widget->setObjectName(QStringLiteral("PdvPage"));
                    return widget;
                }),
                ModuleRoute::child(QStringLiteral("/pdv/pdv_pagamento_delivery"), pagina("PdvPagamentoDeliveryPage"))};
    }

private:
    std::shared_ptr<QVariantMap> aberturaPdv_;
    Quadro quadro_;
};

// SetUp makes only the sales service. The window, the controllers and the routes wait for abrir,
// so that a test can first save orders, import failures or settings and choose its window size.
class DeliveryListagemPageTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        // Made here and not in abrir, because salvar needs it before the board is opened.
        vendas = std::make_shared<VendaService>(dependencias());
    }
    // Opens the board at the given window size, which decides its orientation. The order of the
    // steps matters: services, then quadro, then the routes that copy it, then the window, and
    // last the navigation that builds the pages inside it.
    void abrir(QSize size) {
        AppTheme().apply(*qApp);
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        // The dialogs are put in before the controller takes the services over.
        s.dialogos = std::make_shared<DeliveryDialogos>(
            nullptr, DeliveryDialogos::Cadastros{std::make_shared<CidadeService>(std::make_shared<CidadeRepositoryLocal>(), nullptr),
                                                 std::make_shared<ClienteService>(), {}});
        // Read before the next line moves s away, which would leave this pointer empty.
        quadro.pedido = s.pedido;
        quadro.controller = std::make_shared<DeliveryController>(std::move(s));
        // The module copies quadro here, so a controller assigned later would not reach the pages.
        Modular::instance().start(std::make_shared<RootModule>(abertura, quadro));
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), size);
        // Home goes in first and the board is pushed over it, so the stack holds two pages at the
        // start of a test and going back from the board has somewhere to land.
        Modular::instance().navigate(QStringLiteral("/dashboard/"));
        Modular::instance().pushNamed(QStringLiteral("/delivery/"));
    }
    // Takes down in the reverse direction: the routes stop, the navigator lets go of the window
    // before it is destroyed, and the controllers are released after the pages that used them. The
    // base fixture's own teardown comes last.
    void TearDown() override {
        abertura->clear();
        ScreenTest::stopWatching();
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
        // Leaves a fresh Quadro, with controller and pedido empty again.
        quadro = {};
        VendaServiceTest::TearDown();
    }
    // A delivery order saved with its status, created `minuto` minutes past nine.
    void salvar(const QString& id, EnumDeliveryPedidoStatus status, int minuto) {
        // The id is set before saving because the UPDATE below finds the row by it. That UPDATE
        // writes the creation time and status directly, so the age order of the cards does not
        // depend on how fast the test runs: minute 2 gives 09:02 today, newer than 09:01. Keep
        // minuto within 0 to 59; QTime is invalid beyond that.
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = id;
        vendas->saveOrUpdate(v);
        db()->execute("UPDATE venda SET data_hora_criado = ?, delivery_status = ? WHERE id_venda = ?",
                      {BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, minuto))),
                       EnumDeliveryPedidoStatusHelper::value(status), id});
    }
    DeliveryListagemPage* pagina() { return ScreenTest::shownWhen<DeliveryListagemPage>(QStringLiteral("DeliveryListagemPage")); }
    // True once the controller has stopped loading, the page is shown and the work that follows
    // has settled. A false result means one of the two waits ran out, so callers assert it before
    // touching the page.
    bool carregado() {
        return ScreenTest::waitFor([&] { return quadro.controller && !quadro.controller->isLoading() && pagina(); }) &&
               ScreenTest::settle();
    }
    // An empty string stands for "no order open", which the tests compare with QString().
    QString idAberto() const { return quadro.pedido->pedido() ? quadro.pedido->pedido()->base().id : QString(); }
    // Waits instead of comparing once, since a tap or a resize changes the page some turns of the
    // event loop later.
    bool naPagina(const char* rota) {
        return ScreenTest::waitFor([&] { return window->currentPageName() == QString::fromLatin1(rota); });
    }

    // One map for the fixture's whole life: it is cleared and never replaced, because the routes
    // keep a pointer to it.
    std::shared_ptr<QVariantMap> abertura = std::make_shared<QVariantMap>();
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<VendaService> vendas;
    Quadro quadro;
    // Narrow enough for the list to fill the page.
    static constexpr QSize kRetrato{600, 1000};
};

// Walks the new-order flow twice, with a customer and without, and follows the page count through
// it: 2 on the board, 3 with the counter open, 4 with the payment page over that.
TEST_F(DeliveryListagemPageTest, ANewOrderChoosesItsCustomerOrSkipsItThenOpensTheCounterWhichReturnsToTheList) {
    abrir(ScreenTest::kLandscape);
    QWidget* novo = ScreenTest::shownWhen(QStringLiteral("BtnNovoDelivery"));
    // The button's place is taken in window coordinates, whatever its parent widget is.
    ASSERT_NE(novo, nullptr);
    // It floats at the list's lower right corner, clear of its edges.
    const QRect onde(novo->mapTo(window.get(), QPoint()), novo->size());
    // QRect::right() is the last pixel inside, hence the extra 1: the 400 px list ends at pixel
    // 399, and the button at 384, which leaves 15 free pixels.
    EXPECT_EQ(onde.right(), DeliveryListagemPage::kLarguraLista - 1 - 15);
    EXPECT_EQ(onde.bottom(), window->height() - 1 - 15);
    ScreenTest::saveScreenshot(QStringLiteral("delivery_listagem_1366x768"));

    // A customer typed in the pane comes with the counter.
    ScreenTest::click(novo);
    // Asserted, not expected: the steps below use the pane's widgets and would have nothing to
    // work on.
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PdvClienteDeliveryWidget")), nullptr);
    ASSERT_NE(ScreenTest::find(QStringLiteral("Btn pular")), nullptr) << "a new order may go without a customer";
    ScreenTest::type(ScreenTest::find<QLineEdit>(QStringLiteral("TextForm nome")), QStringLiteral("Maria"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn selecionar")));
    ASSERT_TRUE(naPagina("/pdv/"));
    // The sale type crosses the route's arguments as a plain number.
    EXPECT_EQ(abertura->value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::delivery));
    // A missing key would also give a null pointer, so the assertion below covers both a lost and
    // an empty customer.
    const auto cliente = abertura->value(QStringLiteral("vendaCliente")).value<std::shared_ptr<VendaClienteStore>>();
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->nome(), QStringLiteral("Maria"));

    // Leaving a delivery sale goes back until the list, which still goes back home.
    Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_pagamento_delivery"));
    // The stack is home, board, counter, payment. Going back to a route it holds drops what lies
    // above that route.
    PdvDialogos().voltarPara(QStringLiteral("/delivery/"));
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/delivery/"));
    // Home and board are left, so the board was returned to and not pushed a second time.
    EXPECT_EQ(window->pageCount(), 2);

    // "PULAR" opens the counter in the pane's place, without a customer.
    abertura->clear();
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnNovoDelivery")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PdvClienteDeliveryWidget")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn pular")));
    ASSERT_TRUE(naPagina("/pdv/"));
    EXPECT_EQ(abertura->value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::delivery));
    // The map was cleared before this second round, so Maria cannot linger in it. An absent key
    // and a null customer both read as null here.
    EXPECT_FALSE(abertura->value(QStringLiteral("vendaCliente")).value<std::shared_ptr<VendaClienteStore>>());
    // Home, board and counter: the customer pane does not remain as a page of its own.
    EXPECT_EQ(window->pageCount(), 3);

    // A route the stack does not hold replaces it.
    PdvDialogos().voltarPara(QStringLiteral("/pdv/pdv_pagamento_delivery"));
    // This time the payment page was never pushed, so there is nothing to go back to; it takes the
    // place of all three pages.
    EXPECT_EQ(window->pageCount(), 1);
}

// Once the board has loaded, its back arrow leaves it for the home screen: the wait it showed
// first no longer holds the page.
TEST_F(DeliveryListagemPageTest, OnceLoadedBackLeavesTheBoard) {
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    // In landscape the order opens beside the list and not on its own page, so a single pop must
    // be enough to reach home.
    abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(carregado());
    Navigator::instance().pop();
    EXPECT_TRUE(naPagina("/dashboard/"));
}

// With the list filling the page, the button is measured from the window's own right edge: at 600
// by 1000 its last pixels are 584 and 984.
TEST_F(DeliveryListagemPageTest, UprightTheNewOrderButtonKeepsToTheCorner) {
    abrir(kRetrato);
    QWidget* novo = ScreenTest::shownWhen(QStringLiteral("BtnNovoDelivery"));
    ASSERT_NE(novo, nullptr);
    const QRect onde(novo->mapTo(window.get(), QPoint()), novo->size());
    EXPECT_EQ(onde.right(), window->width() - 1 - 15);
    EXPECT_EQ(onde.bottom(), window->height() - 1 - 15);
    ScreenTest::saveScreenshot(QStringLiteral("delivery_listagem_600x1000"));
}

// At start the newest order of the whole list opens beside it, in landscape only.
TEST_F(DeliveryListagemPageTest, WiderThan680TheListSitsBesideTheFirstOrderOfTheWholeList) {
    // One minute apart, so b is the newest of the two.
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    salvar(QStringLiteral("b"), EnumDeliveryPedidoStatus::emPreparo, 2);
    // The narrowest width that counts as landscape, as the test must be strictly wider than 680.
    // The next test takes the other side of that limit.
    abrir(QSize(681, 768));
    ASSERT_TRUE(carregado());
    EXPECT_TRUE(pagina()->paisagem());
    EXPECT_EQ(quadro.controller->orientation(), Qt::Horizontal) << "the board tells its controller";
    auto* lista = ScreenTest::find<ListaPedidosDelivery>(QStringLiteral("scroll pedidos"));
    ASSERT_NE(lista, nullptr);
    // The list keeps its fixed 400 px even here, leaving 281 for the divider and the order.
    EXPECT_EQ(lista->width(), DeliveryListagemPage::kLarguraLista);
    EXPECT_NE(ScreenTest::find(QStringLiteral("DeliveryPedidoWidget")), nullptr);
    // Hidden by the filter or not, the newest opens.
    quadro.controller->setFiltrosStatus({EnumDeliveryFilterStatus::aberto});
    // The filter keeps "aberto" and b is "emPreparo", so b is filtered out of the list and still
    // stays the open order.
    EXPECT_EQ(idAberto(), QStringLiteral("b"));
}

// Exactly 680 is still portrait. An order is saved so that the empty id at the end means "not
// opened" and not "nothing to open".
TEST_F(DeliveryListagemPageTest, At680TheListFillsThePageAndNoOrderOpens) {
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    abrir(QSize(680, 768));
    ASSERT_TRUE(carregado());
    EXPECT_FALSE(pagina()->paisagem());
    EXPECT_EQ(quadro.controller->orientation(), Qt::Vertical);
    auto* lista = ScreenTest::find<ListaPedidosDelivery>(QStringLiteral("scroll pedidos"));
    ASSERT_NE(lista, nullptr);
    // The list has the full window width, not its 400 px of landscape.
    EXPECT_EQ(lista->width(), 680);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("DeliveryPedidoWidget")), nullptr);
    EXPECT_EQ(idAberto(), QString());
}

TEST_F(DeliveryListagemPageTest, UprightACardOpensTheOrderPageAndBackFromItNoOrderIsOpen) {
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    abrir(kRetrato);
    ASSERT_TRUE(carregado());
    auto* lista = ScreenTest::find<ListaPedidosDelivery>(QStringLiteral("scroll pedidos"));
    ASSERT_NE(lista, nullptr);
    // One order is saved, so row 0 is its card.
    ScreenTest::clickRow(lista, lista->model()->index(0, 0));
    ASSERT_TRUE(naPagina("/delivery/visualizar"));
    EXPECT_EQ(idAberto(), QStringLiteral("a"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("conteudo pedido")), nullptr) << "the order's view on its page";
    ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_600x1000"));
    Navigator::instance().pop();
    ASSERT_TRUE(naPagina("/delivery/"));
    // The board looks at its orientation again after a short pause, so everything must settle
    // before the checks: an order still held open would bring its page back.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(idAberto(), QString());
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/delivery/")) << "back on the board, the order's page stays closed";
}

// A page that fails to open is told and leaves no order open, neither for the next tap, which
// opens the order tapped, nor for the turn to portrait's late look.
TEST_F(DeliveryListagemPageTest, UprightAPageThatFailedToOpenLetsTheNextOrderOpenItsPage) {
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    salvar(QStringLiteral("b"), EnumDeliveryPedidoStatus::emPreparo, 2);
    *quadro.falhasDaPagina = 1;
    // The failure count was set before the board opened, and the routes see it through the shared
    // pointer.
    abrir(kRetrato);
    ASSERT_TRUE(carregado());
    auto* lista = ScreenTest::find<ListaPedidosDelivery>(QStringLiteral("scroll pedidos"));
    ASSERT_NE(lista, nullptr);
    // Finds a card by its order id, which the model gives as display text, so the taps below do
    // not depend on how the list is sorted. An unknown id gives an invalid index.
    const auto linha = [lista](const char* id) {
        const QModelIndexList achadas =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, QString::fromLatin1(id), 1, Qt::MatchExactly);
        return achadas.isEmpty() ? QModelIndex() : achadas.first();
    };
    // Both rows are checked before the first tap, so a missing card stops the test here and not
    // inside a click.
    ASSERT_TRUE(linha("a").isValid() && linha("b").isValid());

    // This tap uses up the one failure: the builder throws and the count drops from 1 to 0.
    ScreenTest::clickRow(lista, linha("a"));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr) << "the failure is told";
    QStringList textos;
    // The message is looked for among the texts of all the dialog's labels, so the check does not
    // depend on which label carries it.
    for (const QLabel* rotulo : erro->findChildren<QLabel*>()) textos << rotulo->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("Falha ao abrir o pedido."))) << textos.join(" | ").toStdString();
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    // Settling also lets the delayed look at the orientation pass, which must find no order to
    // move.
    ASSERT_TRUE(ScreenTest::settle()) << "nothing is left running or open";
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/delivery/"));
    EXPECT_EQ(idAberto(), QString()) << "the order that failed to open is not held open";

    // Tapping the other order shows two things at once: the failed attempt does not block the next
    // one, and its order is not the one that opens.
    ScreenTest::clickRow(lista, linha("b"));
    ASSERT_TRUE(naPagina("/delivery/visualizar"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(idAberto(), QStringLiteral("b"));
    // Home, board and order page. A page opened twice would make it 4.
    EXPECT_EQ(window->pageCount(), 3) << "one order page, over the board";
    EXPECT_EQ(*quadro.falhasDaPagina, 0);
}

TEST_F(DeliveryListagemPageTest, TurningUprightWithAnOrderOpenMovesItToItsOwnPage) {
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(carregado());
    ASSERT_EQ(idAberto(), QStringLiteral("a"));
    ScreenTest::saveScreenshot(QStringLiteral("delivery_quadro_1366x768"));
    // Drops the live window below the 680 limit, as turning the screen would. The move comes after
    // a pause, which naPagina waits out.
    window->resize(640, 900);
    ASSERT_TRUE(naPagina("/delivery/visualizar"));
    Navigator::instance().pop();
    ASSERT_TRUE(naPagina("/delivery/"));
    ASSERT_TRUE(ScreenTest::settle());
    // The window is still upright, so the order must be let go on return, or it would be moved to
    // its page again.
    EXPECT_EQ(idAberto(), QString());
}

TEST_F(DeliveryListagemPageTest, TheOrderChosenBesideTheListIsTheOneThatMovesToItsOwnPage) {
    salvar(QStringLiteral("a"), EnumDeliveryPedidoStatus::aberto, 1);
    salvar(QStringLiteral("b"), EnumDeliveryPedidoStatus::emPreparo, 2);
    abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(carregado());
    ASSERT_EQ(idAberto(), QStringLiteral("b")) << "the newest opens at start";
    auto* lista = ScreenTest::find<ListaPedidosDelivery>(QStringLiteral("scroll pedidos"));
    ASSERT_NE(lista, nullptr);
    // The newest card comes first, so b is row 0 and the older a is row 1.
    ScreenTest::clickRow(lista, lista->model()->index(1, 0));
    // The tap opens the order asynchronously, so the id is polled until it changes from b to a.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return idAberto() == QStringLiteral("a"); }));
    ASSERT_TRUE(naPagina("/delivery/")) << "beside the list, a tap stays on the board";
    window->resize(640, 900);
    ASSERT_TRUE(naPagina("/delivery/visualizar"));
    // Since b was the one opened at start, finding a here proves that the move takes the order
    // open at that moment.
    EXPECT_EQ(idAberto(), QStringLiteral("a")) << "the chosen order, not the newest";
}

// In portrait the placeholder takes the list's place, so the list itself must not be found.
TEST_F(DeliveryListagemPageTest, EmptyUprightSaysSo) {
    abrir(kRetrato);
    ASSERT_TRUE(carregado());
    EXPECT_NE(ScreenTest::find(QStringLiteral("nenhumPedido")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("scroll pedidos")), nullptr);
}

// The opposite of the portrait case: the empty list stays up and no placeholder is shown.
TEST_F(DeliveryListagemPageTest, EmptyInLandscapeKeepsTheBareListWithoutAPlaceholder) {
    abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(carregado());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("nenhumPedido")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("scroll pedidos")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("btn pedidos com erro")), nullptr) << "no import errors, no badge";
}

// The board's badge is the tables screen's: it counts the marketplace's and the catalogue's
// failed orders (not the digital menu's), opens their list, and once that closes the board
// counts again and reloads, so what the operator did there shows at once.
TEST_F(DeliveryListagemPageTest, TheErrorBadgeCountsTheBoardsChannelsAndRecountsAndReloadsAfterTheList) {
    // Three failures, one per channel, are saved before the board opens. Their payload is a lone
    // brace, which is not valid JSON.
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("77"), EnumIntegrador::catalogoOnline, QStringLiteral("{"),
                                                  QStringLiteral("O pedido recebido não pôde ser lido."));
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("ord-1"), EnumIntegrador::iFood, QStringLiteral("{"),
                                                  QStringLiteral("O pedido recebido não pôde ser lido."));
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("55"), EnumIntegrador::menuDigital, QStringLiteral("{"),
                                                  QStringLiteral("Mesa não encontrada."));
    abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(carregado());
    auto* badge = qobject_cast<PedidoErrorIconButton*>(ScreenTest::shownWhen(QStringLiteral("btn pedidos com erro")));
    ASSERT_NE(badge, nullptr) << "the shared badge";
    // Orders 77 and ord-1 count; 55, from the digital menu, does not.
    EXPECT_EQ(badge->quantidade(), 2);
    ScreenTest::saveScreenshot(QStringLiteral("delivery_listagem_badge_erros"));

    ScreenTest::click(badge);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("IntegracoesPedidoErrorDialog")), nullptr);
    // The entries are found by the order's id in their name. Waiting for 77 first means the list
    // is filled, so the absence of 55 below says something.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Pedido com erro 77")) != nullptr; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Pedido com erro 55")), nullptr) << "the tables' channel stays on the tables";
    // An order arrives while the list is open; the board shows it once the list closes.
    salvar(QStringLiteral("novo"), EnumDeliveryPedidoStatus::aberto, 30);
    // One round per failure: open it, remove it, confirm, and wait until its details close,
    // because the next entry is clicked in the list underneath.
    for (const char* id : {"Pedido com erro 77", "Pedido com erro ord-1"}) {
        ScreenTest::click(ScreenTest::find(QString::fromLatin1(id)));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn remover pedido com erro")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("REMOVER")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")) == nullptr; }));
    }
    // Nothing here clicks the list away: it closes by itself once the last failure is removed.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog")) == nullptr; }));
    // The board started without orders, so the single one found is "novo", and finding it proves
    // the reload.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return quadro.controller->pedidos().size() == 1; })) << "reloaded";
    EXPECT_EQ(quadro.controller->qtdPedidosComErro(), 0);
    // The badge still exists, as the board was never left, but hides at zero.
    EXPECT_FALSE(badge->isVisible());
}

// Menu changes waiting for the marketplace hold the banner up, over the list even when no order
// is shown; "SINCRONIZAR AGORA" sends them, sums the run up, and the reloaded board drops the
// banner for the empty state.
TEST_F(DeliveryListagemPageTest, PendingMenuChangesShowTheBannerUntilItsRunSendsThem) {
    IFoodStandIn stand;
    // The marketplace's settings are saved before abrir, so the board finds them when it loads.
    ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).saveOrUpdate(stand.configuracao("cat-A"));
    stand.ifood.setVersaoCatalogo(IFoodServer::kMerchantId, "v2");
    // The queue is emptied first, so the row inserted below is the one change waiting.
    db()->execute("DELETE FROM sincronizacao_ifood");
    // The test saves no product with this id; the run is expected to take the row off the queue
    // all the same.
    db()->execute("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('produto', 'apagado-de-vez')");
    abrir(kRetrato);
    ASSERT_TRUE(carregado());
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("sincronizacaoIFood")), nullptr);
    // There are no orders and the window is upright, which without the banner would show the
    // placeholder instead of the list.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("nenhumPedido")), nullptr) << "the banner keeps the list up";
    EXPECT_NE(ScreenTest::find(QStringLiteral("scroll pedidos")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("delivery_sincronizacao_ifood_600x1000"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("btn sincronizar ifood")));
    QWidget* ok = ScreenTest::shownWhen(QStringLiteral("btn ok sincronizacao ifood"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("btn detalhes sincronizacao ifood")), nullptr) << "nothing failed";
    // The queue is already empty while the summary is still on screen, so sending does not depend
    // on its OK.
    EXPECT_TRUE(db()->rawQuery("SELECT 1 FROM sincronizacao_ifood").isEmpty());
    ScreenTest::click(ok);
    // The banner goes once the summary is closed and the board has reloaded. With it gone and no
    // orders, the placeholder may appear.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !ScreenTest::find(QStringLiteral("sincronizacaoIFood")); }));
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("nenhumPedido")), nullptr);
    // The run ended by itself and is not marked as cancelled.
    EXPECT_FALSE(quadro.controller->sincronizacaoIFoodContext().cancelado);
}

}  // namespace delivery_listagem_page_test
