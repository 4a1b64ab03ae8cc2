#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

#include "app/modules/mesas_comandas/components/atendimento_avulso_dialog.h"
#include "app/modules/mesas_comandas/components/grid_mesas_comandas.h"
#include "app/modules/mesas_comandas/pages/mesas_comandas_page.h"
#include "app/modules/mesas_comandas/testdata/mesa_comanda_service_fixture.h"
#include "app/modules/mesas_comandas/testdata/mesas_comandas_banco.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "testing/screen_testing.h"

namespace mesas_comandas_page_test {

// The screen over a counter that only keeps what it was opened with.
class RootModule : public Module {
public:
    RootModule(std::function<MesasComandasPage*()> pagina, std::shared_ptr<QVariantMap> aberturaPdv)
        : pagina_(std::move(pagina)), aberturaPdv_(std::move(aberturaPdv)) {}
    // The builders hold their own copies of the page function and the map pointer and do not
    // capture this, so they depend on neither field of the module once the routes are handed out.
    std::vector<ModuleRoute> routes() const override {
        const std::shared_ptr<QVariantMap> abertura = aberturaPdv_;
        const auto pagina = pagina_;
        return {ModuleRoute::child(QStringLiteral("/mesas_comandas/"), [pagina](Injector&, const RouteArgs&) { return pagina(); }),
                ModuleRoute::child(QStringLiteral("/pdv/"), [abertura](Injector&, const RouteArgs& args) {
                    *abertura = args.data;
                    // The opening data is stored before the widget exists, so a test that waits
                    // for the "/pdv/" page name finds the map already filled.
                    auto* widget = new QWidget;
                    widget->setObjectName(QStringLiteral("PdvPage"));
                    return widget;
                })};
    }

private:
    std::function<MesasComandasPage*()> pagina_;
    std::shared_ptr<QVariantMap> aberturaPdv_;
};

// Holds the window, the current page and the map shared with the counter route. The rows, the
// settings and the service doubles come from the base fixture.
class MesasComandasPageTest : public MesaComandaServiceTest {
protected:
    // Opens the screen at a given size. The routes are registered and the navigator is given the
    // window before navigate is called, because navigation needs both. The page is left in a field
    // and not returned, since ASSERT_NE can stand only in a function returning void. A test may
    // call this more than once if it takes the previous window down first.
    void abrirTela(QSize tamanho = ScreenTest::kLandscape) {
        AppTheme().apply(*qApp);
        Modular::instance().start(std::make_shared<RootModule>(
            [this] {
                // A fresh controller is made each time the route is built. The lambda captures the
                // fixture, so the router has to be stopped while the fixture is still alive, which
                // TearDown does.
                return new MesasComandasPage(std::make_shared<MesasComandasController>(dependenciasController()), pos);
            },
            abertura));
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), tamanho);
        Modular::instance().navigate(QStringLiteral("/mesas_comandas/"));
        pagina = ScreenTest::shownWhen<MesasComandasPage>(QStringLiteral("MesasComandasPage"));
        ASSERT_NE(pagina, nullptr);
    }
    // Goes in the reverse order of abrirTela: the routes stop first, the navigator lets go of its
    // raw window pointer before the window is destroyed, and the base fixture's data goes last,
    // when no page is left to read it. A test that has already reset the window can still pass
    // through here.
    void TearDown() override {
        ScreenTest::stopWatching();
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
        MesaComandaServiceTest::TearDown();
    }

    // Shared with the counter's route builder, which overwrites its content at each opening; it
    // stays empty until the counter is opened.
    std::shared_ptr<QVariantMap> abertura = std::make_shared<QVariantMap>();
    std::unique_ptr<MainWindow> window;
    // Not owned by the fixture. It belongs to the window of the last abrirTela and must not be
    // used once that window is reset.
    MesasComandasPage* pagina = nullptr;
};

