/*
 * Exercises the controller against stored rows and scripted API answers, without the page.
 * OnboardingTest supplies the app, the services and the API double; a subclass of the
 * centralised-base service stands in for the central server. The tests usually set up rows and
 * answers, call the controller, and then compare three things: the requests sent, the rows saved
 * and the state the controller or the app shows. They follow the flow from the first mailed code
 * to the choice of the next route.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/testdata/onboarding_fixture.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/log_text.h"

namespace {

// The central server's side of the centralised-base service, whose client this build lacks:
// the company's registration as the test sets it, the row stored for real.
class BaseCentralizadaCloudDeTeste : public BaseCentralizadaService {
public:
    // The real local repository keeps get and saveOrUpdate working on the stored row; only the
    // calls that need the central server are overridden.
    BaseCentralizadaCloudDeTeste() : BaseCentralizadaService(std::make_shared<BaseCentralizadaRepositoryLocal>()) {}
    bool empresaCadastrada(const QString& cpfCnpj) override {
        perguntado = cpfCnpj;
        // The optional gives three situations: unset for a server that cannot be reached, false
        // for an unregistered company, true for a registered one.
        if (!cadastrada) throw AppException(QStringLiteral("Não foi possível se comunicar com o servidor."));
        return *cadastrada;
    }
    BaseCentralizadaDto buscarCadastroNoCloud(const nlohmann::ordered_json&) override {
        // Needs a stored row, as value() throws without one. The company id set below lets a test
        // recognise that the record came through this call.
        BaseCentralizadaDto record = get().value();
        record.idEmpresa = QStringLiteral("empresa-1");
        record.cargaInicial = true;
        return saveOrUpdate(record);
    }
    void realizarSincronizacaoInicial(LoadingDialogController& dialog, const BaseCentralizadaDto&) override {
        // Taken at the moment of the call, which proves that the message was set before the load
        // began and not after it.
        mensagemAoCarregar = dialog.message();
        if (falhaCarga) std::rethrow_exception(falhaCarga);
        // Counts completed loads only: a load set to fail throws on the line before.
        ++cargas;
    }
    std::optional<bool> cadastrada;
    std::exception_ptr falhaCarga;
    QString perguntado;
    QString mensagemAoCarregar;
    int cargas = 0;
};

class VerificarEmailControllerTest : public OnboardingTest {
protected:
    void SetUp() override {
        // The base goes first, because the controller is built from the services and the app it
        // prepares.
        OnboardingTest::SetUp();
        cloud = std::make_shared<BaseCentralizadaCloudDeTeste>();
        controller = std::make_unique<VerificarEmailController>(
            appConfigService, dadosEmpresaService, cloud, std::make_shared<AmbienteServidorCloudController>(cloud, app->baseCentralizada()), *app);
    }
    void TearDown() override {
        // The controller keeps a plain reference to the app, so it has to go before the base takes
        // its environment down.
        controller.reset();
        OnboardingTest::TearDown();
    }
    static void empresa(const QString& cpfCnpj, const QString& email = QStringLiteral("fulano@bompreco.com.br")) {
        execute(QStringLiteral("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, cpf_cnpj, nome, email, id_cidade) VALUES "
                               "('e1', '2026-01-05T09:00:00.000', '%1', 'Mercado Bom Preço', '%2', 'c-sp')")
                    .arg(cpfCnpj, email));
    }
    // Has no WHERE, so it changes whatever settings row exists and inserts none; a missing row
    // would show up as an exception in settings().
    static void config(const QString& sets) { execute(QStringLiteral("UPDATE app_config SET ") + sets); }
    AppConfigDto settings() const { return appConfigService->get().value(); }
    // Gives the message of an AppException, or an empty text when the action went through. An
    // exception of another type is not caught, so it fails the test instead of passing for an
    // expected refusal.
    QString failureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const AppException& e) {
            return e.text();
        }
        return QString();
    }
    void typeCode(const QString& digits) {
        // Each character is one key press and the results are ignored. A right last digit
        // therefore activates the account, and the test needs an answer ready for that request.
        for (QChar d : digits) controller->addValue(QString(d));
    }

    std::shared_ptr<BaseCentralizadaCloudDeTeste> cloud;
    std::unique_ptr<VerificarEmailController> controller;
};

TEST(VerificarEmailMascara, KeepsTwoCharactersOfTheLocalPart) {
    // "ana" has three characters before the "@", so 3 - 2 = 1 is hidden, while "ab" is at the
    // limit and stays whole. "semarroba" has no "@", so all nine count as the local part: two are
    // kept and seven hidden.
    const struct {
        QString email;
        QString shown;
    } cases[] = {
        {"fulano@bompreco.com.br", "fu****@bompreco.com.br"},
        {"ana@x.com", "an*@x.com"},
        {"ab@x.com", "ab@x.com"},
        {"a@x.com", "a@x.com"},
        {"semarroba", "se*******"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(VerificarEmailController::mascararEmail(c.email), c.shown) << c.email.toStdString();
}

TEST_F(VerificarEmailControllerTest, FirstVisitMailsTheCodeOnceAndShowsTheAddressMasked) {
    empresa("12345678000195");
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"data":{"code":"7310"}})");
    // Runs before loadCode as on the page; in the opposite order the masked address would be
    // replaced by the whole one.
    controller->loadEmail();
    EXPECT_EQ(controller->email(), QStringLiteral("fulano@bompreco.com.br")) << "never activated: shown whole";
    controller->loadCode();
    EXPECT_EQ(controller->email(), QStringLiteral("fu****@bompreco.com.br")) << "the first visit masks it";
    const QList<json> sent = bodiesSentTo(QStringLiteral("oskel/enviar_email_verificacao"));
    ASSERT_EQ(sent.size(), 1);
    // Comparing the serialised texts pins the whole body, so an extra field would fail as well as
    // a wrong value.
    EXPECT_EQ(sent.first().dump(), json({{"cnpj", "12345678000195"}, {"atualizarCodigo", true}}).dump());
    EXPECT_EQ(settings().qtdReenvioEmailAtivacao, 1);
    EXPECT_EQ(settings().codigoEmailVerificado, QStringLiteral("7310"));
    EXPECT_TRUE(settings().dataHoraUltimoReenvioEmailAtivacao.isValid());

    // A later visit takes the stored code and sends nothing; the address is masked only for
    // an account activated before.
    for (bool ativada : {false, true}) {
        api.clearRequests();
        config(QStringLiteral("conta_ativada = %1").arg(ativada ? 1 : 0));
        // A new controller starts with no expected code, so it can only have the one the first
        // half of the test left in the row.
        VerificarEmailController depois(appConfigService, dadosEmpresaService, cloud,
                                        std::make_shared<AmbienteServidorCloudController>(cloud, app->baseCentralizada()), *app);
        depois.loadEmail();
        depois.loadCode();
        EXPECT_TRUE(bodiesSentTo(QStringLiteral("oskel/enviar_email_verificacao")).isEmpty());
        EXPECT_EQ(depois.contaAtiva(), ativada);
        EXPECT_EQ(depois.email(), ativada ? QStringLiteral("fu****@bompreco.com.br") : QStringLiteral("fulano@bompreco.com.br"));
        depois.addValue(QStringLiteral("7"));
        depois.addValue(QStringLiteral("3"));
        depois.addValue(QStringLiteral("1"));
        // Stops at three right digits: an incomplete code is not correct, and a fourth would send
        // the activation request, which is not wanted here.
        EXPECT_FALSE(depois.codeHasCorrect());
    }
    EXPECT_FALSE(logText().contains(QStringLiteral("7310"))) << "a confirmation code is never logged";
}

TEST_F(VerificarEmailControllerTest, ResendsAreLimitedToThreeAnHourWithTheMinutesLeft) {
    empresa("12345678000195");
    // This answer has the code at the top level, while the first-visit test puts it under "data";
    // the controller must read both alike.
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"code":"5555"})");
    // Taken once, so that the cases are offsets from one instant. Their spare seconds absorb the
    // time the test takes: 30 minutes less 10 seconds ago leaves 30 min 10 s, which still reads as
    // 30 some seconds later.
    const QDateTime agora = QDateTime::currentDateTime();
    const struct {
        const char* name;
        int enviados;
        std::optional<QDateTime> ultimo;
        QString failure;  // empty: sent
        int contadorDepois;
    } cases[] = {
        {"third e-mail a few seconds ago", 3, agora.addSecs(-5), VerificarEmailController::kLimiteReenvio.arg(59), 3},
        {"no time stored", 3, std::nullopt, VerificarEmailController::kLimiteReenvio.arg(60), 3},
        {"half an hour ago", 3, agora.addSecs(-30 * 60 + 10), VerificarEmailController::kLimiteReenvio.arg(30), 3},
        {"near the end of the hour", 3, agora.addSecs(-58 * 60 - 30), VerificarEmailController::kLimiteReenvio.arg(1), 3},
        {"less than a whole minute left", 3, agora.addSecs(-59 * 60 - 30), "", 1},
        {"the second resend", 2, agora.addSecs(-60), "", 3},
    };
    for (const auto& c : cases) {
        api.clearRequests();
        AppConfigDto config = settings();
        config.qtdReenvioEmailAtivacao = c.enviados;
        // An invalid time stands for "never sent". Together with a count of 3 it is treated as a
        // full hour left, hence the 60 in that case.
        config.dataHoraUltimoReenvioEmailAtivacao = c.ultimo.value_or(QDateTime());
        appConfigService->saveOrUpdate(config);
        EXPECT_EQ(failureOf([&] { controller->enviarEmail(); }), c.failure) << c.name;
        // A refusal must come before the request, so a case that expects a message also expects
        // nothing sent.
        EXPECT_EQ(bodiesSentTo(QStringLiteral("oskel/enviar_email_verificacao")).size(), c.failure.isEmpty() ? 1 : 0)
            << c.name;
        EXPECT_EQ(settings().qtdReenvioEmailAtivacao, c.contadorDepois) << c.name;
    }
}

TEST_F(VerificarEmailControllerTest, AnAnswerWithoutACodeChangesNothing) {
    empresa("12345678000195");
    config(QStringLiteral("qtd_reenvio_email_ativacao = 1, codigo_email_verificado = '1111'"));
    // An empty text, a missing field and a number in place of text are all the same to the
    // controller: no code. The count staying at 1 shows that such an answer does not use up a
    // send.
    for (const QByteArray& body : {QByteArray(R"({"code":""})"), QByteArray(R"({"mensagem":"ok"})"), QByteArray(R"({"code":12})")}) {
        api.answer(QStringLiteral("oskel/enviar_email_verificacao"), body);
        EXPECT_EQ(failureOf([&] { controller->enviarEmail(); }), VerificarEmailController::kRequisicaoIncompleta);
        EXPECT_EQ(settings().qtdReenvioEmailAtivacao, 1);
        EXPECT_EQ(settings().codigoEmailVerificado, QStringLiteral("1111"));
    }
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"message":"Serviço indisponível"})", 503);
    // When the service itself refuses, its own message reaches the operator, not the general one
    // for an incomplete answer.
    EXPECT_EQ(failureOf([&] { controller->enviarEmail(); }), QStringLiteral("Serviço indisponível"));
}

TEST_F(VerificarEmailControllerTest, KeysBuildTheCodeAndAWrongOneIsFlaggedForTwoSeconds) {
    // Moves the controller's timer by hand, so the two seconds pass without waiting.
    ManualClock clock;
    empresa("12345678000195");
    // With a code stored, loadCode only reads it; the test needs no answer for a mailing request.
    config(QStringLiteral("codigo_email_verificado = '4821'"));
    controller->loadCode();
    EXPECT_TRUE(controller->addValue(std::nullopt)) << "backspace on an empty code";
    EXPECT_EQ(controller->code(), QString());
    EXPECT_TRUE(controller->addValue(QStringLiteral("4")));
    EXPECT_TRUE(controller->addValue(QStringLiteral("8")));
    EXPECT_TRUE(controller->addValue(std::nullopt));
    EXPECT_EQ(controller->code(), QStringLiteral("4"));
    // The backspace has left "4", so these keys make "482" and the 0 below completes 4820 against
    // the expected 4821.
    typeCode(QStringLiteral("82"));
    EXPECT_FALSE(controller->addValue(QStringLiteral("0")));
    EXPECT_TRUE(controller->codigoIncorreto());
    EXPECT_FALSE(controller->addValue(QStringLiteral("9"))) << "a fifth digit is ignored, the code stays wrong";
    EXPECT_EQ(controller->code(), QStringLiteral("4820"));
    EXPECT_TRUE(bodiesSentTo(QStringLiteral("oskel/conta_ativada")).isEmpty());
    // At 1999 ms the flag must still stand and one more millisecond must clear it, which fixes the
    // duration at exactly 2000 ms.
    clock.advance(1999);
    EXPECT_TRUE(controller->codigoIncorreto());
    clock.advance(1);
    EXPECT_FALSE(controller->codigoIncorreto());
}

TEST_F(VerificarEmailControllerTest, TheRightCodeActivatesTheAccountAndRefreshesTheShell) {
    empresa("12345678000195");
    config(QStringLiteral("codigo_email_verificado = '4821', email_verificado = 0"));
    // Starts as true, so that the false checked below can only come from the activation.
    app->baseCentralizada().setAtivada(true);
    api.answer(QStringLiteral("oskel/conta_ativada"),
           R"({"data":{"nome":"Mercado Bom Preço Ltda","email_cliente":"fulano@bompreco.com.br","telefone":"(11) 40028922","codigo_verificacao_email":"4821"}})");
    controller->loadCode();
    // Three keys send nothing; the request comes from the fourth, whose result is checked
    // separately.
    typeCode(QStringLiteral("482"));
    EXPECT_TRUE(controller->addValue(QStringLiteral("1")));
    EXPECT_TRUE(controller->codeHasCorrect());
    EXPECT_FALSE(app->baseCentralizada().ativada());
    EXPECT_EQ(bodiesSentTo(QStringLiteral("oskel/conta_ativada")).value(0).dump(), json({{"cnpj", "12345678000195"}}).dump());
    EXPECT_TRUE(settings().emailVerificado);
    // The name is read from the stored row and the phone from the app's own copy, so both the
    // saving and the refresh of the shell are covered.
    EXPECT_EQ(dadosEmpresaService->get()->nome, QStringLiteral("Mercado Bom Preço Ltda"));
    ASSERT_TRUE(app->dadosEmpresa());
    EXPECT_EQ(app->dadosEmpresa()->fone, QStringLiteral("(11) 40028922"));
}

TEST_F(VerificarEmailControllerTest, ChangingTheAddressMailsANewCode) {
    empresa("52998224725");
    // The count starts at 2 so that the 0 expected after the change shows a reset and not a value
    // that was never touched.
    config(QStringLiteral("qtd_reenvio_email_ativacao = 2, codigo_email_verificado = '1111'"));
    EXPECT_EQ(failureOf([&] { controller->trocarEmail(QStringLiteral("fulano@bompreco.com.br")); }),
              QStringLiteral("Esse e-mail já está cadastrado na conta."));
    EXPECT_TRUE(api.requests().isEmpty()) << "the same address never reaches the service";

    api.answer(QStringLiteral("oskel/trocar_email"), R"({"data":{"codigo_verificacao_email":"2468"}})");
    // Needed because typing the new code to its last digit below also activates the account.
    api.answer(QStringLiteral("oskel/conta_ativada"), R"({"data":{}})");
    EXPECT_EQ(failureOf([&] { controller->trocarEmail(QStringLiteral("novo@bompreco.com.br")); }), QString());
    EXPECT_EQ(bodiesSentTo(QStringLiteral("oskel/trocar_email")).value(0).dump(),
              json({{"cnpj", "52998224725"}, {"email", "novo@bompreco.com.br"}}).dump());
    EXPECT_EQ(dadosEmpresaService->get()->email, QStringLiteral("novo@bompreco.com.br"));
    EXPECT_EQ(settings().codigoEmailVerificado, QStringLiteral("2468"));
    EXPECT_EQ(settings().qtdReenvioEmailAtivacao, 0);
    // Shown whole, because at this point the settings do not yet mark the account as activated.
    EXPECT_EQ(controller->email(), QStringLiteral("novo@bompreco.com.br"));
    // loadCode is not called in between, so the match proves that the change itself replaced the
    // expected code in memory.
    typeCode(QStringLiteral("2468"));
    EXPECT_TRUE(controller->codeHasCorrect());

    // Without a code in the answer both records are already saved, and the page keeps its
    // expected code; the next visit mails a new one.
    controller->clearCode();
    api.answer(QStringLiteral("oskel/trocar_email"), R"({"data":{}})");
    EXPECT_EQ(failureOf([&] { controller->trocarEmail(QStringLiteral("outro@bompreco.com.br")); }),
              VerificarEmailController::kRequisicaoIncompleta);
    EXPECT_EQ(dadosEmpresaService->get()->email, QStringLiteral("outro@bompreco.com.br"));
    // Null is the condition loadCode looks for, so an empty but non-null text here would keep the
    // next visit from mailing a code.
    EXPECT_TRUE(settings().codigoEmailVerificado.isNull());
    typeCode(QStringLiteral("2468"));
    EXPECT_TRUE(controller->codeHasCorrect());
}

TEST_F(VerificarEmailControllerTest, ThePortalTellsTheServerEnvironment) {
    empresa("12345678000195");
    // Loads the app's state from the stored row first, so the cases start from a record and not
    // from a state that was never filled.
    app->atualizarInstanciaBaseCentralizada(baseCentralizadaService->get());
    const struct {
        QByteArray answer;
        int status;
        EnumAmbienteServidorCloud ambiente;
        QString failure;
    } cases[] = {
        {R"({"data":{"conta_ativada":true,"ambiente_servidor_cloud":2}})", 200, EnumAmbienteServidorCloud::redeLocal, ""},
        {R"({"data":{"conta_ativada":true}})", 200, EnumAmbienteServidorCloud::nuvem, ""},
        {R"({"message":"Falha no portal"})", 500, EnumAmbienteServidorCloud::nuvem,
         "Erro ao consultar o ambiente do servidor cloud: Falha no portal"},
    };
    for (const auto& c : cases) {
        api.answer(QStringLiteral("oskel/consultar"), c.answer, c.status);
        EXPECT_EQ(failureOf([&] { controller->consultaAmbienteServidorCloud(); }), c.failure);
        EXPECT_EQ(baseCentralizadaService->get()->ambienteServidorCloud, c.ambiente);
        EXPECT_EQ(app->baseCentralizada().redeLocal(), c.ambiente != EnumAmbienteServidorCloud::nuvem);
    }
    execute("DELETE FROM dados_empresa");
    // The controller passes on whatever the company service returns, even nothing, so this message
    // comes from the centralised-base service and not from the controller's own check.
    EXPECT_EQ(failureOf([&] { controller->consultaAmbienteServidorCloud(); }), QStringLiteral("Dados empresa não cadastrado."));
}

TEST_F(VerificarEmailControllerTest, TheFirstLoadRunsOnlyForACompanyRegisteredOnTheServer) {
    empresa("12345678000195");
    // The document asked about comes from the app's loaded company, not from the row; without this
    // step the server would be asked about an empty one.
    app->carregarDadosEmpresa();
    LoadingDialogController dialog(QStringLiteral("Aguarde..."));
    // cadastrada is still unset, so the double throws and the controller has to swallow that.
    EXPECT_FALSE(controller->buscarCargaInicial(dialog)) << "an unreachable server counts as not registered";
    EXPECT_EQ(cloud->perguntado, QStringLiteral("12345678000195"));
    cloud->cadastrada = false;
    EXPECT_FALSE(controller->buscarCargaInicial(dialog));
    cloud->cadastrada = true;
    const std::optional<BaseCentralizadaDto> record = controller->buscarCargaInicial(dialog);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->idEmpresa, QStringLiteral("empresa-1"));
    // Still the first message, since fetching the record sets none; the synchronisation below
    // brings the second.
    EXPECT_EQ(dialog.message(), QStringLiteral("Verificando cadastro da empresa..."));
    controller->sincronizarCargaInicial(dialog, *record);
    EXPECT_EQ(cloud->cargas, 1);
    EXPECT_EQ(cloud->mensagemAoCarregar, QStringLiteral("Sincronizando dados da nuvem..."));

    // The real service of this build has no central-server client: the onboarding goes on as
    // for a company that is not registered there.
    VerificarEmailController semCloud(appConfigService, dadosEmpresaService, baseCentralizadaService,
                                      std::make_shared<AmbienteServidorCloudController>(baseCentralizadaService, app->baseCentralizada()), *app);
    EXPECT_FALSE(semCloud.buscarCargaInicial(dialog));
}

TEST_F(VerificarEmailControllerTest, TheConclusionLeadsToTheNextSetUpStep) {
    const struct {
        const char* name;
        bool record;
        std::optional<QString> cpfCnpj;
        QString route;
    } cases[] = {
        {"registered on the server", true, QStringLiteral("12345678000195"), "/"},
        {"a legal entity", false, QStringLiteral("12345678000195"), "/nfe_config/nfe_config_primeiros_passos"},
        {"a person", false, QStringLiteral("52998224725"), "/dados_empresa/"},
        {"no company", false, std::nullopt, "/dados_empresa/"},
    };
    // Puts a page on the stack before the loop, so the page count below has something to be
    // measured against.
    open(QStringLiteral("/verificar_email"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Verificação")),
         QStringLiteral("/verificar_email/"));
    for (const auto& c : cases) {
        std::optional<DadosEmpresaDto> dadosEmpresa;
        if (c.cpfCnpj) {
            dadosEmpresa = DadosEmpresaDto();
            dadosEmpresa->cpfCnpj = *c.cpfCnpj;
        }
        // An empty record is enough, because the conclusion only asks whether there is one.
        controller->concluirVerificacao(c.record ? std::optional<BaseCentralizadaDto>(BaseCentralizadaDto()) : std::nullopt,
                                        dadosEmpresa);
        EXPECT_EQ(currentRoute(), c.route) << c.name;
        // Stays at one through all the cases only if each navigation replaces the stack; pages
        // pushed on top would add up.
        EXPECT_EQ(window->pageCount(), 1) << c.name;
    }
}

}  // namespace
