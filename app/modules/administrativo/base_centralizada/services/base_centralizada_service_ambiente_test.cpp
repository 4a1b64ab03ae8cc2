#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/testdata/base_centralizada_fixture.h"
#include "testing/app_exception_message.h"
#include "testing/bounded_requests.h"
#include "testing/unanswered_port.h"

namespace base_centralizada_service_ambiente_test {

using json = nlohmann::ordered_json;

class AmbienteServidorTest : public BaseCentralizadaServiceTest {
protected:
    void SetUp() override {
        BaseCentralizadaServiceTest::SetUp();
        base.registerCompany(kCnpj, true);
        ConfiguracaoCatalogoDto config;
        config.base = BaseDtoFields();
        config.subdominio = QStringLiteral("mercadoexemplo");
        config.corPrimariaLightMode = config.corPrimariaDarkMode = QStringLiteral("#1E88E5");
        config.setHabilitar(true);
        catalogo->saveOrUpdate(config);
    }

    // Puts the row in `ambiente`, as the application would hold it before the change.
    void estar(EnumAmbienteServidorCloud ambiente) {
        BaseCentralizadaDto record = *service->get();
        record.ambienteServidorCloud = ambiente;
        record.ipServidorLocal = ambiente == EnumAmbienteServidorCloud::nuvem ? QString() : QStringLiteral("127.0.0.1");
        publicar(service->saveOrUpdate(record));
    }

    // The calls to `caminho` that reached `servidor` with a token (a first try without one
    // is refused and repeated).
    static int chamadas(LoopbackHttpServer& servidor, const QString& caminho) {
        int n = 0;
        for (const LoopbackRequest& request : servidor.requests())
            if (request.path.endsWith(QStringLiteral("/v1/") + caminho) && !request.header("Authorization").isEmpty()) ++n;
        return n;
    }
};

TEST_F(AmbienteServidorTest, SavingTheSameEnvironmentRewritesTheRowAndSwitchesTheCatalogueOffWithoutServerCalls) {
    estar(EnumAmbienteServidorCloud::redeLocal);
    const qsizetype antes = base.requestsTo().size();

    service->atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud::redeLocal, EnumAmbienteServidorCloud::redeLocal,
                                           QStringLiteral("192.168.0.20"));

    EXPECT_EQ(base.requestsTo().size(), antes);
    EXPECT_EQ(service->get()->ipServidorLocal, QStringLiteral("192.168.0.20"));
    EXPECT_EQ(estado.ipServidorLocal, QStringLiteral("192.168.0.20"));
    EXPECT_FALSE(catalogo->get()->habilitado);
    EXPECT_FALSE(catalogo->get()->menuDigitalHabilitado);
}

TEST_F(AmbienteServidorTest, LeavingTheReplicatedLocalServerSwitchesReplicationOffThereAndDeletesTheCompanyThere) {
    estar(EnumAmbienteServidorCloud::redeLocalComReplicacao);

    service->atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud::redeLocalComReplicacao,
                                           EnumAmbienteServidorCloud::nuvem, QString());

    EXPECT_EQ(chamadas(local, "replicacao/desabilitar-replicacao"), 1);
    EXPECT_EQ(chamadas(local, "empresas/deletar_banco_cliente"), 1);
    EXPECT_EQ(chamadas(cloud, "empresas/deletar_banco_cliente"), 0);
    EXPECT_EQ(json::parse(base.requestsTo("empresas/deletar_banco_cliente").value(0).body.toStdString()),
              json({{"cpfCnpj", kCnpj.toStdString()}}));
    EXPECT_EQ(service->get()->ambienteServidorCloud, EnumAmbienteServidorCloud::nuvem);
    EXPECT_EQ(estado.ambienteServidorCloud, EnumAmbienteServidorCloud::nuvem);
}

TEST_F(AmbienteServidorTest, AFailedReplicationSwitchSendsASecondDeletionToTheNewServer) {
    estar(EnumAmbienteServidorCloud::redeLocalComReplicacao);
    base.script("POST", "replicacao/desabilitar-replicacao", {LoopbackResponse::of(500, R"({"message":"Falhou."})")});

    service->atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud::redeLocalComReplicacao,
                                           EnumAmbienteServidorCloud::nuvem, QString());

    EXPECT_EQ(chamadas(local, "empresas/deletar_banco_cliente"), 1);
    EXPECT_TRUE(chegou([this] { return chamadas(cloud, "empresas/deletar_banco_cliente"); }, 1));
    EXPECT_EQ(service->get()->ambienteServidorCloud, EnumAmbienteServidorCloud::nuvem);
}

TEST_F(AmbienteServidorTest, MovingFromTheCloudToTheLocalNetworkDeletesTheCompanyInTheCloudOnly) {
    estar(EnumAmbienteServidorCloud::nuvem);

    service->atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud::nuvem, EnumAmbienteServidorCloud::redeLocal,
                                           QStringLiteral("127.0.0.1"));

    EXPECT_EQ(chamadas(cloud, "empresas/deletar_banco_cliente"), 1);
    EXPECT_EQ(base.requestsTo("replicacao/desabilitar-replicacao").size(), 0);
    EXPECT_EQ(service->get()->ambienteServidorCloud, EnumAmbienteServidorCloud::redeLocal);
}