// Pins both sides of the compact limit: 390 is still compact with cards 130 high, and 391 already
// gets cards 180 high.
TEST(GridMesasComandasLayout, TheColumnsFollowTheWidthOfTheGrid) {
    struct Caso {
        int largura;
        bool compacto;
        int colunas;
        int larguraCard;
        int alturaCard;
    };
    // The card width is the grid width divided by the columns, rounded down: 391 / 3 gives 130 and
    // 599 / 4 gives 149. In the wide rows the column count equals the width divided by 150,
    // rounded up: 391 gives 3, 599 and 600 give 4, 1200 gives 8. So a wide card is at most 150
    // across, and 80 shows that one column always remains in the narrowest case listed.
    for (const Caso& c : {Caso{390, true, 3, 130, 130}, Caso{300, true, 3, 100, 130}, Caso{80, true, 1, 80, 130},
                          Caso{391, false, 3, 130, 180}, Caso{599, false, 4, 149, 180}, Caso{600, false, 4, 150, 180},
                          Caso{1200, false, 8, 150, 180}}) {
        const GridMesasComandas::Layout l = GridMesasComandas::layoutPara(c.largura);
        EXPECT_EQ(l.compacto, c.compacto) << c.largura;
        EXPECT_EQ(l.colunas, c.colunas) << c.largura;
        EXPECT_EQ(l.larguraCard, c.larguraCard) << c.largura;
        EXPECT_EQ(l.alturaCard, c.alturaCard) << c.largura;
    }
}

// The first two codes carry a valid EAN-13 check digit. For 200000000042 the weighted sum is 2 + 4
// + 3 x 2 = 12, so 8 completes it to 20; for 300000000042 the sum is 13, so the digit is 7. A
// leading 2 gives the bare number and a leading 3 the number with a hash. The third code ends in 7
// where 8 is due, so it comes back unchanged, like the short texts typed by hand.
TEST(MesasComandasBusca, AScannedCardStandsForItsTableTabOrLooseService) {
    for (const auto& [lido, identificador] : {std::pair{"2000000000428", "42"}, {"3000000000427", "#42"},
                                              {"2000000000427", "2000000000427"}, {"13", "13"}, {"#7", "#7"}})
        EXPECT_EQ(MesasComandasPage::identificadorDaBusca(QString::fromLatin1(lido)), QString::fromLatin1(identificador)) << lido;
}

TEST_F(MesasComandasPageTest, TypingANumberAnywhereAndEnterOpensThatTableAtTheCounter) {
    // Table 5 is left out because abrirMesa adds it together with its open service; the count of
    // 13 cards below depends on that.
    for (int n = 1; n <= 13; ++n)
        if (n != 5) mesa(QStringLiteral("m%1").arg(n), n);
    abrirMesa(QStringLiteral("m5"), 5);
    abrirTela();
    ASSERT_EQ(pagina->controller().mesasComandas().size(), 13);
    EXPECT_FALSE(pagina->grid()->areaDoCard(QStringLiteral("13")).isEmpty());
    // Compared with the layout for the viewport's real width and not with a fixed number, so the
    // check holds whatever the frame and a scroll bar take from the window.
    EXPECT_EQ(pagina->grid()->layout().colunas, GridMesasComandas::layoutPara(pagina->grid()->viewport()->width()).colunas);
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_grid"));

    // The focus is on the page itself and not on the search field, so the keys reach the search
    // text only if the page passes them on.
    pagina->setFocus();
    // 1 and 2 give "12", Backspace leaves "1", and 3 makes it "13".
    for (Qt::Key tecla : {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_3}) ScreenTest::press(pagina, tecla);
    EXPECT_EQ(pagina->textoBusca(), QStringLiteral("13"));
    ScreenTest::press(pagina, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return window->currentPageName() == QStringLiteral("/pdv/"); }));
    // A missing key or a value of another type converts to a null pointer, which the next
    // assertion catches before anything is read through it.
    const auto venda = abertura->value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
    ASSERT_TRUE(venda && venda->atendimento());
    EXPECT_EQ(venda->atendimento()->identificador(), QStringLiteral("13"));
    EXPECT_EQ(venda->atendimento()->idMesaConfig, QStringLiteral("m13"));
    // Table 13 has no open service, so the counter is told it is free, while the sale it receives
    // already carries the table's identifier and configuration id.
    EXPECT_EQ(abertura->value(QStringLiteral("statusMesaComanda")).toInt(), static_cast<int>(EnumStatusMesaComanda::livre));
    abertura->clear();
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return window->currentPageName() == QStringLiteral("/mesas_comandas/"); }));
    // The same page is shown again after the pop. The number used must be gone, or the next digits
    // typed would be appended to "13".
    EXPECT_TRUE(pagina->textoBusca().isEmpty());
}

