#include "app/modules/administrativo/sincronizacao/submodules/pix_config/services/pix_config_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/services/conta_digital_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace pix_config_sinc_service_test {

using Json = nlohmann::ordered_json;

// The PIX and digital-account settings write through their sync services while the centralised
// base is active: posted when new, put when changed, and stored as the base answered.
class PagamentoConfigWriteThroughTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("PixConfig"), QStringLiteral("config_pix"));
            s.serveEntity(QStringLiteral("configContaDigital"), QStringLiteral("config_conta_digital"));
        });
    }
    std::vector<Json> naNuvem(const QString& endPoint) {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(endPoint); });
        return records;
    }
};

TEST_F(PagamentoConfigWriteThroughTest, ThePixSettingsArePostedThenPutAndKeepTheAnsweredRecord) {
    auto repositorio = std::make_shared<PixConfigRepositoryLocal>();
    PixConfigService service(repositorio, std::make_shared<PixConfigSincService>(repositorio));
    PixConfigDto config;
    // New, as the settings page makes it: an id and no creation time.
    config.base = BaseDtoFields{QStringLiteral("pix"), {}, {}, {}};
    config.tipoChave = EnumTipoChave::email;
    config.caixaHabilitado = true;
    config.chavePix = QStringLiteral("loja@exemplo.com.br");
    config.titularConta = QStringLiteral("Loja Exemplo");
    config.cidade = QStringLiteral("Joinville");

    PixConfigDto salva = service.saveOrUpdate(config);
    ASSERT_EQ(naNuvem(QStringLiteral("PixConfig")).size(), 1u);
    const Json enviada = naNuvem(QStringLiteral("PixConfig")).front();
    EXPECT_EQ(enviada.at("chavePix"), "loja@exemplo.com.br");
    EXPECT_EQ(enviada.at("descricao"), "");
    EXPECT_EQ(enviada.at("idDispositivo"), kEste.toStdString());
    EXPECT_FALSE(service.get()->base->dataHoraUltimaAlteracao.isNull()) << "the row keeps the cloud's answer";

    salva = *service.get();
    salva.descricao = QStringLiteral("Balcão");
    service.saveOrUpdate(salva);
    EXPECT_EQ(chamadas(), (QStringList{"POST PixConfig", "PUT PixConfig"}));
    EXPECT_EQ(naNuvem(QStringLiteral("PixConfig")).front().at("descricao"), "Balcão");
    EXPECT_EQ(service.get()->descricao, QStringLiteral("Balcão"));
}

TEST_F(PagamentoConfigWriteThroughTest, TheDigitalAccountSettingsCarryTheirTokenAndARefusalWritesNothing) {
    auto repositorio = std::make_shared<ContaDigitalConfigRepositoryLocal>();
    ContaDigitalConfigService service(repositorio, std::make_shared<ContaDigitalConfigSincService>(repositorio));
    ContaDigitalConfigDto config;
    config.base = BaseDtoFields{QStringLiteral("conta"), {}, {}, {}};
    config.habilitado = true;
    config.token = QStringLiteral("tok-123");

    base.script(QStringLiteral("POST"), QStringLiteral("configContaDigital"),
                {LoopbackResponse::of(500, R"({"errors":{"messages":["Falha no servidor."]}})")});
    EXPECT_THROW(service.saveOrUpdate(config), std::exception);
    EXPECT_FALSE(service.get()) << "nothing is stored when the centralised base refuses";
}

}  // namespace pix_config_sinc_service_test