TEST_F(AmbienteServidorTest, TheConnectionTestNamesWhatWentWrong) {
    LoopbackHttpServer parado;
    parado.start();
    const int portaParada = parado.port();
    parado.stop();
    LoopbackHttpServer comErro;
    comErro.route("GET", "/", LoopbackResponse::of(503));
    comErro.start();
    LoopbackHttpServer respondendo;
    respondendo.route("GET", "/", LoopbackResponse::of(200, "{}"));
    respondendo.start();

    const struct {
        int porta;
        QString ip;
        const char* mensagem;
    } casos[] = {
        {portaParada, QStringLiteral("127.0.0.1"), "Não foi possível se conectar com o servidor"},
        {comErro.port(), QStringLiteral("127.0.0.1"), "Service Unavailable"},
        {respondendo.port(), QStringLiteral("127.0.0.1"), ""},
        {respondendo.port(), QStringLiteral("127.0.0.1/outro"), "Não foi possível se conectar com o servidor: endereço inválido."},
        {respondendo.port(), QStringLiteral("usuario@127.0.0.1"), "Não foi possível se conectar com o servidor: endereço inválido."},
        // A computer's name in any case, or an address typed with spaces around it, is a bare host.
        {respondendo.port(), QStringLiteral("LocalHost"), ""},
        {respondendo.port(), QStringLiteral(" 127.0.0.1 "), ""},
        // The port is the setting's, never the operator's.
        {respondendo.port(), QStringLiteral("127.0.0.1:") + QString::number(respondendo.port()),
         "Não foi possível se conectar com o servidor: endereço inválido."},
    };
    for (const auto& caso : casos) {
        port.set(QByteArray::number(caso.porta));
        EXPECT_EQ(appExceptionMessage([&] { service->testarConexaoIpServidorLocal(caso.ip); }),
                  QString::fromUtf8(caso.mensagem))
            << caso.ip.toStdString() << ":" << caso.porta;
    }
    // A machine that is off says so within the local server's connect time-out.
    UnansweredPort desligado;
    port.set(QByteArray::number(desligado.porta()));
    const auto falha = requestFailuresWithin(std::chrono::milliseconds(5 * BaseCentralizadaApi::kTimeoutConexaoServidorLocalMs),
                                             {[&] { service->testarConexaoIpServidorLocal(QStringLiteral("127.0.0.1")); }});
    EXPECT_EQ(falha.value(0), QStringLiteral("Tempo limite de conexão excedido."));
}

TEST_F(AmbienteServidorTest, ThePasswordFollowsTheNewCpfCnpjOnlyWhenThereIsAPreviousOne) {
    service->atualizaSenhaOskelCloud();
    EXPECT_TRUE(base.requestsTo("Usuarios/alterar-senha").isEmpty());

    const QString novo = QStringLiteral("98765432000198");
    DadosEmpresaDto empresa = *dadosEmpresa->get();
    empresa.cpfCnpjAntigo = kCnpj;
    empresa.cpfCnpj = novo;
    dadosEmpresa->saveOrUpdate(empresa);

    service->atualizaSenhaOskelCloud();
    QList<LoopbackRequest> pedidos = base.requestsTo("Usuarios/alterar-senha");
    ASSERT_FALSE(pedidos.isEmpty());
    const json body = json::parse(pedidos.last().body.toStdString());
    EXPECT_EQ(body.at("cpfCnpj"), novo.toStdString());
    EXPECT_EQ(body.at("senha"), Encrypt::encrypt(kCnpj).toStdString());
    EXPECT_EQ(body.at("senhaNova"), Encrypt::encrypt(novo).toStdString());
    EXPECT_TRUE(dadosEmpresa->get()->cpfCnpjAntigo.isEmpty());
}

TEST_F(AmbienteServidorTest, AFailedPasswordChangeKeepsThePreviousCpfCnpjForTheNextTry) {
    DadosEmpresaDto empresa = *dadosEmpresa->get();
    empresa.cpfCnpjAntigo = QStringLiteral("00000000000191");
    dadosEmpresa->saveOrUpdate(empresa);
    base.script("POST", "Usuarios/alterar-senha", {LoopbackResponse::of(400, R"({"message":"Senha atual inválida."})")});

    const QString mensagem = appExceptionMessage([&] { service->atualizaSenhaOskelCloud(); });
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Houve um erro ao atualizar CPF/CNPJ.\nErro: "))) << mensagem.toStdString();
    EXPECT_EQ(dadosEmpresa->get()->cpfCnpjAntigo, QStringLiteral("00000000000191"));
}

}  // namespace base_centralizada_service_ambiente_test