// The bar's menu and the search are the shared buttons the other pages use, not bare native
// ones: the menu an icon of the bar, the search the standard button, as tall as its field and
// beside it on the same line, at each of the counter's sizes.
TEST_F(MesasComandasPageTest, TheMenuAndTheSearchAreTheSharedButtons) {
    mesa(QStringLiteral("m1"), 1);
    for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
        // Names the width in any failure message, since the same checks run three times.
        SCOPED_TRACE(tamanho.width());
        abrirTela(tamanho);
        auto* menu = ScreenTest::find<QToolButton>(QStringLiteral("Btn menu"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->text().isEmpty());
        EXPECT_FALSE(menu->icon().isNull());
        EXPECT_EQ(menu->size(), QSize(44, 44));
        auto* buscar = ScreenTest::find<ButtonWidget>(QStringLiteral("btn buscar mesasComandas"));
        ASSERT_NE(buscar, nullptr);
        EXPECT_FALSE(buscar->inert());
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("campo busca mesasComandas"));
        EXPECT_EQ(buscar->height(), campo->height());
        // Both positions are mapped to the page because a widget's own y is relative to its
        // parent, and the two need not share one.
        EXPECT_EQ(buscar->mapTo(pagina, QPoint(0, 0)).y(), campo->mapTo(pagina, QPoint(0, 0)).y());
        // The button has to be at least as wide as its text in its own font, or the label would be
        // cut.
        EXPECT_GE(buscar->width(), buscar->fontMetrics().horizontalAdvance(buscar->text()));
        ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_botoes_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        ScreenTest::click(menu);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("MenuLateralMesaComanda"))->isVisible(); }));
        // The next pass starts the router and builds a window again, so the present ones are taken
        // down here in the order TearDown uses. After the last pass TearDown repeats these steps
        // with the window already null.
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
    }
}

TEST_F(MesasComandasPageTest, TheLooseServiceDialogProposesAFreeNumberAndReturnsItWithItsHash) {
    // The table's number is the lowest one the dialog may propose, so the check against 1000 below
    // tests the edge of the range.
    abrirMesa(QStringLiteral("m1"), 1000);
    abrirTela(QSize(1024, 768));
    // The dash means that no answer has come yet. An empty string could not serve, because that is
    // what a cancelled dialog returns.
    QString resposta = QStringLiteral("-");
    // A coroutine lambda reaches its captures through the lambda object, so abrir and the locals
    // it refers to must outlive each task. They do, as all of them live until the end of the test.
    // The task runs at once up to its first suspension, so calling it already opens the dialog.
    const auto abrir = [&](std::optional<QString> atual) -> QCoro::Task<> {
        QCoro::Task<QString> mostrado = AtendimentoAvulsoDialog::show(pagina, pagina->controller().mesasComandas(), atual);
        resposta = co_await std::move(mostrado);
    };
    QCoro::Task<> dialogo = abrir(std::nullopt);
    // Waits for a field that is shown and also filled, so that the number is not read before the
    // proposal is in it.
    auto* campo = ScreenTest::shownWhen<QLineEdit>(QStringLiteral("campo identificador atendimento"),
                                                   [](QLineEdit* c) { return !c->text().isEmpty(); });
    ASSERT_NE(campo, nullptr);
    // Text that is not a number converts to 0, which fails the lower bound.
    const int proposto = campo->text().toInt();
    EXPECT_GE(proposto, 1000);
    EXPECT_LE(proposto, 9998);
    EXPECT_NE(proposto, 1000) << "a number in use is never proposed";
    // The whole proposal is selected, so the operator's first key replaces it.
    EXPECT_EQ(campo->selectedText(), campo->text());
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_atendimento_avulso"));
    // Blanks alone count as no identifier: the error label appears and the dialog stays open,
    // which is why the same field can be filled again below.
    campo->setText(QStringLiteral("   "));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar atendimento")));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("erro identificador atendimento"))) << "blank is refused";
    // The outer blanks are trimmed to "#BALCAO" and the dialog puts its own hash in front, giving
    // "##BALCAO".
    campo->setText(QStringLiteral(" #BALCAO "));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar atendimento")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta != QStringLiteral("-"); }));
    EXPECT_EQ(resposta, QStringLiteral("##BALCAO")) << "a typed # stays in the text";

    resposta = QStringLiteral("-");
    // Editing goes the other way: the stored "#12" loses its hash in the field, because the dialog
    // adds one on confirming.
    QCoro::Task<> edicao = abrir(QStringLiteral("#12"));
    campo = ScreenTest::shownWhen<QLineEdit>(QStringLiteral("campo identificador atendimento"));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text(), QStringLiteral("12"));
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta != QStringLiteral("-"); }));
    // QString() compares equal to an empty string as well as to a null one, so this checks only
    // that there is no text.
    EXPECT_EQ(resposta, QString()) << "cancelled";
    ScreenTest::settle();
}

