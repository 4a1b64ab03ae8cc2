#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_cadastro_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/modules/administrativo/impressora_config/testdata/impressao_screen_test.h"
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_busca_controller.h"
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_busca_page.h"
#include "app/modules/administrativo/ponto_impressao_config/testdata/ponto_impressao_config_sinc_gravada.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/exceptions/ponto_impressao_exception.h"
#include "app/shared/api/vinculacao_api.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/http/http_client.h"
#include "testing/escpos_decoder.h"
#include "testing/flow_testing.h"
#include "testing/network_printer_capture.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace ponto_impressao_config_pages_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Uses the description as the id too. Tests that need a row's own id pass that id first and then
// overwrite descricao, as with "coz" and "Cozinha".
PontoImpressaoConfigDto ponto(const QString& descricao, const QString& servidor, const QString& porta, bool imprime) {
    PontoImpressaoConfigDto p;
    p.base.id = descricao;
    p.descricao = descricao;
    p.servidor = servidor;
    p.porta = porta;
    p.impressaoHabilitada = imprime;
    return p;
}

// The print-point screens as the settings menu opens them.
class PontoImpressaoConfigPagesTest : public ImpressaoScreenTest {
protected:
    // Waits until the list shows an item with this key, in the form that item() builds: "Ponto "
    // and the description, such as "Ponto Bar".
    static PontoImpressaoConfigBuscaPage* lista(const QString& chave) {
        return RoutedScreenTest::listaMostrando<PontoImpressaoConfigBuscaPage>(QStringLiteral("PontoImpressaoConfigBuscaPage"), chave);
    }
    // The page counts as shown only once its "Nome" field can be found, so a test does not type
    // into a form still being built.
    static QWidget* cadastro() {
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("PontoImpressaoConfigCadastroPage"),
                                              [](QWidget*) { return ScreenTest::find(QStringLiteral("Nome")) != nullptr; });
    }
    // The descriptions in the order the list shows them, so a comparison checks sorting as well as
    // content.
    static QStringList titulos(PontoImpressaoConfigBuscaPage* page) {
        QStringList t;
        for (const PontoImpressaoConfigDto& p : page->filtered()) t << p.descricao;
        return t;
    }
};

TEST(PontoImpressaoConfigBuscaTest, SearchWordsMustEachBeFoundInNameServerOrPortWhateverTheirAccents) {
    // Built without a service, since this test only calls where() and sort() on a list held in
    // memory.
    PontoImpressaoConfigBuscaController c(nullptr);
    const QList<PontoImpressaoConfigDto> pontos{ponto("Cozinha quente", "192.168.0.10", "9100", true),
                                                ponto("Bar", "192.168.0.11", "9101", false),
                                                ponto("Confeitaria São João", "10.0.0.5", "9100", true)};
    // Returns the matching descriptions in the order where() gives them, so the expectations below
    // also fix that order.
    const auto nomes = [&](const QString& texto) {
        QStringList n;
        for (const auto& p : c.where(pontos, texto)) n << p.descricao;
        return n;
    };
    EXPECT_EQ(nomes("cozinha 9100"), QStringList{"Cozinha quente"});
    EXPECT_EQ(nomes("9100 10.0"), QStringList{"Confeitaria São João"}) << "both words, in different fields";
    EXPECT_EQ(nomes("SAO joão"), QStringList{"Confeitaria São João"});
    // A text of blanks holds no words to look for, so all three points come back in their first
    // order.
    EXPECT_EQ(nomes("   "), (QStringList{"Cozinha quente", "Bar", "Confeitaria São João"}));
    QList<PontoImpressaoConfigDto> ordenados = pontos;
    c.sort(ordenados);
    EXPECT_EQ(ordenados.first().descricao, QStringLiteral("Bar"));

    const DefaultListTile ligado = PontoImpressaoConfigBuscaPage::item(pontos.first()).tile;
    EXPECT_EQ(ligado.subtitle, QStringLiteral("Servidor: 192.168.0.10:9100"));
    EXPECT_FALSE(ligado.badge.isEmpty());
    // A copy with printing off, changed step by step: first no subtitle and no badge, then the
    // monitor enabled without a link, which still gives none, and at last a link id, which brings
    // the badge even though the point does not print.
    PontoImpressaoConfigDto bar = pontos.at(1);
    EXPECT_TRUE(PontoImpressaoConfigBuscaPage::item(bar).tile.subtitle.isEmpty());
    EXPECT_TRUE(PontoImpressaoConfigBuscaPage::item(bar).tile.badge.isEmpty());
    bar.monitorKdsHabilitado = true;
    EXPECT_TRUE(PontoImpressaoConfigBuscaPage::item(bar).tile.badge.isEmpty()) << "enabled but not linked";
    bar.monitorKdsIdVinculacao = QStringLiteral("L-1");
    EXPECT_FALSE(PontoImpressaoConfigBuscaPage::item(bar).tile.badge.isEmpty());
}

