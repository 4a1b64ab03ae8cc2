#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_database_test.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/stores/base_store_fields.h"

namespace conta_digital_config_service_test {

using json = nlohmann::ordered_json;

const QString kToken = QString::fromLatin1(ContaDigitalServer::kToken);

// What a call raised: "empresa: " for the company-data exception, else its text.
template <typename Call>
QString falhaDe(Call&& call) {
    try {
        call();
    } catch (const DadosEmpresaIncompletoException& e) {
        return QStringLiteral("empresa: ") + e.message();
    } catch (const AppException& e) {
        return e.message();
    }
    return QStringLiteral("nenhuma");
}

class ContaDigitalConfigServiceTest : public PixSettingsDatabaseTest {
protected:
    void empresa() {
        DadosEmpresaDto dados;
        dados.base = BaseStoreFields().toBaseDtoFields();
        dados.razaoSocial = QStringLiteral("Mercado Boa Vista Ltda");
        dados.nome = QStringLiteral("Mercado Boa Vista");
        dados.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        dados.fone = QStringLiteral("11987654321");
        DadosEmpresaRepositoryLocal().save(dados, true);
    }
    json corpo(const LoopbackRequest& request) { return json::parse(request.body.toStdString()); }

    ContaDigitalStandIn conta;
    ContaDigitalConfigService service;
};

TEST_F(ContaDigitalConfigServiceTest, RegistrationSendsTheCompanysDocumentAndTheCodeWithoutAnyToken) {
    EXPECT_EQ(falhaDe([&] { service.registrarAplicativo(QStringLiteral("A7K2Q9")); }),
              QStringLiteral("empresa: Os dados da empresa, nas configurações, estão incompletos."));
    EXPECT_TRUE(conta.accountRequests(QStringLiteral("aplicativo/registrar")).isEmpty()) << "refused before any request";

    empresa();
    EXPECT_EQ(service.registrarAplicativo(QStringLiteral("A7K2Q9")), kToken);
    const QList<LoopbackRequest> pedidos = conta.accountRequests(QStringLiteral("aplicativo/registrar"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].header("Authorization").isNull());
    EXPECT_EQ(corpo(pedidos[0]), (json{{"nome", "BELTRO"}, {"cpf_cnpj", "12345678000195"}, {"short_token", "A7K2Q9"}}));
    EXPECT_EQ(falhaDe([&] { service.registrarAplicativo(QStringLiteral("ZZZZZZ")); }),
              QStringLiteral("Código de ativação inválido ou expirado."));
}

TEST_F(ContaDigitalConfigServiceTest, TheSignUpBodyDependsOnTheHoldersKind) {
    EnderecoDto endereco;
    endereco.logradouro = QStringLiteral("Rua das Flores");
    endereco.numero = QStringLiteral("120");
    endereco.bairro = QStringLiteral("Centro");
    endereco.cep = QStringLiteral("01001-000");
    endereco.cidade = CidadeDto{};
    endereco.cidade->descricao = QStringLiteral("São Paulo");
    endereco.cidade->siglaEstado = QStringLiteral("SP");

    ContaDigitalInscricaoDto empresa;
    empresa.nome = QStringLiteral("Mercado Boa Vista Ltda");
    empresa.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    empresa.telefone = QStringLiteral("11987654321");
    empresa.chavePixRecebimento = QStringLiteral("caixa@boavista.com.br");
    empresa.titular = TitularDto{QStringLiteral("Ana Souza"), QStringLiteral("123.456.789-09")};
    empresa.idParceiroPortal = 77;
    empresa.idClientePortal = 5012;
    EXPECT_EQ(service.cadastrar(empresa, QString()), std::optional<QString>(kToken));

    ContaDigitalInscricaoDto pessoa = empresa;
    pessoa.nome = QStringLiteral("Ana Souza");
    pessoa.cpfCnpj = QStringLiteral("123.456.789-09");
    pessoa.titular.reset();
    pessoa.endereco = endereco;
    pessoa.idClientePortal.reset();
    service.cadastrar(pessoa, kToken);

    const QList<LoopbackRequest> pedidos = conta.accountRequests(QStringLiteral("usuarios/inscrever"));
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0].header("Authorization").isNull()) << "an empty token is not sent";
    EXPECT_EQ(pedidos[1].header("Authorization"), QByteArray("Bearer ") + ContaDigitalServer::kToken);
    EXPECT_EQ(QString::fromUtf8(pedidos[0].body),
              QStringLiteral(R"({"nome":"Mercado Boa Vista Ltda","cpf_cnpj":"12345678000195","telefone":"11987654321",)"
                             R"("chave_pix_recebimento":"caixa@boavista.com.br","titular":{"nome":"Ana Souza","cpf":"12345678909"},)"
                             R"("endereco":null,"id_cliente_portal":5012,"id_parceiro_portal":77})"));
    const json segundo = corpo(pedidos[1]);
    EXPECT_TRUE(segundo["titular"].is_null());
    EXPECT_TRUE(segundo["id_cliente_portal"].is_null());
    EXPECT_EQ(segundo["endereco"], (json{{"bairro", "Centro"}, {"cep", "01001000"}, {"cidade", "São Paulo"}, {"complemento", ""},
                                         {"logradouro", "Rua das Flores"}, {"numero", "120"}, {"uf", "SP"}}));

    // The service's own refusals: the incomplete address, and an answer without a token.
    conta.scriptAccount(QStringLiteral("POST"), QStringLiteral("usuarios/inscrever"),
                        {LoopbackResponse::of(422, R"({"code":"endereco_incompleto","message":"Endereço incompleto"})"),
                         LoopbackResponse::of(204)});
    EXPECT_EQ(falhaDe([&] { service.cadastrar(pessoa, kToken); }),
              QStringLiteral("empresa: O endereço está incompleto nos dados da empresa."));
    EXPECT_EQ(service.cadastrar(pessoa, kToken), std::nullopt);
}

