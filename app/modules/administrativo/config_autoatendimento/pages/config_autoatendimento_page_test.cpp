/*
 * Drives the kiosk settings screen through the router with a test database, clicking as an
 * operator would. Raiz and Configuracoes supply the bindings and the route tree, with plain
 * labelled pages for the PIX settings and the product selection. Tests seed rows by SQL or through
 * a service, act on the screen, then check what it shows or what a separately built service reads
 * back. The product route leaves its arguments in selecao(), which SetUp() clears before each
 * test.
 */
#include "app/modules/administrativo/config_autoatendimento/pages/config_autoatendimento_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_autoatendimento/components/item_config_autoatendimento.h"
#include "app/modules/administrativo/config_autoatendimento/config_autoatendimento_module.h"
#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/pagamento_integrado/submodules/config/pagamento_integrado_config_module.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

namespace config_autoatendimento_page_test {

// What the product multi-selection was opened with, for the test to save there as an operator would.
struct Selecao {
    ProdutoSelecionarDto dto;
    ProdutoSelecionarOnSave onSave;
    // Set when the route is built, which lets a test tell an opened selection from a click that
    // did nothing.
    bool aberta = false;
};
Selecao& selecao() {
    // One object shared by the route builder and the test body. It outlives each test, so its
    // content must be reset between them.
    static Selecao s;
    return s;
}

QWidget* paginaDeTeste(const QString& chave) {
    auto* pagina = new QLabel(chave);
    // The object name is what the tests look the page up by, so it equals the text shown.
    pagina->setObjectName(chave);
    return pagina;
}

// The settings screens the kiosk page reaches, the PIX page and the product multi-selection
// standing in as plain pages.
class Configuracoes : public Module {
public:
    // Raiz mounts these under "/configuracoes", so the kiosk page is reached at
    // "/configuracoes/autoatendimento_config/".
    std::vector<ModuleRoute> routes() const override {
        return {
            ModuleRoute::mount(QStringLiteral("/autoatendimento_config"), std::make_shared<ConfigAutoatendimentoModule>()),
            ModuleRoute::mount(QStringLiteral("/pagamento_integrado_config"), std::make_shared<PagamentoIntegradoConfigModule>()),
            ModuleRoute::child(QStringLiteral("/pix_pdv_config"),
                               [](Injector&, const RouteArgs&) { return paginaDeTeste(QStringLiteral("PixPdvConfig")); }),
        };
    }
};

class Raiz : public Module {
public:
    std::vector<Binding> binds() const override {
        return {
            Bind::lazySingleton<ConfigAutoatendimentoService>(As<IConfigAutoatendimentoService>{}, [](Injector&) {
                // Built with a product service, as the screen reads and stores the kiosk's
                // products through it; salva() does without one because it reads nothing but the
                // settings.
                return std::make_shared<ConfigAutoatendimentoService>(std::make_shared<ConfigAutoatendimentoRepositoryLocal>(),
                                                                      nullptr, produtoServiceCompleto());
            }),
            Bind::lazySingleton<PagamentoIntegradoPOSService>(As<IPagamentoIntegradoPOSService>{}),
            Bind::lazySingleton<PagamentoIntegradoConfigService>(
                [](Injector&) { return std::make_shared<PagamentoIntegradoConfigService>(nullptr); }),
            Bind::lazySingleton<ContaDigitalConfigService>(As<IContaDigitalConfigService>{}),
            Bind::instance<AppController>(std::make_shared<AppController>()),
        };
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<Configuracoes>()),
                ModuleRoute::child(QStringLiteral("/produto/selecionar"), [](Injector&, const RouteArgs& args) {
                    // Both arguments are kept so that a test can inspect the dto and call onSave
                    // itself. The aberta flag is raised after them, so whoever waits for it finds
                    // them filled.
                    selecao().dto = args.data.value(QStringLiteral("dto")).value<ProdutoSelecionarDto>();
                    selecao().onSave = args.data.value(QStringLiteral("onSave")).value<ProdutoSelecionarOnSave>();
                    selecao().aberta = true;
                    return paginaDeTeste(QStringLiteral("ProdutoSelecionar"));
                })};
    }
};

class ConfigAutoatendimentoPageTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // Without this, a selection opened by an earlier test would still read as open, and the
        // check that a grey entry opens nothing would fail.
        selecao() = Selecao();
    }

    ConfigAutoatendimentoPage* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/autoatendimento_config/"));
        // Null when the page does not appear, so callers assert on the result before using it.
        auto* page = ScreenTest::shownWhen<ConfigAutoatendimentoPage>(QStringLiteral("ConfigAutoatendimentoPage"));
        if (page) ScreenTest::settle();
        return page;
    }
    static ItemConfigAutoatendimento* item(const QString& titulo) { return ScreenTest::find<ItemConfigAutoatendimento>(titulo); }
    static void tocar(const QString& titulo) {
        ItemConfigAutoatendimento* i = item(titulo);
        // A failed ASSERT returns from this helper alone: the failure is recorded but the calling
        // test carries on. The same holds in marcar().
        ASSERT_NE(i, nullptr) << titulo.toStdString();
        QTest::mouseClick(i, Qt::LeftButton, {}, QPoint(40, i->height() / 2));
    }
    static void marcar(const QString& chave) {
        QWidget* caixa = ScreenTest::find(chave);
        ASSERT_NE(caixa, nullptr) << chave.toStdString();
        // A checkbox reacts on its indicator and text, not on the whole width a layout may give
        // it. Clicking 8 pixels from the left edge hits the indicator, where the centre of a
        // stretched box could miss.
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
    }
    // The texts of the error dialog on screen, empty without one.
    static QString erroMostrado() {
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
        if (!dialogo) return QString();
        QStringList textos;
        for (QLabel* label : dialogo->findChildren<QLabel*>()) textos << label->text();
        // The labels are joined into one string, such as "title|message", so callers look for a
        // message with contains() and need not know which label holds it.
        return textos.join(u'|');
    }
    // Registers a POS that can be chosen; it does not link it to the kiosk, which takes a choice
    // on the picker or a config_autoatendimento row naming its id. The serial is derived from the
    // id: "pos-1" gives "pos-1-serial".
    void vincularPos(const QString& id, const QString& nome) {
        db()->execute("INSERT INTO config_pagamento_integrado_pos (id_config_pagamento_integrado_pos, data_hora_criado, nome, "
                      "serial, possui_pix) VALUES (?, '2026-01-02T10:00:00.000', ?, ?, 0)",
                      {id, nome, id + QStringLiteral("-serial")});
    }
    // PIX is put in the kiosk's list of payment methods and the other three lists stay empty, so
    // it is on for the kiosk alone. The list is stored as text, the enum's value between brackets.
    void habilitarPixAutoatendimento() {
        db()->execute("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, habilitado_pix_pdv, "
                      "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                      "autoatendimento_formas_pagamento) VALUES ('cd', 1, 't', 1, '[]', '[]', '[]', ?)",
                      {QStringLiteral("[%1]").arg(EnumFormaPagamentoExtension::value(EnumFormaPagamento::pix))});
    }
    void logar() {
        OperadorDto operador = OperadorDto::novo();
        operador.nome = QStringLiteral("Ana");
        // Sets the operator on the bound AppController, so that podeSalvar() finds somebody logged
        // in and lets an enabled kiosk through without its dialog.
        Modular::instance().injector().get<AppController>()->setOperador(operador);
    }
    // Reads through a service of its own, so it sees what was stored and not what the screen is
    // editing. Empty while no settings row exists.
    std::optional<ConfigAutoatendimentoDto> salva() { return ConfigAutoatendimentoService().get(); }
    // A successful save closes the page, so the tests wait for this to turn false before they read
    // the stored row.
    static bool aberta() { return ScreenTest::find(QStringLiteral("ConfigAutoatendimentoPage")) != nullptr; }
    static void salvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    static void fotografar(const QString& nome) { ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), nome); }
};