// A failed print inside a stepper offers the settings that fix it, on a router that never
// opened them before: the printer's for a printer problem, the point's own page (with its
// name) for a print point's; their back button returns to the stepper.
TEST_F(PontoImpressaoConfigPagesTest, AFailedPrintStepOpensTheSettingsThatFixItAndBackReturnsToTheStepper) {
    // One failure to provoke, with the button the stepper should offer for it and the page that
    // button should open.
    struct Caso {
        const char* nome;
        std::function<void()> imprimir;
        QString botao;
        QString pagina;
    };
    // The second exception carries the point that failed. That is where the opened page gets its
    // name from, checked below as "Cozinha"; the database holds no such row in this test.
    const Caso casos[] = {
        {"printer", [] { throw PrinterNotConfiguredException(); }, QStringLiteral("CONFIG. IMPRESSORA"),
         QStringLiteral("ImpressoraConfigPage")},
        {"print point",
         [] { throw PontoImpressaoException(QStringLiteral("Sem comunicação."), ponto("Cozinha", "10.0.0.9", "9100", true)); },
         QStringLiteral("CONFIG. PONTO DE IMPRESSÃO"), QStringLiteral("PontoImpressaoConfigCadastroPage")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The task is kept and not awaited, because the stepper stays open on its failed step
        // while the test works through it.
        QCoro::Task<> stepper = StepperLoadingDialog::show(window->currentPage(), {std::make_shared<StepImpressora>(caso.imprimir)});
        QAbstractButton* configurar = nullptr;
        // The assignment inside the condition keeps the button found by the last poll. Waiting for
        // it to be enabled as well avoids a click that would do nothing.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return (configurar = ScreenTest::findButton(caso.botao)) && configurar->isEnabled(); }));
        ScreenTest::click(configurar);
        QWidget* pagina = ScreenTest::shownWhen<QWidget>(caso.pagina);
        ASSERT_TRUE(pagina);
        // Only the print point case has a name to check; the printer's settings page skips this
        // step.
        if (caso.pagina == QStringLiteral("PontoImpressaoConfigCadastroPage"))
            EXPECT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Nome")) == QStringLiteral("Cozinha"); }));
        QWidget* voltar = nullptr;
        // Searches all back buttons under the page and keeps a visible one, since a hidden widget
        // with the same name could not be clicked by the operator.
        for (QWidget* w : pagina->findChildren<QWidget*>(QStringLiteral("AppBarBack")))
            if (w->isVisible()) voltar = w;
        ASSERT_TRUE(voltar);
        ScreenTest::click(voltar);
        EXPECT_TRUE(ScreenTest::waitFor([&] { return !ScreenTest::find(caso.pagina); }));
        // The page being gone is not enough: the top dialog has to be the one that contains the
        // button, which shows that going back uncovered the stepper instead of closing it too.
        DialogRoute* topo = Navigator::instance().topDialog();
        ASSERT_TRUE(topo);
        EXPECT_TRUE(topo->isAncestorOf(ScreenTest::findButton(caso.botao)));
        // Clears the stepper before the next case, whose button search and top dialog check would
        // otherwise meet the old one.
        closeOpenDialogs();
        ASSERT_TRUE(ScreenTest::settle());
    }
}

TEST_F(PontoImpressaoConfigPagesTest, ANewKitchenPointIsTestedSavedAndListedInItsPlace) {
    // Receives the test print over the network, and its port is typed into the form below, so the
    // form's own values lead the print here.
    NetworkPrinterCapture cozinha;
    // An existing point lets the test wait for a filled list first and later check that the new
    // one is placed after it.
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, data_hora_criado, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada) "
                  "VALUES ('bar', '2026-01-01T00:00:00.000', 'Bar', '10.0.0.9', '9100', 80, 0, 48, 0)");
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/ponto_impressao_config"));
    PontoImpressaoConfigBuscaPage* page = lista(QStringLiteral("Ponto Bar"));
    ASSERT_NE(page, nullptr);
    // The first function opens the form through the list's add button, and the second works on it
    // once it is shown.
    naPagina(QStringLiteral("PontoImpressaoConfigCadastroPage"), [] { ScreenTest::click(ScreenTest::find(QStringLiteral("FAB"))); },
             [&](QWidget*) {
                 ASSERT_NE(cadastro(), nullptr);
                 EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr) << "a new point cannot be deleted";
                 EXPECT_TRUE(ScreenTest::find<QPushButton>(QStringLiteral("Produtos"))->text().contains(
                     QStringLiteral("Nenhum produto selecionado.")));
                 // The monitor is still off on a new point, and refresh() disables linking in that
                 // state.
                 EXPECT_FALSE(ScreenTest::find<QPushButton>(QStringLiteral("VINCULAR"))->isEnabled());
                 digitar(QStringLiteral("Nome"), QStringLiteral("Cozinha"));
                 ScreenTest::click(ScreenTest::find(QStringLiteral("Habilitar impressão")));
                 digitar(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
                 // Takes a picture of the half filled form at three window sizes. The last one,
                 // kLandscape, is the size the rest of the test goes on with.
                 for (const QSize tamanho : {QSize(1024, 768), QSize(768, 1366), ScreenTest::kLandscape}) {
                     ScreenTest::showAt(window.get(), tamanho);
                     ScreenTest::saveScreenshot(QStringLiteral("ponto_impressao_cadastro_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
                 }
                 // This first save is meant to fail: printing is on and the port is still empty,
                 // so the form stays open with the error on that field.
                 clicarSalvar();
                 // The object name belongs to the inner editor, while the error text is read from
                 // the form field around it, hence the step to the parent.
                 auto* porta = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(QStringLiteral("Porta"))->parentWidget());
                 EXPECT_EQ(porta->shownError(), QStringLiteral("Campo obrigatório")) << "printing on needs the port";
                 digitar(QStringLiteral("Porta"), QString::number(cozinha.porta()));
                 ScreenTest::click(ScreenTest::find(QStringLiteral("Imprimir teste")));
                 // The print leaves the application through a real connection, so the test waits
                 // up to 15 seconds for the one job. An assert is used because the next line reads
                 // the first job.
                 ASSERT_TRUE(ScreenTest::waitFor([&] { return cozinha.jobs().size() == 1; }, 15000));
                 EXPECT_TRUE(EscPosDecoder::linhas(cozinha.jobs().first()).join('\n').contains(QStringLiteral("Produto para teste")));
                 // The loading dialog may outlast the arrival of the job, and the save should not
                 // be clicked while a dialog is still on top.
                 ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); });
                 clicarSalvar();
             });
    page = lista(QStringLiteral("Ponto Cozinha"));
    ASSERT_NE(page, nullptr);
    // "Bar" comes before "Cozinha", so the new point is at index 1, which the tile check below
    // relies on.
    EXPECT_EQ(titulos(page), (QStringList{"Bar", "Cozinha"}));
    const DefaultListTile tile = PontoImpressaoConfigBuscaPage::item(page->filtered().at(1)).tile;
    EXPECT_EQ(tile.subtitle, QStringLiteral("Servidor: 127.0.0.1:") + QString::number(cozinha.porta()));
    ScreenTest::saveScreenshot(QStringLiteral("ponto_impressao_lista"));
}