// Thirty tables make a long grid in portrait. The settings are left as the base fixture has them,
// which is table mode, so the button that closes several services must not be found.
TEST_F(MesasComandasPageTest, InPortraitTheSideMenuOffersALooseServiceAndOnlyTabModeClosesSeveral) {
    for (int n = 1; n <= 30; ++n) mesa(QStringLiteral("m%1").arg(n), n);
    abrirTela(QSize(768, 1366));
    EXPECT_EQ(pagina->grid()->layout().colunas, GridMesasComandas::layoutPara(pagina->grid()->viewport()->width()).colunas);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn menu")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("btn novo atendimento avulso")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("btn finalizar atendimentos")), nullptr) << "table mode";
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_menu_retrato"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn fechar")));
    // Closing the side menu may take a few turns of the event loop, so its button is polled for
    // until it can no longer be found.
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn novo atendimento avulso")) == nullptr; }));
}

// In tab mode a screen without open tabs is where the first one is opened: the search stays
// over the empty notice, in portrait too, and a tab's number opens it at the counter.
TEST_F(MesasComandasPageTest, WithoutOpenTabsTheSearchStillOpensATab) {
    // Set before abrirTela, since that call builds the controller from the fixture's settings.
    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    ComandaConfigDto comanda;
    comanda.numero = 12;
    // The test gives the tab no id of its own; it relies on comanda.base being there after the
    // save, and compares that id at the end.
    ComandaConfigRepositoryLocal().save(comanda, false);
    abrirTela(QSize(768, 1366));
    auto* vazio = ScreenTest::find<QLabel>(QStringLiteral("vazio mesasComandas"));
    ASSERT_NE(vazio, nullptr);
    EXPECT_TRUE(vazio->isVisible());
    EXPECT_EQ(vazio->text(), QStringLiteral("Nenhuma comanda aberta."));
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("campo busca mesasComandas"));
    ASSERT_NE(campo, nullptr);
    EXPECT_TRUE(campo->isVisible());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("btn buscar mesasComandas"))->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_sem_comandas_retrato"));
    pagina->setFocus();
    // The page has the focus here too, so the digits make "12" in the search without a click on
    // its field.
    for (Qt::Key tecla : {Qt::Key_1, Qt::Key_2}) ScreenTest::press(pagina, tecla);
    ScreenTest::press(pagina, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return window->currentPageName() == QStringLiteral("/pdv/"); }));
    const auto venda = abertura->value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
    ASSERT_TRUE(venda && venda->atendimento());
    // The tab had no service, so the match on its configuration id shows that the typed 12 was
    // resolved to the stored tab and did not become a loose service.
    EXPECT_EQ(venda->atendimento()->idComandaConfig, comanda.base->id);
}

