#include "app/modules/administrativo/config_conta_digital/pages/conta_digital_config_page.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/administrativo/config_conta_digital/conta_digital_module.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_screen_test.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "app/shared/stores/base_store_fields.h"
#include "testing/barcode_reader.h"
#include "testing/flow_testing.h"
#include "testing/url_handler_recorder.h"

namespace conta_digital_config_page_test {

class ContaDigitalConfigPageTest : public PixSettingsScreenTest {
protected:
    std::vector<ModuleRoute> configuracoes() const override {
        return {ModuleRoute::mount(QStringLiteral("/conta_digital_config"), std::make_shared<ContaDigitalModule>())};
    }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // The application reads the service's address from this variable, so it has to be set
        // before a test opens the page or makes a request.
        qputenv(AppController::kContaDigitalUrlSetting, conta.url().toUtf8());
    }
    void TearDown() override {
        qunsetenv(AppController::kContaDigitalUrlSetting);
        RoutedScreenTest::TearDown();
    }

    // Prepares the company in two places: the stored record and the one the application holds in
    // memory. The flag decides whether the one in memory gets an address, which is what makes the
    // page accept or refuse an activation.
    void empresa(bool enderecoCompleto) {
        DadosEmpresaDto dados;
        dados.razaoSocial = QStringLiteral("Mercado Boa Vista Ltda");
        dados.nome = QStringLiteral("Mercado Boa Vista");
        dados.cpfCnpj = QStringLiteral("12345678000195");
        dados.fone = QStringLiteral("11987654321");
        // The registration reads the stored record; the page judges the one the application holds.
        DadosEmpresaDto guardada = dados;
        guardada.base = BaseStoreFields().toBaseDtoFields();
        DadosEmpresaRepositoryLocal().save(guardada, true);
        if (enderecoCompleto) {
            dados.endereco.logradouro = QStringLiteral("Rua das Flores");
            dados.endereco.numero = QStringLiteral("120");
            dados.endereco.bairro = QStringLiteral("Centro");
            dados.endereco.cep = QStringLiteral("01001000");
            // The city is optional and must be created before its fields are written.
            dados.endereco.cidade = CidadeDto{};
            dados.endereco.cidade->descricao = QStringLiteral("São Paulo");
            dados.endereco.cidade->siglaEstado = QStringLiteral("SP");
            dados.endereco.cidade->codigoCidade = 3550308;
        }
        app().setDadosEmpresa(dados);
    }
    // Opens the page with the given route arguments and waits until it has settled. Returns null
    // when the page does not appear, which callers assert on. The route's result is kept so that a
    // test can read what the page closed with.
    ContaDigitalConfigPage* abrir(const QVariantMap& argumentos = {}) {
        resultado_ = Modular::instance().pushNamed(QStringLiteral("/configuracoes/conta_digital_config/"), argumentos);
        auto* page = ScreenTest::shownWhen<ContaDigitalConfigPage>(QStringLiteral("ContaDigitalConfigPage"));
        if (page) ScreenTest::settle();
        return page;
    }
    static bool aberta() { return ScreenTest::find(QStringLiteral("ContaDigitalConfigPage")) != nullptr; }

    ContaDigitalStandIn conta;
    UrlHandlerRecorder navegador;
    std::optional<RouteResult> resultado_;
};

