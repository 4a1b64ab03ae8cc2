#include "app/modules/administrativo/catalogo_online/pages/formas_pagamento/formas_pagamento_page.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/testdata/sub_pagina_screen_test.h"
#include "app/modules/administrativo/config_conta_digital/enums/enum_config_conta_digital.h"

namespace formas_pagamento_page_test {

using namespace sub_pagina_screen_test;

// A payment settings page as the catalogue's page meets it: it opens, records what it was
// given, and closes with what the test answers.
QWidget* paginaDeTeste(const QString& chave, QVariantMap* recebido, const RouteArgs& args) {
    *recebido = args.data;
    // The key serves as both text and object name, and the object name is what the tests wait for.
    auto* pagina = new QLabel(chave);
    pagina->setObjectName(chave);
    return pagina;
}

class FormasPagamentoPageTest : public SubPaginaScreenTest {
protected:
    std::vector<ModuleRoute> paginas() override {
        return {ModuleRoute::child(QStringLiteral("/formas_pagamento"),
                                   [](Injector& i, const RouteArgs& args) -> QWidget* {
                                       return new FormasPagamentoPage(
                                           std::make_shared<FormasPagamentoController>(i.get<ConfiguracaoCatalogoService>(),
                                                                                       i.get<IContaDigitalConfigService>(),
                                                                                       i.get<IPixConfigService>()),
                                           *storeDe(args));
                                   }),
                ModuleRoute::child(QStringLiteral("/conta_digital_config"), [this](Injector&, const RouteArgs& args) {
                    return paginaDeTeste(QStringLiteral("ContaDigitalDeTeste"), &argumentosContaDigital, args);
                })};
    }
    // The PIX page is registered under /configuracoes, the module that configPix() names in its
    // route, and not beside the page under test.
    std::vector<ModuleRoute> outras() override {
        return {ModuleRoute::child(QStringLiteral("/configuracoes/pix_config"), [this](Injector&, const RouteArgs& args) {
            return paginaDeTeste(QStringLiteral("PixDeTeste"), &argumentosPix, args);
        })};
    }
    // Looks the page up while it is on top and keeps the pointer, because later steps need its
    // controller when another page is in front.
    RouteResult abrir(const std::shared_ptr<ConfiguracaoCatalogoStore>& store) {
        RouteResult resultado =
            SubPaginaScreenTest::abrir(QStringLiteral("/formas_pagamento"), store, QStringLiteral("FormasPagamentoPage"));
        pagina = ScreenTest::find<FormasPagamentoPage>(QStringLiteral("FormasPagamentoPage"));
        return resultado;
    }
    // Also while another page covers it.
    FormasPagamentoController& controller() { return pagina->controller(); }
    // The "habilitado" badge of an entry.
    static bool habilitado(const QString& entrada) {
        QWidget* w = ScreenTest::find(entrada);
        // An entry that cannot be found counts as off, which lets waitFor() poll this while the
        // page is covered or being redrawn.
        if (!w) return false;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("habilitado")) return true;
        return false;
    }
    // Stores a static PIX that is switched on for the catalogue, the flag the Pix badge reads.
    void pixNoCatalogo() {
        db()->execute("INSERT INTO config_pix (id_config_pix, chave_pix, cidade, titular_conta, catalogo_habilitado, tipo_chave) "
                      "VALUES ('p', '11222333000181', 'Curitiba', 'Loja', 1, 0)");
    }
    // Stores a digital account that is switched on, the flag the Conta Digital badge reads.
    void contaDigitalNoCatalogo() {
        db()->execute("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, habilitado_pix_pdv, "
                      "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                      "autoatendimento_formas_pagamento) VALUES ('cd', 1, 't', 0, '[2]', '[]', '[]', '[]')");
    }
    // The codes of the stored methods in stored order, read through the service, so that unsaved
    // edits on the page do not show up here.
    QList<int> guardadas() {
        QList<int> formas;
        const ConfiguracaoCatalogoDto guardada = *servico->get();
        for (const EnumCatalogoFormaPagamento f : guardada.formasPagamentoEntregaRetirada)
            formas << EnumCatalogoFormaPagamentoExtension::codigo(f);
        return formas;
    }