// A tab's bill closed on a POS and reopened from its card's menu at 1024 x 768: while the
// payment-order service takes its time the card shows its spinner, and the answer reaches it.
TEST_F(MesasComandasPageTest, ATabsBillIsClosedOnAPosAndReopenedFromItsCard) {
    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    servicoOrdens.acceptPaymentOrders();
    servicoOrdens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-1"));
    // The terminal has two ids: "t1" is its local row, which names the button clicked later, and 7
    // is the number by which the payment service knows it. Both sides must agree on 7 for the
    // order to reach the POS.
    pos->terminais = {OrdemPagamentoConfigPosDto{.base = {.id = "t1"}, .idPos = 7, .nome = "Balcão", .serial = "SN-1"}};
    ComandaConfigDto comanda;
    comanda.numero = 12;
    ComandaConfigRepositoryLocal().save(comanda, false);
    VendaDto v = venda(EnumTipoVenda::atendimento, 30);
    v.atendimento->idComanda = comanda.base->id;
    v.atendimento->identificador = QStringLiteral("12");
    // The saved copy replaces the local one, so v holds what the service returned.
    v = vendaService->saveOrUpdate(v);
    abrirTela(QSize(1024, 768));
    ASSERT_EQ(pagina->controller().mesasComandas().size(), 1);
    // The same store is watched through closing and reopening. The test needs the screen to update
    // this object in place, since a card replaced by a reload would leave these checks reading an
    // old one.
    const std::shared_ptr<MesaComandaStore> card = pagina->controller().mesasComandas().first();
    // Opens the card's menu by emitting the grid's own signal at the card's centre, then triggers
    // the entry with the given text. Only a visible menu counts, as one from an earlier call may
    // still be a child of the page. When no entry turns up the failure is recorded and nothing is
    // triggered.
    const auto escolher = [&](const QString& texto) {
        emit pagina->grid()->menuPedido(card, pagina->grid()->mapToGlobal(pagina->grid()->areaDoCard("12").center()));
        QAction* acao = nullptr;
        EXPECT_TRUE(ScreenTest::waitFor([&] {
            for (QMenu* menu : pagina->findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    if (menu->isVisible() && a->text() == texto) acao = a;
            return acao != nullptr;
        })) << texto.toStdString();
        if (acao) acao->trigger();
    };

    escolher(QStringLiteral("Fechar conta"));
    QAbstractButton* confirmar = nullptr;
    // The assignment inside the condition keeps the button that ended the wait, so it need not be
    // looked up again.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return (confirmar = ScreenTest::findButton(QStringLiteral("FECHAR CONTA"))); }));
    // Held before the POS is chosen. Otherwise the answer could arrive between two polls and the
    // spinner would come and go unseen.
    servicoOrdens.holdPaymentOrders(true);
    ScreenTest::click(confirmar);
    QWidget* balcao = ScreenTest::shownWhen(QStringLiteral("btn pos t1"));
    ASSERT_NE(balcao, nullptr);
    ScreenTest::click(balcao);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return servicoOrdens.paymentOrderCallsHeld() == 1; }));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return card->loading().value_or(false); })) << "the spinner paints";
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_fechando_conta"));
    servicoOrdens.holdPaymentOrders(false);
    // Compared with an explicit false, because loading() can also be empty, and an empty value
    // would not show that the work has ended.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return card->loading() == std::optional<bool>(false); }));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::emFechamento);
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 1);
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_conta_fechada"));

    // Reopening asks twice: first whether to reopen the bill, then whether to delete the payment
    // order waiting at the POS. The spinner must be off during the second question, as nothing is
    // running while the operator decides.
    escolher(QStringLiteral("Reabrir conta"));
    QAbstractButton* reabrir = nullptr;
    ASSERT_TRUE(ScreenTest::waitFor([&] { return (reabrir = ScreenTest::findButton(QStringLiteral("REABRIR CONTA"))); }));
    ScreenTest::click(reabrir);
    QAbstractButton* excluir = nullptr;
    ASSERT_TRUE(ScreenTest::waitFor([&] { return (excluir = ScreenTest::findButton(QStringLiteral("EXCLUIR"))); }));
    EXPECT_EQ(card->loading(), std::optional<bool>(false)) << "no spinner while the operator is asked";
    ScreenTest::click(excluir);
    // Waits for both, since the order leaving the card and the spinner stopping need not happen in
    // the same step.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !card->ordemPagamento() && card->loading() == std::optional<bool>(false); }));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::aberta);
    // The order is gone from the payment service too, and not just from the card.
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 0);
    ScreenTest::settle();
}

