/*
 * Drives the coupon list and the coupon form through their routes, with loopback servers in place
 * of the centralised base and the catalogue platform. The tests seed coupons through the service
 * the fixture's root module supplies, open a page, and act on widgets found by key or caption.
 * Results are then read from the page, from the coupons the service returns and from the requests
 * the two servers recorded. Page changes are waited for, so a step that opens, filters or closes
 * something is followed by a wait before the next one relies on it.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_busca_page.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_detalhes_page.h"
#include "app/modules/administrativo/catalogo_online/testdata/cupons_opcoes_pedido_de_teste.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

namespace cupom_pages_test {

const QString kLista = QStringLiteral("/configuracoes/catalogo_online_menu_digital/lista_cupons_catalogo");

class CupomPagesTest : public RoutedScreenTest<SincronizacaoNuvemTest> {
protected:
    // The coupons go to the centralised base's double (a live code answers 409) and clear their
    // count on the catalogue platform's, which records "CupomDescontoUso".
    std::shared_ptr<Module> rootModule() override {
        // The service is built with real repositories and a real API object, so a save from the
        // screen runs the production path up to the HTTP calls. The inner callable gives the API a
        // fixed store name.
        return std::make_shared<CuponsOpcoesPedidoRaizDeTeste>([] {
            return std::make_shared<CatalogoCupomService>(
                std::make_shared<CatalogoCupomRepositoryLocal>(),
                std::make_shared<ConfigCatalogoCupomSincService>(std::make_shared<CatalogoCupomRepositoryLocal>()),
                std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("minhaloja"); }));
        });
    }

    // The inherited setup runs first, then the base's double is told to serve the coupon entity.
    // Both catalogue settings are in place before a test body runs, so that calls to the platform
    // reach the loopback server.
    void SetUp() override {
        RoutedScreenTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfigCupomDesconto"), QStringLiteral("config_cupom_desconto"));
        });
        enderecoCatalogo.set(catalogo.url().toUtf8());
        chaveCatalogo.set(CatalogoOnlineServer::kChave);
    }
    static std::shared_ptr<CatalogoCupomService> cupons() { return Modular::get<CatalogoCupomService>(); }
    // The limit's flag and value both come from one argument and so cannot disagree: 50 turns the
    // limit on at 50, std::nullopt leaves it off. The description is a fixed text here, so tests
    // that save through the service can look for it as it stands. No validity period is set; a
    // test that needs one adds it to the returned coupon.
    static CatalogoCupomDto cupom(const QString& id, const QString& codigo, int usos, std::optional<int> limite) {
        CatalogoCupomDto c;
        c.base = BaseDtoFields{id, {}, {}, {}};
        c.codigoCupom = codigo;
        c.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
        c.formasPagamentoCupom = {EnumCatalogoFormaPagamento::pix};
        c.quantidadeUsoCupom = usos;
        c.habilitarLimiteUsoGeral = limite.has_value();
        c.limiteUsoGeral = limite;
        c.descricaoCupom = QStringLiteral("Entrega grátis em pedidos no pix");
        return c;
    }
    // The key is the id of a coupon that must already be stored, because the helper waits for a
    // list that shows it. Callers check the result for null before using the page.
    CupomBuscaPage* abrirLista(const QString& chave) {
        Modular::instance().pushNamed(kLista, {{QStringLiteral("configuracaoCatalogo"),
                                                QVariant::fromValue(ConfiguracaoCatalogoFactory::newStore())}});
        return listaMostrando<CupomBuscaPage>(QStringLiteral("CupomBuscaPage"), chave);
    }
    // Keeps the order of the page's filtered rows, so comparing the result with a list checks the
    // order as well as the content.
    static QStringList linhas(CupomBuscaPage* page) {
        QStringList r;
        for (const CatalogoCupomDto& c : page->filtered()) r << c.codigoCupom;
        return r;
    }
    // A widget that does not exist counts as not visible, so a false result covers both a card
    // that was never built and one that is hidden.
    static bool visivel(const QString& key) {
        QWidget* w = ScreenTest::find(key);
        return w && w->isVisible();
    }
    static QString textoDialogo(const QString& key) {
        QStringList textos;
        if (QWidget* d = ScreenTest::find(key))
            for (const QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) textos << l->text();
        return textos.join(QLatin1Char('|'));
    }

    // The server is declared before the two settings because members are destroyed in reverse
    // order: the settings go first, while the server whose address they carry still exists.
    CatalogoOnlineServer catalogo{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable enderecoCatalogo{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chaveCatalogo{CatalogoOnlineApi::kKeySetting};
};

// Badges: uses over the limit while the total is limited, green while active and grey once
// expired; else the status. The filter counts follow the search and "LIMPAR" shows all again.
TEST_F(CupomPagesTest, TheListShowsBadgesSearchesAndFiltersByStatus) {
    // A fixed clock keeps the result independent of the day the test runs. At this noon the second
    // coupon, which ends one second before the preceding midnight, has been over for twelve hours
    // and one second.
    ManualClock relogio(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("BLACK10"), 12, 50));
    // Same uses and limit as the first coupon, so the expired period alone accounts for the
    // different badge colour.
    CatalogoCupomDto vencido = cupom(QStringLiteral("c-2"), QStringLiteral("BLACKVELHO"), 12, 50);
    vencido.habilitarPrazoValidade = true;
    vencido.dataTerminoValidade = QDateTime(QDate(2026, 6, 9), QTime(23, 59, 59));
    cupons()->saveOrUpdate(vencido);
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-3"), QStringLiteral("FRETE"), 0, std::nullopt));

    CupomBuscaPage* page = abrirLista(QStringLiteral("c-1"));
    ASSERT_NE(page, nullptr);
    // Looks the row up by key at each call, so the checks do not depend on row positions.
    const auto tile = [page](const QString& id) {
        return page->model().data(page->indexOfKey(id), default_list_roles::kTile).value<DefaultListTile>();
    };
    EXPECT_EQ(tile(QStringLiteral("c-1")).badge, QStringLiteral("12/50"));
    EXPECT_EQ(tile(QStringLiteral("c-1")).badgeColor, QColor(0x43, 0xa0, 0x47));
    EXPECT_EQ(tile(QStringLiteral("c-2")).badge, QStringLiteral("12/50"));
    EXPECT_EQ(tile(QStringLiteral("c-2")).badgeColor, QColor(0x75, 0x75, 0x75));
    // Without a limit there is no "uses/limit" to show, so the badge falls back to the status
    // text.
    EXPECT_EQ(tile(QStringLiteral("c-3")).badge, QStringLiteral("Ativo"));
    EXPECT_EQ(tile(QStringLiteral("c-3")).subtitle, QStringLiteral("Entrega grátis em pedidos no pix"));
    // The order matters here: the expected one is neither the order of saving nor that of the
    // codes.
    EXPECT_EQ(linhas(page), (QStringList{"FRETE", "BLACK10", "BLACKVELHO"}));
    ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("cupons_lista"));

    // Typed in small letters on purpose: the search has to match codes stored in capitals. It
    // leaves BLACK10 and BLACKVELHO.
    buscar(page, QStringLiteral("black"));
    EXPECT_TRUE(ScreenTest::waitFor([page] { return linhas(page).size() == 2; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("FiltroEnum")));
    auto* expirado = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("Filtro Expirado"));
    ASSERT_NE(expirado, nullptr);
    EXPECT_EQ(expirado->text(), QStringLiteral("Expirado (1)"));
    // Two stored coupons are active, BLACK10 and FRETE. The count is 1 because it is taken over
    // the rows the search left.
    EXPECT_EQ(ScreenTest::find<QCheckBox>(QStringLiteral("Filtro Ativo"))->text(), QStringLiteral("Ativo (1)"))
        << "FRETE does not match the search";
    expirado->setChecked(true);
    ScreenTest::saveScreenshot(QStringLiteral("cupons_filtro"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("APLICAR")));
    EXPECT_TRUE(ScreenTest::waitFor([page] { return linhas(page) == QStringList{"BLACKVELHO"}; }));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("FiltroEnum"))->property("preenchido").toBool());

    ScreenTest::click(ScreenTest::find(QStringLiteral("FiltroEnum")));
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("LIMPAR")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("LIMPAR")));
    // Two rows and not three: "LIMPAR" drops the status filter while the search for "black" still
    // applies.
    EXPECT_TRUE(ScreenTest::waitFor([page] { return linhas(page).size() == 2; }));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("FiltroEnum"))->property("preenchido").toBool());
}

// The rows stand as the settings pages' cards do: centred, at most 800 wide.
TEST_F(CupomPagesTest, TheListSharesTheSettingsPagesColumn) {
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("FRETE"), 0, std::nullopt));
    CupomBuscaPage* page = abrirLista(QStringLiteral("c-1"));
    ASSERT_NE(page, nullptr);
    struct Caso {
        QSize tamanho;
        int largura;
    };
    // Wide windows stop at the 800 limit and a narrower one is filled. At 1024 the rows start at
    // (1024 - 800) / 2 = 112; at 768 they take the full width and start at 0.
    for (const Caso& caso : {Caso{ScreenTest::kLandscape, 800}, Caso{QSize(1024, 768), 800}, Caso{QSize(768, 1366), 768}}) {
        SCOPED_TRACE(caso.tamanho.width());
        ScreenTest::showAt(Navigator::instance().mainWindow(), caso.tamanho);
        // The resize reaches the page through the event loop, so measuring before the page has the
        // new width would read the previous size's layout.
        ASSERT_TRUE(ScreenTest::waitFor([page, caso] { return page->width() == caso.tamanho.width(); }));
        ASSERT_TRUE(ScreenTest::settle());
        QWidget* linhas = page->view();
        EXPECT_EQ(linhas->width(), caso.largura);
        EXPECT_EQ(linhas->mapTo(page, QPoint(0, 0)).x(), (page->width() - caso.largura) / 2);
    }
}

// A new coupon from "Adicionar": the code's and the percentage's limits in the fields, the
// code stored in capitals, the list shows it at once.
TEST_F(CupomPagesTest, ANewCouponIsCheckedFieldByFieldAndReachesTheList) {
    // The stored coupon gives the list a row to wait for, and makes the final count two.
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("FRETE"), 0, std::nullopt));
    CupomBuscaPage* page = abrirLista(QStringLiteral("c-1"));
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("CupomDetalhesPage"), [page] { ScreenTest::click(page->floatingButton()); }, [](QWidget*) {
        EXPECT_FALSE(visivel(QStringLiteral("CardStatusCupom"))) << "a new coupon has no status";
        EXPECT_FALSE(visivel(QStringLiteral("Excluir")));
        EXPECT_TRUE(ScreenTest::find<QRadioButton>(QStringLiteral("Entrega grátis"))->isChecked());
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Valor do desconto"))->isEnabled());
        // Two characters: enough to show the change to capitals, and one short of the minimum
        // checked on saving.
        digitar(QStringLiteral("Código do cupom"), QStringLiteral("n1"));
        EXPECT_EQ(texto(QStringLiteral("Código do cupom")), QStringLiteral("N1"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Desconto no pedido")));
        // One save must report both problems, the short code and the missing choice between
        // percentage and amount; stopping at the first would hide the second.
        clicarSalvar();
        EXPECT_TRUE(mostra(QStringLiteral("CupomDetalhesPage"), QStringLiteral("Deve conter no mínimo 3 caracteres.")));
        EXPECT_TRUE(mostra(QStringLiteral("CupomDetalhesPage"),
                           QStringLiteral("É necessário marcar se o desconto é percentual ou um valor monetário fixo")));
        // The field also drops the hyphen, so the code becomes NATAL10 and not NATAL-10.
        digitar(QStringLiteral("Código do cupom"), QStringLiteral("natal-10"));
        EXPECT_EQ(texto(QStringLiteral("Código do cupom")), QStringLiteral("NATAL10"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Desconto Percentual (%)")));
        // Digits fill the field from the right with two decimals: 10001 reads as 100,01, just over
        // the limit, and 1000 below reads as 10,00. The message is expected without another save.
        digitar(QStringLiteral("Valor do desconto"), QStringLiteral("10001"));
        EXPECT_TRUE(mostra(QStringLiteral("CupomDetalhesPage"), QStringLiteral("O valor do desconto deve ser menor ou igual a 100,00%")));
        digitar(QStringLiteral("Valor do desconto"), QStringLiteral("1000"));
        EXPECT_EQ(texto(QStringLiteral("Valor do desconto")), QStringLiteral("10,00"));
        ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("cupom_detalhes_novo"));
        clicarSalvar();
    });
    EXPECT_TRUE(ScreenTest::waitFor([page] { return linhas(page).contains(QStringLiteral("NATAL10")); }));
    QList<CatalogoCupomDto> todos = cupons()->getAll();
    ASSERT_EQ(todos.size(), 2);
    // Picks the new coupon by its code, so the test does not rely on the order getAll returns.
    const CatalogoCupomDto novo = todos[0].codigoCupom == QStringLiteral("NATAL10") ? todos[0] : todos[1];
    EXPECT_TRUE(novo.isDescontoPercentual);
    EXPECT_EQ(novo.valorDesconto, 10.0);
    // The description is composed on saving from the value and the payment methods. It names three
    // methods although the test touches none of their boxes.
    EXPECT_EQ(novo.descricaoCupom, QStringLiteral("10,00% de desconto em pedidos no cartão, dinheiro, pix"));
}

// A stored coupon reopens with the discount choice it was saved with; a free-delivery one
// was saved without any, whatever its row keeps in the percentage's column.
TEST_F(CupomPagesTest, AStoredCouponReopensWithTheDiscountChoiceItWasSavedWith) {
    // The first three fields are what is stored, the last two what the form must show. "FRETE" and
    // "DEZREAIS" store the same false percentage flag yet expect different marks, so the type has
    // to be looked at before the flag.
    struct Caso {
        const char* codigo;
        EnumAplicacaoCupom tipo;
        bool percentual;
        bool marcaPercentual;
        bool marcaMonetario;
    };
    for (const Caso& caso : {Caso{"FRETE", EnumAplicacaoCupom::entregaGratis, false, false, false},
                             Caso{"DEZREAIS", EnumAplicacaoCupom::descontoPedido, false, false, true},
                             Caso{"DEZPORCENTO", EnumAplicacaoCupom::descontoPedido, true, true, false}}) {
        SCOPED_TRACE(caso.codigo);
        // A separate id per case lets the list and the tap target this round's coupon, since those
        // of earlier rounds remain stored.
        const QString id = QStringLiteral("c-") + QString::fromLatin1(caso.codigo);
        CatalogoCupomDto c = cupom(id, QString::fromLatin1(caso.codigo), 0, std::nullopt);
        c.tipoAplicacaoCupom = caso.tipo;
        c.isDescontoPercentual = caso.percentual;
        // Set for the free-delivery case too, so its row holds a value that must not lead the form
        // to mark a discount kind.
        c.valorDesconto = 10;
        c.habilitarValorMinimo = true;
        c.valorMinimo = 50;
        cupons()->saveOrUpdate(c);
        CupomBuscaPage* page = abrirLista(id);
        ASSERT_NE(page, nullptr);
        naPagina(QStringLiteral("CupomDetalhesPage"), [page, id] { tocar(page, id); }, [caso](QWidget*) {
            auto* percentual = ScreenTest::find<QRadioButton>(QStringLiteral("Desconto Percentual (%)"));
            auto* monetario = ScreenTest::find<QRadioButton>(QStringLiteral("Valor monetário (R$)"));
            ASSERT_TRUE(percentual && monetario);
            EXPECT_EQ(percentual->isChecked(), caso.marcaPercentual);
            EXPECT_EQ(monetario->isChecked(), caso.marcaMonetario);
            EXPECT_EQ(percentual->isEnabled(), caso.tipo == EnumAplicacaoCupom::descontoPedido);
            if (caso.tipo == EnumAplicacaoCupom::entregaGratis)
                ScreenTest::saveScreenshot(QStringLiteral("cupom_entrega_gratis_reaberto"));
            // Leaves the form without saving; the pop after this block then closes the list.
            Navigator::instance().popRoute();
        });
        Navigator::instance().popRoute();
        // The next round finds the list by the same key, so the old page must be gone first or it
        // could be taken for the new one.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("CupomBuscaPage")); }));
    }
}

// A code the base already holds: the 409 reads as the typed code and the screen stays.
TEST_F(CupomPagesTest, ACodeTheBaseHoldsIsRefusedOnScreen) {
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("FRETE"), 0, std::nullopt));
    // Opens the form by its own route, with no list beneath it, since the refusal is expected to
    // keep the form on screen.
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/catalogo_online_menu_digital/criar_cupom_catalogo"),
                                  {{QStringLiteral("configuracaoCatalogo"), QVariant::fromValue(ConfiguracaoCatalogoFactory::newStore())}});
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("Código do cupom")), nullptr);
    ScreenTest::settle();
    // Becomes FRETE in the field, which is what makes it clash with the stored code and what the
    // message quotes.
    digitar(QStringLiteral("Código do cupom"), QStringLiteral("frete"));
    QString erro;
    // Set up before the save, so that the error is caught in the variable the wait below watches.
    aoErro(erro);
    clicarSalvar();
    EXPECT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }));
    EXPECT_TRUE(erro.contains(QStringLiteral("Já existe um cupom em uso com o código 'FRETE'"))) << erro.toStdString();
    EXPECT_NE(ScreenTest::find(QStringLiteral("CupomDetalhesPage")), nullptr);
    // The refused coupon must leave no row behind: the one counted is the seeded coupon.
    EXPECT_EQ(cupons()->getAll().size(), 1);
}

// A used coupon: a use counted while the screen is open survives a save; unticking "Cupons
// disponíveis" asks, then the save stores 0, sends one PUT and one POST of the code.
TEST_F(CupomPagesTest, UntickingTheAvailableCouponsOfAUsedOneAsksAndClearsThePlatformsCount) {
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("NATAL10"), 5, 10));
    CupomBuscaPage* page = abrirLista(QStringLiteral("c-1"));
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("CupomDetalhesPage"), [page] { tocar(page, QStringLiteral("c-1")); }, [](QWidget*) {
        EXPECT_TRUE(mostra(QStringLiteral("CardStatusCupom"), QStringLiteral("Cupons utilizados: 5/10")));
        EXPECT_TRUE(visivel(QStringLiteral("Excluir")));
        ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("cupom_detalhes_usado"));
        // Raises the stored count from 5 to 6 behind the open form, which was loaded with 5.
        cupons()->incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true);
        auto* disponiveis = ScreenTest::find<QCheckBox>(QStringLiteral("Cupons disponíveis"));
        ScreenTest::click(disponiveis);
        ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("btn confirmar")), nullptr);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        // Cancelling has to put the tick back, because the click had already removed it before the
        // question was answered.
        EXPECT_TRUE(ScreenTest::waitFor([disponiveis] { return disponiveis->isChecked(); }));
        ScreenTest::settle();
        ScreenTest::click(disponiveis);
        ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("btn confirmar")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
        EXPECT_TRUE(ScreenTest::waitFor([disponiveis] { return !disponiveis->isChecked(); }));
        // The status card goes with the limit as soon as the question is confirmed, before
        // anything is saved.
        EXPECT_FALSE(visivel(QStringLiteral("CardStatusCupom")));
        clicarSalvar();
    });
    const std::optional<CatalogoCupomDto> salvo = cupons()->getById(QStringLiteral("c-1"));
    ASSERT_TRUE(salvo);
    // Zero, and neither the 5 the form was loaded with nor the 6 stored since: confirming the
    // untick clears the count.
    EXPECT_EQ(salvo->quantidadeUsoCupom, 0);
    EXPECT_FALSE(salvo->habilitarLimiteUsoGeral);
    // Called without a name, this covers the requests the platform's server recorded, so one entry
    // also rules out a clearing sent for the cancelled attempt.
    ASSERT_EQ(catalogo.requestsTo().size(), 1);
    EXPECT_EQ(catalogo.requestsTo().first().rawPath, "/catalogo/api/v1/CupomDescontoUso/NATAL10");
    qsizetype puts = 0;
    // Requests with other methods to the same entity are left out of the tally.
    for (const LoopbackRequest& r : base.requestsTo(QStringLiteral("ConfigCupomDesconto")))
        if (r.method == "PUT") ++puts;
    EXPECT_EQ(puts, 1);
}

// Edited without touching the count: the use the catalogue counted meanwhile stays.
TEST_F(CupomPagesTest, AUseCountedWhileTheScreenIsOpenSurvivesItsSave) {
    cupons()->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("NATAL10"), 5, 10));
    CupomBuscaPage* page = abrirLista(QStringLiteral("c-1"));
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("CupomDetalhesPage"), [page] { tocar(page, QStringLiteral("c-1")); }, [](QWidget*) {
        cupons()->incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true);
        // Changes the limit but leaves it on, so no question is asked and the count is not to be
        // cleared.
        digitar(QStringLiteral("Quantidade de cupons"), QStringLiteral("20"));
        clicarSalvar();
    });
    // 5 at the start plus the one counted meanwhile. A save that wrote back the count the form was
    // loaded with would give 5 and lose that use.
    EXPECT_EQ(cupons()->getById(QStringLiteral("c-1"))->quantidadeUsoCupom, 6);
    EXPECT_EQ(cupons()->getById(QStringLiteral("c-1"))->limiteUsoGeral, 20);
    // With the limit kept, the platform has no count to clear, so it must receive nothing.
    EXPECT_TRUE(catalogo.requestsTo().isEmpty());
}

}  // namespace cupom_pages_test