// Walks the whole first activation: the code's QR image, the rules of the input field, the two
// refusals, the accepted code, then a save that needs at least one method and the record it leaves
// behind.
TEST_F(ContaDigitalConfigPageTest, TheFirstActivationTakesThePlatformsCodeAndTheSavedAccountPaysTheCatalogue) {
    empresa(true);
    ASSERT_NE(abrir(), nullptr);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Cartão")), nullptr);
    EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("ContaDigitalConfigPage"))), (QStringList{"card", "card"}))
        << "the shared settings cards";
    // The account starts off, so the method boxes cannot be used yet.
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Cartão"))->isEnabled());
    marcar(QStringLiteral("Habilitar"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ContaDigitalAtivacaoDialog")), nullptr);
    EXPECT_FALSE(marcada(QStringLiteral("Habilitar"))) << "not before the activation";
    fotografar(QStringLiteral("conta_digital_ativacao"));
    // The registration address, scanned from the code a phone sees.
    auto* qr = ScreenTest::find<QLabel>(QStringLiteral("QrCodeRegistroContaDigital"));
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->pixmap().size(), QSize(150, 150));
    // Decoding the shown pixmap proves that a scanner can read the code at this size, which
    // comparing the source text would not.
    const QList<CodigoLido> lidos = lerCodigos(qr->pixmap().toImage());
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_EQ(lidos.first().texto, app().contaDigitalPainelUrl(true));

    QLineEdit* codigo = ScreenTest::find<QLineEdit>(QStringLiteral("Código de ativação"));
    ASSERT_NE(codigo, nullptr);
    // Seven characters are typed: "a7k2q9x" becomes "A7K2Q9", with the final x dropped.
    ScreenTest::type(codigo, QStringLiteral("a7k2q9x"));
    EXPECT_EQ(codigo->text(), QStringLiteral("A7K2Q9")) << "upper case, and a seventh character is refused";
    // Pasting goes through the same rules and replaces the earlier text: "a-b 1" loses the hyphen
    // and the space and becomes "AB1". Its three characters then serve for the length refusal
    // below.
    QGuiApplication::clipboard()->setText(QStringLiteral("a-b 1"));
    botao(QStringLiteral("COLAR"));
    EXPECT_EQ(codigo->text(), QStringLiteral("AB1"));
    botao(QStringLiteral("CONCLUIR"));
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Código de ativação deve conter 6 dígitos.")));
    fecharErro();
    // An empty field has a message of its own, different from the one for a short code.
    codigo->clear();
    botao(QStringLiteral("CONCLUIR"));
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Código de ativação não preenchido")));
    fecharErro();
    ScreenTest::type(codigo, QStringLiteral("a7k2q9"));
    botao(QStringLiteral("CONCLUIR"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ContaDigitalAtivacaoDialog")) == nullptr; }));
    ScreenTest::settle();
    EXPECT_TRUE(marcada(QStringLiteral("Habilitar")));
    // Exactly one registration: the short and the empty code were refused before any request was
    // sent.
    ASSERT_EQ(conta.accountRequests(QStringLiteral("aplicativo/registrar")).size(), 1);

    // The account is on but no method is ticked, so the save is refused and the page stays open
    // for the next step.
    salvar();
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral(
        "Para habilitar a Conta Digital, é necessário selecionar ao menos uma forma de pagamento no Catálogo Online.")));
    fecharErro();
    marcar(QStringLiteral("Cartão"));
    fotografar(QStringLiteral("conta_digital_habilitada"));
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    // Read back through a new service, so the checks see what was stored and not the page's own
    // store.
    const std::optional<ContaDigitalConfigDto> salva = ContaDigitalConfigService().get();
    ASSERT_TRUE(salva);
    EXPECT_TRUE(salva->habilitado);
    EXPECT_EQ(salva->token, QString::fromLatin1(ContaDigitalServer::kToken));
    EXPECT_EQ(salva->catalogoFormasPagamento, QList<EnumCatalogoFormaPagamento>{EnumCatalogoFormaPagamento::cartao});
    // The page's closing and the delivery of its result are awaited separately; the result must
    // hold the saved store for the screen that opened it.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return resultado_->isGiven(); }));
    ASSERT_TRUE(resultado_->value() && resultado_->value()->canConvert<std::shared_ptr<ContaDigitalConfigStore>>());
}