// Each icon at a card's bottom right says what it stands for where the pointer rests on it: the
// payment order waiting at a POS (when it was made, on which POS), the payment made, the tabs
// placed at the table; a card without them has none.
TEST_F(MesasComandasPageTest, EachIconOfACardExplainsItselfInItsTooltip) {
    namespace Banco = MesasComandasBanco;
    mesa(QStringLiteral("m1"), 1);
    Banco::servico(*db(), QStringLiteral("v1"), {.idMesa = "m1", .identificador = "1", .valorPago = 5});
    // The last number is the minute of creation, which the tooltip shows as 10:05; the 0 before it
    // is the pending status, without which the order would not join the card.
    Banco::ordem(*db(), QStringLiteral("o1"), QStringLiteral("v1"), 11, 0, 5);
    // Places tabs at a table through their location text alone, with no table id. Numbers are the
    // table times 100 plus a counter, so table 2 gets 201 to 203 and table 3 gets 301 to 312
    // without a clash.
    const auto comandasNaMesa = [&](int mesa, int quantidade) {
        for (int i = 1; i <= quantidade; ++i) {
            const int numero = mesa * 100 + i;
            const QString id = QString::number(numero);
            Banco::comanda(*db(), QStringLiteral("c") + id, numero);
            Banco::servico(*db(), QStringLiteral("vc") + id,
                           {.idComanda = QStringLiteral("c") + id, .identificador = id, .localizacao = QString::number(mesa)});
        }
    };
    mesa(QStringLiteral("m2"), 2);
    comandasNaMesa(2, 3);
    mesa(QStringLiteral("m3"), 3);
    comandasNaMesa(3, 12);
    mesa(QStringLiteral("m4"), 4);
    abrirTela();
    // Table mode: the fifteen tab services have no card of their own and appear only in the counts
    // of tables 2 and 3.
    ASSERT_EQ(pagina->controller().mesasComandas().size(), 4);
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_icones"));
    GridMesasComandas* grid = pagina->grid();

    // Every tooltip found over the card, each as the tooltip shown where the pointer rests.
    const auto dicas = [&](const QString& identificador) {
        QStringList vistas;
        const QRect area = grid->areaDoCard(identificador);
        // Scans the card in steps of 2 pixels, so the test needs no knowledge of where the icons
        // are drawn, and anything at least 2 pixels wide and high is hit.
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2) {
                const QString dica = grid->dicaEm({x, y});
                if (dica.isEmpty() || vistas.contains(dica)) continue;
                vistas << dica;
                // The event carries the viewport position and its global counterpart, as a real
                // pointer at rest would. sendEvent delivers it at once, so the tooltip text can be
                // read on the next line.
                QHelpEvent ajuda(QEvent::ToolTip, {x, y}, grid->viewport()->mapToGlobal(QPoint(x, y)));
                QApplication::sendEvent(grid->viewport(), &ajuda);
                EXPECT_EQ(QToolTip::text(), dica) << identificador.toStdString();
            }
        // Sorted so that the expected lists do not depend on the order of the icons on the card.
        vistas.sort();
        return vistas;
    };
    EXPECT_EQ(dicas(QStringLiteral("1")),
              (QStringList{QStringLiteral("Ordem de pagamento criada em 02/01/2026 10:05 no POS \"Caixa o1\""),
                           QStringLiteral("Possui pagamento")}));
    EXPECT_EQ(dicas(QStringLiteral("2")), QStringList{QStringLiteral("Mesa possui 3 comanda(s)")});
    EXPECT_EQ(dicas(QStringLiteral("3")), QStringList{QStringLiteral("Mesa possui 12 comanda(s)")});
    EXPECT_EQ(dicas(QStringLiteral("4")), QStringList());
    // The tooltip is shared by the whole application, so it is hidden here and does not stay on
    // for the next test.
    QToolTip::hideText();
}

}  // namespace mesas_comandas_page_test