TEST_F(ConfigAutoatendimentoPageTest, WhileTheKioskIsOffEveryEntryIsGreyAndInertAndTheSaveNeedsNoPaymentMethod) {
    ASSERT_NE(abrir(), nullptr);
    // One entry for each card the page's constructor builds: switch, products, payment methods,
    // options.
    EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("ConfigAutoatendimentoPage"))),
              (QStringList{"card", "card", "card", "card"}))
        << "the shared settings cards";
    for (const char* titulo : {"Produtos", "Cartão", "Pix", "Customização PDV", "Número de atendimento"}) {
        ASSERT_NE(item(QString::fromUtf8(titulo)), nullptr) << titulo;
        EXPECT_TRUE(item(QString::fromUtf8(titulo))->desabilitado()) << titulo;
    }
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Habilitar opções de entrega"))->isEnabled());
    EXPECT_EQ(item(QStringLiteral("Produtos"))->subtitulo(), QStringLiteral("Nenhum produto selecionado."));
    EXPECT_EQ(item(QStringLiteral("Cartão"))->subtitulo(),
              QStringLiteral("Selecione o POS que realizará a cobrança no Pagamento Integrado."));
    EXPECT_EQ(item(QStringLiteral("Pix"))->subtitulo(), QStringLiteral("Habilitar o Pix no PDV."));
    fotografar(QStringLiteral("config_autoatendimento_desligado"));
    tocar(QStringLiteral("Produtos"));
    tocar(QStringLiteral("Cartão"));
    // Gives a screen opened by either click the time to appear; the two checks below would
    // otherwise pass too early.
    ScreenTest::settle();
    EXPECT_FALSE(selecao().aberta);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PagamentoIntegradoPosSelecionarPage")), nullptr);

    // Nobody is logged in and no payment method exists, yet the save goes through: podeSalvar()
    // returns at once for a kiosk that is off, and the payment rule applies to an enabled one.
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    // Nothing was edited, and still a settings row now exists, with the switch off.
    ASSERT_TRUE(salva());
    EXPECT_FALSE(salva()->habilitado);
}

