/*
 * Drives both order-options pages through their routes with real clicks and then checks the
 * widgets and the stored settings. Each test first saves its settings through guardar, opens a
 * page, acts on it and reads the settings back from the service. Because checks, saves and dialogs
 * finish asynchronously, the tests wait for a widget to appear or vanish before asserting on it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/catalogo_online/testdata/cupons_opcoes_pedido_de_teste.h"
#include "app/modules/administrativo/catalogo_online/exceptions/login_obrigatorio_por_cupom_exception.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_menu_digital_page.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"

namespace opcoes_pedido_pages_test {

const QString kCatalogo = QStringLiteral("/configuracoes/catalogo_online_menu_digital/opcoes_pedido_catalogo");
const QString kMenu = QStringLiteral("/configuracoes/catalogo_online_menu_digital/opcoes_pedido_menu_digital");

// The order-options pages at their paths, over the real tables, the centralised base set by hand.
class OpcoesPedidoPagesTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    // The root module receives a factory, so the coupon service is made on request, over the local
    // repository.
    std::shared_ptr<Module> rootModule() override {
        return std::make_shared<CuponsOpcoesPedidoRaizDeTeste>(
            [] { return std::make_shared<CatalogoCupomService>(std::make_shared<CatalogoCupomRepositoryLocal>()); });
    }

    static std::shared_ptr<ConfiguracaoCatalogoService> configuracoes() { return Modular::get<ConfiguracaoCatalogoService>(); }
    // Each device is named \"Caixa \" plus its id, so d-1 is listed as \"Caixa d-1\", the text the
    // device test compares.
    void guardarDispositivos(const QStringList& ids) {
        for (const QString& id : ids) {
            DispositivoClienteDto d(id, QStringLiteral("Caixa ") + id);
            d.base = BaseDtoFields{id, {}, {}, {}};
            Modular::get<DispositivoClienteService>()->saveOrUpdate(d);
        }
    }
    // Stores d-1 as the receiving device; the catalogue switch and the login are what the tests
    // vary.
    ConfiguracaoCatalogoDto guardar(bool catalogoLigado, bool login) {
        ConfiguracaoCatalogoDto config = configuracaoCatalogoDeTeste(*configuracoes(), catalogoLigado, false, QStringLiteral("d-1"));
        config.loginHabilitado = login;
        return configuracoes()->saveOrUpdate(config);
    }
    // The page at `rota`, once it shows its fields.
    static QWidget* abrir(const QString& rota, const QString& chave, const QVariantMap& argumentos = {}) {
        // The route is pushed first, as the page with object name `chave` exists only after that.
        Modular::instance().pushNamed(rota, argumentos);
        QWidget* page = ScreenTest::shownWhen<QWidget>(chave);
        EXPECT_NE(page, nullptr);
        // Either label ends the wait, so the helper serves both pages: the first belongs to the
        // online catalogue, the second to the digital menu.
        EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find<QCheckBox>(QStringLiteral("Login do usuário")) ||
                                                    ScreenTest::find<QCheckBox>(QStringLiteral("Aceitar pedidos")); }));
        ScreenTest::settle();
        return page;
    }
    static QComboBox* dispositivos() { return ScreenTest::shownWhen<QComboBox>(QStringLiteral("Drop dispositivo")); }

    // A fixture member, so each test gets a new one; only the device test sets it.
    BaseCentralizadaDeTeste base;
};

// One row of the device test: the inputs are the base's state and the devices to store, and the
// expectations are the entry count and whether the choice is enabled. `nome` identifies the row in
// a failure message.
struct CasoDispositivos {
    const char* nome;
    bool ativa;
    QStringList dispositivos;
    int itens;
    bool habilitado;
};

// The device choice: empty and disabled without the base, disabled with one device (showing it
// when it is the stored one), enabled with two.
TEST_F(OpcoesPedidoPagesTest, TheDeviceChoiceIsDisabledWithoutTheBaseOrWithOneDevice) {
    // Saved once for all rows: d-1 stays the stored device while the device table changes.
    guardar(false, false);
    const std::vector<CasoDispositivos> casos = {
        {"no base", false, {QStringLiteral("d-1"), QStringLiteral("d-2")}, 0, false},
        {"one device", true, {QStringLiteral("d-1")}, 1, false},
        {"two devices", true, {QStringLiteral("d-1"), QStringLiteral("d-2")}, 2, true},
    };
    for (const CasoDispositivos& caso : casos) {
        // Clears the previous row's devices; otherwise d-2 from the first row would still be there
        // when the second expects a single entry.
        db()->rawQuery(QStringLiteral("DELETE FROM dispositivo_cliente"));
        guardarDispositivos(caso.dispositivos);
        // Set before the page opens, since the page builds its device list when it loads.
        base.setAtivada(caso.ativa);
        abrir(kCatalogo, QStringLiteral("OpcoesPedidoCatalogoOnlinePage"));
        QComboBox* combo = dispositivos();
        ASSERT_NE(combo, nullptr) << caso.nome;
        EXPECT_EQ(combo->count(), caso.itens) << caso.nome;
        EXPECT_EQ(combo->isEnabled(), caso.habilitado) << caso.nome;
        // The first row has no entry to show. In the other two the stored d-1 must be the current
        // one, even with d-2 beside it.
        if (caso.itens > 0) EXPECT_EQ(combo->currentText(), QStringLiteral("Caixa d-1")) << caso.nome;
        // The counts 0, 1 and 2 differ, so each row keeps a screenshot of its own.
        ScreenTest::saveScreenshot(QStringLiteral("opcoes_pedido_dispositivos_") + QString::number(caso.itens));
        // Closes the page so that the next row opens a new one, which loads the changed devices.
        Navigator::instance().popRoute();
        ScreenTest::settle();
    }
}

// Login switched off while a coupon limits uses per customer: the dialog lists the coupon, the
// box stays ticked, and leaving with nothing else changed closes without asking.
TEST_F(OpcoesPedidoPagesTest, LoginOffWhileACouponLimitsPerCustomerIsRefused) {
    // Login starts on, so that the click below is an attempt to switch it off.
    guardar(false, true);
    CatalogoCupomDto cupom;
    cupom.base = BaseDtoFields{QStringLiteral("c-1"), {}, {}, {}};
    cupom.codigoCupom = QStringLiteral("A10");
    cupom.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
    // The per-customer limit is what makes the check refuse.
    cupom.habilitarLimiteUsoCliente = true;
    Modular::get<CatalogoCupomService>()->saveOrUpdate(cupom);

    // QPointer because closing may delete the page; the wait at the end accepts either a deleted
    // or a hidden one.
    QPointer<QWidget> page = abrir(kCatalogo, QStringLiteral("OpcoesPedidoCatalogoOnlinePage"));
    auto* login = ScreenTest::find<QCheckBox>(QStringLiteral("Login do usuário"));
    ASSERT_TRUE(login->isChecked());
    ScreenTest::click(login);
    QWidget* dialogo = ScreenTest::shownWhen<QWidget>(QStringLiteral("DesabilitarLimiteClienteCupomDialog card"));
    ASSERT_NE(dialogo, nullptr);
    // The expected text comes from the exception's own message builder, which the page passes on
    // to the dialog unchanged.
    EXPECT_TRUE(mostra(QStringLiteral("DesabilitarLimiteClienteCupomDialog card"),
                       LoginObrigatorioPorCupomException::mensagem({cupom})));
    EXPECT_NE(ScreenTest::findButton(QStringLiteral("CONFIGURAÇÃO DE CUPONS")), nullptr);
    ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("opcoes_pedido_login_cupom"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("DesabilitarLimiteClienteCupomDialog card")); }));
    // The page ticks the box again before the check starts, and the refresh after the dialog reads
    // login as still on.
    EXPECT_TRUE(login->isChecked());
    Navigator::instance().popRoute();
    EXPECT_TRUE(ScreenTest::waitFor([page] { return !page || !page->isVisible(); })) << "nothing changed: no question";
    // The refused path never calls setChanged, so leaving must not bring up the discard button.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn descartar")), nullptr);
    EXPECT_TRUE(configuracoes()->get()->loginHabilitado);
}

// Blocking orders outside the hours with the catalogue on and no opening hours asks "Loja
// fechada"; declining saves nothing and stays, confirming saves and closes.
TEST_F(OpcoesPedidoPagesTest, BlockingOrdersWithoutOpeningHoursAsksFirst) {
    // The catalogue is on and no opening hours are stored, which together make the warning due.
    guardar(true, false);
    QPointer<QWidget> page = abrir(kCatalogo, QStringLiteral("OpcoesPedidoCatalogoOnlinePage"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Bloquear pedidos fora do horário")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Aviso sonoro")));
    // The click on the sound refreshes the page, which enables the dependent row without a save.
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Linha aviso sonoro contínuo"))->isEnabled());
    clicarSalvar();
    // The question appears only after the off-thread check has finished, hence the wait.
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("btn confirmar")), nullptr);
    auto* mensagem = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"));
    ASSERT_NE(mensagem, nullptr);
    EXPECT_EQ(mensagem->text(), QStringLiteral("Não será possível realizar pedidos no Catálogo Online pois não há horários configurados."));
    ScreenTest::saveScreenshot(QStringLiteral("opcoes_pedido_loja_fechada"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ScreenTest::settle();
    EXPECT_TRUE(page && page->isVisible());
    // The option is on in the page's settings by now, but the stored ones must not have it.
    EXPECT_FALSE(configuracoes()->get()->bloquearPedidosForaDoHorario);
    // The edits survive the refusal, so a second save asks again without any further click.
    clicarSalvar();
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("btn confirmar")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    EXPECT_TRUE(ScreenTest::waitFor([page] { return !page || !page->isVisible(); }));
    EXPECT_TRUE(configuracoes()->get()->bloquearPedidosForaDoHorario);
    // The sound was changed in the same visit and must be saved together with the blocking.
    EXPECT_TRUE(configuracoes()->get()->avisoSonoro);
}

// The digital menu's page saves its copy and answers the saved store to its caller.
TEST_F(OpcoesPedidoPagesTest, TheDigitalMenuPageAnswersTheSavedStore) {
    guardar(false, false);
    // A store separate from the database, standing for the one the hub holds; the test keeps the
    // pointer to look at it after the save.
    const std::shared_ptr<ConfiguracaoCatalogoStore> hub = ConfiguracaoCatalogoFactory::fromDto(*configuracoes()->get());
    // The store travels as a route argument inside a QVariant, so page and test share one object
    // and an edit made to it directly would show below.
    Modular::instance().pushNamed(kMenu, {{QStringLiteral("configuracaoCatalogo"), QVariant::fromValue(hub)}});
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("OpcoesPedidoMenuDigitalPage")), nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find<QCheckBox>(QStringLiteral("Aceitar pedidos")); }));
    ScreenTest::settle();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Aceitar pedidos")));
    clicarSalvar();
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("OpcoesPedidoMenuDigitalPage")); }));
    // The option must reach the database, while the hub's store keeps the old value because the
    // controller edits a clone.
    EXPECT_TRUE(configuracoes()->get()->pedidosMenuDigitalHabilitado);
    EXPECT_FALSE(hub->pedidosMenuDigitalHabilitado()) << "the hub adopts the answer, not an edit of its own store";
}

}  // namespace opcoes_pedido_pages_test