    // Becomes null when the page is destroyed, so controller() may only be called while the page
    // exists.
    QPointer<FormasPagamentoPage> pagina;
    QVariantMap argumentosPix;
    QVariantMap argumentosContaDigital;
};

// The catalogue on with nothing at delivery and neither prepayment is refused with its message
// and the page stays. Back from the PIX page, which switched the static PIX on for the
// catalogue (and, meanwhile, the digital account was switched on elsewhere), both badges show
// at once; the same save then goes through.
TEST_F(FormasPagamentoPageTest, NoWayToPayIsRefusedAndBackFromThePixPageBothBadgesUpdate) {
    // Stores a catalogue that is switched on with two delivery methods, and yields the store that
    // plays the part of the hub.
    const std::shared_ptr<ConfiguracaoCatalogoStore> hub = salva(true, [](ConfiguracaoCatalogoDto& c) {
        c.formasPagamentoEntregaRetirada = {EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::cartao};
    });
    const RouteResult fechada = abrir(hub);
    EXPECT_FALSE(habilitado(QStringLiteral("Conta Digital")));
    EXPECT_FALSE(habilitado(QStringLiteral("Pix")));
    // Both boxes start ticked from the stored list, so these clicks untick them and the list to be
    // saved is empty.
    marcar(QStringLiteral("Dinheiro na entrega"));
    marcar(QStringLiteral("Cartão na entrega"));
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !erroNaTela().isEmpty(); }));
    EXPECT_TRUE(erroNaTela().contains(
        QStringLiteral("É necessário configurar no mínimo uma forma de pagamento para o Catálogo Online.")))
        << erroNaTela().toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("formas_pagamento_sem_forma"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    ScreenTest::settle();
    // The route has no answer yet: the refused save did not close the page.
    EXPECT_FALSE(fechada.isGiven());
    // dinheiro has code 1 and cartao code 0, so this is the list stored at the start, in its
    // original order.
    EXPECT_EQ(guardadas(), (QList<int>{1, 0})) << "nothing stored";

    ScreenTest::click(ScreenTest::find(QStringLiteral("Pix")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixDeTeste")), nullptr);
    // Both rows are inserted after the page has loaded. The PIX badge can come from the answered
    // store, but the digital account's can only come from the read that follows the return.
    pixNoCatalogo();
    contaDigitalNoCatalogo();
    auto pix = std::make_shared<PixConfigStore>();
    pix->fromDto(*PixConfigService().get());
    Navigator::instance().popRoute(QVariant::fromValue(pix));
    // The page's coroutine resumes after the pop, so the badges are waited for instead of being
    // checked at once.
    ASSERT_TRUE(ScreenTest::waitFor([] { return habilitado(QStringLiteral("Pix")); }));
    EXPECT_TRUE(ScreenTest::waitFor([] { return habilitado(QStringLiteral("Conta Digital")); })) << "read again";
    // Compares addresses: the controller adopts the answered object itself and does not copy its
    // values.
    EXPECT_EQ(&controller().pixConfigStore(), pix.get()) << "the store the PIX page answered";
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("formas_pagamento_habilitados"));

    // The delivery list is still empty; what differs from the refused save is that the prepayments
    // are now stored as on.
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    EXPECT_TRUE(guardadas().isEmpty());
    ASSERT_NE(resposta(fechada), nullptr);
    EXPECT_TRUE(resposta(fechada)->formasPagamentoEntregaRetirada().isEmpty());
    EXPECT_EQ(hub->formasPagamentoEntregaRetirada().size(), 2) << "the hub keeps its own store until it takes the answer";
}

// The digital-account page gets both settings and the catalogue as its destination; coming back
// from either page without an answer changes no badge and sets no unsaved change, so leaving
// asks nothing.
TEST_F(FormasPagamentoPageTest, ThePaymentPagesLeaveNoUnsavedChange) {
    // Inserted before opening, so the badge comes from the page's own load.
    pixNoCatalogo();
    const RouteResult fechada = abrir(ConfiguracaoCatalogoFactory::newStore());
    EXPECT_TRUE(habilitado(QStringLiteral("Pix")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Conta Digital")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ContaDigitalDeTeste")), nullptr);
    EXPECT_EQ(argumentosContaDigital.value(QStringLiteral("configDestino")).toInt(),
              static_cast<int>(EnumConfigContaDigital::catalogo));
    // Same address as the controller's store, so the other page receives the live object.
    EXPECT_EQ(argumentosContaDigital.value(QStringLiteral("pixConfig")).value<std::shared_ptr<PixConfigStore>>().get(),
              &controller().pixConfigStore());
    ASSERT_TRUE(argumentosContaDigital.value(QStringLiteral("contaDigital")).value<std::shared_ptr<ContaDigitalConfigStore>>());
    // Popping without a value leaves the answer empty: the controller keeps its store and still
    // reads the PIX settings again.
    Navigator::instance().popRoute();
    ScreenTest::settle();
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("Pix")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixDeTeste")), nullptr);
    Navigator::instance().popRoute();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Pix")), nullptr);
    EXPECT_TRUE(habilitado(QStringLiteral("Pix")));
    EXPECT_FALSE(habilitado(QStringLiteral("Conta Digital")));

    // voltar() tells whether leaving brought up the question; false means the page closed
    // directly.
    EXPECT_FALSE(voltar());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // Leaving without saving gives the opener no store to take.
    EXPECT_EQ(resposta(fechada), nullptr);
}

