#include <gtest/gtest.h>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/scoped_environment_variable.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace nfe_web_service_configuration_service_test {

class EndpointLookupTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) {
            CidadeRepositoryLocal::create(b);
            b.execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('ma', 2111300, 'São Luís', 'MA'), ('ba', 2927408, 'Salvador', 'BA'), ('mn', 1, 'Minúscula', 'sp'), "
                      "('sem', 2, 'Sem estado', '')");
            DadosEmpresaRepositoryLocal().create(b);
            NFeWebServiceConfigurationRepositoryLocal().create(b);
        }};
        return s;
    }

    void empresaEm(const QString& idCidade) {
        DadosEmpresaDto empresa = dados->get().value_or(DadosEmpresaDto{});
        if (!empresa.base) empresa.base = BaseDtoFields();
        empresa.razaoSocial = QStringLiteral("Empresa");
        empresa.nome = QStringLiteral("Empresa");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        empresa.inscricaoEstadual = QStringLiteral("1");
        empresa.endereco.cidade.reset();
        if (!idCidade.isEmpty()) {
            CidadeDto cidade;
            cidade.base = BaseDtoFields{idCidade, {}, {}, {}};
            empresa.endereco.cidade = cidade;
        }
        dados->saveOrUpdate(empresa);
    }

    std::shared_ptr<DadosEmpresaService> dados =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    NFeWebServiceConfigurationService service{std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dados};
};

TEST_F(EndpointLookupTest, EveryRowReadsBackAndTheStateCasesPickTheirAuthoriser) {
    EXPECT_EQ(NFeWebServiceConfigurationRepositoryLocal().getAll().size(), 108);
    for (const NFeWebServiceConfigurationDto& row : NFeWebServiceConfigurationRepositoryLocal().getAll()) {
        EXPECT_EQ(row.versao(), QStringLiteral("4.00"));
        EXPECT_TRUE(row.transmissaoSincrona);
        EXPECT_FALSE(row.proxyApi());
        EXPECT_EQ(row.enderecoQrcode.isEmpty(), row.modelo == EnumModelo::NFe);
        EXPECT_EQ(row.enderecoDanfe.isEmpty(), row.modelo == EnumModelo::NFe);
    }
    empresaEm(QStringLiteral("ma"));
    const auto nfe = service.getWebServiceNFe(EnumAmbiente::producao, EnumModelo::NFe);
    ASSERT_TRUE(nfe);
    EXPECT_TRUE(nfe->enderecoNfeAutorizacao()->endsWith(QStringLiteral("/NFeAutorizacao4/NFeAutorizacao4.asmx")));
    const auto nfce = service.getWebServiceNFe(EnumAmbiente::producao, EnumModelo::NFCe);
    ASSERT_TRUE(nfce);
    EXPECT_TRUE(nfce->enderecoNfeAutorizacao()->endsWith(QStringLiteral("/ws/NfeAutorizacao/NFeAutorizacao4.asmx")));
    EXPECT_TRUE(nfce->enderecoNfeRecepcaoEventoEconf() == nfce->enderecoNfeRecepcaoEvento());

    empresaEm(QStringLiteral("ba"));
    EXPECT_TRUE(service.getWebServiceNFe(EnumAmbiente::homologacao, EnumModelo::NFe)->enderecoNfeRetAutorizacao());
    EXPECT_FALSE(service.getWebServiceNFe(EnumAmbiente::homologacao, EnumModelo::NFCe)->enderecoNfeRetAutorizacao());

    empresaEm(QStringLiteral("mn"));
    EXPECT_FALSE(service.getWebServiceNFe(EnumAmbiente::producao, EnumModelo::NFCe));
}

TEST_F(EndpointLookupTest, ACompanyWithoutCityOrStateHasNoEndpoint) {
    for (const QString& cidade : {QString(), QStringLiteral("sem")}) {
        empresaEm(cidade);
        for (const EnumModelo modelo : {EnumModelo::NFe, EnumModelo::NFCe}) {
            try {
                service.getWebServiceNFe(EnumAmbiente::producao, modelo);
                ADD_FAILURE();
            } catch (const AppException& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Cidade da empresa não configurada"));
            }
        }
    }
}

TEST_F(EndpointLookupTest, ASandboxRedirectsHomologationOnlyAndNeverProduction) {
    empresaEm(QStringLiteral("ba"));
    ScopedEnvironmentVariable standIn(DeploymentSettings::kSefazHomologacaoStandInUrl);
    standIn.set("https://127.0.0.1:9");
    const auto homologacao = service.getWebServiceNFe(EnumAmbiente::homologacao, EnumModelo::NFCe);
    EXPECT_EQ(*homologacao->enderecoNfeAutorizacao(), QStringLiteral("https://127.0.0.1:9/sefaz/NFeAutorizacao4"));
    // Reconciliations go to the stand-in's virtual authoriser when the row sends them to the
    // real one (every NF-e row), else to its event reception.
    for (EnumModelo modelo : {EnumModelo::NFe, EnumModelo::NFCe}) {
        const QString original = *service.getWebServiceNFe(EnumAmbiente::producao, modelo)->enderecoNfeRecepcaoEventoEconf();
        const bool virtual_ = original.contains(QLatin1String("svrs"), Qt::CaseInsensitive);
        EXPECT_TRUE(virtual_ || modelo == EnumModelo::NFCe);
        EXPECT_EQ(*service.getWebServiceNFe(EnumAmbiente::homologacao, modelo)->enderecoNfeRecepcaoEventoEconf(),
                  virtual_ ? QStringLiteral("https://127.0.0.1:9/sefaz/SVRS/NFeRecepcaoEvento4")
                           : QStringLiteral("https://127.0.0.1:9/sefaz/NFeRecepcaoEvento4"));
    }
    // The national DF-e services of the NF-e row.
    const auto nfe = service.getWebServiceNFe(EnumAmbiente::homologacao, EnumModelo::NFe);
    EXPECT_EQ(nfe->enderecoDfeConsulta(), QStringLiteral("https://127.0.0.1:9/sefaz/AN/NFeDistribuicaoDFe"));
    EXPECT_EQ(nfe->enderecoDfeRecepcao(), QStringLiteral("https://127.0.0.1:9/sefaz/AN/NFeRecepcaoEvento4"));
    const auto producao = service.getWebServiceNFe(EnumAmbiente::producao, EnumModelo::NFCe);
    EXPECT_FALSE(producao->enderecoNfeAutorizacao()->startsWith(QStringLiteral("https://127.0.0.1")));
    EXPECT_FALSE(service.getWebServiceNFe(EnumAmbiente::producao, EnumModelo::NFe)
                     ->enderecoDfeConsulta()
                     .value_or(QString())
                     .startsWith(QStringLiteral("https://127.0.0.1")));
}

}  // namespace nfe_web_service_configuration_service_test