TEST_F(PontoImpressaoConfigPagesTest, SubstituirMovesAProductHereAndCancelarChangesNothing) {
    // Built with "bar" as description to get the row's id, then renamed. The same is done for
    // "coz" further down.
    PontoImpressaoConfigDto bar = ponto("bar", "10.0.0.9", "9100", false);
    bar.descricao = QStringLiteral("Bar");
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, data_hora_criado, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada) VALUES "
                  "('bar', '2026-01-01T00:00:00.000', 'Bar', '10.0.0.9', '9100', 80, 0, 48, 0), "
                  "('coz', '2026-01-01T00:00:00.000', 'Cozinha', '10.0.0.8', '9100', 80, 0, 48, 0)");
    ProdutoDto chopp = novoProduto(QStringLiteral("Chopp"));
    // Binds the product to the other point before it is stored. This is what makes choosing it for
    // "Cozinha" a conflict.
    chopp.pontoImpressao = bar;
    // Continues with the product as returned by the save, because conflicts are matched by base id
    // and the chosen line must have the stored one.
    chopp = salvar(chopp);
    PontoImpressaoConfigDto cozinha = ponto("coz", "10.0.0.8", "9100", false);
    cozinha.descricao = QStringLiteral("Cozinha");
    cozinha.base.dataHoraCriado = QDateTime::currentDateTime();
    naPagina(QStringLiteral("PontoImpressaoConfigCadastroPage"),
             [cozinha] {
                 Modular::instance().pushNamed(QStringLiteral("/configuracoes/ponto_impressao_config/atualizar"),
                                               {{QStringLiteral("dto"), QVariant::fromValue(cozinha)}});
             },
             [&](QWidget* tela) {
                 ASSERT_NE(cadastro(), nullptr);
                 QPointer<PontoImpressaoConfigCadastroPage> page(qobject_cast<PontoImpressaoConfigCadastroPage*>(tela));
                 ASSERT_TRUE(page);
                 // Waits for the controller to load the products of other points. With that list
                 // still empty, produtosEscolhidos() would find no conflict and the dialog this
                 // test answers would never open.
                 ASSERT_TRUE(ScreenTest::waitFor([page] { return !page->controller().produtosOutroPontoImpressao().isEmpty(); }));
                 // Registers the answer first and then runs the choice to its end, calling
                 // produtosEscolhidos() directly instead of going through the selection page. The
                 // button is looked up by object name and, failing that, by its text.
                 const auto escolher = [&](const char* botao) {
                     ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [botao](QWidget* dialogo) {
                         ScreenTest::saveScreenshot(QStringLiteral("ponto_impressao_substituir"));
                         QWidget* alvo = dialogo->findChild<QWidget*>(QString::fromUtf8(botao));
                         if (!alvo) alvo = ScreenTest::findButton(QString::fromUtf8(botao));
                         ScreenTest::click(alvo);
                     });
                     // The line has to be ticked and count as modified: an unmodified one is
                     // filtered out before conflicts are looked for, and an unticked one never
                     // conflicts.
                     return ScreenTest::await(PontoImpressaoConfigCadastroPage::produtosEscolhidos(
                         page, {std::make_shared<ProdutoSelecionarStore>(chopp, true, false)}));
                 };
                 // The refusal comes out as an exception, and the count below is still zero
                 // because it is thrown before the controller is updated.
                 EXPECT_THROW(escolher("CANCELAR"), OperationCanceledException);
                 EXPECT_TRUE(ScreenTest::find<QPushButton>(QStringLiteral("Produtos"))->text().contains(
                     QStringLiteral("Nenhum produto selecionado.")));
                 // The same choice again, now accepted. It shows that the earlier refusal left
                 // nothing behind that would block a second try.
                 escolher("Btn substituir");
                 EXPECT_TRUE(ScreenTest::find<QPushButton>(QStringLiteral("Produtos"))->text().contains(
                     QStringLiteral("1 produto selecionado.")));
                 clicarSalvar();
             });
    // The move reaches the database only with the form's save: the product that was bound to 'bar'
    // now points to 'coz'.
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE id_config_ponto_impressao = 'coz'"), 1);
}

