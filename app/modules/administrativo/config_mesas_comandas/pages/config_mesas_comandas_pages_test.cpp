/*
 * Drives the settings screens through their routes as an operator would, clicking and typing by
 * object name, then checks both what is shown and what was stored. Raiz supplies the bindings that
 * the mounted module reaches, and the fixture hands it over as the root module. Dialog handlers
 * are registered before the step that opens the dialog, because they do their work while it is
 * open. A test that saves waits for the page to disappear before it reads the stored data.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/components/grid_config_mesas_comandas.h"
#include "app/modules/administrativo/config_mesas_comandas/config_mesas_comandas_module.h"
#include "app/modules/administrativo/config_mesas_comandas/pages/numeros_config_page.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/config_taxa_servico/pages/config_taxa_servico_busca_page.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/services/comanda_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/mesa_config_sinc_service.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"

namespace config_mesas_comandas_pages_test {

// The settings module under the root bindings it reaches.
class Raiz : public Module {
public:
    // The services work on local repositories. VendaAtendimentoService and TaxaServicoService get
    // null as their second argument, so a screen under test that came to need that collaborator
    // would need a real one here.
    std::vector<Binding> binds() const override {
        return {
            Bind::lazySingleton<ConfigMesasComandasService>(As<IConfigMesasComandasService>{}),
            Bind::lazySingleton<VendaAtendimentoService>(As<IVendaAtendimentoService>{}, [](Injector&) {
                return std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                                                 std::make_shared<TaxaServicoRepositoryLocal>());
            }),
            Bind::lazySingleton<ConfiguracaoCatalogoRepositoryLocal>(),
            Bind::lazySingleton<TaxaServicoService>(As<ITaxaServicoService>{}, [](Injector&) {
                return std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
            }),
            Bind::instance<AppController>(std::make_shared<AppController>()),
            Bind::lazySingleton<MesaConfigSincService>(As<IMesaConfigSincService>{}, [](Injector&) {
                return std::make_shared<MesaConfigSincService>(std::make_shared<MesaConfigRepositoryLocal>());
            }),
            Bind::lazySingleton<ComandaConfigSincService>(As<IComandaConfigSincService>{}, [](Injector&) {
                return std::make_shared<ComandaConfigSincService>(std::make_shared<ComandaConfigRepositoryLocal>());
            }),
        };
    }
    // The blank home widget at "/" lies under the pushed pages, so a page that closes after saving
    // has something to return to. The module is mounted by prefix:
    // "/mesas_comandas_config/comanda_config" reaches its "comanda_config" route.
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/mesas_comandas_config"), std::make_shared<ConfigMesasComandasModule>())};
    }
};

// Runs routed screens on top of the database fixture. The helpers are static so that lambdas
// without a capture, such as those given to waitFor, can call them.
class ConfigMesasComandasPagesTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    // A null result from the lookup counts as not shown, so the answer is taken afresh on each
    // call and can be polled.
    static bool visivel(const QString& chave) { return ScreenTest::find(chave) != nullptr; }
    // On the box, as the operator ticks it.
    static void marcar(const QString& chave) {
        QWidget* caixa = ScreenTest::find(chave);
        // The assertion ends only this helper. The calling test goes on with the failure recorded,
        // which is why the message carries the widget's name.
        ASSERT_NE(caixa, nullptr) << chave.toStdString();
        // The click lands 8 pixels from the left edge at mid height, for example at (8, 12) on a
        // widget 24 high. Without a position QTest clicks the centre, and a check box stretched
        // wider than its text does not react there.
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
    }
    // Saves one picture per window size, with the size as suffix: "comanda_config" gives
    // "comanda_config_1366x768", "comanda_config_1024x768" and "comanda_config_768x1366". The wait
    // after each resize lets the layout follow before the picture is taken.
    static void fotografar(const QString& nome) {
        for (const auto& [tamanho, sufixo] : {std::pair{ScreenTest::kLandscape, "1366x768"}, std::pair{QSize(1024, 768), "1024x768"},
                                              std::pair{QSize(768, 1366), "768x1366"}}) {
            Navigator::instance().mainWindow()->resize(tamanho);
            ScreenTest::settle();
            ScreenTest::saveScreenshot(nome + QLatin1Char('_') + QString::fromLatin1(sufixo));
        }
        // The last picture leaves the window 768 wide. Going back to landscape keeps the following
        // steps, such as the click on "Salvar", independent of the pictures.
        Navigator::instance().mainWindow()->resize(ScreenTest::kLandscape);
    }
};

TEST_F(ConfigMesasComandasPagesTest, TheSettingsFollowTheSwitchAndTheModeAndSaveTheLimitTypedFromTheCents) {
    Modular::instance().pushNamed(QStringLiteral("/mesas_comandas_config/"));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("Habilitar")));
    // The load fills the fields once more when it has ended: done before anything is typed, as
    // an operator's typing comes long after it.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("ConfigMesasComandasPage"))),
              (QStringList{"card", "card", "card", "card"}))
        << "the shared settings cards";
    auto* comandas = ScreenTest::find<QRadioButton>(QStringLiteral("Radio Comandas"));
    ASSERT_NE(comandas, nullptr);
    // With nothing stored yet the switch is off and the page stands in table mode, so the link to
    // the tables is the one on show.
    EXPECT_FALSE(comandas->isEnabled()) << "the mode waits for the switch";
    EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("Limitar consumo por atendimento"))->isChecked());
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Limite de consumo"))->isEnabled());
    EXPECT_TRUE(visivel(QStringLiteral("Configurar mesas")));
    EXPECT_FALSE(visivel(QStringLiteral("Configurar comandas")));

    // The switch has to be ticked first: the radio button is disabled until then and would ignore
    // the click.
    marcar(QStringLiteral("Habilitar"));
    ASSERT_TRUE(comandas->isEnabled());
    marcar(QStringLiteral("Radio Comandas"));
    EXPECT_FALSE(visivel(QStringLiteral("Configurar mesas")));
    EXPECT_TRUE(visivel(QStringLiteral("Configurar comandas")));
    EXPECT_TRUE(visivel(QStringLiteral("Solicitar localização da comanda")));
    // The same button is kept across the next tick, which shows that it is enabled in place by the
    // location check box.
    auto* mesasDaLocalizacao = ScreenTest::find<QPushButton>(QStringLiteral("Configurar mesas da localização"));
    ASSERT_NE(mesasDaLocalizacao, nullptr);
    EXPECT_FALSE(mesasDaLocalizacao->isEnabled());
    marcar(QStringLiteral("Solicitar localização da comanda"));
    EXPECT_TRUE(mesasDaLocalizacao->isEnabled());

    marcar(QStringLiteral("Limitar consumo por atendimento"));
    // The lookup by name finds the inner input. The form field around it is its parent, and that
    // is the object that holds the error text.
    auto* limite = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(QStringLiteral("Limite de consumo"))->parentWidget());
    ASSERT_NE(limite, nullptr);
    // Digits count as cents, so the last entry, 1 followed by 14 zeros, means 1.000.000.000.000,00
    // and lies just above the limit of 999.999.999.999. Empty text and zero have messages of their
    // own.
    const struct {
        QString digitado;
        QString erro;
    } recusados[] = {{QString(), "Campo obrigatório"},
                     {"0", "O valor deve ser maior que 0"},
                     {"100000000000000", "O valor máximo é 999.999.999.999"}};
    for (const auto& r : recusados) {
        digitar(QStringLiteral("Limite de consumo"), r.digitado);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        EXPECT_EQ(limite->shownError(), r.erro) << r.digitado.toStdString();
        // A refused save must leave the page open, otherwise the next round would have no field to
        // type into.
        EXPECT_TRUE(visivel(QStringLiteral("ConfigMesasComandasPage")));
    }
    // One digit after the 15 of the last refused entry gives 0,01, so typing replaces the old text
    // instead of adding to it. The error goes away with the typing, before another save is tried.
    digitar(QStringLiteral("Limite de consumo"), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("Limite de consumo")), QStringLiteral("0,01"));
    EXPECT_TRUE(limite->shownError().isEmpty()) << "0,01 is accepted";
    digitar(QStringLiteral("Limite de consumo"), QStringLiteral("125"));
    EXPECT_EQ(texto(QStringLiteral("Limite de consumo")), QStringLiteral("1,25"));
    fotografar(QStringLiteral("config_mesas_comandas"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // The page closes once the save has gone through. Reading the settings straight after the
    // click could come too early.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !visivel(QStringLiteral("ConfigMesasComandasPage")); }));
    // The settings are read through a service built here and not through the page's controller, so
    // unsaved screen state cannot satisfy the checks.
    const std::optional<ConfigMesasComandasDto> salva = ConfigMesasComandasService().get();
    ASSERT_TRUE(salva);
    EXPECT_TRUE(salva->habilitado);
    EXPECT_EQ(salva->tipoAtendimento, EnumTipoAtendimentoConfig::comandas);
    EXPECT_TRUE(salva->pedirLocalizacao);
    // The digits 125 were shown as 1,25 and must be stored as 1.25, a value that a double holds
    // exactly, so plain equality is enough.
    EXPECT_EQ(salva->limiteConsumo, (LimiteConsumoAtendimentoDto{true, 1.25}));
}

TEST_F(ConfigMesasComandasPagesTest, TabsAddedByARangeShowAsBlueCardsAndAreWrittenOnSave) {
    Modular::instance().pushNamed(QStringLiteral("/mesas_comandas_config/comanda_config"));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ComandaConfigPage")));
    // NumerosConfigPage shows this label only when the list is empty and no longer loading, so its
    // appearance also tells that the load has ended.
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("Nenhum número cadastrado")); }));
    ScreenTest::whenShown(QStringLiteral("RangeMesasComandasDialog"), [](QWidget*) {
        auto* final_ = qobject_cast<NumericUpDownFormFieldWidget*>(ScreenTest::find(QStringLiteral("Final"))->parentWidget());
        ASSERT_NE(final_, nullptr);
        EXPECT_EQ(final_->value(), 1.0) << "an empty list starts at 1";
        // Only the last number is typed. The first keeps its preset 1, so the confirmed range is 1
        // to 20 and gives 20 cards.
        digitar(QStringLiteral("Final"), QStringLiteral("20"));
        ScreenTest::saveScreenshot(QStringLiteral("comanda_config_adicionar"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar faixa")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar comandas")));
    ASSERT_TRUE(ScreenTest::settle());
    // The cards are already there before the save, since the page redraws from its controller
    // whenever the numbers change.
    auto* grid = ScreenTest::find<GridConfigMesasComandas>(QStringLiteral("GridConfigMesasComandas"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->textos().size(), 20);
    EXPECT_EQ(grid->textos().first(), QStringLiteral("1"));
    EXPECT_EQ(grid->cores().first(), QColor(0, 133, 255));
    fotografar(QStringLiteral("comanda_config"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !visivel(QStringLiteral("ComandaConfigPage")); }));
    EXPECT_EQ(ComandaConfigService().getAll().size(), 20);
}

TEST_F(ConfigMesasComandasPagesTest, OpenedToRegisterTheTablesListPresetsTheNextNumberAndRemovesARangeOnScreen) {
    MesaConfigService mesas;
    // Stored before the page opens so that its load finds them. The gap matters: the next number
    // offered is 8, one above the last, and not the free 3.
    for (int n : {1, 2, 7}) mesas.saveOrUpdate(MesaConfigDto(std::nullopt, n));
    // Reads the value of the field around the named input. A parent of another type gives -1,
    // which matches none of the expected numbers.
    const auto valorDe = [](const QString& campo) {
        auto* f = qobject_cast<NumericUpDownFormFieldWidget*>(ScreenTest::find(campo)->parentWidget());
        return f ? f->value() : -1.0;
    };
    // Registered before the route is pushed, because with "abrirCadastro" the page opens the
    // dialog by itself as soon as the numbers are loaded.
    ScreenTest::whenShown(QStringLiteral("RangeMesasComandasDialog"), [&](QWidget*) {
        EXPECT_EQ(valorDe(QStringLiteral("Inicial")), 8.0);
        EXPECT_EQ(valorDe(QStringLiteral("Final")), 8.0);
        // 9 is above the preset 8 of the last number, which would leave the range upside down if
        // the last number stayed where it was.
        digitar(QStringLiteral("Inicial"), QStringLiteral("9"));
        EXPECT_EQ(valorDe(QStringLiteral("Final")), 9.0) << "the last number follows the first up";
        // Closing the route without confirming gives the page no range, so it returns before
        // reaching its controller.
        DialogRoute::closeRouteOf(ScreenTest::find(QStringLiteral("Inicial")));
    });
    Modular::instance().pushNamed(QStringLiteral("/mesas_comandas_config/mesa_config"), {{QStringLiteral("abrirCadastro"), true}});
    ASSERT_TRUE(ScreenTest::settle());
    auto* grid = ScreenTest::find<GridConfigMesasComandas>(QStringLiteral("GridConfigMesasComandas"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->textos(), (QStringList{"1", "2", "7"})) << "a dismissed dialog adds nothing";
    EXPECT_EQ(grid->cores().first(), QColor(27, 164, 43));

    ScreenTest::whenShown(QStringLiteral("RangeMesasComandasDialog"), [&](QWidget*) {
        EXPECT_EQ(valorDe(QStringLiteral("Inicial")), 1.0);
        // The range 2 to 7 also covers 3 to 6, which are not in the list. Just 2 and 7 go and 1
        // stays.
        digitar(QStringLiteral("Inicial"), QStringLiteral("2"));
        digitar(QStringLiteral("Final"), QStringLiteral("7"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar faixa")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Remover mesas")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(grid->textos(), QStringList{"1"});
    // The removal lives in the page's controller until "Salvar" is clicked, and this test never
    // clicks it, so all three stored rows remain.
    EXPECT_EQ(mesas.getAll().size(), 3) << "nothing is written before the save";
}

TEST_F(ConfigMesasComandasPagesTest, AFeeTypedFromTheCentsIsStoredExactlyAndListedInItsUnit) {
    Modular::instance().pushNamed(QStringLiteral("/mesas_comandas_config/taxa_servico/"));
    auto* lista = ScreenTest::shownWhen<ConfigTaxaServicoBuscaPage>(QStringLiteral("ConfigTaxaServicoBuscaPage"));
    ASSERT_NE(lista, nullptr);
    const struct {
        const char* nome;
        const char* tipo;
        const char* digitado;
        const char* mostrado;
        double guardado;
        // Each case follows one value through typing, display, storage and list: 1250 is shown as
        // 12,50, stored as 12.5 and listed as an amount. That text has a no-break space after the
        // currency sign, and one with a plain space would not compare equal.
        QString naLista;
    } casos[] = {
        {"Serviço", "Percentual", "1000", "10,00", 10.0, QStringLiteral("10,00%")},
        {"Couvert", "Valor monetário", "1250", "12,50", 12.5, QStringLiteral("R$") + QChar(0xA0) + QStringLiteral("12,50")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Modular::instance().pushNamed(QStringLiteral("/mesas_comandas_config/taxa_servico/adicionar"));
        // The wait comes before any typing, so the load cannot overwrite what is entered.
        ASSERT_TRUE(formLoaded(QStringLiteral("ConfigTaxaServicoCadastroPage")));
        EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("ConfigTaxaServicoCadastroPage"))),
                  (QStringList{"card", "card", "card"}))
            << "the shared settings cards";
        // Key by key, the accented letters too.
        auto* nome = ScreenTest::find<QLineEdit>(QStringLiteral("Nome"));
        ASSERT_NE(nome, nullptr);
        // The line edit inserts the text of the event, so the key code does not matter. Decoding
        // from UTF-8 first makes "ç" a single character and not two bytes.
        for (const QChar letra : QString::fromUtf8(c.nome))
            QTest::sendKeyEvent(QTest::Click, nome, Qt::Key_unknown, QString(letra), Qt::NoModifier);
        // The unit's label is also the object name of its button, so one string in the table
        // serves for both.
        marcar(QString::fromUtf8(c.tipo));
        digitar(QStringLiteral("Valor"), QString::fromUtf8(c.digitado));
        EXPECT_EQ(texto(QStringLiteral("Valor")), QString::fromUtf8(c.mostrado));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !visivel(QStringLiteral("ConfigTaxaServicoCadastroPage")); }));
        const std::optional<TaxaServicoDto> guardada = TaxaServicoRepositoryLocal().getByDescription(QString::fromUtf8(c.nome));
        ASSERT_TRUE(guardada);
        // 10.0 and 12.5 are exact in binary, so the comparison needs no tolerance and would reveal
        // any rounding on the way to the database.
        EXPECT_EQ(guardada->valor, c.guardado);
        // The list entry is built directly from the stored row, so its text is checked without
        // looking for the row on screen.
        EXPECT_EQ(ConfigTaxaServicoBuscaPage::item(*guardada).tile.trailing, c.naLista);
    }
}

}  // namespace config_mesas_comandas_pages_test