TEST_F(ConfigAutoatendimentoPageTest, AnEnabledKioskIsRefusedWithoutAPaymentMethodAndSavesOnceAPosIsLinked) {
    // With an operator in place the user dialog stays away, so the refusal below can be put down
    // to the payment methods.
    logar();
    vincularPos(QStringLiteral("pos-1"), QStringLiteral("POS do balcão"));
    ConfigAutoatendimentoPage* page = abrir();
    ASSERT_NE(page, nullptr);
    marcar(QStringLiteral("Habilitar"));
    EXPECT_FALSE(item(QStringLiteral("Cartão"))->desabilitado());
    EXPECT_TRUE(page->controller().formChanged());
    // The POS is registered but not linked and there is no digital account, so the kiosk has no
    // way to charge.
    salvar();
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("É necessário habilitar pelo menos uma forma de pagamento.")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    EXPECT_TRUE(aberta());
    EXPECT_FALSE(salva()) << "nothing is stored";

    // Back from the picker without a choice changes nothing.
    tocar(QStringLiteral("Cartão"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PagamentoIntegradoPosSelecionarPage")), nullptr);
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PagamentoIntegradoPosSelecionarPage")) == nullptr; }));
    // The picker leaving the screen is not the end of the controller's flow; what follows its
    // close has to run before the link is checked.
    ScreenTest::settle();
    EXPECT_FALSE(page->controller().config().posSelecionado());

    tocar(QStringLiteral("Cartão"));
    auto* lista = ScreenTest::shownWhen<QListWidget>(QStringLiteral("Lista POS"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    // Row 0 is the POS registered above, the one entry in the list.
    ScreenTest::clickRow(lista, lista->model()->index(0, 0));
    // The choice reaches the settings when the flow resumes after the picker, so the test waits
    // for the link itself and then for the redraw.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return page->controller().config().posSelecionado(); }));
    ScreenTest::settle();
    EXPECT_EQ(item(QStringLiteral("Cartão"))->subtitulo(), QStringLiteral("POS: POS do balcão"));
    ASSERT_NE(ScreenTest::find(QStringLiteral("Desvincular")), nullptr);

    // Unlinking asks first; cancelled, the POS stays linked.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Desvincular")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    fotografar(QStringLiteral("config_autoatendimento_desvincular"));
    // Answers the dialog with false, which desvincularPos() takes as a refusal.
    Navigator::instance().popRoute(false);
    ScreenTest::settle();
    EXPECT_TRUE(page->controller().config().posSelecionado());
    fotografar(QStringLiteral("config_autoatendimento_pos"));

    // The same save that was refused above now passes, the linked POS being the one thing that
    // changed.
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    ASSERT_TRUE(salva());
    EXPECT_TRUE(salva()->habilitado);
    EXPECT_EQ(salva()->idConfigPagamentoIntegradoPos, QStringLiteral("pos-1"));
}

TEST_F(ConfigAutoatendimentoPageTest, PixEnabledOnItsOwnPageCountsAtTheSaveAndUnlinkingThePosIsConfirmed) {
    logar();
    vincularPos(QStringLiteral("pos-1"), QStringLiteral("POS do balcão"));
    // The kiosk starts out enabled and linked, so confirming the unlinking leaves it on with no
    // payment method, and PIX alone has to carry the save.
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, data_hora_criado, habilitado, "
                  "id_config_pagamento_integrado_pos) VALUES ('k', '2026-01-02T10:00:00.000', 1, 'pos-1')");
    ConfigAutoatendimentoPage* page = abrir();
    ASSERT_NE(page, nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Desvincular")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !page->controller().config().posSelecionado(); }));

    tocar(QStringLiteral("Pix"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixPdvConfig")), nullptr);
    // The PIX page here has no controls, so its effect is written straight to the database while
    // it is open. The controller reads the account again once the page closes, which is why this
    // comes before the pop.
    habilitarPixAutoatendimento();
    Navigator::instance().pop();
    // refresh() empties the subtitle when PIX is on for the kiosk, so an empty text means the
    // account was read again and redrawn. The item is tested for null as it is looked up anew on
    // each try.
    ASSERT_TRUE(ScreenTest::waitFor([] { return item(QStringLiteral("Pix")) && item(QStringLiteral("Pix"))->subtitulo().isEmpty(); }));

    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    EXPECT_TRUE(salva()->habilitado);
    EXPECT_TRUE(salva()->idConfigPagamentoIntegradoPos.isNull()) << "the unlinked POS is stored as none";
}

TEST_F(ConfigAutoatendimentoPageTest, AStoredPosThatIsNoLongerLinkedIsDroppedFromTheEditedSettings) {
    vincularPos(QStringLiteral("pos-1"), QStringLiteral("POS antigo"));
    // Marks the POS as deleted while keeping its row. No WHERE is needed, as it is the one POS in
    // the table.
    db()->execute("UPDATE config_pagamento_integrado_pos SET data_hora_deletado = '2026-01-03T10:00:00.000'");
    // The settings still name "pos-1", so the load meets an id whose POS is deleted.
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, data_hora_criado, habilitado, "
                  "id_config_pagamento_integrado_pos) VALUES ('k', '2026-01-02T10:00:00.000', 0, 'pos-1')");
    ConfigAutoatendimentoPage* page = abrir();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->controller().posSelecionado());
    // The id itself is cleared, not just the record: with the id kept, the card would show "POS:
    // Desconhecido" and offer to unlink it.
    EXPECT_TRUE(page->controller().config().idPos().isNull());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Desvincular")), nullptr);
}

TEST_F(ConfigAutoatendimentoPageTest, ProductsChosenOnTheMultiSelectionAreStoredAtOnceEvenWhenTheSettingsAreLeftUnsaved) {
    const auto salvar = [&](const QString& descricao, bool noAutoatendimento) {
        ProdutoDto p = novoProduto(descricao);
        p.exibidoNoAutoatendimento = noAutoatendimento;
        // Returns the stored product, whose id and last change date are compared further down.
        return produtoServiceCompleto()->saveOrUpdate(p);
    };
    const ProdutoDto cafe = salvar(QStringLiteral("Café"), true);
    const ProdutoDto suco = salvar(QStringLiteral("Suco"), false);
    const ProdutoDto bolo = salvar(QStringLiteral("Bolo"), false);
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(item(QStringLiteral("Produtos"))->subtitulo(), QStringLiteral("1 produto selecionado."));
    // Serves twice: the products entry does not respond while the kiosk is off, and the changed
    // switch is what makes leaving the page ask about discarding.
    marcar(QStringLiteral("Habilitar"));
    tocar(QStringLiteral("Produtos"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return selecao().aberta; }));
    const ProdutoSelecionarDto& dto = selecao().dto;
    EXPECT_EQ(dto.titulo, QStringLiteral("Autoatendimento"));
    EXPECT_EQ(dto.subtitulo, QStringLiteral("Selecione os produtos que aparecerão no Autoatendimento."));
    EXPECT_TRUE(dto.incluirProdutosCompostos);
    // Of the three products, one was stored with the kiosk flag, and the selection is handed that
    // one alone.
    ASSERT_EQ(dto.produtosSelecionados.size(), 1);
    EXPECT_TRUE(dto.produtosSelecionados.first()->selecionado() && dto.produtosSelecionados.first()->selecionadoInicial);

    // The page hands every row: the kiosk's product kept, one ticked, one left as it was.
    ProdutosSelecionar linhas{dto.produtosSelecionados.first(), std::make_shared<ProdutoSelecionarStore>(suco, true, false),
                              std::make_shared<ProdutoSelecionarStore>(bolo, false, false)};
    // The write has to finish before the page is popped, since the settings page is then expected
    // to show the new count.
    ScreenTest::await(selecao().onSave(linhas));
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([] {
        return item(QStringLiteral("Produtos")) && item(QStringLiteral("Produtos"))->subtitulo() == QStringLiteral("2 produtos selecionados.");
    }));
    const std::optional<ProdutoDto> boloLido = produtoServiceCompleto()->getById(bolo.base->id);
    // A write would have moved the last change date, so an equal date shows that the row was
    // skipped.
    EXPECT_EQ(boloLido->base->dataHoraUltimaAlteracao, bolo.base->dataHoraUltimaAlteracao) << "an unchanged row is not written";
    (void)cafe;

    // Leaving unsaved keeps the product choice.
    Navigator::instance().pop();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Btn descartar")), nullptr) << "the switch was changed";
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn descartar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    // The switch was discarded and no settings row was created, although the product flags stay
    // stored.
    EXPECT_FALSE(salva());
    QStringList nomes;
    // A new service is used so the names come from the database; they are sorted because the order
    // they are read in is not what is being tested.
    for (const ProdutoDto& p : ConfigAutoatendimentoService(std::make_shared<ConfigAutoatendimentoRepositoryLocal>(), nullptr,
                                                            produtoServiceCompleto())
                                   .getProdutosAutoatendimento())
        nomes << p.descricao;
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"Café", "Suco"}));
}