TEST_F(PontoImpressaoConfigPagesTest, LinkingWithoutTheCentralisedBaseAsksToEnableItAndSendsNothing) {
    PontoImpressaoConfigDto cozinha = ponto("coz", "10.0.0.8", "9100", false);
    cozinha.descricao = QStringLiteral("Cozinha");
    cozinha.base.dataHoraCriado = QDateTime::currentDateTime();
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, data_hora_criado, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada) VALUES "
                  "('coz', '2026-01-01T00:00:00.000', 'Cozinha', '10.0.0.8', '9100', 80, 0, 48, 0)");
    naPagina(QStringLiteral("PontoImpressaoConfigCadastroPage"),
             [cozinha] {
                 Modular::instance().pushNamed(QStringLiteral("/configuracoes/ponto_impressao_config/atualizar"),
                                               {{QStringLiteral("dto"), QVariant::fromValue(cozinha)}});
             },
             [](QWidget*) {
                 ASSERT_NE(cadastro(), nullptr);
                 // Ticking the monitor is what enables the code field and the button, so it has to
                 // come before any typing.
                 ScreenTest::click(ScreenTest::find(QStringLiteral("Habilitar Zevedar od Uzoduva")));
                 ASSERT_TRUE(ScreenTest::find<QPushButton>(QStringLiteral("VINCULAR"))->isEnabled());
                 ScreenTest::type(ScreenTest::find(QStringLiteral("Código de vinculação")), QStringLiteral("ab12"));
                 // Typed in small letters and read back in capitals, with the cursor after the
                 // fourth character, as the field's change handler leaves it.
                 EXPECT_EQ(texto(QStringLiteral("Código de vinculação")), QStringLiteral("AB12"));
                 EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("Código de vinculação"))->cursorPosition(), 4);
                 // Tells whether the dialog really appeared. Waiting only for no dialog on top
                 // could succeed before it had even opened.
                 bool avisou = false;
                 ScreenTest::whenShown(QStringLiteral("HabilitarBaseDialog"), [&avisou](QWidget* dialogo) {
                     avisou = true;
                     ScreenTest::saveScreenshot(QStringLiteral("ponto_impressao_habilitar_base"));
                     // Closes the dialog without giving an answer, which vincular() treats like a
                     // refusal: it returns before the link is tried.
                     DialogRoute::closeRouteOf(dialogo->findChildren<QWidget*>().first());
                 });
                 ScreenTest::click(ScreenTest::find(QStringLiteral("VINCULAR")));
                 EXPECT_TRUE(ScreenTest::waitFor([&avisou] { return avisou && !Navigator::instance().topDialog(); }));
                 EXPECT_EQ(ScreenTest::find(QStringLiteral("dialog error")), nullptr) << "no request, no failure";
                 clicarSalvar();
             });
    // The save still works after the abandoned link: the monitor is stored as enabled and the link
    // id stays null, so the typed code was not mistaken for a link.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE id_config_ponto_impressao = 'coz' AND "
                    "monitor_kds_habilitado = 1 AND monitor_kds_id_vinculacao IS NULL"),
              1);
}

