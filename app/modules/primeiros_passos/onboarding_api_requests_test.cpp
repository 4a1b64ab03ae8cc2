#include <gtest/gtest.h>

#include <QUrlQuery>

#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/repositories/erro_inicializacao_app_repository_local.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/primeiro_cadastro_module.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/testdata/onboarding_fixture.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"

namespace {

// One company brought onto a device the way a shop owner does it, against the API stand-in
// playing the test company: what each request carries as the CPF/CNPJ and which token.
class OnboardingApiRequestsTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        api.serveTestCompany(OskelApiTestCompany::mercadoExemplo());
    }
    // The "cnpj" a request carried: in its JSON body, else in its query.
    static QString cnpjOf(const LoopbackRequest& request) {
        const json body = json::parse(request.body.toStdString(), nullptr, false);
        if (body.is_object() && body.contains("cnpj")) return QString::fromStdString(body["cnpj"].get<std::string>());
        return QUrlQuery(request.query).queryItemValue(QStringLiteral("cnpj"), QUrl::FullyDecoded);
    }
};

TEST_F(OnboardingApiRequestsTest, TheTypedNumberActivatesTheAccountAndTheStoredOneGoesWithEveryLaterCall) {
    open(QStringLiteral("/primeiro_cadastro"), std::make_shared<PrimeiroCadastroModule>(),
         QStringLiteral("/primeiro_cadastro/conta_existente"));
    auto cadastro = Modular::get<PrimeiroCadastroController>();
    cadastro->primeiroCadastro()->setCpfCnpj(QStringLiteral("11.222.333/0001-81"));
    bool done = false;
    QString failure;
    cadastro->entrarUsandoCnpj([&](std::exception_ptr error) {
        done = true;
        try {
            if (error) std::rethrow_exception(error);
        } catch (const AppException& e) {
            failure = e.text();
        }
    });
    ASSERT_TRUE(ScreenTest::waitFor([&] { return done; }, 10000));
    ASSERT_EQ(failure, QString());
    ASSERT_EQ(currentRoute(), QStringLiteral("/verificar_email/"));

    VerificarEmailController verificacao(appConfigService, dadosEmpresaService, baseCentralizadaService,
                                         std::make_shared<AmbienteServidorCloudController>(baseCentralizadaService, app->baseCentralizada()), *app);
    verificacao.loadCode();
    EXPECT_TRUE(verificacao.enviarEmail());
    EXPECT_TRUE(verificacao.trocarEmail(QStringLiteral("novo@mercadoexemplo.com.br")));
    for (QChar digit : QStringLiteral("2468")) verificacao.addValue(QString(digit));
    EXPECT_TRUE(appConfigService->get()->emailVerificado);

    ErroInicializacaoAppService erroInicializacao(
        std::make_shared<ErroInicializacaoAppRepositoryLocal>(SQFLiteHelper().getPath()));
    EXPECT_EQ(erroInicializacao.enviarEmail(dadosEmpresaService->get()->cpfCnpj, QStringLiteral("Restauração de Backup")),
              QStringLiteral("2468"));

    // The account's pages send the number as typed; once the company is stored, every call
    // sends the number the service answered. Each call carries the token of its own exchange.
    const QString digitado = QStringLiteral("11.222.333/0001-81");
    const QString guardado = QStringLiteral("11222333000181");
    const QByteArray token = OskelApiServer::kToken;
    const QByteArray confirmacao = OskelApiServer::kConfirmationToken;
    struct Expected {
        QString path;
        QString cnpj;
        QByteArray token;
    };
    const QList<Expected> expected = {
        {QStringLiteral("oskel/verificar_conta"), digitado, token},
        {QStringLiteral("oskel/consultar"), digitado, token},
        {QStringLiteral("oskel/enviar_email_verificacao"), digitado, token},
        {QStringLiteral("oskel/enviar_email_verificacao"), guardado, token},
        {QStringLiteral("oskel/trocar_email"), guardado, token},
        {QStringLiteral("oskel/conta_ativada"), guardado, token},
        {QStringLiteral("v1/token/generate"), QString(), QByteArray()},
        {QStringLiteral("v1/email/confirmar_email"), guardado, confirmacao},
    };
    QList<Expected> sent;
    for (const LoopbackRequest& request : api.requests()) {
        const QString path = request.path.mid(OskelApiServer::pathOf(QString()).size());
        // The update check and the usage report carry no account of their own here; the update
        // check may ask for a token of its own at the same time as the first page.
        if (request.method != QLatin1String("POST") || path == QLatin1String("oskel/cadastrar_info_entrada") ||
            path == QLatin1String("token/generate"))
            continue;
        sent.append({path, cnpjOf(request), request.header("token")});
    }
    QStringList paths;
    for (const Expected& request : sent) paths << request.path + QLatin1Char(' ') + request.cnpj;
    ASSERT_EQ(sent.size(), expected.size()) << paths.join(QStringLiteral(", ")).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].path.toStdString());
        EXPECT_EQ(sent[i].path, expected[i].path);
        EXPECT_EQ(sent[i].cnpj, expected[i].cnpj);
        EXPECT_EQ(sent[i].token, expected[i].token);
    }
}

}  // namespace