// A method ticked goes to the end and is never there twice; ticking and unticking the same box
// leaves the list as it was but leaving still asks.
TEST_F(FormasPagamentoPageTest, ABoxTickedGoesToTheEndAndAnUndoneTickStillAsks) {
    const RouteResult fechada = abrir(ConfiguracaoCatalogoFactory::newStore());
    // A new store starts with dinheiro and cartao ticked and pix not.
    EXPECT_TRUE(marcado(QStringLiteral("Dinheiro na entrega")));
    EXPECT_TRUE(marcado(QStringLiteral("Cartão na entrega")));
    EXPECT_FALSE(marcado(QStringLiteral("Pix na entrega")));
    // Unticking dinheiro leaves [cartao]; pix and then dinheiro are appended, giving [cartao, pix,
    // dinheiro].
    marcar(QStringLiteral("Dinheiro na entrega"));
    marcar(QStringLiteral("Pix na entrega"));
    marcar(QStringLiteral("Dinheiro na entrega"));
    // Called directly because a click would untick the box; this exercises adding a method that is
    // already in the list.
    controller().setFormaPagamentoEntregaRetirada(EnumCatalogoFormaPagamento::pix, true);
    EXPECT_EQ(controller().config().formasPagamentoEntregaRetirada(),
              (QList<EnumCatalogoFormaPagamento>{EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::pix,
                                                 EnumCatalogoFormaPagamento::dinheiro}));
    // The first click removes pix, leaving [cartao, dinheiro], and the second appends it, giving
    // [cartao, dinheiro, pix].
    marcar(QStringLiteral("Pix na entrega"));
    marcar(QStringLiteral("Pix na entrega"));
    // The question does come up here, and it is answered with the save button.
    EXPECT_TRUE(voltar(QStringLiteral("Btn salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // cartao, dinheiro and pix have the codes 0, 1 and 2, so this is the order left by the last
    // two clicks.
    EXPECT_EQ(guardadas(), (QList<int>{0, 1, 2}));
    ASSERT_NE(resposta(fechada), nullptr);
}

}  // namespace formas_pagamento_page_test
