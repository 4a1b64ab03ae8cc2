/*
 * Runs the sign-up and the activation of an existing account against a scripted server and a real
 * database, then checks what was sent, what was stored and which route is shown. The first tests
 * call the controller directly with a filled store, and the later ones click and type through the
 * pages. Answers have to be scripted before the step that asks for them. Tests that open the
 * module repeatedly stop it and drop the window after each round, so that the next one starts with
 * a new controller and page.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/primeiro_cadastro_page.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/primeiro_cadastro_module.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/testdata/onboarding_fixture.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/scoped_environment_variable.h"

namespace {

// Adds to the onboarding fixture the opening of this module, a way to wait for its controller and
// ready-made sign-up data.
class PrimeiroCadastroTest : public OnboardingTest {
protected:
    // The module is mounted under /primeiro_cadastro, so the routes given here carry that prefix
    // in front of the module's own paths.
    void abrir(const QString& route, const QVariantMap& data = {}, QSize size = ScreenTest::kLandscape) {
        open(QStringLiteral("/primeiro_cadastro"), std::make_shared<PrimeiroCadastroModule>(), route, data, size);
    }
    std::shared_ptr<PrimeiroCadastroController> controller() {
        // Looked up on each call instead of being kept, because a test may stop the module and
        // open it again, which leaves an older pointer with the previous controller.
        return Modular::get<PrimeiroCadastroController>();
    }
    // Runs an operation of the controller and waits for its outcome; the failure's text, or
    // empty on success.
    QString esperar(void (PrimeiroCadastroController::*operation)(PrimeiroCadastroController::Concluido)) {
        // Takes a member pointer because cadastrar and entrarUsandoCnpj share one signature: a
        // callback that gets null on success or the exception on failure.
        bool done = false;
        QString failure;
        ((*controller()).*operation)([&](std::exception_ptr error) {
            // Set before the early return, so success ends the wait as well.
            done = true;
            if (!error) return;
            try {
                std::rethrow_exception(error);
            } catch (const AppException& e) {
                failure = e.text();
            }
        });
        // An empty text also stands for success, so the separate flag is what tells a finished
        // operation from one still running after 10000 ms.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return done; }, 10000));
        return failure;
    }
    // The two keys of a city serve different ends: the code 3550308 is what the server is sent,
    // and the id c-sp is what the stored company must point to.
    static CidadeDto saoPaulo() {
        CidadeDto cidade;
        cidade.base = BaseDtoFields{QStringLiteral("c-sp"), {}, {}, {}};
        cidade.codigoCidade = 3550308;
        cidade.descricao = QStringLiteral("São Paulo");
        cidade.siglaEstado = QStringLiteral("SP");
        return cidade;
    }
    // Writes straight into the store, passing by the form and its validation. It needs an open
    // module, since the controller comes from there.
    void preencher(const QString& cpfCnpj) {
        PrimeiroCadastroStore* store = controller()->primeiroCadastro();
        store->setCpfCnpj(cpfCnpj);
        store->setNome(QStringLiteral("Mercado Bom Preço"));
        store->setTelefone(QStringLiteral("(11) 987654321"));
        store->setEmail(QStringLiteral("contato@bompreco.com.br"));
        store->setCidade(saoPaulo());
    }
};

TEST_F(PrimeiroCadastroTest, RegistrationSendsTheFormStoresTheAnswerAndLeavesOnlyTheVerification) {
    struct Case {
        QString cpfCnpj;
        QByteArray answer;
        // The expected company name: the answer's name for a CNPJ, empty for a CPF.
        QString razaoSocial;
    };
    // The cases also cover both shapes of an answer, wrapped in "data" and bare.
    const Case cases[] = {
        {"12.345.678/0001-95",
         R"({"data":{"nome":"Mercado Bom Preço","cnpj":"12345678000195","telefone":"(11) 987654321","email_cliente":"contato@bompreco.com.br"}})",
         "Mercado Bom Preço"},
        {"529.982.247-25",
         R"({"nome":"Ana Souza","cnpj":"52998224725","telefone":"(11) 987654321","email_cliente":"ana@gmail.com"})",
         ""},
    };
    for (const Case& c : cases) {
        // Each case starts without a company and without recorded requests, so the single request
        // and the stored record below belong to it alone.
        execute("DELETE FROM dados_empresa");
        api.clearRequests();
        api.answer(QStringLiteral("oskel/cadastrar"), c.answer);
        abrir(QStringLiteral("/primeiro_cadastro/"), {{QStringLiteral("cpfCnpj"), c.cpfCnpj}});
        preencher(c.cpfCnpj);
        // Held across the operation because success leaves the page's route, and the loading state
        // is still read after that.
        const std::shared_ptr<PrimeiroCadastroController> cadastro = controller();
        EXPECT_EQ(esperar(&PrimeiroCadastroController::cadastrar), QString());

        const QList<json> sent = bodiesSentTo(QStringLiteral("oskel/cadastrar"));
        ASSERT_EQ(sent.size(), 1);
        // Comparing the dumped text also fixes the types: the city code must go out as a number,
        // not as a quoted text. The CPF or CNPJ is sent with its mask, and a CPF uses the key
        // "cnpj" too.
        EXPECT_EQ(sent.first().dump(), json({{"cnpj", c.cpfCnpj.toStdString()},
                                             {"nome_empresa", "Mercado Bom Preço"},
                                             {"telefone", "(11) 987654321"},
                                             {"email", "contato@bompreco.com.br"},
                                             {"codigo_cidade", 3550308}})
                                           .dump());
        const std::optional<DadosEmpresaDto> stored = dadosEmpresaService->get();
        ASSERT_TRUE(stored);
        // The second answer names Ana Souza, yet the field stays empty because her number is a
        // CPF.
        EXPECT_EQ(stored->razaoSocial, c.razaoSocial) << c.cpfCnpj.toStdString();
        // The answer holds no city, so this one can come just from the operator's choice in the
        // store.
        EXPECT_EQ(stored->endereco.cidade->base->id, QStringLiteral("c-sp"));
        EXPECT_TRUE(stored->endereco.logradouro.isEmpty());
        EXPECT_EQ(app->dadosEmpresa()->cpfCnpj, stored->cpfCnpj) << "the shell shows the new company";
        // The city's state, SP, decides which tax rows are loaded; an exact count shows that the
        // table is neither partial nor doubled.
        EXPECT_EQ(rows("SELECT 1 FROM ncm_config WHERE sigla_estado = 'SP'").size(), 11089)
            << "the first receipt carries its tax estimate";
        EXPECT_EQ(currentRoute(), QStringLiteral("/verificar_email/"));
        EXPECT_EQ(window->pageCount(), 1) << "no onboarding page stays on the route stack";
        EXPECT_FALSE(cadastro->isLoading());
        Modular::instance().stop();
        window.reset();
    }
}

// A shop set up here starts with a sale's deletion, a fiscal document's cancellation and a cash
// return behind a supervisor's authorisation, by either way in; settings the shop already holds
// stay as they are.
TEST_F(PrimeiroCadastroTest, ANewShopStartsWithTheCancellationRestrictionOnAndKeepsSettingsItHas) {
    // The sign-up uses this first answer; the way in with an existing account uses the three after
    // it. They are set once and serve all cases.
    api.answer(QStringLiteral("oskel/cadastrar"),
               R"({"data":{"nome":"Mercado Bom Preço","cnpj":"12345678000195","telefone":"(11) 987654321"}})");
    api.answer(QStringLiteral("oskel/verificar_conta"), R"({"data":{"existe":true}})");
    api.answer(QStringLiteral("oskel/consultar"),
               R"({"data":{"conta_ativada":true,"cnpj":"12345678000195","codigo_cidade":3509502,"nome":"Mercado"}})");
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"data":{"code":"4821"}})");
    struct Caso {
        const char* nome;
        const char* antes;  // a row the shop already holds, or none
        QString rota;
        void (PrimeiroCadastroController::*operacao)(PrimeiroCadastroController::Concluido);
        int cancelamento;
    };
    // The third case holds a row with the restriction at 0 and expects 0 afterwards, while the two
    // without a row expect 1.
    const Caso casos[] = {
        {"new account", nullptr, "/primeiro_cadastro/", &PrimeiroCadastroController::cadastrar, 1},
        {"existing account", nullptr, "/primeiro_cadastro/conta_existente", &PrimeiroCadastroController::entrarUsandoCnpj, 1},
        {"settings already chosen", "INSERT INTO permissoes_operadores (id_permissoes_operadores, data_hora_criado, "
                                    "validar_cancelamento) VALUES ('escolhida', '2026-01-05T10:00:00.000', 0)",
         "/primeiro_cadastro/", &PrimeiroCadastroController::cadastrar, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        execute("DELETE FROM dados_empresa");
        // The settings written by one case would count as already chosen in the next, so they are
        // removed before the case's own row goes in.
        execute("DELETE FROM permissoes_operadores");
        if (c.antes) execute(c.antes);
        abrir(c.rota, {{QStringLiteral("cpfCnpj"), QStringLiteral("12.345.678/0001-95")}});
        // Both ways in get the full data; the one with an existing account needs just the number.
        preencher(QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(esperar(c.operacao), QString());
        // Rows marked as deleted are left out, so the count of one means a single row in force.
        const QList<SqlRow> permissoes = rows("SELECT * FROM permissoes_operadores WHERE data_hora_deletado IS NULL");
        ASSERT_EQ(permissoes.size(), 1);
        EXPECT_EQ(permissoes.first().value("validar_cancelamento").toInt(), c.cancelamento);
        // The restriction on items not yet saved stays off even in a new shop.
        EXPECT_EQ(permissoes.first().value("validar_cancelamento_itens_nao_salvos").toInt(), 0);
        // The id proves that the shop's own row survived, which equal values alone would not show.
        if (c.antes) EXPECT_EQ(permissoes.first().value("id_permissoes_operadores").toString(), QStringLiteral("escolhida"));
        Modular::instance().stop();
        window.reset();
    }
}

TEST_F(PrimeiroCadastroTest, AFailedRegistrationStoresNothingAndKeepsThePage) {
    struct Case {
        int status;
        QByteArray body;
        QString message;
    };
    // The first case is a refusal whose message reaches the operator unchanged. The second comes
    // with status 200 but a number as the name, which must be refused by field name and not stored
    // as "42".
    const Case cases[] = {
        {400, R"({"message":"CNPJ já cadastrado"})", "CNPJ já cadastrado"},
        {200, R"({"data":{"nome":42,"cnpj":"12345678000195"}})",
         "Resposta inválida do servidor: o campo \"nome\" não veio como esperado."},
    };
    // Opened once for both cases, so the second also shows that the controller can try again after
    // a failure.
    abrir(QStringLiteral("/primeiro_cadastro/"), {{QStringLiteral("cpfCnpj"), QStringLiteral("12.345.678/0001-95")}});
    for (const Case& c : cases) {
        api.answer(QStringLiteral("oskel/cadastrar"), c.body, c.status);
        preencher(QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(esperar(&PrimeiroCadastroController::cadastrar), c.message);
        EXPECT_FALSE(dadosEmpresaService->get());
        EXPECT_FALSE(controller()->isLoading());
        EXPECT_EQ(currentRoute(), QStringLiteral("/primeiro_cadastro/"));
    }
    // With the server stopped the wording of the failure is left open; it just has to be there,
    // and nothing may be stored.
    api.stop();
    EXPECT_FALSE(esperar(&PrimeiroCadastroController::cadastrar).isEmpty()) << "no server answers";
    EXPECT_FALSE(dadosEmpresaService->get());
}

TEST_F(PrimeiroCadastroTest, AnExistingAccountIsStoredWithItsCityCodeAndStateOnceForTwoRuns) {
    api.answer(QStringLiteral("oskel/verificar_conta"), R"({"data":{"existe":true}})");
    api.answer(QStringLiteral("oskel/consultar"),
           R"({"data":{"conta_ativada":true,"cnpj":"12345678000195","codigo_cidade":3509502,"nome":"Mercado Bom Preço","telefone":"(19) 33334444","email_cliente":"contato@bompreco.com.br"}})");
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"data":{"code":"4821"}})");
    // The second run starts with the company and settings of the first in the database, as when an
    // operator activates the same account again.
    for (int run = 0; run < 2; ++run) {
        abrir(QStringLiteral("/primeiro_cadastro/conta_existente"));
        // The number is all this way in needs from the store; the rest comes with the answer to
        // oskel/consultar.
        controller()->primeiroCadastro()->setCpfCnpj(QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(esperar(&PrimeiroCadastroController::entrarUsandoCnpj), QString());
        EXPECT_EQ(currentRoute(), QStringLiteral("/verificar_email/"));
        Modular::instance().stop();
        window.reset();
    }
    EXPECT_EQ(rows("SELECT * FROM dados_empresa").size(), 1) << "the second run updates the first record";
    const std::optional<DadosEmpresaDto> stored = dadosEmpresaService->get();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nome, QStringLiteral("Mercado Bom Preço"));
    // The number is a CNPJ, so the account's name also becomes the company name.
    EXPECT_EQ(stored->razaoSocial, QStringLiteral("Mercado Bom Preço"));
    EXPECT_EQ(stored->fone, QStringLiteral("(19) 33334444"));
    // The answer carries just the code 3509502. Finding c-cps here shows that it was looked up in
    // the city table, and the state SP of that city selects the tax rows counted next.
    EXPECT_EQ(stored->endereco.cidade->base->id, QStringLiteral("c-cps"));
    // The count after two runs equals that of a single sign-up, so the second run added no
    // duplicates.
    EXPECT_EQ(rows("SELECT 1 FROM ncm_config WHERE sigla_estado = 'SP'").size(), 11089);
    const std::optional<AppConfigDto> config = appConfigService->get();
    // The code that the server returned for the e-mail is kept, so the verification step can
    // compare against it.
    EXPECT_EQ(config->codigoEmailVerificado, QStringLiteral("4821"));
    EXPECT_TRUE(config->contaAtivada);
    EXPECT_EQ(config->customizacaoApp, CustomizacaoApp::padrao());
    const QList<json> emails = bodiesSentTo(QStringLiteral("oskel/enviar_email_verificacao"));
    // Requests are not cleared between the runs, so two entries mean one e-mail request per run.
    ASSERT_EQ(emails.size(), 2);
    EXPECT_EQ(emails.first().dump(), json({{"cnpj", "12.345.678/0001-95"}, {"atualizarCodigo", true}}).dump());
    EXPECT_FALSE(logText().contains(QStringLiteral("4821"))) << "a confirmation code is never logged";
}

TEST_F(PrimeiroCadastroTest, AnAccountThatIsMissingOrAnsweredBadlyStoresNothing) {
    struct Case {
        QString cpfCnpj;
        QByteArray existe;
        QByteArray consultar;
        QString message;
    };
    // With "existe" false the message names CPF or CNPJ after the number asked for. In the last
    // two the account exists but one field has the wrong type: "sim" for a boolean, and "3550308"
    // in quotes for a number, which is refused instead of converted.
    const Case cases[] = {
        {"12.345.678/0001-95", R"({"existe":false})", "{}", "Nenhuma empresa foi encontrada com esse CNPJ."},
        {"529.982.247-25", R"({"existe":false})", "{}", "Nenhuma empresa foi encontrada com esse CPF."},
        {"529.982.247-25", R"({"existe":true})", R"({"conta_ativada":"sim","cnpj":"52998224725","codigo_cidade":1})",
         "Resposta inválida do servidor: o campo \"conta_ativada\" não veio como esperado."},
        {"529.982.247-25", R"({"existe":true})", R"({"conta_ativada":false,"cnpj":"52998224725","codigo_cidade":"3550308"})",
         "Resposta inválida do servidor: o campo \"codigo_cidade\" não veio como esperado."},
    };
    // One page serves all cases, so each failure must leave the controller ready for the next
    // number.
    abrir(QStringLiteral("/primeiro_cadastro/conta_existente"));
    for (const Case& c : cases) {
        api.answer(QStringLiteral("oskel/verificar_conta"), c.existe);
        api.answer(QStringLiteral("oskel/consultar"), c.consultar);
        controller()->primeiroCadastro()->setCpfCnpj(c.cpfCnpj);
        EXPECT_EQ(esperar(&PrimeiroCadastroController::entrarUsandoCnpj), c.message);
        EXPECT_FALSE(dadosEmpresaService->get());
        EXPECT_EQ(currentRoute(), QStringLiteral("/primeiro_cadastro/conta_existente"));
    }
}

TEST_F(PrimeiroCadastroTest, AnUnknownCityCodeStoresTheCompanyWithoutACity) {
    api.answer(QStringLiteral("oskel/verificar_conta"), R"({"existe":true})");
    // The code 999 matches no city of the test table, and the account is not yet activated;
    // neither keeps the company from being stored.
    api.answer(QStringLiteral("oskel/consultar"), R"({"conta_ativada":false,"cnpj":"52998224725","codigo_cidade":999})");
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"code":"1234"})");
    abrir(QStringLiteral("/primeiro_cadastro/conta_existente"));
    controller()->primeiroCadastro()->setCpfCnpj(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(esperar(&PrimeiroCadastroController::entrarUsandoCnpj), QString());
    const std::optional<DadosEmpresaDto> stored = dadosEmpresaService->get();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->razaoSocial.isEmpty());
    // A city object without a base counts as no city, so both levels are checked.
    EXPECT_FALSE(stored->endereco.cidade && stored->endereco.cidade->base);
    // The server's false is stored as it came, the counterpart of the activated account above.
    EXPECT_FALSE(appConfigService->get()->contaAtivada);
}

TEST_F(PrimeiroCadastroTest, SignUpPageValidatesEveryFieldAndPicksTheCity) {
    // The third entry opens the page without a number, which falls to the CNPJ wording because an
    // empty text does not have 11 characters.
    const struct {
        QVariantMap data;
        QString message;
    } mensagens[] = {
        {{{QStringLiteral("cpfCnpj"), QStringLiteral("529.982.247-25")}}, "Não encontramos nenhum cadastro com esse CPF.\nVamos realizar o seu cadastro?"},
        {{{QStringLiteral("cpfCnpj"), QStringLiteral("12.345.678/0001-95")}}, "Não encontramos nenhum cadastro com esse CNPJ.\nVamos realizar o seu cadastro?"},
        {{}, "Não encontramos nenhum cadastro com esse CNPJ.\nVamos realizar o seu cadastro?"},
    };
    for (const auto& m : mensagens) {
        abrir(QStringLiteral("/primeiro_cadastro/"), m.data);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("Mensagem cadastro") != nullptr; }));
        EXPECT_EQ(ScreenTest::find<QLabel>("Mensagem cadastro")->text(), m.message);
        Modular::instance().stop();
        window.reset();
    }

    // Opened without a number on purpose: the disabled CPF/CNPJ field is then empty too, and one
    // press must flag all five fields.
    abrir(QStringLiteral("/primeiro_cadastro/"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("Btn cadastrar") != nullptr; }));
    ScreenTest::click(ScreenTest::find("Btn cadastrar"));
    const auto erroDe = [](const char* key) {
        // The keys name the inner line edits, while the error belongs to the field around them,
        // hence the step to the parent. The cast gives null unless that parent is a
        // TextFormFieldWidget, so the phone and city fields have to be of that type as well.
        return qobject_cast<TextFormFieldWidget*>(ScreenTest::find(QString::fromLatin1(key))->parentWidget())->shownError();
    };
    for (const char* key : {"TextForm CPF/CNPJ", "TextForm nome", "TextForm telefone", "TextForm email", "TextForm cidade"}) {
        EXPECT_EQ(erroDe(key), QStringLiteral("Campo obrigatório")) << key;
    }
    EXPECT_FALSE(ScreenTest::find<QLineEdit>("TextForm CPF/CNPJ")->isEnabled());
    ScreenTest::saveScreenshot("primeiro_cadastro_validacao");
    ScreenTest::type(ScreenTest::find("TextForm nome"), QStringLiteral("mercado bom preco"));
    EXPECT_EQ(erroDe("TextForm nome"), QString()) << "the form validates on every change after a failed try";
    // Just the first letter of the sentence is raised, not that of each word.
    EXPECT_EQ(ScreenTest::find<QLineEdit>("TextForm nome")->text(), QStringLiteral("Mercado bom preco"));

    // The city search of the settings module, over the test's city table.
    ScreenTest::whenShown(QStringLiteral("CidadeBuscaPage"), [](QWidget*) {
        // This handler is registered ahead of the click that opens the search. It first waits for
        // the row of São Paulo, so that its disappearance after typing proves the filter worked
        // and not that the list was still empty.
        auto* page = ScreenTest::shownWhen<DefaultListBase>(
            QStringLiteral("CidadeBuscaPage"), [](DefaultListBase* shown) { return shown->indexOfKey("Cidade 3550308").isValid(); });
        ASSERT_NE(page, nullptr);
        ScreenTest::type(ScreenTest::find("SearchField"), QStringLiteral("campinas"));
        EXPECT_FALSE(page->indexOfKey("Cidade 3550308").isValid());
        ScreenTest::saveScreenshot("primeiro_cadastro_busca_cidade");
        ScreenTest::clickRow(page->view(), page->indexOfKey("Cidade 3509502"));
    });
    ScreenTest::click(ScreenTest::find("TextForm cidade"));
    ASSERT_TRUE(ScreenTest::settle());
    // The page fills the field when its waiting coroutine resumes, which may be after the search
    // has closed.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        auto* cidade = ScreenTest::find<QLineEdit>("TextForm cidade");
        return cidade && !cidade->text().isEmpty();
    }));
    EXPECT_EQ(ScreenTest::find<QLineEdit>("TextForm cidade")->text(), QStringLiteral("Campinas-SP"));
    EXPECT_EQ(controller()->primeiroCadastro()->dadosEmpresa().endereco.cidade->base->id, QStringLiteral("c-cps"));
    // The required error from the failed press must go away with the choice, without another
    // press.
    EXPECT_EQ(erroDe("TextForm cidade"), QString());
    ScreenTest::click(ScreenTest::find("Btn limpar"));
    EXPECT_EQ(ScreenTest::find<QLineEdit>("TextForm cidade")->text(), QString());
    // Clearing has to empty the search controller as well as the store, and bring the required
    // error back because the form is validating live.
    EXPECT_EQ(controller()->cidadeBusca().cidade(), nullptr);
    EXPECT_FALSE(controller()->primeiroCadastro()->dadosEmpresa().endereco.cidade);
    EXPECT_EQ(erroDe("TextForm cidade"), QStringLiteral("Campo obrigatório"));
}

TEST_F(PrimeiroCadastroTest, SignUpPageShowsTheRegistrationAndRefusesToLeaveMeanwhile) {
    for (QSize size : {ScreenTest::kLandscape, ScreenTest::kPortrait}) {
        LoopbackResponse slow;
        slow.body = R"({"nome":"Mercado Bom Preço","cnpj":"12345678000195","telefone":"(11) 987654321","email_cliente":"a@b.com"})";
        // The delay of 600 ms holds the registration open long enough to look at the page while it
        // is loading.
        slow.delayMs = 600;
        api.answer(QStringLiteral("oskel/cadastrar"), slow);
        execute("DELETE FROM dados_empresa");
        abrir(QStringLiteral("/primeiro_cadastro/"), {{QStringLiteral("cpfCnpj"), QStringLiteral("12.345.678/0001-95")}},
              size);
        // Each size gets its own suffix, so the second round does not overwrite the screenshots of
        // the first.
        const QString sufixo = size == ScreenTest::kLandscape ? QStringLiteral("_1366x768") : QStringLiteral("_portrait");
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("TextForm nome") != nullptr; }));
        ScreenTest::type(ScreenTest::find("TextForm nome"), QStringLiteral("Mercado Central"));
        ScreenTest::type(ScreenTest::find("TextForm telefone"), QStringLiteral("11987654321"));
        ScreenTest::type(ScreenTest::find("TextForm email"), QStringLiteral("contato@bompreco.com.br"));
        controller()->cidadeBusca().set(nullptr);
        // Sets the city without the search: the store holds what will be sent, and the text put
        // into the field below satisfies its required check.
        controller()->primeiroCadastro()->setCidade(saoPaulo());
        qobject_cast<BuscaWidget*>(ScreenTest::find("TextForm cidade")->parentWidget())->setText(QStringLiteral("São Paulo - SP"));
        ScreenTest::saveScreenshot(QStringLiteral("primeiro_cadastro_preenchido") + sufixo);
        ScreenTest::click(ScreenTest::find("Btn cadastrar"));
        // Checked right after the click with no wait, so loading has to begin within the click
        // itself.
        ASSERT_TRUE(controller()->isLoading());
        EXPECT_EQ(ScreenTest::find<QLabel>("Texto carregando")->text(), QStringLiteral("Cadastrando conta..."));
        EXPECT_FALSE(PopScopeWidget::routeMayPop(window->currentPage())) << "back is ignored while registering";
        ScreenTest::saveScreenshot(QStringLiteral("primeiro_cadastro_cadastrando") + sufixo);
        // The route changes when the delayed answer has been handled, hence a limit far above the
        // 600 ms.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return currentRoute() == QStringLiteral("/verificar_email/"); }, 10000));
        EXPECT_EQ(dadosEmpresaService->get()->cpfCnpj, QStringLiteral("12345678000195"));
        Modular::instance().stop();
        window.reset();
    }
}

TEST_F(PrimeiroCadastroTest, ExistingAccountPageChecksTheNumberBeforeAskingAndShowsFailures) {
    abrir(QStringLiteral("/primeiro_cadastro/conta_existente"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("TextForm CPF/CNPJ") != nullptr; }));
    auto* campo = ScreenTest::find<QLineEdit>("TextForm CPF/CNPJ");
    auto* field = qobject_cast<TextFormFieldWidget*>(campo->parentWidget());
    ScreenTest::click(ScreenTest::find("Btn ativar conta cpf/cnpj"));
    EXPECT_EQ(field->shownError(), QStringLiteral("Campo obrigatório"));
    // Eleven equal digits have the length of a CPF but are not a valid one. The error shows
    // without another press because the failed try before it turned live validation on.
    ScreenTest::type(campo, QStringLiteral("11111111111"));
    EXPECT_EQ(field->shownError(), QStringLiteral("CPF/CNPJ inválido"));
    // Return submits like the button, so it must be stopped by the same validation.
    ScreenTest::press(campo, Qt::Key_Return);
    EXPECT_TRUE(api.requests().isEmpty()) << "nothing is asked for an invalid number";
    ScreenTest::saveScreenshot("conta_existente_invalido");

    campo->clear();
    ScreenTest::type(campo, QStringLiteral("52998224725"));
    // Typed as bare digits, the number gets the CPF mask.
    EXPECT_EQ(campo->text(), QStringLiteral("529.982.247-25"));
    LoopbackResponse slow;
    slow.body = R"({"existe":false})";
    // The 400 ms leave time to read the loading text before the failure arrives.
    slow.delayMs = 400;
    api.answer(QStringLiteral("oskel/verificar_conta"), slow);
    QString message;
    // Set up before the request goes out, so that the dialog is met when it opens and its text
    // lands in message.
    closeErrorDialog(message, QStringLiteral("conta_existente_nao_encontrada"));
    ScreenTest::press(campo, Qt::Key_Return);
    // This page shows a fixed text of its own, while the controller's more exact one is checked
    // separately on the next line.
    EXPECT_EQ(ScreenTest::find<QLabel>("Texto carregando")->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(controller()->loadingText(), QStringLiteral("Buscando empresa..."));
    ScreenTest::saveScreenshot("conta_existente_aguarde");
    // A filled message is the sign that the dialog appeared and was read.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !message.isEmpty(); }, 10000));
    EXPECT_EQ(message, QStringLiteral("Nenhuma empresa foi encontrada com esse CPF."));
    EXPECT_EQ(currentRoute(), QStringLiteral("/primeiro_cadastro/conta_existente"));
    EXPECT_EQ(campo->text(), QStringLiteral("529.982.247-25")) << "the page keeps what was typed";
}

TEST_F(PrimeiroCadastroTest, AMissingDeploymentSettingTellsTheShopOwnerToCallSupportAndTheLogItsName) {
    ScopedEnvironmentVariable secret(DeploymentSettings::kPublicApiTokenSecret);
    secret.set({});
    // A token left by an earlier test could serve the request without the setting being read, so
    // it is dropped first.
    OskelApi::forgetToken();
    abrir(QStringLiteral("/primeiro_cadastro/conta_existente"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("TextForm CPF/CNPJ") != nullptr; }));
    ScreenTest::type(ScreenTest::find("TextForm CPF/CNPJ"), QStringLiteral("12345678000195"));
    QString message;
    closeErrorDialog(message, QStringLiteral("conta_existente_instalacao_incompleta"));
    ScreenTest::click(ScreenTest::find("Btn ativar conta cpf/cnpj"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !message.isEmpty(); }, 10000));
    // The operator gets a general text without the setting's name; the name goes to the log, where
    // support can find it.
    EXPECT_EQ(message, QStringLiteral("A instalação do aplicativo está incompleta. Entre em contato com o suporte."));
    EXPECT_TRUE(logText().contains(QStringLiteral("Configuração de implantação ausente: OSKEL_PUBLIC_API_TOKEN_SECRET.")))
        << logText().toStdString();
    // The published-version lookup needs no secret and goes out once per run, from whichever
    // test first gathers the device information; it is no part of the account's requests.
    QStringList sent;
    // Collects the paths instead of counting, so a failing run names what was sent.
    for (const LoopbackRequest& request : api.requests()) {
        if (!request.path.endsWith(QLatin1String("/version/app"))) sent << request.path;
    }
    EXPECT_TRUE(sent.isEmpty()) << "nothing leaves without the secret: " << sent.join(", ").toStdString();
    EXPECT_EQ(currentRoute(), QStringLiteral("/primeiro_cadastro/conta_existente"));
}

// Takes a screenshot of the filled page in each orientation; apart from the field appearing,
// nothing about its look is asserted.
TEST_F(PrimeiroCadastroTest, ExistingAccountPageLooks) {
    for (QSize size : {ScreenTest::kLandscape, ScreenTest::kPortrait}) {
        abrir(QStringLiteral("/primeiro_cadastro/conta_existente"), {}, size);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("TextForm CPF/CNPJ") != nullptr; }));
        ScreenTest::type(ScreenTest::find("TextForm CPF/CNPJ"), QStringLiteral("12345678000195"));
        ScreenTest::saveScreenshot(size == ScreenTest::kLandscape ? "conta_existente_1366x768" : "conta_existente_portrait");
        // The next size needs a new window, so module and window are closed before it is opened.
        Modular::instance().stop();
        window.reset();
    }
}

}  // namespace