TEST_F(ConfigAutoatendimentoPageTest, WithNobodyLoggedInAnEnabledKioskAsksForAUserAndDecliningSavesNothing) {
    vincularPos(QStringLiteral("pos-1"), QStringLiteral("POS do balcão"));
    // The kiosk is enabled with a POS linked, so the payment rule is met and the lack of an
    // operator is what holds the save back.
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, data_hora_criado, habilitado, "
                  "opcoes_entrega_habilitadas, id_config_pagamento_integrado_pos) VALUES ('k', '2026-01-02T10:00:00.000', 1, 0, 'pos-1')");
    ASSERT_NE(abrir(), nullptr);
    // The stored value is 0, so this edit leaves a visible trace if the save goes through by
    // mistake.
    marcar(QStringLiteral("Habilitar opções de entrega"));
    salvar();
    QWidget* aviso = ScreenTest::shownWhen(QStringLiteral("AutoatendimentoNecessarioCriarUsuarioDialog"));
    ASSERT_NE(aviso, nullptr);
    // Closes the dialog without registering anyone; podeSalvar() then gets no positive answer and
    // refuses the save.
    DialogRoute::closeRouteOf(aviso);
    ScreenTest::settle();
    EXPECT_TRUE(aberta());
    // The row still holds the value it was seeded with, while the page stays open with the edit.
    EXPECT_FALSE(salva()->opcoesEntregaHabilitadas);
}

}  // namespace config_autoatendimento_page_test