// The kitchen display link against the linking service's stand-in, with the print points'
// exchange with the centralised base recorded: bound here as the application will bind it.
class PontoImpressaoConfigVinculacaoTest : public PontoImpressaoConfigPagesTest {
protected:
    // The application's root module with one more binding, which gives out the recorder as the
    // print points' sync service.
    class ComSincronizacao : public RootModule {
    public:
        ComSincronizacao(std::shared_ptr<AppController> app, std::shared_ptr<PontoImpressaoConfigSincGravada> sinc)
            : RootModule(std::move(app)), sinc_(std::move(sinc)) {}
        std::vector<Binding> binds() const override {
            std::vector<Binding> binds = RootModule::binds();
            // Binds this very instance instead of letting one be created, so the fixture can read
            // in sinc what the application sent.
            binds.push_back(Bind::instance(sinc_, As<IPontoImpressaoConfigSincService>{}));
            return binds;
        }

    private:
        std::shared_ptr<PontoImpressaoConfigSincGravada> sinc_;
    };
    // Both arguments are fixture members. The recorder is created with the fixture itself, so it
    // exists whenever this is called.
    std::shared_ptr<Module> rootModule() override { return std::make_shared<ComSincronizacao>(app, sinc); }

    // The base SetUp comes first because the steps below use app and db(). The service's address,
    // key and certificate are in place before a test opens a page.
    void SetUp() override {
        PontoImpressaoConfigPagesTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(servico.certificateAuthorityPem());
        endereco.set(servico.vinculacaoUrl().toUtf8());
        chave.set(OskelApiServer::kVinculacaoKey);
        servico.serveAppLinking(LoopbackResponse::of(200, R"({"data":{"idVinculacaoAplicativo":"L-1"}})"));
        // The company's document number and name are part of the link request, and the expected
        // body in the last test repeats these values.
        DadosEmpresaDto empresa;
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        empresa.nome = QStringLiteral("Pão Quente");
        app->setDadosEmpresa(empresa);
        // The row has the monitor enabled and no link id, so the form opens on the code field with
        // linking already possible. The dto below repeats these values, as the page is opened from
        // the dto.
        db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, data_hora_criado, descricao, servidor, "
                      "porta, tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada, "
                      "monitor_kds_habilitado) VALUES ('coz', '2026-01-01T00:00:00.000', 'Cozinha', '10.0.0.8', '9100', 80, 0, "
                      "48, 0, 1)");
        cozinha = ponto("coz", "10.0.0.8", "9100", false);
        cozinha.descricao = QStringLiteral("Cozinha");
        cozinha.base.dataHoraCriado = QDateTime::currentDateTime();
        cozinha.monitorKdsHabilitado = true;
    }
    QList<LoopbackRequest> pedidos() const {
        QList<LoopbackRequest> vinculacoes;
        for (const LoopbackRequest& r : servico.requests())
            if (r.path == OskelApiServer::vinculacaoPathOf(QStringLiteral("v1/vinculacao-aplicativo"))) vinculacoes << r;
        return vinculacoes;
    }
    void abrir() const {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/ponto_impressao_config/atualizar"),
                                      {{QStringLiteral("dto"), QVariant::fromValue(cozinha)}});
    }
    // Clears the field first, so the code sent is the one given here, and then uses the button as
    // an operator would. It does not wait for the result.
    static void vincular(const QString& codigo) {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código de vinculação"));
        campo->clear();
        ScreenTest::type(campo, codigo);
        ScreenTest::click(ScreenTest::find(QStringLiteral("VINCULAR")));
    }
    // Visibility has to be tested because the label exists from the start on the hidden face of
    // the stack; finding it alone would not mean the point is linked.
    static bool vinculado() {
        auto* cartao = ScreenTest::find<QLabel>(QStringLiteral("Vinculado"));
        return cartao && cartao->isVisible() && cartao->text() == QStringLiteral("Vinculado ao Zevedar od Uzoduva");
    }

    OskelApiServer servico;
    ScopedEnvironmentVariable endereco{VinculacaoApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{VinculacaoApi::kKeySetting};
    std::shared_ptr<PontoImpressaoConfigSincGravada> sinc = std::make_shared<PontoImpressaoConfigSincGravada>();
    PontoImpressaoConfigDto cozinha;
};