TEST_F(ContaDigitalConfigServiceTest, TheAccountsStateNoticeAddressAndBalanceAreRead) {
    EXPECT_EQ(service.getInfo(QString()).info, QString::fromUtf8(ContaDigitalServer::kInfoPixPdv));
    EXPECT_TRUE(service.isCadastroCompleto(kToken));
    conta.setCadastroCompleto(false);
    EXPECT_FALSE(service.isCadastroCompleto(kToken));
    EXPECT_EQ(falhaDe([&] { service.isCadastroCompleto(QStringLiteral("outro")); }), QStringLiteral("Não autorizado"));

    EXPECT_EQ(service.getUrlContaDigital(false, kToken).redirectUrl, conta.url() + QStringLiteral("handoff/8f3a"));
    EXPECT_TRUE(conta.accountRequests(QStringLiteral("usuarios/me/handoff")).last().query.isEmpty());
    EXPECT_TRUE(service.getUrlContaDigital(true, kToken).redirectUrl.startsWith(conta.url() + QStringLiteral("handoff/8f3a?")));
    EXPECT_EQ(QUrl::fromPercentEncoding(conta.accountRequests(QStringLiteral("usuarios/me/handoff")).last().query.toUtf8()),
              QStringLiteral("redirect=/admin/cadastro-completo"));

    const ContaDigitalSaldoDto saldo = service.getSaldo(kToken);
    EXPECT_DOUBLE_EQ(saldo.saldoDisponivel, 1520.75);
    EXPECT_DOUBLE_EQ(saldo.saldoAReceber, 310.2);

    // Answers without what was asked for.
    conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("aplicativo/info"), {LoopbackResponse::of(200, R"({"outro":1})")});
    conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me/handoff"), {LoopbackResponse::of(200, "{}")});
    conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me/saldo"),
                        {LoopbackResponse::of(200, R"({"saldo_disponivel":"12.5","saldo_a_receber":2})"),
                         LoopbackResponse::of(200, R"({"saldo_a_receber":"2"})")});
    EXPECT_EQ(service.getInfo(QString()).info, QStringLiteral(""));
    EXPECT_EQ(service.getUrlContaDigital(false, kToken).redirectUrl, QStringLiteral(""));
    EXPECT_DOUBLE_EQ(service.getSaldo(kToken).saldoDisponivel, 12.5);
    EXPECT_EQ(falhaDe([&] { service.getSaldo(kToken); }), QStringLiteral("Não foi possível obter os valores da Conta Digital."));
}

}  // namespace conta_digital_config_service_test