// Without a complete address the activation stops at a question, before the code dialog opens and
// before anything is sent to the service.
TEST_F(ContaDigitalConfigPageTest, AnIncompleteCompanyAddressIsAskedAboutAndLeadsToTheCompanyData) {
    empresa(false);
    ASSERT_NE(abrir(), nullptr);
    marcar(QStringLiteral("Habilitar"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ContaDigitalAtivacaoDialog")), nullptr);
    botao(QStringLiteral("CONFIGURAR"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("DadosEmpresa")), nullptr);
    EXPECT_TRUE(conta.accountRequests(QStringLiteral("aplicativo/registrar")).isEmpty());
}

// Starts from an account already active and a PIX configuration already serving the catalogue,
// both handed over as route arguments. It then goes through cancel, confirm, switching off and
// switching on again, each step relying on the state the previous one left.
TEST_F(ContaDigitalConfigPageTest, PixOnTheCatalogueTakesItFromTheStaticCodeOnlyWhenConfirmedAndSwitchingOffEmptiesTheList) {
    empresa(true);
    auto contaDigital = ContaDigitalConfigStoreFactory::novo();
    contaDigital->setToken(QString::fromLatin1(ContaDigitalServer::kToken));
    contaDigital->setHabilitado(true);
    auto pix = std::make_shared<PixConfigStore>();
    pix->setCatalogoHabilitado(true);
    pix->setChavePix(QStringLiteral("caixa@boavista.com.br"));
    pix->setTitular(QStringLiteral("Mercado Boa Vista"));
    pix->setCidade(QStringLiteral("Sao Paulo"));
    ContaDigitalConfigPage* page =
        abrir({{QStringLiteral("contaDigital"), QVariant::fromValue(contaDigital)}, {QStringLiteral("pixConfig"), QVariant::fromValue(pix)}});
    ASSERT_NE(page, nullptr);
    marcar(QStringLiteral("Pix"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    botao(QStringLiteral("CANCELAR"));
    ScreenTest::settle();
    EXPECT_FALSE(marcada(QStringLiteral("Pix")));
    EXPECT_TRUE(page->controller().pixConfig().catalogoHabilitado());
    // A cancelled question must not count as an edit, or leaving the page would find changes the
    // user never made.
    EXPECT_FALSE(page->controller().formChanged());

    marcar(QStringLiteral("Pix"));
    botao(QStringLiteral("CONFIRMAR"));
    ScreenTest::settle();
    EXPECT_TRUE(marcada(QStringLiteral("Pix")));
    EXPECT_FALSE(page->controller().pixConfig().catalogoHabilitado());
    EXPECT_TRUE(pix->catalogoHabilitado()) << "the caller's store is not touched before a save";
    EXPECT_TRUE(contaDigital->catalogoFormasPagamento().isEmpty());

    // Switching the account off (no check needed) empties the catalogue's methods, both of them.
    marcar(QStringLiteral("Cartão"));
    // PIX from the confirmation above plus the card just ticked. Starting from two methods shows
    // that switching off empties the list, not just one entry.
    ASSERT_EQ(page->controller().config().catalogoFormasPagamento().size(), 2);
    marcar(QStringLiteral("Habilitar"));
    EXPECT_FALSE(marcada(QStringLiteral("Habilitar")));
    EXPECT_TRUE(page->controller().config().catalogoFormasPagamento().isEmpty());

    // Switching it on with a token asks whether the sign-up is finished.
    conta.setCadastroCompleto(false);
    marcar(QStringLiteral("Habilitar"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    botao(QStringLiteral("FINALIZAR CADASTRO"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !navegador.abertos.isEmpty(); }));
    EXPECT_TRUE(navegador.abertos.first().toString().startsWith(conta.url() + QStringLiteral("handoff/8f3a?redirect=")));
    // Choosing to finish the sign-up opens the platform but leaves the account off.
    EXPECT_FALSE(marcada(QStringLiteral("Habilitar")));
}

// The platform's address comes from the service's answer: only an absolute https address with a
// host reaches the browser, anything else is refused on screen.
TEST_F(ContaDigitalConfigPageTest, ThePlatformsAddressReachesTheBrowserOnlyWhenItIsAbsoluteHttps) {
    empresa(true);
    auto contaDigital = ContaDigitalConfigStoreFactory::novo();
    contaDigital->setToken(QString::fromLatin1(ContaDigitalServer::kToken));
    contaDigital->setHabilitado(true);
    ASSERT_NE(abrir({{QStringLiteral("contaDigital"), QVariant::fromValue(contaDigital)}}), nullptr);
    const QString valido = conta.url() + QStringLiteral("handoff/8f3a");
    // Each address breaks the rule in a different way: plain http, https without a host, a local
    // file and a path without scheme or host.
    const QStringList recusados = {QStringLiteral("http://painel.example.com/handoff/8f3a?token=x"),
                                   QStringLiteral("https:///handoff/8f3a"), QStringLiteral("file:///etc/passwd"),
                                   QStringLiteral("/handoff/8f3a")};
    // The answers come in turn, the last (a good one) from then on.
    QList<LoopbackResponse> respostas;
    // Five answers in all, the four refused addresses and then the valid one. Each click on the
    // platform button takes the next, so the order here must match the order of the loop below.
    for (const QString& endereco : recusados + QStringList{valido})
        respostas << LoopbackResponse::of(
            200, QByteArray::fromStdString(nlohmann::ordered_json{{"redirect_url", endereco.toStdString()}}.dump()));
    conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me/handoff"), respostas);
    for (const QString& endereco : recusados) {
        botao(QStringLiteral("Acessar a plataforma Conta Digital"));
        EXPECT_TRUE(erroMostrado().contains(QStringLiteral("O endereço informado não é válido."))) << endereco.toStdString();
        fecharErro();
    }
    // GoogleTest evaluates the message only when the check fails, so first() is not called on an
    // empty list.
    EXPECT_TRUE(navegador.abertos.isEmpty()) << navegador.abertos.first().toString().toStdString();

    // The fifth click receives the valid address, which shows that the earlier refusals did not
    // block the button.
    botao(QStringLiteral("Acessar a plataforma Conta Digital"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !navegador.abertos.isEmpty(); }));
    EXPECT_EQ(navegador.abertos.first().toString(), valido);
}

}  // namespace conta_digital_config_page_test