TEST_F(PontoImpressaoConfigVinculacaoTest, WithTheBaseOffTheLinkAsksToEnableItAndNothingIsSent) {
    naPagina(QStringLiteral("PontoImpressaoConfigCadastroPage"), [this] { abrir(); }, [](QWidget*) {
        ASSERT_NE(cadastro(), nullptr);
        QString titulo;
        // Notes the dialog's heading before closing it, so the wait below proves that the question
        // was shown and then dismissed.
        ScreenTest::whenShown(QStringLiteral("HabilitarBaseDialog"), [&titulo](QWidget* dialogo) {
            for (QLabel* rotulo : dialogo->findChildren<QLabel*>())
                if (rotulo->text() == QStringLiteral("Atenção")) titulo = rotulo->text();
            DialogRoute::closeRouteOf(dialogo->findChildren<QWidget*>().first());
        });
        vincular(QStringLiteral("ab12"));
        EXPECT_TRUE(ScreenTest::waitFor([&titulo] { return !titulo.isEmpty() && !Navigator::instance().topDialog(); }));
        EXPECT_FALSE(vinculado());
        // Saves the form after the refused link. The checks after the page show that neither the
        // link attempt nor this save sent anything.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    });
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_TRUE(sinc->enviados.isEmpty()) << "a local save";
}

TEST_F(PontoImpressaoConfigVinculacaoTest, WithTheBaseActiveTheLinkIsSentAndShownUntilUnlinked) {
    // With the base active, vincular() skips the question that the previous test answers and goes
    // straight to the request.
    setBaseCentralizada(true);
    naPagina(QStringLiteral("PontoImpressaoConfigCadastroPage"), [this] { abrir(); }, [this](QWidget*) {
        ASSERT_NE(cadastro(), nullptr);
        vincular(QStringLiteral("ab12"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return vinculado(); }));
        ScreenTest::saveScreenshot(QStringLiteral("ponto_impressao_vinculado"));
        // Exactly one request for one click. The size is asserted because the body of the first
        // one is read below.
        ASSERT_EQ(pedidos().size(), 1);
        // An ordered_json keeps its keys as they are written here, and the comparison is between
        // dumped texts, so a different key order fails as much as a different value.
        const nlohmann::ordered_json esperado = {
            {"Codigo", "AB12"},
            {"Aplicativo", 2},
            {"CpfCnpj", "12345678000195"},
            {"NomeEmpresa", "Pão Quente"},
            {"IdCliente", 0},
            {"AplicativoVinculado", 1},
            {"Host", nullptr},
            {"Porta", nullptr},
            {"Detalhes",
             {{"IdPontoImpressao", "coz"},
              {"NomeDispositivo", "Cozinha"},
              {"NomeAplicativo", app->customizacaoApp().appName.toStdString()},
              {"ServidorLocal", false}}}};
        EXPECT_EQ(pedidos().first().body.toStdString(), esperado.dump()) << "keys in the service's order";
        // There is a single entry although the form has not been saved yet: linking alone already
        // sends the point to the cloud and stores the id locally.
        EXPECT_EQ(sinc->enviados, QStringList{"put Cozinha"}) << "the stored link goes to the cloud first";
        EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE monitor_kds_id_vinculacao = 'L-1'"), 1);

        // The answer to the confirmation is registered before the click that opens it, since
        // unlinking goes on only after that answer.
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("DESVINCULAR"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Desvincular")));
        // Waits for the code field to be back in view and for the dialogs to close, so the checks
        // below do not run halfway through the unlinking.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código de vinculação"));
            return !vinculado() && campo && campo->isVisible() && !Navigator::instance().topDialog();
        }));
        EXPECT_EQ(sinc->enviados.last(), QStringLiteral("desvincular Cozinha"));
        // The fixture inserts a single row, so a count of 1 means that this point lost its link
        // id.
        EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE monitor_kds_id_vinculacao IS NULL"), 1);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    });
    EXPECT_EQ(sinc->enviados.last(), QStringLiteral("put Cozinha")) << "the save goes to the cloud first";
    // Still the one request from the link: neither unlinking nor the save called the linking path
    // again.
    EXPECT_EQ(pedidos().size(), 1);
}

}  // namespace ponto_impressao_config_pages_test
